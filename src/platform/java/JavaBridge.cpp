// The JNI side of the bridge. A missing class or method is the normal case for an older or
// different Java side and stays quiet; a Java method that throws is a fault of the Java side and
// is reported once per method.
#include "platform/java/JavaBridge.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "platform/java/JavaVmRegistry.h"
#include "platform/java/JniLocalRef.h"
#include "platform/java/JniText.h"

namespace {

constexpr std::string_view kLog = "bridge";
constexpr std::string_view kStringType = "Ljava/lang/String;";

// Type codes of a signature: 'Z' boolean, 'I' int, 'S' string, 'V' void.
struct SignatureShape {
  std::string parameters;
  char result = 'V';
  bool valid = false;
};

SignatureShape shapeOf(std::string_view signature) {
  SignatureShape shape;
  std::size_t pos = 1;
  const auto readType = [&](char& code) {
    if (signature.substr(pos).starts_with(kStringType)) {
      code = 'S';
      pos += kStringType.size();
      return true;
    }
    constexpr std::string_view kPlainTypes = "ZIV";
    if (pos < signature.size() && kPlainTypes.find(signature[pos]) != std::string_view::npos) {
      code = signature[pos++];
      return true;
    }
    return false;
  };
  if (!signature.starts_with('(')) return shape;
  while (pos < signature.size() && signature[pos] != ')') {
    char code = 0;
    if (!readType(code) || code == 'V') return shape;
    shape.parameters.push_back(code);
  }
  if (pos >= signature.size()) return shape;
  ++pos;
  shape.valid = readType(shape.result) && pos == signature.size();
  return shape;
}

bool fitsParameter(const BridgeValue& value, char code) {
  switch (code) {
    case 'Z':
      return std::holds_alternative<bool>(value);
    case 'I':
      return std::holds_alternative<int>(value);
    default:
      return std::holds_alternative<std::string>(value) ||
             std::holds_alternative<BridgeNull>(value);
  }
}

bool fitsSignature(const SignatureShape& shape, const BridgeArgs& args) {
  if (!shape.valid || shape.parameters.size() != args.size()) return false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (!fitsParameter(args[i], shape.parameters[i])) return false;
  }
  return true;
}

// The result of the call; a string result stays a Java reference until the caller has checked
// for an exception (no other JNI call is allowed while one is pending).
struct RawResult {
  BridgeValue value;
  jstring text = nullptr;
};

RawResult invoke(JNIEnv* env, jclass javaClass, jmethodID method, char resultCode,
                 const jvalue* args) {
  switch (resultCode) {
    case 'Z':
      return {env->CallStaticBooleanMethodA(javaClass, method, args) == JNI_TRUE};
    case 'I':
      return {static_cast<int>(env->CallStaticIntMethodA(javaClass, method, args))};
    case 'S':
      return {BridgeNull{},
              static_cast<jstring>(env->CallStaticObjectMethodA(javaClass, method, args))};
    default:
      env->CallStaticVoidMethodA(javaClass, method, args);
      return {BridgeNull{}};
  }
}

}  // namespace

BridgeResult JavaBridge::call(const BridgeMethod& method, const BridgeArgs& args) {
  const SignatureShape shape = shapeOf(method.signature);
  if (!fitsSignature(shape, args)) {
    ov::logErrorOnce(kLog, std::string("arguments do not fit ") + method.methodName);
    return std::nullopt;
  }
  JNIEnv* env = JavaVmRegistry::currentEnv();
  if (!env) return std::nullopt;

  JniLocalRef<jclass> javaClass(env, env->FindClass(method.classPath));
  if (!javaClass) {
    env->ExceptionClear();
    return std::nullopt;
  }
  const jmethodID id = env->GetStaticMethodID(javaClass.get(), method.methodName, method.signature);
  if (!id) {
    env->ExceptionClear();
    return std::nullopt;
  }

  std::vector<JniLocalRef<jstring>> texts;
  texts.reserve(args.size());
  std::vector<jvalue> values(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (const bool* flag = std::get_if<bool>(&args[i])) {
      values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
    } else if (const int* number = std::get_if<int>(&args[i])) {
      values[i].i = *number;
    } else if (const std::string* text = std::get_if<std::string>(&args[i])) {
      texts.push_back(JniText::toJava(env, *text));
      if (!texts.back()) {
        env->ExceptionClear();
        return std::nullopt;
      }
      values[i].l = texts.back().get();
    } else {
      values[i].l = nullptr;
    }
  }

  RawResult result = invoke(env, javaClass.get(), id, shape.result, values.data());
  JniLocalRef<jstring> text(env, result.text);
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    ov::logErrorOnce(kLog, std::string("the Java side threw in ") + method.methodName);
    return std::nullopt;
  }
  if (text) return JniText::fromJava(env, text.get());
  return result.value;
}
