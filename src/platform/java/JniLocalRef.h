// Owns one JNI local reference and deletes it when it goes out of scope, so a bridge call leaves
// no references behind on a thread that never returns to Java (the game's main loop).
#pragma once

#include <jni.h>

#include <utility>

template <class T>
class JniLocalRef {
 public:
  // Takes over ref (which may be null) of env.
  JniLocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
  ~JniLocalRef() {
    if (ref_) env_->DeleteLocalRef(ref_);
  }
  JniLocalRef(JniLocalRef&& other) noexcept
      : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;
  JniLocalRef& operator=(JniLocalRef&&) = delete;

  T get() const { return ref_; }
  explicit operator bool() const { return ref_ != nullptr; }

 private:
  JNIEnv* env_;
  T ref_;
};
