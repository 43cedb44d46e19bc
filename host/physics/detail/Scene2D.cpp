#include "host/physics/detail/Scene2D.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "core/Quat.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/physics/Collider2D.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/physics/detail/PairRule.hpp"
#include "host/physics/detail/PolygonPieces.hpp"
#include "host/physics/detail/ShapeDescription2D.hpp"

namespace host::detail {

namespace {

constexpr float degreesPerRadian = 180.f / std::numbers::pi_v<float>;
// Rays no longer than this (an infinite ray is cut there).
constexpr float longestRay = 1.0e5f;
// The engine's stand-in inertia (per unit of mass) for a body without solid colliders.
constexpr float bodyWithoutShapeInertia = 0.1f;
// The least mass of a moving body.
constexpr float leastMass = 1e-4f;
// A collider's place on its body may drift this much (units, radians) from
// rounding before its shape is rebuilt.
constexpr float placementTolerance = 1e-5f;
// A kinematic body farther than this from its object is put there instead of
// travelling (the engine travels at most twice this in a step).
constexpr float teleportDistance = 0.5f * b2_maxTranslation;
// The engine's solver passes per step.
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// What game code hands the engine, made finite: the engine stops the program
// on a value that is no number, so such a value counts as 0.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }
b2Vec2 toEngine(const core::Vec2& v) { return {finiteOr(v.x, 0.f), finiteOr(v.y, 0.f)}; }
core::Vec2 fromEngine(const b2Vec2& v) { return {v.x, v.y}; }

// Where an object stands in the plane: its position and its turn about z (radians).
struct Placement2D {
  core::Vec2 position;
  float angle = 0.f;
  bool operator==(const Placement2D&) const = default;
};

Placement2D placementOf(const Transform& t) {
  const core::Vec3 at = t.position();
  const core::Vec3 right = t.right();
  return {fromEngine(toEngine({at.x, at.y})), finiteOr(std::atan2(right.y, right.x), 0.f)};
}

bool nearlySame(const Placement2D& a, const Placement2D& b) {
  return std::abs(a.position.x - b.position.x) <= placementTolerance &&
         std::abs(a.position.y - b.position.y) <= placementTolerance &&
         std::abs(a.angle - b.angle) <= placementTolerance;
}

// A turn in (-pi, pi].
float wrapped(float radians) {
  constexpr float pi = std::numbers::pi_v<float>;
  return radians - 2.f * pi * std::ceil((radians - pi) / (2.f * pi));
}

// `local`, given in the axes of `frame`, in the frame's surroundings.
core::Vec2 applied(const Placement2D& frame, const core::Vec2& local) {
  const float c = std::cos(frame.angle);
  const float s = std::sin(frame.angle);
  return {frame.position.x + c * local.x - s * local.y, frame.position.y + s * local.x + c * local.y};
}

// `placement` in the axes of `frame`.
Placement2D relative(const Placement2D& frame, const Placement2D& placement) {
  const core::Vec2 d = placement.position - frame.position;
  const float c = std::cos(frame.angle);
  const float s = std::sin(frame.angle);
  return {{c * d.x + s * d.y, -s * d.x + c * d.y}, wrapped(placement.angle - frame.angle)};
}

Rigidbody2D::Axes noneFrozen() { return {}; }

core::Vec2 withoutFrozen(const core::Vec2& v, const Rigidbody2D::Axes& frozen) {
  return {frozen.x ? 0.f : v.x, frozen.y ? 0.f : v.y};
}

// Whether the engine can build a convex piece: corners far enough apart that
// it does not weld them into fewer than three.
bool buildable(const Corners2D& piece) {
  if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    for (std::size_t j = i + 1; j < piece.size(); ++j) {
      if (core::Vec2::distance(piece[i], piece[j]) <= b2_linearSlop) return false;
    }
  }
  return doubledArea(piece) > b2_linearSlop * b2_linearSlop;
}

}  // namespace

struct BodyEntry2D;

