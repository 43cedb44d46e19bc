#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/Operations.hpp"
#include "host/core/Service.hpp"

namespace host {

class Component;
class GameObject;

// Messages by name to every active root object and its descendants. Per name,
// the components whose class declares it are listed once, in the order a
// broadcast from each root in turn reaches them (roots in creation order, an
// object before its children, an object's components in order), and the list
// is kept until the hierarchy changes (an object created, re-parented,
// activated or deactivated, a component added, anything destroyed). A
// broadcast then calls only those components, not every object's table.
class MessageReceivers final : public Service {
 public:
  using Service::Service;

  // Each listed component is called if, at its turn, it has not been destroyed
  // and its object is still active in the hierarchy. Components and objects
  // that a receiver adds or activates are reached from the next broadcast on.
  void broadcastFromRoots(std::string_view operation, const std::any& arg);

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  struct Receiver {
    Component* component;
    ResolvedOperation operation;
  };
  using Receivers = std::shared_ptr<const std::vector<Receiver>>;

  Receivers receiversOf(std::string_view operation);
  static void collect(const GameObject& object, std::string_view operation, std::vector<Receiver>& found);

  std::unordered_map<std::string, Receivers, NameHash, std::equal_to<>> lists_;
  std::uint64_t listedVersion_ = 0;
};

}  // namespace host
