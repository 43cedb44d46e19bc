#pragma once

#include <memory>

namespace host {

// Base of everything the world owns (objects and components). It carries the
// liveness token that Ref<T> handles watch, so a handle reads empty as soon as
// its target is gone instead of dangling.
class Object {
 public:
  Object() : alive_(std::make_shared<Object*>(this)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *alive_ = nullptr; }

  const std::shared_ptr<Object*>& liveness() const { return alive_; }

 private:
  std::shared_ptr<Object*> alive_;
};

}  // namespace host