// A collider mirrored in the engine: its fixtures, on its rigid body's engine
// body or, standing alone, on a static engine body of its own.
struct ColliderEntry2D {
  Collider2D* collider = nullptr;
  std::uint32_t order = 0;
  bool built = false;
  ShapeDescription2D spec;
  bool trigger = false;
  int layer = 0;
  std::shared_ptr<const PhysicsMaterial2D> material;
  BodyEntry2D* body = nullptr;  // the live rigid body it is attached to
  Placement2D onBody;           // its object's placement in the body's axes
  b2Body* alone = nullptr;
  Placement2D placed;  // where `alone` was last put
  std::vector<b2Fixture*> fixtures;
};

struct BodyEntry2D {
  Rigidbody2D* body = nullptr;
  std::uint32_t order = 0;
  b2Body* engine = nullptr;
  std::vector<ColliderEntry2D*> members;
  bool kinematic = false;
  float mass = 0.f;
  bool massStale = true;
  bool settingsWritten = false;
  float drag = 0.f;
  float angularDrag = 0.f;
  float gravityScale = 0.f;
  bool freezeRotation = false;
  Rigidbody2D::Axes frozenPosition;
  b2Joint* axisHold = nullptr;  // holds the frozen axes against the ground
  Placement2D written;
  core::Vec2 writtenVelocity;
  float writtenAngularVelocity = 0.f;
  core::Vec2 impactVelocity;
};

// The entries of the components taking part, kept in their joining order
// (so the engine is brought in line in the same order every run) and found by
// their component.
template <class ComponentType, class Entry>
struct Roster {
  std::map<std::uint32_t, std::unique_ptr<Entry>> inOrder;
  std::unordered_map<const ComponentType*, Entry*> byComponent;

  Entry& add(const ComponentType& component, std::uint32_t order) {
    auto entry = std::make_unique<Entry>();
    entry->order = order;
    Entry& added = *entry;
    byComponent[&component] = &added;
    inOrder[order] = std::move(entry);
    return added;
  }
  Entry* find(const ComponentType* component) const {
    const auto found = byComponent.find(component);
    return found == byComponent.end() ? nullptr : found->second;
  }
  void remove(const Entry& entry, const ComponentType* component) {
    byComponent.erase(component);
    inOrder.erase(entry.order);
  }
};

