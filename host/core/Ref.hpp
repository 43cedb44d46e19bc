#pragma once

#include <memory>

#include "host/core/Object.hpp"

namespace host {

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
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  std::shared_ptr<Object*> alive_;
  T* target_ = nullptr;
};

}  // namespace host
