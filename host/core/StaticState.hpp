#pragma once

#include <functional>

namespace host {

// Process-wide game state (single instances, static flags) registers here how
// to return to its initial value; every new world runs all resets, so one
// world never sees what an earlier one left behind.
void registerStaticReset(std::function<void()> reset);
void resetStaticState();

}  // namespace host
