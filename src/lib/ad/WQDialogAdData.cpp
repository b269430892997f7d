// The dialog ad record.
#include "lib/ad/WQDialogAdData.h"

#include "lib/config/WQJsonFields.h"

// The message goes through the localised reader, the link through the plain one.
void WQDialogAdData::setDataByJsonValue(const rapidjson::Value& adObject) {
  WQJsonFields::readLocalisedText(adObject, "ad_msg", adMsg_);
  WQJsonFields::readText(adObject, "ad_url", adUrl_);
}
