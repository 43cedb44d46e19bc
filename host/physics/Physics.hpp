#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "core/Vec2.hpp"
#include "core/Vec3.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Service.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/ContactTracker.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/LayerMask.hpp"
#include "host/physics/RaycastHit.hpp"
#include "host/physics/RaycastHit2D.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"

namespace host {

// The physics step and queries, reached as world.service<Physics>().
//
// Each physics step (after the fixedUpdate hooks) moves the rigid bodies (3D
// and 2D), pushes them out of the solid colliders they moved into (see
// SolidContacts), puts the bodies held by joints back in place, then tests
// every pair of enabled colliders on different objects. A pair that
// began touching reports onTriggerEnter (either side a trigger) or
// onCollisionEnter to the enabled components of both objects (and of the
// objects carrying their rigid bodies); a pair that stopped touching reports
// the matching exit. 2D colliders do the same with the 2D notifications.
// No rigid body is needed for contacts to be reported.
class Physics : public Service {
 public:
  explicit Physics(World& world) : Service(world) {}

  const core::Vec3& gravity() const { return gravity_; }
  void setGravity(const core::Vec3& gravity) { gravity_ = gravity; }
  const core::Vec2& gravity2D() const { return gravity2D_; }
  void setGravity2D(const core::Vec2& gravity) { gravity2D_ = gravity; }

  // The nearest collider of an object on one of `layers` along the ray from
  // `origin` in `direction`, within `maxDistance`; trigger volumes are hit
  // unless `hitTriggers` is false.
  std::optional<RaycastHit> raycast(const core::Vec3& origin, const core::Vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    bool hitTriggers = true,
                                    LayerMask layers = LayerMask::defaultRaycastLayers()) const;
  // The nearest 2D collider along the ray, as raycast() does in 3D.
  std::optional<RaycastHit2D> raycast2D(const core::Vec2& origin, const core::Vec2& direction,
                                        float maxDistance = std::numeric_limits<float>::infinity(),
                                        bool hitTriggers = true,
                                        LayerMask layers = LayerMask::defaultRaycastLayers()) const;
  // Every enabled collider that overlaps the sphere, of an object on one of `layers`.
  std::vector<Collider*> overlapSphere(const core::Vec3& center, float radius,
                                       LayerMask layers = LayerMask::everything()) const;

  // Used by colliders and rigid bodies while they are enabled.
  void add(Collider& collider) { colliders_.push_back(collider); }
  void remove(Collider& collider) { forget(colliders_, &collider); }
  void add(Collider2D& collider) { colliders2D_.push_back(collider); }
  void remove(Collider2D& collider) { forget(colliders2D_, &collider); }
  void add(Rigidbody& body) { bodies_.push_back(body); }
  void remove(Rigidbody& body) { forget(bodies_, &body); }
  void add(FixedJoint& joint) { joints_.push_back(joint); }
  void remove(FixedJoint& joint) { forget(joints_, &joint); }
  void add(Rigidbody2D& body) { bodies2D_.push_back(body); }
  void remove(Rigidbody2D& body) { forget(bodies2D_, &body); }

  void fixedStep() override;
  void sceneUnloading() override;

 private:
  template <class T>
  static void forget(std::vector<Ref<T>>& list, const T* target) {
    std::erase_if(list, [&](const Ref<T>& entry) { return !entry || entry.get() == target; });
  }
  template <class T>
  static std::vector<T*> live(const std::vector<Ref<T>>& list) {
    std::vector<T*> found;
    for (const Ref<T>& entry : list) {
      if (entry && entry->isActiveAndEnabled()) found.push_back(entry.get());
    }
    return found;
  }
  void report(const ContactTracker<Collider>::Changes& changes);
  void report(const ContactTracker<Collider2D>::Changes& changes);

  core::Vec3 gravity_{0.f, -9.81f, 0.f};
  core::Vec2 gravity2D_{0.f, -9.81f};
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Collider2D>> colliders2D_;
  std::vector<Ref<Rigidbody>> bodies_;
  std::vector<Ref<FixedJoint>> joints_;
  std::vector<Ref<Rigidbody2D>> bodies2D_;
  ContactTracker<Collider> contacts_;
  ContactTracker<Collider2D> contacts2D_;
};

}  // namespace host
