#include "host/physics/Physics.hpp"

#include <functional>

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/Collision.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/physics/CollisionGeometry.hpp"
#include "host/physics/detail/ContactTracker.hpp"
#include "host/physics/detail/Scene3D.hpp"
#include "host/physics/detail/SolidContacts.hpp"

namespace host {

namespace {

// The components that hear of a collider's contacts: those of its object and
// of the object carrying its rigid body.
template <class ColliderType>
std::vector<Component*> listeners(const ColliderType& collider) {
  const auto* body = collider.attachedRigidbody();
  const GameObject* bodyObject = body == nullptr ? nullptr : &body->gameObject();
  std::vector<Component*> found;
  auto collect = [&](const GameObject& object) {
    for (Component* component : object.getComponents<Component>()) found.push_back(component);
  };
  collect(collider.gameObject());
  if (bodyObject != nullptr && bodyObject != &collider.gameObject()) collect(*bodyObject);
  return found;
}

template <class Pair>
Collision collisionWith(const Pair& pair, bool seenFromFirst) {
  Collider& other = seenFromFirst ? *pair.second : *pair.first;
  const float sense = seenFromFirst ? 1.f : -1.f;
  Collision collision{&other, &other.gameObject(), other.attachedRigidbody(),
                      pair.contact.relativeVelocity * sense, pair.contact.point, pair.contact.normal * sense};
  return collision;
}

template <class Pair>
Collision2D collision2DWith(const Pair& pair, bool seenFromFirst) {
  Collider2D& other = seenFromFirst ? *pair.second : *pair.first;
  return Collision2D{&other, &other.gameObject()};
}

template <class ColliderType, class Hook>
void tell(World& world, HostKey key, ColliderType& self, const char* hookName, Hook&& hook) {
  for (Component* component : listeners(self)) {
    // Only started, enabled components hear it, asked at the call: an earlier
    // listener may have switched this one (or its object) off, or on before its start.
    if (!component->started() || !component->isActiveAndEnabled()) continue;
    world.call(key, *component, hookName, [&] { hook(*component); });
  }
}

// Tells both sides of a pair, each with what it sees of the other.
template <class Pair, class Hook>
void tellBoth(World& world, HostKey key, const Pair& pair, const char* hookName, Hook&& hook) {
  auto* first = pair.first.get();
  auto* second = pair.second.get();
  if (first == nullptr || second == nullptr) return;
  tell(world, key, *first, hookName, [&](Component& c) { hook(c, pair, true); });
  if (pair.second.get() != nullptr) tell(world, key, *second, hookName, [&](Component& c) { hook(c, pair, false); });
}

// The contact hooks of 3D and of 2D colliders, by name for the exception report.
struct Notifications3D {
  struct Hook {
    const char* triggerName;
    void (Component::*trigger)(Collider&);
    const char* collisionName;
    void (Component::*collision)(const Collision&);
  };
  static constexpr Hook enter{"onTriggerEnter", &Component::onTriggerEnter, "onCollisionEnter",
                              &Component::onCollisionEnter};
  static constexpr Hook stay{"onTriggerStay", &Component::onTriggerStay, "onCollisionStay",
                             &Component::onCollisionStay};
  static constexpr Hook exit{"onTriggerExit", &Component::onTriggerExit, "onCollisionExit",
                             &Component::onCollisionExit};
  template <class Pair>
  static Collision describe(const Pair& pair, bool seenFromFirst) {
    return collisionWith(pair, seenFromFirst);
  }
};

struct Notifications2D {
  struct Hook {
    const char* triggerName;
    void (Component::*trigger)(Collider2D&);
    const char* collisionName;
    void (Component::*collision)(const Collision2D&);
  };
  static constexpr Hook enter{"onTriggerEnter2D", &Component::onTriggerEnter2D, "onCollisionEnter2D",
                              &Component::onCollisionEnter2D};
  static constexpr Hook stay{"onTriggerStay2D", &Component::onTriggerStay2D, "onCollisionStay2D",
                             &Component::onCollisionStay2D};
  static constexpr Hook exit{"onTriggerExit2D", &Component::onTriggerExit2D, "onCollisionExit2D",
                             &Component::onCollisionExit2D};
  template <class Pair>
  static Collision2D describe(const Pair& pair, bool seenFromFirst) {
    return collision2DWith(pair, seenFromFirst);
  }
};

template <class Hooks, class Pair>
void reportAll(World& world, HostKey key, const std::vector<Pair>& pairs, const typename Hooks::Hook& hook) {
  for (const Pair& pair : pairs) {
    if (pair.trigger) {
      tellBoth(world, key, pair, hook.triggerName, [&](Component& c, const Pair& p, bool seenFromFirst) {
        auto& other = seenFromFirst ? *p.second : *p.first;
        std::invoke(hook.trigger, c, other);
      });
    } else {
      tellBoth(world, key, pair, hook.collisionName, [&](Component& c, const Pair& p, bool seenFromFirst) {
        std::invoke(hook.collision, c, Hooks::describe(p, seenFromFirst));
      });
    }
  }
}

template <class Hooks, class Changes>
void reportChanges(World& world, HostKey key, const Changes& changes) {
  reportAll<Hooks>(world, key, changes.began, Hooks::enter);
  reportAll<Hooks>(world, key, changes.stayed, Hooks::stay);
  reportAll<Hooks>(world, key, changes.ended, Hooks::exit);
}

std::uint64_t pointerPairKey(const void* a, const void* b) {
  const auto first = reinterpret_cast<std::uintptr_t>(a);
  const auto second = reinterpret_cast<std::uintptr_t>(b);
  return std::hash<std::uintptr_t>{}(first) * 31u + std::hash<std::uintptr_t>{}(second);
}

// What a 3D contact tells beside its colliders.
struct Contact3D {
  core::Vec3 point;
  core::Vec3 normal;
  core::Vec3 relativeVelocity;
};
struct Contact2D {};
using Tracker3D = ContactTracker<Collider, Contact3D>;
using Tracker2D = ContactTracker<Collider2D, Contact2D>;

std::vector<std::pair<std::uint64_t, Tracker3D::Pair>> touching3D(const detail::Scene3D& scene) {
  std::vector<std::pair<std::uint64_t, Tracker3D::Pair>> pairs;
  for (const detail::Touch3D& touch : scene.touching()) {
    Tracker3D::Pair pair{Ref<Collider>(touch.first), Ref<Collider>(touch.second), touch.trigger,
                         Contact3D{touch.point, touch.normal, touch.relativeVelocity}};
    pairs.emplace_back(touch.key, std::move(pair));
  }
  return pairs;
}

std::vector<std::pair<std::uint64_t, Tracker2D::Pair>> touching2D(const std::vector<Collider2D*>& colliders) {
  // Each collider's shape is placed once for all the pairs it is in.
  std::vector<Collider2D::Shape> shapes;
  shapes.reserve(colliders.size());
  for (const Collider2D* collider : colliders) shapes.push_back(collider->worldShape());
  std::vector<std::pair<std::uint64_t, Tracker2D::Pair>> touching;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    for (std::size_t j = i + 1; j < colliders.size(); ++j) {
      Collider2D& a = *colliders[i];
      Collider2D& b = *colliders[j];
      if (&a.gameObject() == &b.gameObject() || !shapesOverlap(shapes[i], shapes[j])) continue;
      touching.emplace_back(pointerPairKey(&a, &b),
                            Tracker2D::Pair{Ref<Collider2D>(a), Ref<Collider2D>(b), a.isTrigger() || b.isTrigger(), {}});
    }
  }
  return touching;
}

}  // namespace

