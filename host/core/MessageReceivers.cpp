#include "host/core/MessageReceivers.hpp"

#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"

namespace host {

void MessageReceivers::broadcastFromRoots(std::string_view operation, const std::any& arg) {
  // Shared: a receiver may start another broadcast, which may rebuild the lists.
  const Receivers receivers = receiversOf(operation);
  const std::uint64_t listed = world().hierarchyVersion();
  std::size_t begin = 0;
  for (const ReceiverList::Run& run : receivers->runs) {
    const std::span<Component* const> group(receivers->components.data() + begin, run.end - begin);
    begin = run.end;
    // The member pointer stays in a register through the run.
    if (const ResolvedOperation::Plain plain = run.operation->plain) {
      callEach(group, listed, [plain](Component& component) { (component.*plain)(); });
    } else {
      callEach(group, listed, [with = run.operation->withArgument, &arg](Component& component) {
        (component.*with)(arg);
      });
    }
  }
}

template <class Call>
void MessageReceivers::callEach(std::span<Component* const> group, std::uint64_t listed, const Call& call) {
  World& host = world();
  for (Component* component : group) {
    // Objects are freed only after every hook of their destruction has run, and
    // that changes the hierarchy, so a listed pointer is valid for this broadcast;
    // while the hierarchy is as listed, every receiver still answers.
    if (host.hierarchyVersion() != listed && !stillListening(*component)) [[unlikely]]
      continue;
    host.call(hostKey(), *component, "message", [&] { call(*component); });
  }
}

bool MessageReceivers::stillListening(const Component& component) {
  return component.stage() != Component::Stage::Retired && component.gameObject().activeInHierarchy();
}

MessageReceivers::Receivers MessageReceivers::receiversOf(std::string_view operation) {
  if (listedVersion_ != world().hierarchyVersion()) {
    lists_.clear();
    listedVersion_ = world().hierarchyVersion();
  }
  if (const auto found = lists_.find(operation); found != lists_.end()) return found->second;
  auto receivers = std::make_shared<ReceiverList>();
  Listing listing{operation, *receivers};
  for (const GameObject* root : world().rootObjects()) listing.collect(*root);
  return lists_.emplace(std::string(operation), std::move(receivers)).first->second;
}

void MessageReceivers::Listing::collect(const GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (component->stage() == Component::Stage::Retired) continue;
    if (const ResolvedOperation* resolved = resolve(component->operations())) found.add(*component, *resolved);
  }
  for (const GameObject* child : object.children()) collect(*child);
}

const ResolvedOperation* MessageReceivers::Listing::resolve(const Operations& table) {
  if (&table != lastTable) {
    lastTable = &table;
    lastResolved = table.resolve(operation);
  }
  return lastResolved;
}

void MessageReceivers::ReceiverList::add(Component& component, const ResolvedOperation& operation) {
  components.push_back(&component);
  if (!runs.empty() && runs.back().operation == &operation) {
    runs.back().end = components.size();
  } else {
    runs.push_back({&operation, components.size()});
  }
}

}  // namespace host
