#include "host/physics/Physics.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/Collision.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/physics/SolidContacts.hpp"

namespace host {

namespace {

// The components that hear of a collider's contacts: those of its object and
// of the object carrying its rigid body.
template <class ColliderType>
std::vector<Component*> listeners(const ColliderType& collider, const GameObject* bodyObject) {
  std::vector<Component*> found;
  auto collect = [&](const GameObject& object) {
    for (Component* component : object.getComponents<Component>()) found.push_back(component);
  };
  collect(collider.gameObject());
  if (bodyObject != nullptr && bodyObject != &collider.gameObject()) collect(*bodyObject);
  return found;
}

const GameObject* bodyObjectOf(const Collider& collider) {
  const Rigidbody* body = collider.attachedRigidbody();
  return body == nullptr ? nullptr : &body->gameObject();
}

const GameObject* bodyObjectOf(const Collider2D& collider) {
  const Rigidbody2D* body = collider.attachedRigidbody();
  return body == nullptr ? nullptr : &body->gameObject();
}

core::Vec3 velocityOf(const Collider& collider) {
  const Rigidbody* body = collider.attachedRigidbody();
  return body == nullptr ? core::Vec3::zero() : body->impactVelocity();
}

core::Vec3 centerOf(const Collider::Shape& shape) {
  return std::visit([](const auto& s) { return s.center; }, shape);
}

core::Vec3 nearestPointOf(const Collider::Shape& shape, const core::Vec3& point) {
  return std::visit([&](const auto& s) { return closestPoint(s, point); }, shape);
}

Collision collisionWith(const Collider& self, Collider& other) {
  return Collision{&other, &other.gameObject(), other.attachedRigidbody(),
                   velocityOf(self) - velocityOf(other),
                   nearestPointOf(other.worldShape(), centerOf(self.worldShape()))};
}

Collision2D collisionWith(const Collider2D&, Collider2D& other) {
  return Collision2D{&other, &other.gameObject()};
}

template <class ColliderType, class Hook>
void tell(World& world, HostKey key, ColliderType& self, ColliderType& other, const char* hookName,
          Hook&& hook) {
  for (Component* component : listeners(self, bodyObjectOf(self))) {
    // Only started, enabled components hear it, asked at the call: an earlier
    // listener may have switched this one (or its object) off, or on before its start.
    if (!component->started() || !component->isActiveAndEnabled()) continue;
    world.call(key, *component, hookName, [&] { hook(*component, self, other); });
  }
}

template <class ColliderType, class Hook>
void tellBoth(World& world, HostKey key, const typename ContactTracker<ColliderType>::Pair& pair,
              const char* hookName, Hook&& hook) {
  ColliderType* first = pair.first.get();
  ColliderType* second = pair.second.get();
  if (first == nullptr || second == nullptr) return;
  tell(world, key, *first, *second, hookName, hook);
  tell(world, key, *second, *first, hookName, hook);
}

// The contact hooks of 3D and of 2D colliders, by name for the exception report.
struct Notifications3D {
  using ColliderType = Collider;
  static constexpr const char* names[] = {"onTriggerEnter", "onCollisionEnter", "onTriggerExit",
                                          "onCollisionExit"};
  static void triggerEnter(Component& c, Collider&, Collider& other) { c.onTriggerEnter(other); }
  static void collisionEnter(Component& c, Collider& self, Collider& other) {
    c.onCollisionEnter(collisionWith(self, other));
  }
  static void triggerExit(Component& c, Collider&, Collider& other) { c.onTriggerExit(other); }
  static void collisionExit(Component& c, Collider& self, Collider& other) {
    c.onCollisionExit(collisionWith(self, other));
  }
};

struct Notifications2D {
  using ColliderType = Collider2D;
  static constexpr const char* names[] = {"onTriggerEnter2D", "onCollisionEnter2D", "onTriggerExit2D",
                                          "onCollisionExit2D"};
  static void triggerEnter(Component& c, Collider2D&, Collider2D& other) { c.onTriggerEnter2D(other); }
  static void collisionEnter(Component& c, Collider2D& self, Collider2D& other) {
    c.onCollisionEnter2D(collisionWith(self, other));
  }
  static void triggerExit(Component& c, Collider2D&, Collider2D& other) { c.onTriggerExit2D(other); }
  static void collisionExit(Component& c, Collider2D& self, Collider2D& other) {
    c.onCollisionExit2D(collisionWith(self, other));
  }
};

template <class Hooks>
void reportChanges(World& world, HostKey key,
                   const typename ContactTracker<typename Hooks::ColliderType>::Changes& changes) {
  using ColliderType = typename Hooks::ColliderType;
  for (const auto& pair : changes.began) {
    if (pair.trigger) {
      tellBoth<ColliderType>(world, key, pair, Hooks::names[0], Hooks::triggerEnter);
    } else {
      tellBoth<ColliderType>(world, key, pair, Hooks::names[1], Hooks::collisionEnter);
    }
  }
  for (const auto& pair : changes.ended) {
    if (pair.trigger) {
      tellBoth<ColliderType>(world, key, pair, Hooks::names[2], Hooks::triggerExit);
    } else {
      tellBoth<ColliderType>(world, key, pair, Hooks::names[3], Hooks::collisionExit);
    }
  }
}

template <class Hit, class ColliderType, class Vector>
std::optional<Hit> nearestHit(const std::vector<ColliderType*>& colliders, const Vector& origin,
                              const Vector& direction, float maxDistance, bool hitTriggers,
                              LayerMask layers) {
  const Vector unit = direction.normalized();
  if (unit.sqrMagnitude() == 0.f) return std::nullopt;
  std::optional<Hit> nearest;
  for (ColliderType* collider : colliders) {
    if (collider->isTrigger() && !hitTriggers) continue;
    if (!layers.contains(collider->gameObject().layer())) continue;
    const auto hit =
        std::visit([&](const auto& shape) { return host::raycast(shape, origin, unit, maxDistance); },
                   collider->worldShape());
    if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
    nearest = Hit{collider, origin + unit * hit->distance, hit->normal, hit->distance};
  }
  return nearest;
}

}  // namespace

void Physics::fixedStep() {
  const float step = world().time().deltaTime();
  const std::vector<Collider*> colliders = live(colliders_);
  const std::vector<Collider2D*> colliders2D = live(colliders2D_);
  for (Rigidbody* body : live(bodies_)) {
    body->integrate(step, gravity_);
    pushOutOfSolids(*body, colliders);
  }
  for (Rigidbody2D* body : live(bodies2D_)) {
    body->integrate(step, gravity2D_);
    pushOutOfSolids(*body, colliders2D);
  }
  for (FixedJoint* joint : live(joints_)) joint->hold(colliders);
  report(contacts_.update(colliders));
  report(contacts2D_.update(colliders2D));
}

void Physics::report(const ContactTracker<Collider>::Changes& changes) {
  reportChanges<Notifications3D>(world(), hostKey(), changes);
}

void Physics::report(const ContactTracker<Collider2D>::Changes& changes) {
  reportChanges<Notifications2D>(world(), hostKey(), changes);
}

void Physics::sceneUnloading() {
  contacts_.clear();
  contacts2D_.clear();
}

std::optional<RaycastHit> Physics::raycast(const core::Vec3& origin, const core::Vec3& direction,
                                           float maxDistance, bool hitTriggers, LayerMask layers) const {
  return nearestHit<RaycastHit>(live(colliders_), origin, direction, maxDistance, hitTriggers, layers);
}

std::optional<RaycastHit2D> Physics::raycast2D(const core::Vec2& origin, const core::Vec2& direction,
                                               float maxDistance, bool hitTriggers, LayerMask layers) const {
  return nearestHit<RaycastHit2D>(live(colliders2D_), origin, direction, maxDistance, hitTriggers, layers);
}

std::vector<Collider*> Physics::overlapSphere(const core::Vec3& center, float radius,
                                              LayerMask layers) const {
  const Sphere probe{center, radius};
  std::vector<Collider*> found;
  for (Collider* collider : live(colliders_)) {
    if (!layers.contains(collider->gameObject().layer())) continue;
    const bool touches = std::visit([&](const auto& shape) { return overlapsEitherWay(shape, probe); },
                                    collider->worldShape());
    if (touches) found.push_back(collider);
  }
  return found;
}

}  // namespace host
