#pragma once

#include "core/Event.hpp"
#include "host/core/Component.hpp"
#include "host/core/Ref.hpp"

namespace Voxtale {

// One handler added to an event that a component owns, remembered so that it
// can be removed again; removing does nothing once that component is gone
// (its event went with it).
template <class EventType>
class EventSubscription {
 public:
  // Adds `handler` to `event` of `owner`, in place of any earlier subscription.
  void subscribe(const host::Component& owner, EventType& event, const typename EventType::Handler& handler) {
    unsubscribe();
    id_ = event.add(handler);
    event_ = &event;
    owner_.reset(&owner);
  }

  void unsubscribe() {
    if (owner_) event_->remove(id_);
    owner_.reset();
    event_ = nullptr;
    id_ = {};
  }

  bool subscribed() const { return static_cast<bool>(owner_); }

 private:
  host::Ref<const host::Component> owner_;
  EventType* event_ = nullptr;
  core::HandlerId id_;
};

}  // namespace Voxtale
