// One VM for the process, and a per-thread guard that detaches the threads the bridge attached
// (detaching a thread Java itself started would pull it from under the VM).
#include "platform/java/JavaVmRegistry.h"

#include <atomic>

namespace {

std::atomic<JavaVM*> registeredVm{nullptr};

class ThreadAttachment {
 public:
  ~ThreadAttachment() {
    if (vm_) vm_->DetachCurrentThread();
  }
  void attachedTo(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment threadAttachment;

constexpr jint kJniVersion = JNI_VERSION_1_6;

}  // namespace

void JavaVmRegistry::registerVm(JavaVM* vm) {
  registeredVm.store(vm);
}

bool JavaVmRegistry::hasVm() {
  return registeredVm.load() != nullptr;
}

JNIEnv* JavaVmRegistry::currentEnv() {
  JavaVM* vm = registeredVm.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED) return nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  threadAttachment.attachedTo(vm);
  return env;
}
