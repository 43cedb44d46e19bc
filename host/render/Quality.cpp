/*
 * Holds the level names and keeps the current index within them.
 */
#include "host/render/Quality.hpp"

#include <algorithm>

namespace host {

Quality::Quality(World& world)
    : Service(world), names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, level_(3) {}

void Quality::setLevel(int index, bool applyExpensiveChanges) {
  // With six names the range is 0 to 5, so 9 becomes 5 and -1 becomes 0.
  level_ = std::clamp(index, 0, static_cast<int>(names_.size()) - 1);
  expensiveChangesApplied_ = applyExpensiveChanges;
}

}  // namespace host
