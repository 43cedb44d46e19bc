#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class World;

// Scenes known to the application, by name and build index (the order in which
// they were added). A scene is a function that creates its objects.
class Scenes {
 public:
  using Builder = std::function<void(World&)>;

  // Adds a scene and answers its build index.
  int add(std::string name, Builder build);
  std::optional<int> indexOf(std::string_view name) const;
  const std::string& nameOf(int buildIndex) const;
  const Builder& builderOf(int buildIndex) const;
  bool contains(int buildIndex) const { return buildIndex >= 0 && buildIndex < count(); }
  int count() const { return static_cast<int>(scenes_.size()); }

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> scenes_;
};

}  // namespace host
