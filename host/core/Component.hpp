#pragma once

#include <any>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <concepts>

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
class Component;

// The frame-stage hooks a component class overrides, each bound to that
// class's own body (a direct call, no virtual dispatch); null where the class
// keeps the base hook, so the world never calls it. Made for the exact class
// of a component by GameObject::addComponent (frameCallsOf<T>).
struct FrameCalls {
  using Body = void (*)(Component&);
  Body fixedUpdate = nullptr;
  Body update = nullptr;
  Body lateUpdate = nullptr;
  Body onGUI = nullptr;
  // Whether the class may post-process its camera's image (it overrides
  // onRenderImage, or its own is not public so that cannot be told): only
  // then is the drawn picture read back for it.
  bool rendersImage = true;

  static const FrameCalls none;
};

// A unit of behaviour attached to a game object. The world calls the lifecycle
// hooks below; every hook does nothing by default.
//
// A component is attached only after its constructor has run, so gameObject()
// and everything that reads the object (transform(), name(), world(), ...) are
// not valid in a constructor: do that work in awake().
class Component : public Object {
 public:
  // Where a component is in its life; the world moves it forward, never back:
  //   Created      attached; awake has not run (its object is inactive).
  //   Constructing attached inside World::construct; its creation steps wait
  //                for the construction to end (then Created or Awake).
  //   Awake        awake ran; start has not.
  //   Started      start ran, which happens once, on an enabled component of
  //                an active object, before its first per-frame call.
  //   Retired      destroyed: onDestroy ran (when awake had); no hook runs
  //                again, and the component is freed at the end of the frame.
  // Moves: Created -> Constructing (at attach only) -> Created; Created ->
  // Awake -> Started; every stage but Retired -> Retired.
  enum class Stage : std::uint8_t { Created, Constructing, Awake, Started, Retired };

  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const {
    assert(gameObject_ != nullptr && "gameObject() is not valid in a constructor: use awake()");
    return *gameObject_;
  }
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
  Stage stage() const { return stage_; }
  // Its start hook has run and it has not been destroyed.
  bool started() const { return stage_ == Stage::Started; }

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
  // The frame stages' hooks. The world calls only the ones a class overrides
  // (see FrameCalls).
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}
  virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void onTriggerStay2D(Collider2D& /*other*/) {}
  virtual void onTriggerExit2D(Collider2D& /*other*/) {}
  virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void onLevelWasLoaded(int /*buildIndex*/) {}
  virtual void onGUI() {}
  // Post-processing of the image of the camera on this object, once per rendered
  // frame: draw `source` into `destination` (see Rendering). Drawing nothing
  // leaves the image as it was.
  virtual void onRenderImage(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}
  virtual void onDestroy() {}

  // Whether this component's class overrides onRenderImage (see FrameCalls).
  bool rendersImage() const { return frameCalls_->rendersImage; }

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

  bool awoken() const { return stage_ == Stage::Awake || stage_ == Stage::Started; }
  bool retired() const { return stage_ == Stage::Retired; }
  // Checked in debug builds: only the moves listed at Stage.
  void moveTo(Stage next);
  // Checked in debug builds: live only while awake or started.
  void setLive(bool live);

  GameObject* gameObject_ = nullptr;
  const FrameCalls* frameCalls_ = &FrameCalls::none;  // set by GameObject::addComponent
  std::uint64_t creationOrder_ = 0;                  // set by World::attached
  Stage stage_ = Stage::Created;
  bool enabled_ = true;              // the component's own switch (setEnabled)
  bool live_ = false;                // onEnable ran and onDisable has not since
  bool inFrameStages_ = false;       // started and live: in the world's stage lists
  bool destroyPending_ = false;      // a destroy is queued for the end of the frame
  int routineCount_ = 0;
};

namespace frame_calls {

using BaseHook = void (Component::*)();
using BaseImageHook = void (Component::*)(RenderTexture&, RenderTexture&);

// How the world calls one hook of a component of exactly class T: not at all
// when T keeps Component's, by its qualified name when T's own is public
// (that is the body a virtual call would reach, without the dispatch), and by
// a virtual call when T's own is not public.
template <class T, bool reachable, bool keepsBase, class Own, class Dispatched>
constexpr FrameCalls::Body body(Own, Dispatched) {
  if constexpr (!reachable) {
    return [](Component& c) { Dispatched{}(c); };
  } else if constexpr (keepsBase) {
    return nullptr;
  } else {
    return [](Component& c) { Own{}(static_cast<T&>(c)); };
  }
}

}  // namespace frame_calls

template <class T>
inline constexpr FrameCalls frameCallsOf{
    frame_calls::body<T, requires { &T::fixedUpdate; },
                      requires { { &T::fixedUpdate } -> std::same_as<frame_calls::BaseHook>; }>(
        [](auto& t) { t.T::fixedUpdate(); }, [](Component& c) { c.fixedUpdate(); }),
    frame_calls::body<T, requires { &T::update; },
                      requires { { &T::update } -> std::same_as<frame_calls::BaseHook>; }>(
        [](auto& t) { t.T::update(); }, [](Component& c) { c.update(); }),
    frame_calls::body<T, requires { &T::lateUpdate; },
                      requires { { &T::lateUpdate } -> std::same_as<frame_calls::BaseHook>; }>(
        [](auto& t) { t.T::lateUpdate(); }, [](Component& c) { c.lateUpdate(); }),
    frame_calls::body<T, requires { &T::onGUI; },
                      requires { { &T::onGUI } -> std::same_as<frame_calls::BaseHook>; }>(
        [](auto& t) { t.T::onGUI(); }, [](Component& c) { c.onGUI(); }),
    !requires { { &T::onRenderImage } -> std::same_as<frame_calls::BaseImageHook>; },
};

}  // namespace host
