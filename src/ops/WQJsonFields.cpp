// Typed reading of configuration members.
#include "ops/WQJsonFields.h"

#include "ops/WQConfigUtils.h"

// Looks up configuration members by name and copies them into the caller's fields, so defaults
// survive an incomplete document. The lookups go through findMember, whose null result covers both
// a missing name and a value that is not an object. The pointers returned point into the document
// and must not be kept beyond its life or across changes to it.
const rapidjson::Value* WQJsonFields::findSection(const rapidjson::Value& root,
                                                  const std::string& name) {
  const rapidjson::Value* section = findMember(root, name);
  return section != nullptr && section->IsObject() ? section : nullptr;
}

const rapidjson::Value* WQJsonFields::findMember(const rapidjson::Value& object,
                                                 const std::string& name) {
  // FindMember may only be called on an object, so this check has to come first.
  if (!object.IsObject()) return nullptr;
  // The key refers to name's characters without copying them, which is enough because it is used
  // only during this lookup.
  const auto key = rapidjson::StringRef(name.data(), static_cast<rapidjson::SizeType>(name.size()));
  const auto member = object.FindMember(rapidjson::Value(key));
  return member == object.MemberEnd() ? nullptr : &member->value;
}

void WQJsonFields::readBool(const rapidjson::Value& object, const char* name, bool& field) {
  // A present member of another type, such as 1 or "true", sets the field to false instead of
  // keeping its old value.
  if (const rapidjson::Value* member = findMember(object, name)) field = member->IsTrue();
}

void WQJsonFields::readInt(const rapidjson::Value& object, const char* name, std::int32_t& field) {
  const rapidjson::Value* member = findMember(object, name);
  // 3000000000 and 1.0 both fail IsInt, so they leave the field alone.
  if (member != nullptr && member->IsInt()) field = member->GetInt();
}

void WQJsonFields::readUint(const rapidjson::Value& object, const char* name,
                            std::uint32_t& field) {
  const rapidjson::Value* member = findMember(object, name);
  // A negative number such as -1 fails IsUint and is ignored.
  if (member != nullptr && member->IsUint()) field = member->GetUint();
}

void WQJsonFields::readText(const rapidjson::Value& object, const char* name, std::string& field) {
  const rapidjson::Value* member = findMember(object, name);
  if (member != nullptr && member->IsString()) {
    // Passing the length keeps text that contains a zero character whole.
    field.assign(member->GetString(), member->GetStringLength());
  }
}

void WQJsonFields::readLocalisedText(const rapidjson::Value& object, const char* name,
                                     std::string& field) {
  const std::string localName = WQConfigUtils::converToLocalKey(name);
  const rapidjson::Value* member = findMember(object, localName);
  // An empty localised text is still a string, so it is used and the plain name is not consulted.
  if (member == nullptr || !member->IsString()) member = findMember(object, name);
  if (member != nullptr && member->IsString()) {
    field.assign(member->GetString(), member->GetStringLength());
  }
}
