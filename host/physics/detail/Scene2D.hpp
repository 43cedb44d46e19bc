#pragma once

#include <memory>
#include <vector>

#include "core/Vec2.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/RaycastHit2D.hpp"
#include "host/physics/detail/Touch.hpp"

namespace host {
class Collider2D;
class Rigidbody2D;
}  // namespace host

namespace host::detail {

using Touch2D = Touch<Collider2D, core::Vec2>;

// The host's 2D physics on the 2D rigid-body engine: mirrors the enabled 2D
// colliders and rigid bodies into the engine, steps it and writes the bodies'
// placements and velocities back, and answers queries from the engine's broad
// phase.
//
// Before each step the engine is brought in line with the components: a
// collider whose shape, scale, trigger flag, layer, material or body changed
// is rebuilt, a body moved or given a velocity by game code is teleported to
// it, kinematic bodies follow their objects. Before a query, when colliders or
// bodies joined since, their shapes are built (the bodies' moves and
// velocities wait for the step). Trigger contacts are found after the step,
// by overlap among the engine's bounds.
class Scene2D {
 public:
  Scene2D();
  ~Scene2D();
  Scene2D(const Scene2D&) = delete;
  Scene2D& operator=(const Scene2D&) = delete;

  void join(Collider2D& collider);
  void leave(Collider2D& collider);
  void join(Rigidbody2D& body);
  void leave(Rigidbody2D& body);

  void setGravity(const core::Vec2& gravity);
  // Whether colliders on layers a and b (0..31) meet.
  void setLayersCollide(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // One step of `seconds`.
  void step(float seconds);
  // The pairs touching after the last step, in the order of the colliders joining.
  std::vector<Touch2D> touching() const;

  // Every collider the ray meets within `maxDistance` (of unit `direction`),
  // nearest first; one the ray starts in is met at distance 0.
  std::vector<RaycastHit2D> raycastAll(const core::Vec2& origin, const core::Vec2& direction, float maxDistance,
                                       bool hitTriggers, LayerMask layers);
  // Every collider that overlaps the circle, in the order of their joining.
  std::vector<Collider2D*> overlapCircle(const core::Vec2& center, float radius, LayerMask layers);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host::detail
