#include "host/core/MessageReceivers.hpp"

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"

namespace host {

void MessageReceivers::broadcastFromRoots(std::string_view operation, const std::any& arg) {
  // Shared: a receiver may start another broadcast, which may rebuild the lists.
  const Receivers receivers = receiversOf(operation);
  const std::uint64_t listed = world().hierarchyVersion();
  for (const Receiver& receiver : *receivers) {
    Component& component = *receiver.component;
    // Objects are freed only after every hook of their destruction has run, and
    // that changes the hierarchy, so a listed pointer is valid for this broadcast;
    // while the hierarchy is as listed, every receiver still answers.
    if (world().hierarchyVersion() != listed &&
        (component.stage() == Component::Stage::Retired || !component.gameObject().activeInHierarchy()))
      continue;
    world().call(hostKey(), component, "message", [&] { receiver.operation(component, arg); });
  }
}

MessageReceivers::Receivers MessageReceivers::receiversOf(std::string_view operation) {
  if (listedVersion_ != world().hierarchyVersion()) {
    lists_.clear();
    listedVersion_ = world().hierarchyVersion();
  }
  if (const auto found = lists_.find(operation); found != lists_.end()) return found->second;
  auto receivers = std::make_shared<std::vector<Receiver>>();
  for (const GameObject* root : world().rootObjects()) collect(*root, operation, *receivers);
  return lists_.emplace(std::string(operation), std::move(receivers)).first->second;
}

void MessageReceivers::collect(const GameObject& object, std::string_view operation,
                               std::vector<Receiver>& found) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (component->stage() == Component::Stage::Retired) continue;
    if (const ResolvedOperation resolved = component->operations().resolve(operation))
      found.push_back({component.get(), resolved});
  }
  for (const GameObject* child : object.children()) collect(*child, operation, found);
}

}  // namespace host
