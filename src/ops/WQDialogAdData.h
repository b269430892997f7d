// One dialog ad: the message of the platform's web dialog and the link it offers.
#pragma once

#include <rapidjson/document.h>

#include <string>

class WQDialogAdData {
 public:
  // Reads the localised "ad_msg" and "ad_url" from one element of the ad list.
  void setDataByJsonValue(const rapidjson::Value& adObject);

  std::string getAdMsg() const { return adMsg_; }
  std::string getAdUrl() const { return adUrl_; }

 private:
  std::string adMsg_;
  std::string adUrl_;
};
