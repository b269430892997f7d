// An owning handle on a reference-counted object: holds one reference for as long as it lives.
#pragma once

#include <cstddef>
#include <utility>

namespace ov {

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  // Takes a reference of its own; the caller keeps whatever reference it had.
  RefPtr(T* object) : ptr_(object) {
    if (ptr_) ptr_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
  RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
  ~RefPtr() {
    if (ptr_) ptr_->release();
  }

  RefPtr& operator=(const RefPtr& other) {
    reset(other.ptr_);
    return *this;
  }
  RefPtr& operator=(RefPtr&& other) noexcept {
    if (this != &other) {
      T* old = std::exchange(ptr_, std::exchange(other.ptr_, nullptr));
      if (old) old->release();
    }
    return *this;
  }
  RefPtr& operator=(T* object) {
    reset(object);
    return *this;
  }
  RefPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Retains the new object before releasing the old one, so resetting to the same object is safe.
  void reset(T* object = nullptr) {
    if (object) object->retain();
    T* old = std::exchange(ptr_, object);
    if (old) old->release();
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }

  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.ptr_ == b.ptr_; }
  friend bool operator==(const RefPtr& a, const T* b) { return a.ptr_ == b; }
  friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.ptr_ == nullptr; }

 private:
  T* ptr_ = nullptr;
};

}  // namespace ov
