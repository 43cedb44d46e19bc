#pragma once

#include <any>
#include <string>
#include <string_view>

#include "host/core/Object.hpp"
#include "host/core/Operations.hpp"
#include "host/core/Routine.hpp"

namespace host {

class GameObject;
class Transform;
class World;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
class RenderTexture;

// A unit of behaviour attached to a game object. The world calls the lifecycle
// hooks below; every hook does nothing by default.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  // The object's name, tag and placement, as a component reads them.
  const std::string& name() const;
  const std::string& tag() const;
  bool compareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Its start hook has run.
  bool started() const { return started_; }

  // Routines started on this component.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls of this component's own operation by name, after `delay`
  // seconds of scaled game time.
  void invoke(std::string_view operation, float delay);
  void cancelInvoke(std::string_view operation);
  void cancelInvoke();
  bool isInvoking(std::string_view operation) const;

  // The operations this class offers to messages and delayed calls by name.
  virtual const Operations& operations() const { return NoOperations::instance(); }

  // Lifecycle hooks, called by the world.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void onLevelWasLoaded(int /*buildIndex*/) {}
  virtual void onGUI() {}
  // Post-processing of the image of the camera on this object, once per rendered
  // frame: draw `source` into `destination` (see Rendering). Drawing nothing
  // leaves the image as it was.
  virtual void onRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}
  virtual void onDestroy() {}

 private:
  friend class World;
  friend class GameObject;
  friend class Scheduler;

  // Bookkeeping of host components (joining physics, rendering, ...): the
  // world calls joinFacilities just before onEnable and leaveFacilities just
  // before onDisable, so a game subclass that overrides those hooks without
  // calling the base cannot take a host component out of its facility. Host
  // components override these `final`; game code has no use for them.
  virtual void joinFacilities() {}
  virtual void leaveFacilities() {}

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // onEnable ran and onDisable has not since
  bool destroyPending_ = false;
  bool destroyed_ = false;
  bool constructing_ = false;  // created inside a construction that has not ended
  int routineCount_ = 0;
};

}  // namespace host