struct Scene2D::Impl {
  // Lets the engine pair only solids (triggers are found by overlap) that the pair rule lets meet.
  struct SolidFilter : b2ContactFilter {
    const Impl* scene = nullptr;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
      if (a->IsSensor() || b->IsSensor()) return false;
      return pairTakesPart(sideOf(entryOf(*a)), sideOf(entryOf(*b)), scene->layerMatrix);
    }
  };

  b2World engine{b2Vec2(0.f, -9.81f)};
  SolidFilter filter;
  b2Body* ground = nullptr;  // what frozen axes are held against
  Roster<Collider2D, ColliderEntry2D> colliders;
  Roster<Rigidbody2D, BodyEntry2D> bodies;
  std::uint32_t nextOrder = 1;
  bool joinedSinceSync = false;
  core::Vec2 gravity{0.f, -9.81f};
  LayerMatrix layerMatrix;

  Impl() {
    filter.scene = this;
    engine.SetContactFilter(&filter);
    // Bodies move step by step (discrete detection): finding each impact's
    // time within a step would pass over every contact once an impact, so a
    // step in which many bodies land would cost the square of their number.
    engine.SetContinuousPhysics(false);
    const b2BodyDef still;
    ground = engine.CreateBody(&still);
  }

  static ColliderEntry2D& entryOf(const b2Fixture& fixture) {
    // The engine hands its user data out only from a fixture it may change.
    return *reinterpret_cast<ColliderEntry2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
  }

  static PairSide sideOf(const ColliderEntry2D& entry) {
    const BodyEntry2D* body = entry.body;
    return {body, body != nullptr && !body->kinematic, entry.trigger, &entry.collider->gameObject(), entry.layer};
  }

  // --- Membership -----------------------------------------------------------

  void join(Collider2D& collider) {
    colliders.add(collider, nextOrder++).collider = &collider;
    joinedSinceSync = true;
  }

  void leave(Collider2D& collider) {
    ColliderEntry2D* entry = colliders.find(&collider);
    if (entry == nullptr) return;
    dropFixtures(*entry);
    attach(*entry, nullptr);
    dropAlone(*entry);
    colliders.remove(*entry, &collider);
  }

  void join(Rigidbody2D& body) {
    bodies.add(body, nextOrder++).body = &body;
    joinedSinceSync = true;
  }

  void leave(Rigidbody2D& body) {
    BodyEntry2D* found = bodies.find(&body);
    if (found == nullptr) return;
    BodyEntry2D& entry = *found;
    // Its colliders stand alone from now on.
    for (ColliderEntry2D* member : entry.members) {
      dropFixtures(*member);
      member->body = nullptr;
      member->built = false;
    }
    // Destroying the engine body destroys its joints too.
    if (entry.engine != nullptr) engine.DestroyBody(entry.engine);
    bodies.remove(entry, &body);
  }

  // Moves a collider to the members of another body (or of none).
  static void attach(ColliderEntry2D& entry, BodyEntry2D* body) {
    if (entry.body == body) return;
    if (entry.body != nullptr) {
      std::erase(entry.body->members, &entry);
      entry.body->massStale = true;
    }
    entry.body = body;
    if (body != nullptr) body->members.push_back(&entry);
  }

  void dropFixtures(ColliderEntry2D& entry) {
    for (b2Fixture* fixture : entry.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    if (!entry.fixtures.empty() && entry.body != nullptr) entry.body->massStale = true;
    entry.fixtures.clear();
  }

  void dropAlone(ColliderEntry2D& entry) {
    if (entry.alone == nullptr) return;
    engine.DestroyBody(entry.alone);
    entry.alone = nullptr;
  }

  // --- Bringing the engine in line with the components ----------------------

  BodyEntry2D* liveBodyFor(const Collider2D& collider) const {
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body == nullptr ? nullptr : bodies.find(body);
  }

  // The engine's bodies and fixtures for every body and collider taking part, in their current shapes.
  void buildAll() {
    joinedSinceSync = false;
    for (auto& [order, entry] : bodies.inOrder) checkBody(*entry);
    for (auto& [order, entry] : colliders.inOrder) checkCollider(*entry);
  }

  void checkBody(BodyEntry2D& entry) {
    const Rigidbody2D& body = *entry.body;
    if (entry.engine == nullptr) {
      b2BodyDef definition;
      definition.type = body.isKinematic ? b2_kinematicBody : b2_dynamicBody;
      entry.written = placementOf(body.transform());
      definition.position = toEngine(entry.written.position);
      definition.angle = entry.written.angle;
      definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
      entry.engine = engine.CreateBody(&definition);
      entry.kinematic = body.isKinematic;
      entry.massStale = true;
      entry.settingsWritten = false;
      // Whatever velocity game code gave it before is written at the push.
      entry.writtenVelocity = core::Vec2::zero();
      entry.writtenAngularVelocity = 0.f;
    }
    if (body.isKinematic != entry.kinematic) {
      entry.kinematic = body.isKinematic;
      entry.engine->SetType(entry.kinematic ? b2_kinematicBody : b2_dynamicBody);
      entry.massStale = true;
      entry.settingsWritten = false;
    }
    if (body.mass != entry.mass) entry.massStale = true;
  }

  void checkCollider(ColliderEntry2D& entry) {
    const Collider2D& collider = *entry.collider;
    ShapeDescription2D spec = collider.shape();
    const bool trigger = collider.isTrigger();
    const int layer = collider.gameObject().layer();
    BodyEntry2D* body = liveBodyFor(collider);
    const Placement2D own = placementOf(collider.transform());
    const Placement2D onBody = body == nullptr ? Placement2D{} : relative(placementOf(body->body->transform()), own);
    if (entry.built && spec == entry.spec && trigger == entry.trigger && layer == entry.layer &&
        collider.material == entry.material && body == entry.body && nearlySame(onBody, entry.onBody)) {
      if (body == nullptr) placeAlone(entry, own);
      return;
    }
    dropFixtures(entry);
    attach(entry, body);
    entry.spec = std::move(spec);
    entry.trigger = trigger;
    entry.layer = layer;
    entry.material = collider.material;
    entry.onBody = onBody;
    entry.built = true;
    if (body != nullptr) {
      dropAlone(entry);
      buildFixtures(entry, *body->engine, onBody);
      body->massStale = true;
      return;
    }
    if (entry.alone == nullptr) {
      const b2BodyDef still;
      entry.alone = engine.CreateBody(&still);
      entry.placed = Placement2D{};
    }
    buildFixtures(entry, *entry.alone, Placement2D{});
    placeAlone(entry, own);
  }

  // A collider without a body moved by game code: its engine body follows,
  // waking what rests against it.
  void placeAlone(ColliderEntry2D& entry, const Placement2D& now) {
    if (entry.alone == nullptr || now == entry.placed) return;
    entry.placed = now;
    entry.alone->SetTransform(toEngine(now.position), now.angle);
    wakeAround(*entry.alone);
  }

  void wakeAround(const b2Body& moved) {
    struct Waker : b2QueryCallback {
      bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
      }
    } waker;
    for (const b2Fixture* fixture = moved.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
      for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
        b2AABB bounds;
        fixture->GetShape()->ComputeAABB(&bounds, moved.GetTransform(), child);
        engine.QueryAABB(&waker, bounds);
      }
    }
  }

  // The collider's fixtures on `on`, its shape placed by `frame` in the engine body's axes.
  void buildFixtures(ColliderEntry2D& entry, b2Body& on, const Placement2D& frame) {
    const PhysicsMaterial2D standard;
    const PhysicsMaterial2D& surface = entry.material ? *entry.material : standard;
    b2FixtureDef definition;
    definition.friction = surface.friction;
    definition.restitution = surface.bounciness;
    definition.isSensor = entry.trigger;
    // The body's mass is shared out by area; triggers weigh nothing.
    definition.density = entry.trigger ? 0.f : 1.f;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&entry);
    Corners2D points;
    for (const core::Vec2& point : entry.spec.points) points.push_back(applied(frame, point));
    auto add = [&](const b2Shape& shape) {
      definition.shape = &shape;
      entry.fixtures.push_back(on.CreateFixture(&definition));
    };
    switch (entry.spec.kind) {
      case ShapeDescription2D::Kind::Circle: {
        if (points.empty() || !(entry.spec.radius > 0.f)) return;
        b2CircleShape circle;
        circle.m_p = toEngine(points.front());
        circle.m_radius = entry.spec.radius;
        add(circle);
        return;
      }
      case ShapeDescription2D::Kind::Polygon:
        for (const Corners2D& piece : convexPieces(points, b2_maxPolygonVertices)) {
          if (!buildable(piece)) continue;
          std::vector<b2Vec2> corners;
          for (const core::Vec2& corner : piece) corners.push_back(toEngine(corner));
          b2PolygonShape polygon;
          polygon.Set(corners.data(), static_cast<int32>(corners.size()));
          add(polygon);
        }
        return;
      case ShapeDescription2D::Kind::Edge:
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
          const b2Vec2 from = toEngine(points[i]);
          const b2Vec2 to = toEngine(points[i + 1]);
          if (!(b2Distance(from, to) > b2_linearSlop)) continue;
          b2EdgeShape edge;
          edge.SetTwoSided(from, to);
          add(edge);
        }
        return;
    }
  }

  // Gravity, drag, frozen rotation and axes, written when they change.
  void writeSettings(BodyEntry2D& entry) {
    const Rigidbody2D& body = *entry.body;
    b2Body& engineBody = *entry.engine;
    const bool all = !entry.settingsWritten;
    entry.settingsWritten = true;
    if (all || body.gravityScale != entry.gravityScale) {
      entry.gravityScale = body.gravityScale;
      engineBody.SetGravityScale(finiteOr(body.gravityScale, 1.f));
    }
    if (all || body.drag != entry.drag || body.angularDrag != entry.angularDrag) {
      entry.drag = body.drag;
      entry.angularDrag = body.angularDrag;
      engineBody.SetLinearDamping(body.drag > 0.f ? finiteOr(body.drag, 0.f) : 0.f);
      engineBody.SetAngularDamping(body.angularDrag > 0.f ? finiteOr(body.angularDrag, 0.f) : 0.f);
    }
    if (all || body.freezeRotation != entry.freezeRotation) {
      entry.freezeRotation = body.freezeRotation;
      engineBody.SetFixedRotation(body.freezeRotation);  // works the mass out again
      entry.massStale = true;
    }
    const Rigidbody2D::Axes frozen = entry.kinematic ? noneFrozen() : body.frozenPosition;
    if (all || !(frozen == entry.frozenPosition)) {
      entry.frozenPosition = frozen;
      holdAxes(entry);
    }
  }

  // Holds a body's frozen axes where it stands: a joint with the ground that
  // leaves it free along the other axis (if any) and free to turn.
  void holdAxes(BodyEntry2D& entry) {
    if (entry.axisHold != nullptr) engine.DestroyJoint(entry.axisHold);
    entry.axisHold = nullptr;
    const Rigidbody2D::Axes& frozen = entry.frozenPosition;
    if (!frozen.x && !frozen.y) return;
    const b2Vec2 at = entry.engine->GetPosition();
    if (frozen.x && frozen.y) {
      b2RevoluteJointDef pin;
      pin.Initialize(ground, entry.engine, at);
      entry.axisHold = engine.CreateJoint(&pin);
      return;
    }
    b2WheelJointDef rail;
    rail.Initialize(ground, entry.engine, at, frozen.x ? b2Vec2(0.f, 1.f) : b2Vec2(1.f, 0.f));
    entry.axisHold = engine.CreateJoint(&rail);
  }

  // The mass the component asks for, shared out over the solid colliders by
  // area (their moment of inertia follows), or a point mass without any.
  void applyMass(BodyEntry2D& entry) {
    entry.massStale = false;
    entry.mass = entry.body->mass;
    b2Body& engineBody = *entry.engine;
    if (engineBody.GetType() != b2_dynamicBody) return;
    engineBody.ResetMassData();
    b2MassData data;
    engineBody.GetMassData(&data);
    const float requested = finiteOr(entry.body->mass, 1.f);
    const float mass = requested > leastMass ? requested : leastMass;
    if (data.mass > 0.f) {
      data.I *= mass / data.mass;
    } else {
      data.center.SetZero();
      data.I = bodyWithoutShapeInertia * mass;
    }
    data.mass = mass;
    engineBody.SetMassData(&data);
  }

  void pushBody(BodyEntry2D& entry, float step) {
    writeSettings(entry);
    if (entry.massStale) applyMass(entry);
    Rigidbody2D& body = *entry.body;
    b2Body& engineBody = *entry.engine;
    const Placement2D now = placementOf(body.transform());
    if (entry.kinematic) {
      followObject(entry, now, step);
      return;
    }
    bool woken = false;
    if (now != entry.written) {
      engineBody.SetTransform(toEngine(now.position), now.angle);
      entry.written = now;
      if (entry.axisHold != nullptr) holdAxes(entry);
      woken = true;
    }
    const core::Vec2 velocity = withoutFrozen(body.velocity + body.pendingAcceleration_ * step, entry.frozenPosition);
    const float inertia = engineBody.GetInertia();
    const float spinGiven =
        inertia > 0.f ? (body.pendingTorque_ * step + body.pendingAngularImpulse_) / inertia * degreesPerRadian : 0.f;
    const float angular = body.freezeRotation ? 0.f : body.angularVelocity + spinGiven;
    clearPending(body);
    if (velocity != entry.writtenVelocity || angular != entry.writtenAngularVelocity) {
      engineBody.SetLinearVelocity(toEngine(velocity));
      engineBody.SetAngularVelocity(finiteOr(angular / degreesPerRadian, 0.f));
      woken = true;
    }
    if (woken) engineBody.SetAwake(true);
    entry.impactVelocity = velocity + gravity * (body.gravityScale * step);
  }

  // A kinematic body reaches its object's placement in the step, at the
  // velocities that take it there, so what rests on it is carried along.
  void followObject(BodyEntry2D& entry, const Placement2D& now, float step) {
    b2Body& engineBody = *entry.engine;
    clearPending(*entry.body);
    const core::Vec2 from = fromEngine(engineBody.GetPosition());
    if (core::Vec2::distance(from, now.position) > teleportDistance || !(step > 0.f)) {
      // Too far to travel in one step: it is put there.
      engineBody.SetTransform(toEngine(now.position), now.angle);
      engineBody.SetLinearVelocity(b2Vec2_zero);
      engineBody.SetAngularVelocity(0.f);
      entry.impactVelocity = core::Vec2::zero();
      return;
    }
    const core::Vec2 velocity = (now.position - from) / step;
    const float angular = wrapped(now.angle - engineBody.GetAngle()) / step;
    engineBody.SetLinearVelocity(toEngine(velocity));
    engineBody.SetAngularVelocity(angular);
    if (velocity != core::Vec2::zero() || angular != 0.f) engineBody.SetAwake(true);
    entry.impactVelocity = velocity;
  }

  static void clearPending(Rigidbody2D& body) {
    body.pendingAcceleration_ = core::Vec2::zero();
    body.pendingTorque_ = 0.f;
    body.pendingAngularImpulse_ = 0.f;
  }

  void pullBody(BodyEntry2D& entry) {
    Rigidbody2D& body = *entry.body;
    if (entry.kinematic) {
      body.sleeping_ = false;
      return;
    }
    const b2Body& engineBody = *entry.engine;
    body.sleeping_ = !engineBody.IsAwake();
    Transform& t = body.transform();
    if (body.sleeping_) {
      body.velocity = core::Vec2::zero();
      body.angularVelocity = 0.f;
    } else {
      const b2Vec2 at = engineBody.GetPosition();
      t.setPosition({at.x, at.y, t.position().z});
      const float turn = wrapped(engineBody.GetAngle() - placementOf(t).angle);
      if (turn != 0.f) t.setRotation(core::Quat::angleAxis(turn * degreesPerRadian, {0.f, 0.f, 1.f}) * t.rotation());
      body.velocity = fromEngine(engineBody.GetLinearVelocity());
      body.angularVelocity = engineBody.GetAngularVelocity() * degreesPerRadian;
    }
    // Read back what the transform holds, so only a move by game code counts as one.
    entry.written = placementOf(t);
    entry.writtenVelocity = body.velocity;
    entry.writtenAngularVelocity = body.angularVelocity;
  }

  // --- Steps, contacts and queries --------------------------------------------

  void step(float seconds) {
    buildAll();
    for (auto& [order, entry] : bodies.inOrder) pushBody(*entry, seconds);
    engine.Step(seconds, velocityIterations, positionIterations);
    for (auto& [order, entry] : bodies.inOrder) pullBody(*entry);
  }

  static core::Vec2 impactOf(const ColliderEntry2D& entry) {
    return entry.body == nullptr ? core::Vec2::zero() : entry.body->impactVelocity;
  }

  static Touch2D touchOf(const ColliderEntry2D& a, const ColliderEntry2D& b, bool trigger) {
    const bool aFirst = a.order < b.order;
    const ColliderEntry2D& first = aFirst ? a : b;
    const ColliderEntry2D& second = aFirst ? b : a;
    Touch2D touch;
    touch.first = first.collider;
    touch.second = second.collider;
    touch.trigger = trigger;
    touch.relativeVelocity = impactOf(first) - impactOf(second);
    touch.key = pairKey(a.order, b.order);
    return touch;
  }

  std::vector<Touch2D> touching() const {
    std::vector<Touch2D> found;
    std::unordered_set<std::uint64_t> seen;
    for (const b2Contact* contact = engine.GetContactList(); contact != nullptr; contact = contact->GetNext()) {
      if (!contact->IsTouching()) continue;
      const ColliderEntry2D& a = entryOf(*contact->GetFixtureA());
      const ColliderEntry2D& b = entryOf(*contact->GetFixtureB());
      Touch2D touch = touchOf(a, b, false);
      if (!seen.insert(touch.key).second) continue;
      b2WorldManifold manifold;
      contact->GetWorldManifold(&manifold);
      // The engine's normal points from A to B.
      const core::Vec2 normalTowardsA = -fromEngine(manifold.normal);
      touch.point = fromEngine(manifold.points[0]);
      touch.normal = touch.first == a.collider ? normalTowardsA : -normalTowardsA;
      found.push_back(touch);
    }
    addTriggerTouches(found, seen);
    std::sort(found.begin(), found.end(), [](const Touch2D& x, const Touch2D& y) { return x.key < y.key; });
    return found;
  }

  // Collects the fixtures whose bounds a box meets.
  struct BoundsCandidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
      found.push_back(fixture);
      return true;
    }
  };

  // The trigger contacts: each trigger's fixtures against what overlaps their bounds.
  void addTriggerTouches(std::vector<Touch2D>& found, std::unordered_set<std::uint64_t>& seen) const {
    for (const auto& [order, entry] : colliders.inOrder) {
      if (!entry->trigger) continue;
      for (const b2Fixture* fixture : entry->fixtures) {
        BoundsCandidates candidates;
        engine.QueryAABB(&candidates, fixture->GetAABB(0));
        for (const b2Fixture* other : candidates.found) {
          const ColliderEntry2D& meets = entryOf(*other);
          if (&meets == entry.get() || seen.contains(pairKey(entry->order, meets.order))) continue;
          if (!pairTakesPart(sideOf(*entry), sideOf(meets), layerMatrix)) continue;
          if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0, fixture->GetBody()->GetTransform(),
                             other->GetBody()->GetTransform()))
            continue;
          Touch2D touch = touchOf(*entry, meets, true);
          seen.insert(touch.key);
          found.push_back(touch);
        }
      }
    }
  }

  // A query finds colliders enabled since the last step, leaving the bodies'
  // velocities and forces to the next step.
  void buildIfJoined() {
    if (joinedSinceSync) buildAll();
  }

  static bool wanted(const ColliderEntry2D& entry, bool hitTriggers, LayerMask layers) {
    return (hitTriggers || !entry.trigger) && layers.contains(entry.collider->gameObject().layer()) &&
           entry.collider->isActiveAndEnabled();
  }

  std::vector<RaycastHit2D> raycastAll(const core::Vec2& origin, const core::Vec2& direction, float maxDistance,
                                       bool hitTriggers, LayerMask layers) {
    buildIfJoined();
    const float length = std::min(maxDistance, longestRay);
    if (!(length > 0.f) || !std::isfinite(direction.x) || !std::isfinite(direction.y)) return {};
    struct Crossings : b2RayCastCallback {
      std::vector<std::pair<b2Fixture*, RaycastHit2D>> found;
      float length = 0.f;
      float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        found.push_back({fixture, RaycastHit2D{nullptr, fromEngine(point), fromEngine(normal), fraction * length}});
        return 1.f;  // every crossing, not only the nearest
      }
    } crossings;
    crossings.length = length;
    engine.RayCast(&crossings, toEngine(origin), toEngine(origin + direction * length));
    addStartsInside(crossings.found, origin, direction);
    // Each collider once, where the ray meets it first.
    std::unordered_map<const ColliderEntry2D*, RaycastHit2D> nearest;
    for (auto& [fixture, hit] : crossings.found) {
      const ColliderEntry2D& entry = entryOf(*fixture);
      if (!wanted(entry, hitTriggers, layers)) continue;
      hit.collider = entry.collider;
      const auto [at, added] = nearest.emplace(&entry, hit);
      if (!added && hit.distance < at->second.distance) at->second = hit;
    }
    std::vector<std::pair<const ColliderEntry2D*, RaycastHit2D>> hits(nearest.begin(), nearest.end());
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
      return a.second.distance != b.second.distance ? a.second.distance < b.second.distance
                                                    : a.first->order < b.first->order;
    });
    std::vector<RaycastHit2D> result;
    result.reserve(hits.size());
    for (const auto& [entry, hit] : hits) result.push_back(hit);
    return result;
  }

  // The shapes the ray starts in, met where it starts, facing back along it.
  void addStartsInside(std::vector<std::pair<b2Fixture*, RaycastHit2D>>& found, const core::Vec2& origin,
                       const core::Vec2& direction) const {
    BoundsCandidates candidates;
    b2AABB point;
    point.lowerBound = toEngine(origin);
    point.upperBound = toEngine(origin);
    engine.QueryAABB(&candidates, point);
    for (b2Fixture* fixture : candidates.found) {
      if (fixture->TestPoint(toEngine(origin))) found.push_back({fixture, RaycastHit2D{nullptr, origin, -direction, 0.f}});
    }
  }

  std::vector<Collider2D*> overlapCircle(const core::Vec2& center, float radius, LayerMask layers) {
    buildIfJoined();
    b2CircleShape probe;
    probe.m_radius = radius > 0.f ? finiteOr(radius, 0.f) : 0.f;
    b2Transform at;
    at.Set(toEngine(center), 0.f);
    b2AABB reach;
    reach.lowerBound = toEngine(center - core::Vec2{probe.m_radius, probe.m_radius});
    reach.upperBound = toEngine(center + core::Vec2{probe.m_radius, probe.m_radius});
    BoundsCandidates candidates;
    engine.QueryAABB(&candidates, reach);
    std::vector<const ColliderEntry2D*> found;
    for (const b2Fixture* fixture : candidates.found) {
      const ColliderEntry2D& entry = entryOf(*fixture);
      if (!wanted(entry, true, layers) || std::find(found.begin(), found.end(), &entry) != found.end()) continue;
      if (b2TestOverlap(&probe, 0, fixture->GetShape(), 0, at, fixture->GetBody()->GetTransform()))
        found.push_back(&entry);
    }
    std::sort(found.begin(), found.end(),
              [](const ColliderEntry2D* a, const ColliderEntry2D* b) { return a->order < b->order; });
    std::vector<Collider2D*> result;
    result.reserve(found.size());
    for (const ColliderEntry2D* entry : found) result.push_back(entry->collider);
    return result;
  }
};

