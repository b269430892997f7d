// The rating prompt's settings from the "comment_setting" section.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

class WQCommentData {
 public:
  // Reads the "comment_setting" section of the document root; members it lacks keep their value.
  void setDataByJsonValue(const rapidjson::Value& root);
  // With true switches the prompt off; false changes nothing.
  void setWQIsEnable(bool off);

  bool getIsCommentEnable() const { return isCommentEnable_; }
  std::uint32_t getBaseGameCount() const { return baseGameCount_; }
  std::uint32_t getCommentIntervalCount() const { return commentIntervalCount_; }
  std::uint32_t getCommentReward() const { return commentReward_; }
  std::string getCommentKey() const { return commentKey_; }
  std::string getCommentInfo() const { return commentInfo_; }

 private:
  bool isCommentEnable_ = false;
  std::uint32_t baseGameCount_ = 100;
  std::uint32_t commentIntervalCount_ = 100;
  std::uint32_t commentReward_ = 0;
  std::string commentKey_ = "null";
  std::string commentInfo_ = "null";
};
