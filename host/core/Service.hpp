#pragma once

#include "host/core/HostKey.hpp"

namespace host {

class World;

// A facility of the world (physics, audio, ...) that takes part in the frame
// loop. Each is created on first use by World::service<T>() and lives as long
// as the world.
class Service {
 public:
  explicit Service(World& world) : world_(world) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;
  virtual ~Service() = default;

  World& world() const { return world_; }

  // After the fixedUpdate hooks of one physics step.
  virtual void fixedStep() {}
  // After the input latch, before start and per-frame work.
  virtual void frameStart() {}
  // After the late stage, before the GUI pass: draws the frame.
  virtual void renderFrame() {}
  // Before a scene load replaces the objects that do not survive it.
  virtual void sceneUnloading() {}
  // Once those objects are gone, before the new scene is built; the world's
  // active scene is already the new one.
  virtual void sceneLoading() {}
  // Once the new scene is built and its objects are enabled.
  virtual void sceneBuilt() {}

 protected:
  // For the world's host-only entry points, such as running a component's hook.
  static HostKey hostKey() { return HostKey(); }

 private:
  World& world_;
};

}  // namespace host
