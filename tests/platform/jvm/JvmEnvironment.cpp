// Creating the test process's Java VM.
#include "jvm/JvmEnvironment.h"

#include <string>

#include "jvm/JavaTestSide.h"
#include "platform/java/JavaVmRegistry.h"

JavaVM* JvmEnvironment::vm_ = nullptr;
JNIEnv* JvmEnvironment::env_ = nullptr;

namespace {

testing::Environment* const registered = testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

void JvmEnvironment::SetUp() {
  std::string classPath = "-Djava.class.path=" OREVAULT_TEST_JAVA_CLASSES;
  std::string library = "-Dorevault.bridge.library=" OREVAULT_TEST_BRIDGE_LIBRARY;
  JavaVMOption options[] = {
      {classPath.data(), nullptr},
      {library.data(), nullptr},
      // Every JNI call of the bridge is checked by the VM itself.
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      // The VM leaves the process's signals alone except the ones it needs.
      {const_cast<char*>("-Xrs"), nullptr},
      {const_cast<char*>("-Xmx64m"), nullptr},
      {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  ASSERT_EQ(JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &args), JNI_OK);
  // The app's classes load the library when they are first used, as on a device.
  JavaTestSide::loadBridgeClasses();
  ASSERT_TRUE(JavaVmRegistry::hasVm()) << "JNI_OnLoad was not found in the bridge library";
}

void JvmEnvironment::TearDown() {
  JavaVmRegistry::registerVm(nullptr);
  if (vm_) vm_->DestroyJavaVM();
  vm_ = nullptr;
  env_ = nullptr;
}

JNIEnv* JvmEnvironment::env() {
  return env_;
}
