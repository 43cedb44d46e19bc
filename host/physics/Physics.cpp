/*
 * Runs the 3D and the 2D engine side by side behind one service and turns their touching pairs
 * into component hooks. Components join and leave the scene of their dimension; fixedStep advances
 * both scenes, then has each contact tracker sort the pairs now touching into begun, continued and
 * ended ones, which pass through reportChanges, reportAll, tellBoth and tell down to single
 * components. The trackers carry contacts from one step to the next, so they are cleared when a
 * scene unloads. Queries bypass the trackers and go straight to the scenes.
 */
#include "host/physics/Physics.hpp"

#include <functional>

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/physics/Collision.hpp"
#include "host/physics/Collision2D.hpp"
#include "host/physics/detail/ContactTracker.hpp"
#include "host/physics/detail/Scene2D.hpp"
#include "host/physics/detail/Scene3D.hpp"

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
  // The body is often on the collider's own object; without this comparison its components would
  // be listed, and told, twice.
  if (bodyObject != nullptr && bodyObject != &collider.gameObject()) collect(*bodyObject);
  return found;
}

// What one side of a pair learns of the other: Collision or Collision2D.
template <class CollisionType, class Pair>
CollisionType collisionWith(const Pair& pair, bool seenFromFirst) {
  auto& other = seenFromFirst ? *pair.second : *pair.first;
  // The contact is stored as the first collider sees it, so the second gets normal and relative
  // velocity reversed: a normal of (0, 1, 0) becomes (0, -1, 0). The point is the same for both.
  const float sense = seenFromFirst ? 1.f : -1.f;
  return CollisionType{&other,
                       &other.gameObject(),
                       other.attachedRigidbody(),
                       pair.contact.relativeVelocity * sense,
                       pair.contact.point,
                       pair.contact.normal * sense};
}

// Calls one hook on the listeners of `self`. The list is gathered once, before the first call, so
// a component that a hook adds does not hear of this contact.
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
  // Each hook takes the other collider as its argument, so a pair that has lost either one is
  // dropped for both sides.
  if (first == nullptr || second == nullptr) return;
  tell(world, key, *first, hookName, [&](Component& c) { hook(c, pair, true); });
  if (pair.second.get() != nullptr) tell(world, key, *second, hookName, [&](Component& c) { hook(c, pair, false); });
}

// The contact hooks of 3D and of 2D colliders, by name for the exception report.
struct Notifications3D {
  // One moment of a contact, with the hook for trigger pairs and the one for solid pairs;
  // reportAll picks between them by the pair's flag.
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
  using Description = Collision;
};

// Must offer the same member names as Notifications3D (Hook, enter, stay, exit, Description),
// because the report templates reach them by name for either dimension.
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
  using Description = Collision2D;
};

// Tells of every pair in one list with the hook of one moment. The flag belongs to the pair, so
// both sides hear the same kind of hook even if only one of them is a trigger.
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
        // The description is a temporary built anew for each listener and gone after the call; a
        // component that wants to keep it must copy it.
        std::invoke(hook.collision, c, collisionWith<typename Hooks::Description>(p, seenFromFirst));
      });
    }
  }
}

// The changes are complete before the first hook runs, so what a hook does to a contact shows at
// the earliest in the next update.
template <class Hooks, class Changes>
void reportChanges(World& world, HostKey key, const Changes& changes) {
  reportAll<Hooks>(world, key, changes.began, Hooks::enter);
  reportAll<Hooks>(world, key, changes.stayed, Hooks::stay);
  reportAll<Hooks>(world, key, changes.ended, Hooks::exit);
}

// What a contact tells beside its colliders (3D or 2D).
template <class Vector>
struct Contact {
  Vector point;
  Vector normal;
  Vector relativeVelocity;
};
using Tracker3D = ContactTracker<Collider, Contact<core::Vec3>>;
using Tracker2D = ContactTracker<Collider2D, Contact<core::Vec2>>;

// The engine's touching pairs as the tracker takes them.
template <class Tracker, class ColliderType, class Vector>
std::vector<std::pair<std::uint64_t, typename Tracker::Pair>> tracked(
    const std::vector<detail::Touch<ColliderType, Vector>>& touches) {
  std::vector<std::pair<std::uint64_t, typename Tracker::Pair>> pairs;
  pairs.reserve(touches.size());
  for (const auto& touch : touches) {
    // Held as Ref rather than as plain pointers, so that tellBoth can find out that a collider has
    // gone since the touch was read.
    typename Tracker::Pair pair{Ref<ColliderType>(touch.first), Ref<ColliderType>(touch.second), touch.trigger,
                                Contact<Vector>{touch.point, touch.normal, touch.relativeVelocity}};
    pairs.emplace_back(touch.key, std::move(pair));
  }
  return pairs;
}

// The first of the hits, nearest first, if any.
template <class Hit>
std::optional<Hit> nearest(std::vector<Hit> hits) {
  // Takes the front without comparing distances, so it depends on the scene returning its hits
  // sorted: distances 2 and 5 give 2. A single ray cast therefore gathers all hits first.
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// Every hit of a ray cast in `scene` (3D or 2D), along the unit direction; none without a direction.
template <class Scene, class Vector>
auto castAlong(Scene& scene, const Vector& origin, const Vector& direction, float maxDistance, bool hitTriggers,
               LayerMask layers) {
  // Made a unit so that `maxDistance` is a length in the world whatever the length of `direction`:
  // (0, 0, 5) with a limit of 10 reaches 10 units, not 50.
  const Vector unit = direction.normalized();
  using Hits = decltype(scene.raycastAll(origin, unit, maxDistance, hitTriggers, layers));
  if (unit.sqrMagnitude() == 0.f) return Hits{};
  return scene.raycastAll(origin, unit, maxDistance, hitTriggers, layers);
}

}  // namespace

