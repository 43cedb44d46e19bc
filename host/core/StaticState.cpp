/*
 * Collects reset callbacks in a function-local list, ready whenever the first static registers,
 * and runs them in registration order.
 */
#include "host/core/StaticState.hpp"

#include <vector>

namespace host {
namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

void StaticReset::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetStaticState() {
  for (const auto& reset : resets()) reset();
}

}  // namespace host
