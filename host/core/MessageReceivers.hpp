#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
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

  // The receivers of one name in broadcast order. Neighbours that share an
  // operation (most often: of one class) form a run, so a broadcast reads the
  // operation once per run and then one pointer per receiver.
  struct ReceiverList {
    struct Run {
      const ResolvedOperation* operation;  // in its class's table
      std::size_t end;                     // one past the run's last component
    };
    std::vector<Component*> components;
    std::vector<Run> runs;

    void add(Component& component, const ResolvedOperation& operation);
  };
  using Receivers = std::shared_ptr<const ReceiverList>;

  Receivers receiversOf(std::string_view operation);
  // Lists the receivers of one name from a walk of the hierarchy. A row of
  // components of one class asks the class's table once.
  struct Listing {
    std::string_view operation;
    ReceiverList& found;
    const Operations* lastTable = nullptr;
    const ResolvedOperation* lastResolved = nullptr;

    void collect(const GameObject& object);
    const ResolvedOperation* resolve(const Operations& table);
  };
  // Calls `call(component)` on each of `group` that still listens, given the
  // hierarchy version the list was made from.
  template <class Call>
  void callEach(std::span<Component* const> group, std::uint64_t listed, const Call& call);
  // Not destroyed, and its object still active in the hierarchy.
  static bool stillListening(const Component& component);

  std::unordered_map<std::string, Receivers, NameHash, std::equal_to<>> lists_;
  std::uint64_t listedVersion_ = 0;
};

}  // namespace host
