#pragma once

#include <string>
#include <vector>

#include "host/core/Service.hpp"

namespace host {

// The graphics quality levels of the application, by index, and the one in
// use. Reached as world.service<Quality>().
class Quality : public Service {
 public:
  explicit Quality(World& world);

  const std::vector<std::string>& levelNames() const { return names_; }
  int level() const { return level_; }
  // Switches to the level; an index outside the list is clamped to it.
  // `applyExpensiveChanges` makes changes that cost a hitch (anti-aliasing and
  // the like) take effect at once instead of at a convenient later point.
  void setLevel(int index, bool applyExpensiveChanges);
  bool expensiveChangesApplied() const { return expensiveChangesApplied_; }

 private:
  std::vector<std::string> names_;
  int level_;
  bool expensiveChangesApplied_ = true;
};

}  // namespace host
