#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace host {

class World;
class GameObject;

// Object templates packed with the application: functions, by resource name,
// that build an object tree and answer its root.
class Templates {
 public:
  using Builder = std::function<GameObject&(World&)>;

  void add(std::string name, Builder build) { templates_[std::move(name)] = std::move(build); }
  bool contains(std::string_view name) const { return find(name) != nullptr; }
  const Builder* find(std::string_view name) const {
    auto it = templates_.find(std::string(name));
    return it == templates_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Builder> templates_;
};

}  // namespace host
