#pragma once

#include <string_view>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"

namespace impact::detail {

// Activates or deactivates a designer-set object and says so in the log; an
// empty reference is skipped.
void setShown(const host::Ref<host::GameObject>& object, bool shown);

// "<part>: <state> (health <n>)" in the log, for the hit that changed a part's state.
void reportState(std::string_view part, std::string_view state, int health);

}  // namespace impact::detail
