// The native methods the Java side calls, under the names the JVM looks for, and JNI_OnLoad,
// which hands the bridge the VM that loaded the game's library. The Java side calls these on
// the game's main thread; they touch game data without locks.
#include <jni.h>

#include "ops/WQConfigManager.h"
#include "platform/WQGameUtils.h"
#include "platform/java/JavaVmRegistry.h"
#include "platform/java/JniText.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JavaVmRegistry::registerVm(vm);
  return JNI_VERSION_1_6;
}

// static native void shareGameHandle(String)
JNIEXPORT void JNICALL Java_com_kestrun_hubworks_WQPlatformHandler_shareGameHandle(JNIEnv* env,
                                                                                   jclass,
                                                                                   jstring text) {
  WQConfigManager::getInstance()->shareGameHandle(JniText::fromJava(env, text));
}

// static native void commentHandle()
JNIEXPORT void JNICALL Java_com_kestrun_hubworks_WQPlatformHandler_commentHandle(JNIEnv*, jclass) {
  WQConfigManager::getInstance()->commentEnd();
}

// static native boolean isInReview()
JNIEXPORT jboolean JNICALL Java_com_kestrun_hubworks_WQPlatformHandler_isInReview(JNIEnv*, jclass) {
  return WQConfigManager::getInstance()->getIsEnable() ? JNI_TRUE : JNI_FALSE;
}

// The purchase result of older Java sides, with whatever arguments they pass (the C calling
// convention lets the callee ignore them): grants come through purchaseItemSuccess instead.
JNIEXPORT void JNICALL Java_com_kestrun_hubworks_PlatformHandler_purchaseHandle(JNIEnv*, jclass) {}

// static native void rewardAdSuccess()
JNIEXPORT void JNICALL Java_com_kestrun_hubworks_PlatformHandler_rewardAdSuccess(JNIEnv*, jclass) {
  WQGameUtils::receiveVideoAdReward();
}

// static native void purchaseItemSuccess(int pack): once per completed purchase.
JNIEXPORT void JNICALL Java_com_kestrun_hubworks_PlatformHandler_purchaseItemSuccess(JNIEnv*,
                                                                                     jclass,
                                                                                     jint pack) {
  WQGameUtils::purchaseItemSuccess(static_cast<int>(pack));
}

}  // extern "C"
