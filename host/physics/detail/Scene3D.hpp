#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Vec3.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/RaycastHit.hpp"
#include "host/physics/detail/Touch.hpp"

namespace host {
class Collider;
class Joint;
class Rigidbody;
}  // namespace host

namespace host::detail {

using Touch3D = Touch<Collider, core::Vec3>;

// The host's 3D physics on the rigid-body engine: mirrors the enabled
// colliders, rigid bodies and joints into the engine, steps it and writes the
// bodies' placements and velocities back, and answers queries from the
// engine's broad phase.
//
// Before each step (and before a query, when colliders joined since) the
// engine is brought in line with the components: a collider whose shape,
// scale, trigger flag, layer or body changed is rebuilt, a body moved or
// given a velocity by game code is teleported to it, kinematic bodies follow
// their objects.
class Scene3D {
 public:
  Scene3D();
  ~Scene3D();
  Scene3D(const Scene3D&) = delete;
  Scene3D& operator=(const Scene3D&) = delete;

  void join(Collider& collider);
  void leave(Collider& collider);
  void join(Rigidbody& body);
  void leave(Rigidbody& body);
  void join(Joint& joint);
  void leave(Joint& joint);

  void setGravity(const core::Vec3& gravity);
  // Whether colliders on layers a and b (0..31) meet.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // One step of `seconds`.
  void step(float seconds);
  // The pairs touching after the last step, in the order of the colliders joining.
  std::vector<Touch3D> touching() const;

  // Every collider the ray meets within `maxDistance` (of unit `direction`),
  // nearest first.
  std::vector<RaycastHit> raycastAll(const core::Vec3& origin, const core::Vec3& direction,
                                     float maxDistance, bool hitTriggers, LayerMask layers);
  // Every collider that overlaps the sphere, in the order of their joining.
  std::vector<Collider*> overlapSphere(const core::Vec3& center, float radius, LayerMask layers);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host::detail
