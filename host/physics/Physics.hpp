#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/core/Service.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/RaycastHit.hpp"
#include "host/physics/RaycastHit2D.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace host {

class Joint;

// The physics step and queries, reached as world.service<Physics>().
//
// Each physics step (after the fixedUpdate hooks) the 3D engine moves the
// rigid bodies, solving their contacts (friction, bounce) and joints, and the
// 2D engine does the same with the 2D bodies in the x-y plane. Then the
// contacts are reported to the enabled components of both objects (and of the
// objects carrying their rigid bodies): a pair that began touching hears
// onTriggerEnter (either side a trigger) or onCollisionEnter, one that goes on
// touching onTriggerStay or onCollisionStay, one that stopped the matching
// exit; entries first, then stays, then exits; 3D contacts first, then 2D
// ones with the 2D notifications. A trigger contact needs a rigid body
// (kinematic or not) on either side, a collision a moving (not kinematic)
// body on one. Colliders that are disabled or destroyed leave their contacts
// without an exit.
class Physics : public Service {
 public:
  explicit Physics(World& world);
  ~Physics() override;

  const core::Vec3& gravity() const { return gravity_; }
  void setGravity(const core::Vec3& gravity);
  const core::Vec2& gravity2D() const { return gravity2D_; }
  void setGravity2D(const core::Vec2& gravity);

  // Whether 3D colliders of objects on layers a and b (0..31) meet; all do at first.
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision(int a, int b) const;
  // The same for 2D colliders, which keep a matrix of their own.
  void ignoreLayerCollision2D(int a, int b, bool ignore = true);
  bool getIgnoreLayerCollision2D(int a, int b) const;

  // The nearest collider of an object on one of `layers` along the ray from
  // `origin` in `direction`, within `maxDistance`; trigger volumes are hit
  // unless `hitTriggers` is false.
  std::optional<RaycastHit> raycast(const core::Vec3& origin, const core::Vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool hitTriggers = true,
                                    LayerMask layers = LayerMask::defaultRaycastLayers());
  // Every collider along that ray, nearest first.
  std::vector<RaycastHit> raycastAll(const core::Vec3& origin, const core::Vec3& direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     bool hitTriggers = true,
                                     LayerMask layers = LayerMask::defaultRaycastLayers());
  // The nearest 2D collider along the ray, as raycast() does in 3D; a ray
  // that starts inside a collider meets it there, at distance 0.
  std::optional<RaycastHit2D> raycast2D(const core::Vec2& origin, const core::Vec2& direction,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        bool hitTriggers = true,
                                        LayerMask layers = LayerMask::defaultRaycastLayers());
  // Every 2D collider along that ray, nearest first.
  std::vector<RaycastHit2D> raycastAll2D(const core::Vec2& origin, const core::Vec2& direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         bool hitTriggers = true,
                                         LayerMask layers = LayerMask::defaultRaycastLayers());
  // Every enabled collider that overlaps the sphere, of an object on one of
  // `layers`, in the order they were enabled.
  std::vector<Collider*> overlapSphere(const core::Vec3& center, float radius,
                                       LayerMask layers = LayerMask::everything());
  // Every enabled 2D collider that overlaps the circle, of an object on one
  // of `layers`, in the order they were enabled.
  std::vector<Collider2D*> overlapCircle(const core::Vec2& center, float radius,
                                         LayerMask layers = LayerMask::everything());

  void fixedStep() override;
  void sceneUnloading() override;

 private:
  // Colliders, rigid bodies and joints join while enabled on an active object.
  friend class Collider;
  friend class Collider2D;
  friend class Rigidbody;
  friend class Rigidbody2D;
  friend class Joint;
  void join(Collider& collider);
  void leave(Collider& collider);
  void join(Rigidbody& body);
  void leave(Rigidbody& body);
  void join(Joint& joint);
  void leave(Joint& joint);
  void join(Collider2D& collider);
  void leave(Collider2D& collider);
  void join(Rigidbody2D& body);
  void leave(Rigidbody2D& body);

  // The engines' scenes and the contacts last reported (3D and 2D).
  struct State;

  core::Vec3 gravity_{0.f, -9.81f, 0.f};
  core::Vec2 gravity2D_{0.f, -9.81f};
  std::unique_ptr<State> state_;
};

}  // namespace host
