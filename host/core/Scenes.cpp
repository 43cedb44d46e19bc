/*
 * Stores scenes in the order added, so a position in the list is the build index; names are
 * searched linearly.
 */
#include "host/core/Scenes.hpp"

#include <stdexcept>

namespace host {

int Scenes::add(std::string name, Builder build) {
  // Keeps names unique, so a name stands for one index.
  if (indexOf(name)) throw std::invalid_argument("scene added twice: " + name);
  scenes_.push_back({std::move(name), std::move(build)});
  return count() - 1;
}

std::optional<int> Scenes::indexOf(std::string_view name) const {
  for (int i = 0; i < count(); ++i) {
    if (scenes_[static_cast<std::size_t>(i)].name == name) return i;
  }
  return std::nullopt;
}

const std::string& Scenes::nameOf(int buildIndex) const {
  // A negative index converts to a huge one, so at() throws for it as well.
  return scenes_.at(static_cast<std::size_t>(buildIndex)).name;
}

const Scenes::Builder& Scenes::builderOf(int buildIndex) const {
  return scenes_.at(static_cast<std::size_t>(buildIndex)).build;
}

}  // namespace host
