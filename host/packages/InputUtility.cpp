/*
 * Shares one reference to the component whose awake() ran last, and reads each axis from its pair
 * of held keys at the time of the call.
 */
#include "host/packages/InputUtility.hpp"

#include "host/core/Ref.hpp"
#include "host/core/StaticState.hpp"
#include "host/core/World.hpp"
#include "host/input/Input.hpp"

namespace host::packages {
namespace {

Ref<InputUtility>& current() {
  static Ref<InputUtility> instance;
  static const StaticReset reset(instance);
  return instance;
}

}  // namespace

InputUtility* InputUtility::instance() { return current().get(); }

void InputUtility::awake() { current().reset(this); }

void InputUtility::bindAxis(std::string name, KeyPair keys) {
  // An existing binding is replaced, so the default axes can be rebound under the same name.
  axes_.insert_or_assign(std::move(name), std::move(keys));
}

float InputUtility::getAxis(std::string_view name) const {
  auto it = axes_.find(name);
  if (it == axes_.end()) return 0.f;
  const Input& input = world().input();
  return (input.getKey(it->second.positive) ? 1.f : 0.f) - (input.getKey(it->second.negative) ? 1.f : 0.f);
}

}  // namespace host::packages
