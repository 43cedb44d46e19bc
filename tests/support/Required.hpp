#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"

namespace testing_support {

// What a test reads through a pointer it expects to be set: a missing target
// fails the test with `what` in the message instead of crashing the program.
template <class T>
T& required(T* target, std::string_view what) {
  if (target == nullptr) throw std::runtime_error("missing " + std::string(what));
  return *target;
}

// The active object named `name`.
inline host::GameObject& objectNamed(const host::World& world, std::string_view name) {
  return required(world.find(name), "object \"" + std::string(name) + "\"");
}

// The component of type T on `object`.
template <class T>
T& componentOf(const host::GameObject& object) {
  return required(object.getComponent<T>(), "component on \"" + object.name() + "\"");
}

}  // namespace testing_support
