#pragma once

#include <functional>
#include <vector>

namespace host::ui {

// Calls every listener, in the order they were added, with `values`. It walks
// a copy of the list, so listeners that a listener adds hear the next call.
template <class... Parameters, class... Values>
void callListeners(const std::vector<std::function<void(Parameters...)>>& listeners, const Values&... values) {
  const std::vector<std::function<void(Parameters...)>> listening = listeners;
  for (const auto& listener : listening) listener(values...);
}

}  // namespace host::ui
