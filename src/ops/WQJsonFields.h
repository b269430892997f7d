// Reading one member of a configuration section into a field. A member that is missing, or whose
// JSON type does not fit the field, leaves the field as it was; bool fields follow the document
// rule that only the literal true is true. Sections that are not objects count as missing.
#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>

class WQJsonFields {
 public:
  // The object member name of root, or null when root is not an object, lacks it, or the member
  // is not an object itself.
  static const rapidjson::Value* findSection(const rapidjson::Value& root, const std::string& name);

  // The member name of object, or null when it has none or object is not an object.
  static const rapidjson::Value* findMember(const rapidjson::Value& object,
                                            const std::string& name);

  // field = (member is true) when the member is present.
  static void readBool(const rapidjson::Value& object, const char* name, bool& field);
  // field = the member when it is an integer that fits.
  static void readInt(const rapidjson::Value& object, const char* name, std::int32_t& field);
  static void readUint(const rapidjson::Value& object, const char* name, std::uint32_t& field);
  // field = the member when it is a string.
  static void readText(const rapidjson::Value& object, const char* name, std::string& field);
  // As readText, looking under the device's localised name first and under the plain name when
  // the localised member is missing or not a string.
  static void readLocalisedText(const rapidjson::Value& object, const char* name,
                                std::string& field);
};