struct Physics::State {
  detail::Scene3D scene;
  Tracker3D contacts;
  Tracker2D contacts2D;
};

Physics::Physics(World& world) : Service(world), state_(std::make_unique<State>()) {}
Physics::~Physics() = default;

void Physics::join(Collider& collider) { state_->scene.join(collider); }
void Physics::leave(Collider& collider) { state_->scene.leave(collider); }
void Physics::join(Rigidbody& body) { state_->scene.join(body); }
void Physics::leave(Rigidbody& body) { state_->scene.leave(body); }
void Physics::join(Joint& joint) { state_->scene.join(joint); }
void Physics::leave(Joint& joint) { state_->scene.leave(joint); }

void Physics::ignoreLayerCollision(int a, int b, bool ignore) { state_->scene.setLayersCollide(a, b, !ignore); }
bool Physics::getIgnoreLayerCollision(int a, int b) const { return !state_->scene.layersCollide(a, b); }

void Physics::setGravity(const core::Vec3& gravity) {
  gravity_ = gravity;
  state_->scene.setGravity(gravity);
}

void Physics::fixedStep() {
  const float step = world().time().deltaTime();
  state_->scene.step(step);
  const std::vector<Collider2D*> colliders2D = live(colliders2D_);
  for (Rigidbody2D* body : live(bodies2D_)) {
    body->integrate(step, gravity2D_);
    pushOutOfSolids(*body, colliders2D);
  }
  reportChanges<Notifications3D>(world(), hostKey(), state_->contacts.update(touching3D(state_->scene)));
  reportChanges<Notifications2D>(world(), hostKey(), state_->contacts2D.update(touching2D(colliders2D)));
}

void Physics::sceneUnloading() {
  state_->contacts.clear();
  state_->contacts2D.clear();
}

std::optional<RaycastHit> Physics::raycast(const core::Vec3& origin, const core::Vec3& direction,
                                           float maxDistance, bool hitTriggers, LayerMask layers) {
  std::vector<RaycastHit> hits = raycastAll(origin, direction, maxDistance, hitTriggers, layers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(const core::Vec3& origin, const core::Vec3& direction,
                                            float maxDistance, bool hitTriggers, LayerMask layers) {
  const core::Vec3 unit = direction.normalized();
  if (unit.sqrMagnitude() == 0.f) return {};
  return state_->scene.raycastAll(origin, unit, maxDistance, hitTriggers, layers);
}

std::optional<RaycastHit2D> Physics::raycast2D(const core::Vec2& origin, const core::Vec2& direction,
                                               float maxDistance, bool hitTriggers, LayerMask layers) const {
  const core::Vec2 unit = direction.normalized();
  if (unit.sqrMagnitude() == 0.f) return std::nullopt;
  std::optional<RaycastHit2D> nearest;
  for (Collider2D* collider : live(colliders2D_)) {
    if (collider->isTrigger() && !hitTriggers) continue;
    if (!layers.contains(collider->gameObject().layer())) continue;
    const auto hit =
        std::visit([&](const auto& shape) { return host::raycast(shape, origin, unit, maxDistance); },
                   collider->worldShape());
    if (!hit || (nearest && nearest->distance <= hit->distance)) continue;
    nearest = RaycastHit2D{collider, origin + unit * hit->distance, hit->normal, hit->distance};
  }
  return nearest;
}

std::vector<Collider*> Physics::overlapSphere(const core::Vec3& center, float radius, LayerMask layers) {
  return state_->scene.overlapSphere(center, radius, layers);
}

}  // namespace host
