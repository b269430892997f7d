// Text across JNI. The game's texts are UTF-8; Java's own NewStringUTF expects the JVM's
// modified UTF-8 and aborts on some VMs when handed anything else, and remote texts may hold
// characters outside the BMP or broken bytes. So texts travel as UTF-16.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "platform/java/JniLocalRef.h"

class JniText {
 public:
  JniText() = delete;

  // A Java string holding text; each malformed UTF-8 sequence becomes U+FFFD. Null (with the
  // JVM's OutOfMemoryError pending) when the string could not be made.
  static JniLocalRef<jstring> toJava(JNIEnv* env, std::string_view text);
  // The UTF-8 form of a Java string; unpaired surrogates become U+FFFD. Empty for null.
  static std::string fromJava(JNIEnv* env, jstring text);

  // The conversions themselves, without a JVM.
  static std::u16string utf8ToUtf16(std::string_view text);
  static std::string utf16ToUtf8(std::u16string_view text);
};
