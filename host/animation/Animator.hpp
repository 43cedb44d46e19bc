#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "host/core/Component.hpp"

namespace host {

// An animation controller's parameters, as far as game code drives them:
// triggers and integer parameters. A trigger stays set until a transition of
// the controller consumes it or it is reset. An integer parameter exists from
// the first time game code sets it.
class Animator : public Component {
 public:
  void setTrigger(std::string_view name) { triggers_.emplace(name); }
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
  // What a transition waiting on the trigger does: answers whether it was set, and clears it.
  bool consumeTrigger(std::string_view name);

  void setInteger(std::string_view name, int value);
  // 0 for a parameter never set.
  int getInteger(std::string_view name) const { return integer(name).value_or(0); }
  // The parameter's value; none when it was never set.
  std::optional<int> integer(std::string_view name) const;

 private:
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, int, std::less<>> integers_;
};

}  // namespace host
