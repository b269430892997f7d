// The dialog ad record.
#include "ops/WQDialogAdData.h"

#include "ops/WQJsonFields.h"

// Only the message has a localised variant; a missing or non-text member leaves its string
// unchanged.
void WQDialogAdData::setDataByJsonValue(const rapidjson::Value& adObject) {
  WQJsonFields::readLocalisedText(adObject, "ad_msg", adMsg_);
  WQJsonFields::readText(adObject, "ad_url", adUrl_);
}
