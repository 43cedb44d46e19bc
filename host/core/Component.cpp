/*
 * Guards the component's life-cycle moves and forwards its other requests. Object data comes from
 * the owning game object, routines go to the world's scheduler, and delayed calls and enable
 * changes go to the world itself.
 */
#include "host/core/Component.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Scheduler.hpp"
#include "host/core/World.hpp"

namespace host {

namespace {

// Checked by assert only, so release builds do not use it.
[[maybe_unused]] constexpr bool isAllowedMove(Component::Stage from, Component::Stage to) {
  using Stage = Component::Stage;
  // Each target but Retired has exactly one permitted source. Going from Awake back to Created is
  // refused, and so is retiring twice.
  switch (to) {
    case Stage::Created:
      return from == Stage::Constructing;
    case Stage::Constructing:
      return from == Stage::Created;
    case Stage::Awake:
      return from == Stage::Created;
    case Stage::Started:
      return from == Stage::Awake;
    case Stage::Retired:
      return from != Stage::Retired;
  }
  return false;
}

}  // namespace

// The table a new component points at, so rendersImage() can be read before addComponent sets the
// class's own.
const FrameCalls FrameCalls::none{};

void Component::moveTo(Stage next) {
  assert(isAllowedMove(stage_, next) && "component lifecycle moved out of order");
  stage_ = next;
}

void Component::setLive(bool live) {
  // Switching off is allowed at every stage; only switching on needs a component that is awake or
  // started.
  assert((!live || awoken()) && "onEnable runs only on an awake or started component");
  live_ = live;
}

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::compareTag(std::string_view tag) const { return gameObject_->compareTag(tag); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is stored before the world is told, so the world sees the new value. A component not
  // yet attached, as in its constructor, has no world to tell and just keeps the flag.
  if (gameObject_ != nullptr) world().componentEnabledChanged(HostKey(), *this);
}

bool Component::isActiveAndEnabled() const {
  // The null check makes this answer false, rather than fail, before the component is attached.
  return enabled_ && !retired() && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
  return world().scheduler().start(*this, std::move(routine));
}
void Component::stopRoutine(const RoutineHandle& handle) { world().scheduler().stop(handle); }
void Component::stopAllRoutines() { world().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, float delay) {
  world().invoke(HostKey(), *this, operation, delay);
}
void Component::cancelInvoke(std::string_view operation) {
  world().cancelInvoke(HostKey(), *this, operation);
}
void Component::cancelInvoke() { world().cancelInvoke(HostKey(), *this, {}); }
bool Component::isInvoking(std::string_view operation) const {
  return world().isInvoking(HostKey(), *this, operation);
}

}  // namespace host
