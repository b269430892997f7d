// The update prompt's settings from the "update_setting" section.
#pragma once

#include <rapidjson/document.h>

#include <string>

class WQUpdateData {
 public:
  // Reads the "update_setting" section of the document root; members it lacks keep their value.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true neither offers nor forces an update; false changes nothing.
  void setWQIsEnable(bool off);

  bool getIsEnableUpdate() const { return isEnableUpdate_; }
  bool getIsForceUpdate() const { return isForceUpdate_; }
  std::string getUpdateVersion() const { return updateVersion_; }
  std::string getUpdateMsg() const { return updateMsg_; }
  std::string getUpdateUrl() const { return updateUrl_; }

 private:
  bool isEnableUpdate_ = false;
  bool isForceUpdate_ = false;
  std::string updateVersion_ = "1.0.0";
  std::string updateMsg_ = "nil";
  std::string updateUrl_;
};
