// The update prompt's record.
#include "ops/WQUpdateData.h"

#include "ops/WQJsonFields.h"

// Copies the update settings out of their section, localising only the message. The two switches
// are read independently, so forcing can be true while offering is false.
void WQUpdateData::setDataByJsonValue(const rapidjson::Value& root) {
  const rapidjson::Value* section = WQJsonFields::findSection(root, "update_setting");
  if (section == nullptr) return;
  WQJsonFields::readBool(*section, "is_update_enable", isEnableUpdate_);
  WQJsonFields::readBool(*section, "is_force_update", isForceUpdate_);
  WQJsonFields::readText(*section, "update_version", updateVersion_);
  WQJsonFields::readLocalisedText(*section, "update_msg", updateMsg_);
  WQJsonFields::readText(*section, "update_url", updateUrl_);
}

void WQUpdateData::setWQIsEnable(bool off) {
  if (!off) return;
  // A later setDataByJsonValue can set both again, so switch off after reading.
  isEnableUpdate_ = false;
  isForceUpdate_ = false;
}
