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

}  // namespace host