Scene2D::Scene2D() : impl_(std::make_unique<Impl>()) {}
Scene2D::~Scene2D() = default;

void Scene2D::join(Collider2D& collider) { impl_->join(collider); }
void Scene2D::leave(Collider2D& collider) { impl_->leave(collider); }
void Scene2D::join(Rigidbody2D& body) { impl_->join(body); }
void Scene2D::leave(Rigidbody2D& body) { impl_->leave(body); }

void Scene2D::setGravity(const core::Vec2& gravity) {
  impl_->gravity = gravity;
  impl_->engine.SetGravity(toEngine(gravity));
  // Resting bodies feel the new pull.
  for (auto& [order, entry] : impl_->bodies.inOrder) {
    if (entry->engine != nullptr) entry->engine->SetAwake(true);
  }
}

void Scene2D::setLayersCollide(int a, int b, bool collide) {
  impl_->layerMatrix.set(a, b, collide);
  // Pairs already found are looked at again under the new rule.
  for (b2Body* body = impl_->engine.GetBodyList(); body != nullptr; body = body->GetNext()) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
      fixture->Refilter();
  }
}

bool Scene2D::layersCollide(int a, int b) const { return impl_->layerMatrix.meet(a, b); }

void Scene2D::step(float seconds) { impl_->step(seconds); }
std::vector<Touch2D> Scene2D::touching() const { return impl_->touching(); }

std::vector<RaycastHit2D> Scene2D::raycastAll(const core::Vec2& origin, const core::Vec2& direction,
                                              float maxDistance, bool hitTriggers, LayerMask layers) {
  return impl_->raycastAll(origin, direction, maxDistance, hitTriggers, layers);
}

std::vector<Collider2D*> Scene2D::overlapCircle(const core::Vec2& center, float radius, LayerMask layers) {
  return impl_->overlapCircle(center, radius, layers);
}

}  // namespace host::detail