// Defined here so that the header needs neither the engines' scenes nor the tracker. Each
// dimension has a scene and a tracker of its own, and no contact crosses between them.
struct Physics::State {
  detail::Scene3D scene;
  detail::Scene2D scene2D;
  Tracker3D contacts;
  Tracker2D contacts2D;
};

Physics::Physics(World& world) : Service(world), state_(std::make_unique<State>()) {}
// Defined where State is complete, since unique_ptr needs the full type to delete it; a defaulted
// destructor in the header would not compile for its users.
Physics::~Physics() = default;

// Each overload hands its component to the scene of its dimension; joints go to the 3D scene only.
void Physics::join(Collider& collider) { state_->scene.join(collider); }
void Physics::leave(Collider& collider) { state_->scene.leave(collider); }
void Physics::join(Rigidbody& body) { state_->scene.join(body); }
void Physics::leave(Rigidbody& body) { state_->scene.leave(body); }
void Physics::join(Joint& joint) { state_->scene.join(joint); }
void Physics::leave(Joint& joint) { state_->scene.leave(joint); }
void Physics::join(Collider2D& collider) { state_->scene2D.join(collider); }
void Physics::leave(Collider2D& collider) { state_->scene2D.leave(collider); }
void Physics::join(Rigidbody2D& body) { state_->scene2D.join(body); }
void Physics::leave(Rigidbody2D& body) { state_->scene2D.leave(body); }

// The scenes store whether layers collide, the callers ask whether they are ignored, so the value
// is negated both ways: ignoring 4 and 5 stores false, and reading it back gives true.
void Physics::ignoreLayerCollision(int a, int b, bool ignore) { state_->scene.setLayersCollide(a, b, !ignore); }
bool Physics::getIgnoreLayerCollision(int a, int b) const { return !state_->scene.layersCollide(a, b); }
void Physics::ignoreLayerCollision2D(int a, int b, bool ignore) { state_->scene2D.setLayersCollide(a, b, !ignore); }
bool Physics::getIgnoreLayerCollision2D(int a, int b) const { return !state_->scene2D.layersCollide(a, b); }

// Keeps a copy for gravity() and passes the value on to the engine; both must change together, or
// the getter would disagree with the simulation.
void Physics::setGravity(const core::Vec3& gravity) {
  gravity_ = gravity;
  state_->scene.setGravity(gravity);
}

void Physics::setGravity2D(const core::Vec2& gravity) {
  gravity2D_ = gravity;
  state_->scene2D.setGravity(gravity);
}

// Both scenes advance by the same time before any hook runs, so a 3D hook already finds the 2D
// bodies moved. The 2D touches are read after the 3D hooks, whose changes to 2D colliders may thus
// show in them.
void Physics::fixedStep() {
  const float step = world().time().deltaTime();
  state_->scene.step(step);
  state_->scene2D.step(step);
  reportChanges<Notifications3D>(world(), hostKey(), state_->contacts.update(tracked<Tracker3D>(state_->scene.touching())));
  reportChanges<Notifications2D>(world(), hostKey(),
                                 state_->contacts2D.update(tracked<Tracker2D>(state_->scene2D.touching())));
}

// Forgets the pairs without calling exit hooks; otherwise the next step would compare its contacts
// with those of the scene that is going.
void Physics::sceneUnloading() {
  state_->contacts.clear();
  state_->contacts2D.clear();
}

std::optional<RaycastHit> Physics::raycast(const core::Vec3& origin, const core::Vec3& direction,
                                           float maxDistance, bool hitTriggers, LayerMask layers) {
  return nearest(raycastAll(origin, direction, maxDistance, hitTriggers, layers));
}

std::vector<RaycastHit> Physics::raycastAll(const core::Vec3& origin, const core::Vec3& direction,
                                            float maxDistance, bool hitTriggers, LayerMask layers) {
  return castAlong(state_->scene, origin, direction, maxDistance, hitTriggers, layers);
}

std::optional<RaycastHit2D> Physics::raycast2D(const core::Vec2& origin, const core::Vec2& direction,
                                               float maxDistance, bool hitTriggers, LayerMask layers) {
  return nearest(raycastAll2D(origin, direction, maxDistance, hitTriggers, layers));
}

std::vector<RaycastHit2D> Physics::raycastAll2D(const core::Vec2& origin, const core::Vec2& direction,
                                                float maxDistance, bool hitTriggers, LayerMask layers) {
  return castAlong(state_->scene2D, origin, direction, maxDistance, hitTriggers, layers);
}

// Takes no trigger switch, unlike the ray casts, and by default also covers layer 2, which they
// leave out. The pointers returned do not own the colliders.
std::vector<Collider*> Physics::overlapSphere(const core::Vec3& center, float radius, LayerMask layers) {
  return state_->scene.overlapSphere(center, radius, layers);
}

std::vector<Collider2D*> Physics::overlapCircle(const core::Vec2& center, float radius, LayerMask layers) {
  return state_->scene2D.overlapCircle(center, radius, layers);
}

}  // namespace host
