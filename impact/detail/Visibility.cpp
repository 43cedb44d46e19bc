/*
 * Switches optional scene objects on or off and writes such changes, and a part's health state, to
 * the log.
 */
#include "impact/detail/Visibility.hpp"

#include <string>

#include "host/platform/Log.hpp"

namespace impact::detail {

void setShown(const host::Ref<host::GameObject>& object, bool shown) {
  if (!object) return;
  object->setActive(shown);
  // Logged on every call, even when the object was already in that state.
  host::Log::info(std::string(shown ? "Shown " : "Hidden ") + object->name());
}

void reportState(std::string_view part, std::string_view state, int health) {
  host::Log::info(std::string(part) + ": " + std::string(state) + " (health " + std::to_string(health) + ")");
}

}  // namespace impact::detail
