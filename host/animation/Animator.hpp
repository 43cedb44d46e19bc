#pragma once

#include <set>
#include <string>
#include <string_view>

#include "host/core/Component.hpp"

namespace host {

// An animation controller's parameters, as far as game code drives them:
// triggers. A trigger stays set until a transition of the controller consumes
// it or it is reset.
class Animator : public Component {
 public:
  void setTrigger(std::string_view name) { triggers_.emplace(name); }
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
  // What a transition waiting on the trigger does: answers whether it was set, and clears it.
  bool consumeTrigger(std::string_view name);

 private:
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace host
