#pragma once

#include <memory>
#include <stdexcept>

#include "host/core/Object.hpp"

namespace host {

// Raised when code reaches through a handle whose target is gone or was never
// set; the world logs it like any other failing hook, and the frame goes on.
class MissingReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void throwMissingReference();

// Non-owning handle to an object or component. It reads empty once the target
// has been destroyed, so game code never holds a dangling pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }

  void reset(T* target = nullptr) {
    if (target == nullptr) {
      alive_.reset();
      target_ = nullptr;
      return;
    }
    alive_ = static_cast<const Object*>(target)->liveness();
    target_ = target;
  }

  T* get() const { return (alive_ && *alive_ != nullptr) ? target_ : nullptr; }
  T* operator->() const { return required(); }
  T& operator*() const { return *required(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* required() const {
    T* target = get();
    if (target == nullptr) throwMissingReference();
    return target;
  }

  std::shared_ptr<Object*> alive_;
  T* target_ = nullptr;
};

}  // namespace host
