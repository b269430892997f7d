// Reading and setting the Java test side's fields through JNI.
#include "jvm/JavaTestSide.h"

#include <gtest/gtest.h>

#include <vector>

#include "jvm/JvmEnvironment.h"
#include "platform/java/JniLocalRef.h"
#include "platform/java/JniText.h"

namespace {

constexpr const char* kTestSide = "com/kestrun/hubworks/TestSide";
constexpr const char* kCallLog = "com/kestrun/hubworks/CallLog";
constexpr char kFieldSeparator = '\x1f';

JNIEnv* env() {
  return JvmEnvironment::env();
}

bool clearedException(const char* what) {
  if (!env()->ExceptionCheck()) return false;
  env()->ExceptionDescribe();
  ADD_FAILURE() << "Java threw in " << what;
  return true;
}

JniLocalRef<jclass> findClass(const char* name) {
  JniLocalRef<jclass> found(env(), env()->FindClass(name));
  if (!found) {
    clearedException(name);
    ADD_FAILURE() << "no class " << name;
  }
  return found;
}

jmethodID findStatic(jclass javaClass, const char* method, const char* signature) {
  const jmethodID id = env()->GetStaticMethodID(javaClass, method, signature);
  if (!id) {
    clearedException(method);
    ADD_FAILURE() << "no method " << method << signature;
  }
  return id;
}

JavaCall splitCall(const std::string& line) {
  JavaCall fields(1);
  for (char c : line) {
    if (c == kFieldSeparator) {
      fields.emplace_back();
    } else {
      fields.back().push_back(c);
    }
  }
  return fields;
}

}  // namespace

void JavaTestSide::loadBridgeClasses() {
  struct AnyMethod {
    const char* className;
    const char* method;
    const char* signature;
  };
  // GetStaticMethodID initialises a class, which runs its static block.
  constexpr AnyMethod kBridgeClasses[] = {
      {kWQPlatformHandler, "showExitView", "()V"},
      {kPlatformHandler, "loadRewardAd", "()V"},
  };
  for (const AnyMethod& any : kBridgeClasses) {
    JniLocalRef<jclass> bridgeClass = findClass(any.className);
    if (bridgeClass) findStatic(bridgeClass.get(), any.method, any.signature);
  }
}

void JavaTestSide::reset() {
  callVoid(kTestSide, "reset", "()V");
}

void JavaTestSide::setText(const char* field, const char* value) {
  JniLocalRef<jclass> testSide = findClass(kTestSide);
  if (!testSide) return;
  const jfieldID id = env()->GetStaticFieldID(testSide.get(), field, "Ljava/lang/String;");
  ASSERT_NE(id, nullptr) << field;
  JniLocalRef<jstring> javaValue = value ? text(value) : JniLocalRef<jstring>(env(), nullptr);
  env()->SetStaticObjectField(testSide.get(), id, javaValue.get());
}

void JavaTestSide::setFlag(const char* field, bool value) {
  JniLocalRef<jclass> testSide = findClass(kTestSide);
  if (!testSide) return;
  const jfieldID id = env()->GetStaticFieldID(testSide.get(), field, "Z");
  ASSERT_NE(id, nullptr) << field;
  env()->SetStaticBooleanField(testSide.get(), id, value ? JNI_TRUE : JNI_FALSE);
}

std::vector<JavaCall> JavaTestSide::drainCalls() {
  std::vector<JavaCall> calls;
  JniLocalRef<jclass> callLog = findClass(kCallLog);
  if (!callLog) return calls;
  const jmethodID drain = findStatic(callLog.get(), "drain", "()[Ljava/lang/String;");
  if (!drain) return calls;
  JniLocalRef<jobjectArray> lines(
      env(), static_cast<jobjectArray>(env()->CallStaticObjectMethod(callLog.get(), drain)));
  if (clearedException("drain") || !lines) return calls;
  const jsize count = env()->GetArrayLength(lines.get());
  for (jsize i = 0; i < count; ++i) {
    JniLocalRef<jstring> line(env(),
                              static_cast<jstring>(env()->GetObjectArrayElement(lines.get(), i)));
    calls.push_back(splitCall(JniText::fromJava(env(), line.get())));
  }
  return calls;
}

void JavaTestSide::callVoid(const char* className, const char* method, const char* signature,
                            std::initializer_list<jvalue> args) {
  JniLocalRef<jclass> javaClass = findClass(className);
  if (!javaClass) return;
  const jmethodID id = findStatic(javaClass.get(), method, signature);
  if (!id) return;
  const std::vector<jvalue> values(args);
  env()->CallStaticVoidMethodA(javaClass.get(), id, values.data());
  clearedException(method);
}

bool JavaTestSide::callBool(const char* className, const char* method, const char* signature,
                            std::initializer_list<jvalue> args) {
  JniLocalRef<jclass> javaClass = findClass(className);
  if (!javaClass) return false;
  const jmethodID id = findStatic(javaClass.get(), method, signature);
  if (!id) return false;
  const std::vector<jvalue> values(args);
  const bool answer =
      env()->CallStaticBooleanMethodA(javaClass.get(), id, values.data()) == JNI_TRUE;
  return !clearedException(method) && answer;
}

JniLocalRef<jstring> JavaTestSide::text(const std::string& value) {
  return JniText::toJava(env(), value);
}
