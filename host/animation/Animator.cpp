/*
 * Stores triggers as a set of names and integers as a map: a trigger is set by being present, and
 * an integer has no entry until first written.
 */
#include "host/animation/Animator.hpp"

namespace host {

void Animator::resetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::consumeTrigger(std::string_view name) {
  const bool wasSet = isTriggerSet(name);
  resetTrigger(name);
  return wasSet;
}

void Animator::setInteger(std::string_view name, int value) {
  // Searching by view first means a string is built only for a new name.
  if (auto it = integers_.find(name); it != integers_.end()) {
    it->second = value;
  } else {
    integers_.emplace(name, value);
  }
}

std::optional<int> Animator::integer(std::string_view name) const {
  auto it = integers_.find(name);
  if (it == integers_.end()) return std::nullopt;
  return it->second;
}

}  // namespace host
