/*
 * Keeps a Bullet world in line with the host's colliders, rigid bodies and joints, steps it, and
 * answers ray and sphere queries from it. Components join and leave as map entries; sync compares
 * the entries with their components, rebuilds what differs and pushes moves and velocities in, and
 * pullBody copies results back after the step. Solid colliders on a live body become parts of that
 * body's shape, while triggers and colliders without a body get an engine object of their own.
 * Engine objects carry raw pointers to their entries, so they must leave the engine before those
 * entries die.
 */
#include "host/physics/detail/Scene3D.hpp"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/physics/Collider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/HingeJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Terrain.hpp"
#include "host/physics/detail/EngineMath.hpp"
#include "host/physics/detail/PairRule.hpp"
#include "host/physics/detail/ShapeDescription.hpp"
#include "host/render/Mesh.hpp"

namespace host::detail {

namespace {

// Contact points nearer than this count as touching; the engine keeps points
// a little apart too, to keep resting contacts steady.
constexpr float touchingDistance = 0.01f;
// Rays no longer than this (an infinite ray is cut there).
constexpr float longestRay = 1.0e5f;
// A body slower than these (units and radians per second) for a while is let sleep.
constexpr float sleepingSpeed = 0.05f;
constexpr float sleepingSpin = 0.05f;
// The engine's stand-in for a body without solid colliders.
constexpr float bodyWithoutShapeInertia = 0.1f;

// Stored as an engine object's user index to tell whether its user pointer is a ColliderEntry or a
// BodyEntry. The casts in partAt, partsOf and sideOf rely on index and pointer being set together.
enum class OwnerKind : int { Collider = 1, Body = 2 };

// Per-step velocity damping of the engine that loses the same share as
// 1 / (1 + drag * step) does.
btScalar dampingFor(float drag, float step) {
  // A step of zero would divide by zero below.
  if (drag <= 0.f || step <= 0.f) return 0;
  const float kept = 1.f / (1.f + drag * step);
  // The engine scales velocity by (1 - damping)^step, so the share kept in one step is raised to 1
  // / step first. With drag 1 and step 0.02, kept is about 0.980 and damping about 0.628;
  // 0.372^0.02 then gives 0.980 again.
  return std::clamp(1.f - std::pow(kept, 1.f / step), 0.f, 1.f);
}

// Factors the engine multiplies into its velocity changes: freezing only y gives (1, 0, 1).
btVector3 freeAxes(const Rigidbody::Axes& frozen) {
  return {frozen.x ? 0.f : 1.f, frozen.y ? 0.f : 1.f, frozen.z ? 0.f : 1.f};
}

// Shortens the spin to the limit and keeps its axis: speed 10 with limit 7 is scaled by 0.7. A
// negative limit counts as 0, and a zero spin is never above the limit, so the division is by a
// positive speed.
core::Vec3 limitedSpin(const core::Vec3& angular, float fastest) {
  const float speed = angular.magnitude();
  const float limit = std::max(fastest, 0.f);
  return speed > limit ? angular * (limit / speed) : angular;
}

// Needed besides freeAxes because the engine's factors act on forces and impulses, not on a
// velocity set directly.
core::Vec3 withoutFrozen(const core::Vec3& v, const Rigidbody::Axes& frozen) {
  return {frozen.x ? 0.f : v.x, frozen.y ? 0.f : v.y, frozen.z ? 0.f : v.z};
}

}  // namespace

struct BodyEntry;

// A collider mirrored in the engine: its shape, and its own engine object when
// it is not part of a body's shape (standing alone, or a trigger).
struct ColliderEntry {
  Collider* collider = nullptr;
  // Rank of joining. Parts and results are sorted by it, since the maps iterate in no fixed order.
  std::uint32_t order = 0;
  // The shape as last built, for checkCollider to compare with the component's present one.
  ShapeDescription spec;
  // False forces a rebuild at the next sync even when nothing else differs.
  bool built = false;
  bool trigger = false;
  int layer = 0;
  BodyEntry* body = nullptr;  // the live rigid body it is attached to
  // Null when there is nothing to collide with, such as a mesh without vertices; the collider then
  // gets no engine object and is left out of its body's parts.
  std::unique_ptr<btCollisionShape> shape;
  // Kept here because the triangle shape only points at its triangles, as the height field shape
  // only points at `heights`.
  std::unique_ptr<btTriangleMesh> triangles;
  std::vector<float> heights;
  std::unique_ptr<btCollisionObject> alone;
  // The placement last given to `alone`, so that placeAlone can skip a collider that has not
  // moved.
  btTransform placed = btTransform::getIdentity();

  // Can be true before the body is rebuilt with this collider, or when it has no shape; code that
  // needs a real part looks it up in the body's `parts`.
  bool partOfBody() const { return body != nullptr && !trigger; }
};

// A rigid body mirrored in the engine, with the settings it was built from and the values last
// exchanged with its component. A difference between these and the component means game code
// changed something.
struct BodyEntry {
  Rigidbody* body = nullptr;
  std::uint32_t order = 0;
  // Starts true so that the first sync builds the body.
  bool rebuild = true;
  bool kinematic = false;
  float mass = 0.f;
  std::optional<float> inertia;
  int layer = 0;
  std::vector<ColliderEntry*> members;  // the colliders attached to it, triggers too
  std::vector<ColliderEntry*> parts;    // those that make its shape
  // Filled only for a compound; index i here, in `parts` and among the compound's children is the
  // same collider.
  std::vector<btTransform> partPlacements;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  // Only kinematic bodies have one; the engine reads their placement from it.
  std::unique_ptr<btDefaultMotionState> motion;
  std::unique_ptr<btRigidBody> rigid;
  // The placement and velocities the component held when it and the engine were last brought in
  // line.
  core::Vec3 writtenPosition;
  core::Quat writtenRotation;
  core::Vec3 writtenVelocity;
  core::Vec3 writtenAngularVelocity;
  // The velocity a body brings into the step's contacts. It is kept apart because the solver has
  // already changed the body's own velocity when touches are read.
  core::Vec3 impactVelocity;
  bool settingsWritten = false;
  bool usesGravity = true;
  float drag = -1.f;
  float angularDrag = -1.f;
  Rigidbody::Axes frozenPosition;
  Rigidbody::Axes frozenRotation;
};

// A joint and the constraint made for it. The engine bodies are remembered beside their entries so
// that a rebuilt body is noticed too.
struct JointEntry {
  Joint* joint = nullptr;
  std::uint64_t version = 0;
  BodyEntry* own = nullptr;
  BodyEntry* connected = nullptr;
  btRigidBody* ownRigid = nullptr;
  btRigidBody* connectedRigid = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
};

namespace {

// The colliders' placement in the world: the object's, moved to the shape's centre.
btTransform placementOf(const Collider& collider, const ShapeDescription& spec) {
  const Transform& t = collider.transform();
  if (spec.kind == ShapeDescription::Kind::HeightField) {
    const Terrain& terrain = *spec.terrain;
    // Guards the dereferences below; makeHeightField makes no shape for such a terrain either.
    if (terrain.heights().empty()) return toEngine(t.position(), core::Quat::identity());
    const auto [low, high] = std::minmax_element(terrain.heights().begin(), terrain.heights().end());
    // The engine centres a height field on half its extent and midway between its lowest and
    // highest heights, while the terrain begins at its object's position. Width 100, length 60 and
    // heights 2 to 10 give an offset of (50, 6, 30).
    const core::Vec3 middle{terrain.width() * 0.5f, (*low + *high) * 0.5f, terrain.length() * 0.5f};
    return toEngine(t.position() + middle, core::Quat::identity());
  }
  return toEngine(t.transformPoint(spec.center), t.rotation());
}

}  // namespace

struct Scene3D::Impl {
  // Decides which engine objects' pairs the engine looks at: those of
  // different objects on layers that meet, with a dynamic body on one side,
  // or a trigger on one side and a rigid body on either.
  struct PairFilter : btOverlapFilterCallback {
    Impl* scene = nullptr;
    // Once installed, this callback is asked instead of the group and mask test, so the filter
    // groups passed when objects are added do not decide pairs.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
      return scene->pairTakesPart(*static_cast<btCollisionObject*>(a->m_clientObject),
                                  *static_cast<btCollisionObject*>(b->m_clientObject));
    }
  };

  // The world keeps pointers to the configuration, dispatcher, broad phase and solver, so they are
  // declared before it and outlive it.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld engine{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  // Entries are held by pointer: engine objects, member lists and joints refer to them by address,
  // which must not change while they live.
  std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
  std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
  std::unordered_map<const Joint*, std::unique_ptr<JointEntry>> joints;
  // Shared by colliders and bodies, and only counts up, so a component that leaves and joins again
  // goes to the end of the order.
  std::uint32_t nextOrder = 1;
  // Set when a collider or body joins, to tell a query that shapes may still have to be built.
  // Joints do not set it, as queries do not depend on them.
  bool joinedSinceSync = false;
  core::Vec3 gravity{0.f, -9.81f, 0.f};
  // Used for damping and for a sync ahead of a query; until the first step it is this starting
  // value.
  float lastStep = 0.02f;
  LayerMatrix layerMatrix;

  Impl() {
    filter.scene = this;
    engine.getPairCache()->setOverlapFilterCallback(&filter);
    engine.setGravity(toEngine(gravity));
    // The engine has one such callback for the whole process, so the function is static and
    // reaches its data through the objects' user pointers.
    gContactAddedCallback = &Impl::combineMaterials;
  }

  ~Impl() {
    // Constraints refer to rigid bodies, so they go first. The maps are declared after the engine
    // and are destroyed before it, so everything they own has to be out of it by then.
    for (auto& [joint, entry] : joints) dropConstraint(*entry);
    for (auto& [body, entry] : bodies) dropRigid(*entry);
    for (auto& [collider, entry] : colliders) dropAlone(*entry);
  }

  // --- Which engine objects belong to what ---------------------------------

  static ColliderEntry* partAt(const btCollisionObject& object, int index) {
    // Finds the collider at a contact. For a compound body the index is the child's; a collider
    // with its own object ignores it, since on a mesh it counts triangles.
    void* owner = object.getUserPointer();
    // The probe of overlapSphere has no owner.
    if (owner == nullptr) return nullptr;
    if (object.getUserIndex() == static_cast<int>(OwnerKind::Collider)) return static_cast<ColliderEntry*>(owner);
    auto* body = static_cast<BodyEntry*>(owner);
    if (body->parts.empty()) return nullptr;
    // Without a compound the body uses its one part's shape directly, so the index says nothing.
    if (body->compound == nullptr) return body->parts.front();
    if (index < 0 || static_cast<std::size_t>(index) >= body->parts.size()) return nullptr;
    return body->parts[static_cast<std::size_t>(index)];
  }

  // The collider entries an engine object stands for.
  static std::vector<ColliderEntry*> partsOf(const btCollisionObject& object) {
    void* owner = object.getUserPointer();
    if (owner == nullptr) return {};
    if (object.getUserIndex() == static_cast<int>(OwnerKind::Collider)) return {static_cast<ColliderEntry*>(owner)};
    return static_cast<BodyEntry*>(owner)->parts;
  }

  static PairSide sideOf(const btCollisionObject& object) {
    if (object.getUserIndex() == static_cast<int>(OwnerKind::Body)) {
      const auto* body = static_cast<const BodyEntry*>(object.getUserPointer());
      // A body's own object is never a trigger, because attached triggers get separate objects. It
      // names no game object, since its parts may sit on several.
      return {body, !body->kinematic, false, nullptr, body->layer};
    }
    const auto* collider = static_cast<const ColliderEntry*>(object.getUserPointer());
    const BodyEntry* body = collider->body;
    // An object of its own that still has a body is a trigger attached to it, and counts as
    // dynamic when that body does.
    return {body, body != nullptr && !body->kinematic, collider->trigger, &collider->collider->gameObject(),
            collider->layer};
  }

  bool pairTakesPart(const btCollisionObject& a, const btCollisionObject& b) const {
    return detail::pairTakesPart(sideOf(a), sideOf(b), layerMatrix);
  }

  // Per contact point: the two colliders' materials, combined by their rules.
  static bool combineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                               const btCollisionObjectWrapper* b, int, int indexB) {
    const ColliderEntry* first = partAt(*a->getCollisionObject(), indexA);
    const ColliderEntry* second = partAt(*b->getCollisionObject(), indexB);
    // Stands in for a collider without a material and for a side where no collider is found.
    const PhysicsMaterial standard;
    const PhysicsMaterial& ma = first != nullptr && first->collider->material ? *first->collider->material : standard;
    const PhysicsMaterial& mb = second != nullptr && second->collider->material ? *second->collider->material : standard;
    point.m_combinedFriction =
        PhysicsMaterial::combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
    point.m_combinedRestitution =
        PhysicsMaterial::combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
    return true;
  }

  // --- Membership -----------------------------------------------------------

  void join(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->order = nextOrder++;
    // Nothing enters the engine yet; the next sync finds `built` false and makes the shape.
    colliders[&collider] = std::move(entry);
    joinedSinceSync = true;
  }

  void leave(Collider& collider) {
    const auto found = colliders.find(&collider);
    if (found == colliders.end()) return;
    ColliderEntry& entry = *found->second;
    // The body must let go of this shape while the entry still names it. Only then is the entry
    // taken from the member list, so that no pointer to it is left when it is erased.
    if (entry.partOfBody()) dropPartFromBody(entry);
    attach(entry, nullptr);
    dropAlone(entry);
    colliders.erase(found);
  }

  void join(Rigidbody& body) {
    auto entry = std::make_unique<BodyEntry>();
    entry->body = &body;
    entry->order = nextOrder++;
    bodies[&body] = std::move(entry);
    joinedSinceSync = true;
  }

  void leave(Rigidbody& body) {
    const auto found = bodies.find(&body);
    if (found == bodies.end()) return;
    BodyEntry& entry = *found->second;
    // Constraints must go before the rigid body they hold.
    dropJointsOf(entry);
    dropRigid(entry);
    // Its colliders stand alone from now on.
    for (ColliderEntry* member : entry.members) {
      member->body = nullptr;
      // The shape may differ without a body: a mesh that was a hull can become its exact
      // triangles.
      member->built = false;
    }
    bodies.erase(found);
  }

  void join(Joint& joint) {
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    joints[&joint] = std::move(entry);
  }

  void leave(Joint& joint) {
    const auto found = joints.find(&joint);
    if (found == joints.end()) return;
    dropConstraint(*found->second);
    joints.erase(found);
  }

  // Moves a collider to the members of another body (or of none).
  static void attach(ColliderEntry& entry, BodyEntry* body) {
    // Changes only the lists between entries; callers take the old engine object out beforehand.
    if (entry.body == body) return;
    if (entry.body != nullptr) std::erase(entry.body->members, &entry);
    entry.body = body;
    if (body != nullptr) body->members.push_back(&entry);
  }

  void dropPartFromBody(ColliderEntry& entry) {
    BodyEntry& body = *entry.body;
    // The body's engine shape points at this part's shape: take the body out until it is rebuilt.
    if (std::find(body.parts.begin(), body.parts.end(), &entry) != body.parts.end()) {
      dropJointsOf(body);
      dropRigid(body);
    }
    // Also reached for a collider that was not yet in the built shape, where dropRigid has not set
    // it.
    body.rebuild = true;
  }

  void dropAlone(ColliderEntry& entry) {
    if (entry.alone == nullptr) return;
    engine.removeCollisionObject(entry.alone.get());
    entry.alone.reset();
  }

  // Takes the body out of the engine, then deletes it before the compound and motion state it
  // points at. Joints on it must be dropped beforehand.
  void dropRigid(BodyEntry& entry) {
    if (entry.rigid != nullptr) engine.removeRigidBody(entry.rigid.get());
    entry.rigid.reset();
    entry.compound.reset();
    entry.motion.reset();
    // Cleared together so that their indices match again when bodyShape refills them.
    entry.parts.clear();
    entry.partPlacements.clear();
    entry.rebuild = true;
  }

  // The joints on a body that goes out of the engine (they are rebuilt with it).
  void dropJointsOf(const BodyEntry& body) {
    for (auto& [joint, entry] : joints) {
      if (entry->own == &body || entry->connected == &body) dropConstraint(*entry);
    }
  }

  void dropConstraint(JointEntry& entry) {
    if (entry.constraint != nullptr) engine.removeConstraint(entry.constraint.get());
    entry.constraint.reset();
    // With the constraint gone, the next checkJoint tries to make a new one.
    entry.own = nullptr;
    entry.connected = nullptr;
    entry.ownRigid = nullptr;
    entry.connectedRigid = nullptr;
  }

  // --- Bringing the engine in line with the components ----------------------

  BodyEntry* liveBodyFor(const Collider& collider) const {
    const Rigidbody* body = collider.attachedRigidbody();
    // A body that has not joined is treated like none, so its colliders stand alone.
    if (body == nullptr) return nullptr;
    const auto found = bodies.find(body);
    return found == bodies.end() ? nullptr : found->second.get();
  }

  // The order matters. The checks come first because they mark bodies and build the shapes that
  // buildBody collects; pushBody needs the finished rigid bodies, and joints come last because
  // they bind to those same objects.
  void sync(float step) {
    joinedSinceSync = false;
    for (auto& [body, entry] : bodies) checkBody(*entry);
    for (auto& [collider, entry] : colliders) checkCollider(*entry);
    for (auto& [body, entry] : bodies) {
      if (entry->rebuild) buildBody(*entry);
    }
    for (auto& [collider, entry] : colliders) placeAlone(*entry);
    for (auto& [body, entry] : bodies) pushBody(*entry, step);
    for (auto& [joint, entry] : joints) checkJoint(*entry);
  }

  void checkBody(BodyEntry& entry) {
    const Rigidbody& body = *entry.body;
    const int layer = body.gameObject().layer();
    // These are fixed when the engine body is built. Gravity, drag and frozen axes are not
    // compared here because writeSettings changes them on the live body.
    if (body.isKinematic != entry.kinematic || body.mass != entry.mass || body.inertia != entry.inertia ||
        layer != entry.layer)
      entry.rebuild = true;
  }

  void checkCollider(ColliderEntry& entry) {
    const Collider& collider = *entry.collider;
    ShapeDescription spec = collider.shape();
    const bool trigger = collider.isTrigger();
    const int layer = collider.gameObject().layer();
    BodyEntry* body = liveBodyFor(collider);
    if (spec.kind == ShapeDescription::Kind::HeightField) body = nullptr;  // the ground stands still
    if (entry.built && spec == entry.spec && trigger == entry.trigger && layer == entry.layer &&
        body == entry.body) {
      // Nothing to rebuild, but the collider may have moved relative to its body.
      if (entry.partOfBody()) checkPartPlacement(entry);
      return;
    }
    // Relies on the old body and trigger flag, so it has to run before they are overwritten below.
    if (entry.partOfBody()) dropPartFromBody(entry);
    dropAlone(entry);
    entry.spec = std::move(spec);
    entry.trigger = trigger;
    entry.layer = layer;
    // Attached before buildShape, because makeMesh chooses between triangles and hull by whether
    // there is a body.
    attach(entry, body);
    entry.built = true;
    buildShape(entry);
    if (entry.partOfBody()) {
      // Only marked here: sync builds bodies after the colliders are checked, so several changed
      // parts cost one rebuild.
      entry.body->rebuild = true;
    } else {
      makeAlone(entry);
    }
  }

  // A part moved on its body (an animated child): its place in the body's shape follows.
  void checkPartPlacement(ColliderEntry& entry) {
    BodyEntry& body = *entry.body;
    if (body.compound == nullptr || body.rebuild) return;
    const auto at = std::find(body.parts.begin(), body.parts.end(), &entry);
    // A collider without a shape is a member of the body but not among its parts.
    if (at == body.parts.end()) return;
    const auto index = static_cast<std::size_t>(at - body.parts.begin());
    const btTransform local = localPlacement(body, entry);
    if (local == body.partPlacements[index]) return;
    // Updated together with the compound's child, because shapePlacement reads this copy for ray
    // tests.
    body.partPlacements[index] = local;
    body.compound->updateChildTransform(static_cast<int>(index), local);
  }

  void buildShape(ColliderEntry& entry) {
    // The shape goes before the triangles or heights it points into. The caller has already taken
    // out the engine object that used it.
    entry.shape.reset();
    entry.triangles.reset();
    entry.heights.clear();
    const ShapeDescription& spec = entry.spec;
    switch (spec.kind) {
      case ShapeDescription::Kind::Box:
        // The engine takes half sizes, so the extents are half sizes as well.
        entry.shape = std::make_unique<btBoxShape>(toEngine(spec.extents));
        break;
      case ShapeDescription::Kind::Sphere:
        entry.shape = std::make_unique<btSphereShape>(spec.extents.x);
        break;
      case ShapeDescription::Kind::Capsule:
        entry.shape = makeCapsule(spec);
        break;
      case ShapeDescription::Kind::Mesh:
        entry.shape = makeMesh(entry);
        break;
      case ShapeDescription::Kind::HeightField:
        entry.shape = makeHeightField(entry);
        break;
    }
  }

  static std::unique_ptr<btCollisionShape> makeCapsule(const ShapeDescription& spec) {
    const btScalar radius = spec.extents.x;
    // The engine's capsule height runs between the centres of the two round ends. Extents of x 0.5
    // and y 0.5 give radius 0.5 and a straight part of 1, so 2 from tip to tip.
    const btScalar straight = 2.f * spec.extents.y;
    if (spec.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (spec.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
  }

  static bool hasTriangles(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.subMeshCount(); ++i) {
      if (!mesh.triangles(i).empty()) return true;
    }
    return false;
  }

  std::unique_ptr<btCollisionShape> makeMesh(ColliderEntry& entry) {
    const ShapeDescription& spec = entry.spec;
    // With no shape, the collider stays registered but meets nothing.
    if (spec.mesh == nullptr || spec.mesh->vertexCount() == 0) return nullptr;
    const Mesh& mesh = *spec.mesh;
    auto scaled = [&](const core::Vec3& v) {
      return btVector3(v.x * spec.scale.x, v.y * spec.scale.y, v.z * spec.scale.z);
    };
    // Exact triangles are used only without a body, since the engine's triangle mesh shape is
    // meant for objects that stand still. A mesh on a body, even as a trigger, falls through to
    // the convex hull, and so does one with vertices but no triangles.
    if (entry.body == nullptr && hasTriangles(mesh)) {
      entry.triangles = std::make_unique<btTriangleMesh>();
      const auto& vertices = mesh.vertices();
      for (std::size_t s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& indices = mesh.triangles(s);
        // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
          entry.triangles->addTriangle(scaled(vertices.at(indices[i])), scaled(vertices.at(indices[i + 1])),
                                       scaled(vertices.at(indices[i + 2])));
        }
      }
      return std::make_unique<btBvhTriangleMeshShape>(entry.triangles.get(), true);
    }
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off recomputing the bounds for each point; recalcLocalAabb does it once below.
    for (const core::Vec3& v : mesh.vertices()) hull->addPoint(scaled(v), false);
    hull->recalcLocalAabb();
    // Otherwise the engine would pad the hull outwards by its default collision margin.
    hull->setMargin(0.f);
    return hull;
  }

  std::unique_ptr<btCollisionShape> makeHeightField(ColliderEntry& entry) {
    const Terrain& terrain = *entry.spec.terrain;
    if (terrain.heights().empty()) return nullptr;
    // The shape keeps only a pointer to its heights, so the entry holds them for as long as the
    // shape lives.
    entry.heights = terrain.heights();
    const auto [low, high] = std::minmax_element(entry.heights.begin(), entry.heights.end());
    // The lowest and highest heights fix the shape's vertical centre, which placementOf has to
    // reproduce. Axis 1 makes y point up.
    auto field = std::make_unique<btHeightfieldTerrainShape>(terrain.columns(), terrain.rows(), entry.heights.data(),
                                                             *low, *high, 1, false);
    // Samples bound the cells, so there is one cell fewer than samples: 101 columns across a width
    // of 50 are 0.5 apart.
    field->setLocalScaling({terrain.width() / static_cast<float>(terrain.columns() - 1), 1.f,
                            terrain.length() / static_cast<float>(terrain.rows() - 1)});
    return field;
  }

  void makeAlone(ColliderEntry& entry) {
    if (entry.shape == nullptr) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(entry.shape.get());
    // Owner and kind must be set before the object is added, because adding it can already make
    // the pair filter ask whose it is.
    object->setUserPointer(&entry);
    object->setUserIndex(static_cast<int>(OwnerKind::Collider));
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    // Contacts are still found, so touching can report them, but nothing is pushed.
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // The engine skips a pair when both objects are inactive; staying active keeps contacts with
    // sleeping bodies up to date.
    object->setActivationState(DISABLE_DEACTIVATION);
    entry.placed = placementOf(*entry.collider, entry.spec);
    object->setWorldTransform(entry.placed);
    engine.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    entry.alone = std::move(object);
  }

  void placeAlone(ColliderEntry& entry) {
    if (entry.alone == nullptr) return;
    const btTransform now = placementOf(*entry.collider, entry.spec);
    if (now == entry.placed) return;
    entry.placed = now;
    entry.alone->setWorldTransform(now);
    // Refreshes the bounds at once, since a query may read the broad phase right after this sync
    // with no step in between.
    engine.updateSingleAabb(entry.alone.get());
  }

  static btTransform bodyPlacement(const Rigidbody& body) {
    return toEngine(body.transform().position(), body.transform().rotation());
  }

  static btTransform localPlacement(const BodyEntry& body, const ColliderEntry& part) {
    // The part as seen from its body: with an unrotated body at (10, 0, 0), a part at (10, 2, 0)
    // gets (0, 2, 0).
    return bodyPlacement(*body.body).inverse() * placementOf(*part.collider, part.spec);
  }

  void buildBody(BodyEntry& entry) {
    // Replaces the engine body as a whole. Its joints go with it and are made again by checkJoint
    // at the end of the same sync.
    dropJointsOf(entry);
    const core::Vec3 keptVelocity = entry.body->velocity;
    const core::Vec3 keptAngular = entry.body->angularVelocity;
    dropRigid(entry);
    Rigidbody& body = *entry.body;
    // Has to follow dropRigid, which sets the flag.
    entry.rebuild = false;
    entry.kinematic = body.isKinematic;
    entry.mass = body.mass;
    entry.inertia = body.inertia;
    entry.layer = body.gameObject().layer();
    for (ColliderEntry* member : entry.members) {
      if (member->partOfBody() && member->shape != nullptr) entry.parts.push_back(member);
    }
    // The sorted order becomes the compound's child order, whatever order the members were
    // attached in.
    std::sort(entry.parts.begin(), entry.parts.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    btCollisionShape* shape = bodyShape(entry);
    // To the engine, mass 0 means a body that forces cannot move. That suits kinematic bodies,
    // while dynamic ones are kept just above it.
    const btScalar mass = entry.kinematic ? 0.f : std::max(body.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!entry.kinematic) inertia = inertiaFor(entry, *shape, mass);
    if (!entry.kinematic) body.shapeInertia_ = fromEngine(inertia);
    // The engine follows a kinematic body through its motion state. A dynamic body needs none, as
    // pullBody reads its transform directly.
    if (entry.kinematic) entry.motion = std::make_unique<btDefaultMotionState>(bodyPlacement(body));
    btRigidBody::btRigidBodyConstructionInfo info(mass, entry.motion.get(), shape, inertia);
    info.m_startWorldTransform = bodyPlacement(body);
    info.m_friction = 0.6f;
    info.m_linearSleepingThreshold = sleepingSpeed;
    info.m_angularSleepingThreshold = sleepingSpin;
    entry.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *entry.rigid;
    rigid.setUserPointer(&entry);
    rigid.setUserIndex(static_cast<int>(OwnerKind::Body));
    int flags = rigid.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (entry.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // A body without solid colliders still moves but takes part in no collision response.
    if (entry.parts.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    rigid.setCollisionFlags(flags);
    // A kinematic body is never let sleep, so the engine goes on reading its motion state.
    if (entry.kinematic) rigid.setActivationState(DISABLE_DEACTIVATION);
    const int group = entry.kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::DefaultFilter;
    engine.addRigidBody(&rigid, group, btBroadphaseProxy::AllFilter);
    entry.settingsWritten = false;
    // Must come after addRigidBody, which gives the body the world's gravity even when its
    // component wants none.
    writeSettings(entry);
    entry.writtenPosition = body.transform().position();
    entry.writtenRotation = body.transform().rotation();
    if (!entry.kinematic) {
      // A new engine body starts at rest, so the component's velocities are handed over.
      rigid.setLinearVelocity(toEngine(keptVelocity));
      rigid.setAngularVelocity(toEngine(keptAngular));
    }
    entry.writtenVelocity = keptVelocity;
    entry.writtenAngularVelocity = keptAngular;
  }

  btCollisionShape* bodyShape(BodyEntry& entry) {
    if (entry.parts.empty()) {
      entry.empty = std::make_unique<btEmptyShape>();
      return entry.empty.get();
    }
    const btTransform first = localPlacement(entry, *entry.parts.front());
    // One part that sits exactly on its body can lend its shape directly; an offset or a second
    // part needs a compound to hold the placements.
    const bool single = entry.parts.size() == 1 && first == btTransform::getIdentity();
    if (single) return entry.parts.front()->shape.get();
    entry.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(entry.parts.size()));
    for (ColliderEntry* part : entry.parts) {
      const btTransform local = localPlacement(entry, *part);
      entry.partPlacements.push_back(local);
      entry.compound->addChildShape(local, part->shape.get());
    }
    return entry.compound.get();
  }

  static btVector3 inertiaFor(const BodyEntry& entry, btCollisionShape& shape, btScalar mass) {
    // A moment set by the component replaces the computed one on all three axes.
    if (entry.inertia) return {*entry.inertia, *entry.inertia, *entry.inertia};
    if (entry.parts.empty()) {
      // The empty shape has no extent to compute from: a mass of 5 gives 0.5 about each axis.
      const btScalar moment = bodyWithoutShapeInertia * mass;
      return {moment, moment, moment};
    }
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(mass, inertia);
    return inertia;
  }

  // Gravity, drag and frozen axes, written when they change.
  void writeSettings(BodyEntry& entry) {
    const Rigidbody& body = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    // A freshly built engine body has none of these values, so the first call after buildBody
    // writes them all.
    const bool all = !entry.settingsWritten;
    entry.settingsWritten = true;
    if (all || body.useGravity != entry.usesGravity) {
      entry.usesGravity = body.useGravity;
      rigid.setGravity(body.useGravity ? toEngine(gravity) : btVector3(0, 0, 0));
    }
    if (all || body.drag != entry.drag || body.angularDrag != entry.angularDrag) {
      entry.drag = body.drag;
      entry.angularDrag = body.angularDrag;
      rigid.setDamping(dampingFor(body.drag, lastStep), dampingFor(body.angularDrag, lastStep));
    }
    if (all || !(body.frozenPosition == entry.frozenPosition) || !(body.frozenRotation == entry.frozenRotation)) {
      entry.frozenPosition = body.frozenPosition;
      entry.frozenRotation = body.frozenRotation;
      rigid.setLinearFactor(freeAxes(body.frozenPosition));
      rigid.setAngularFactor(freeAxes(body.frozenRotation));
    }
  }

  void pushBody(BodyEntry& entry, float step) {
    if (entry.rigid == nullptr) return;
    Rigidbody& body = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    writeSettings(entry);
    const core::Vec3 position = body.transform().position();
    const core::Quat rotation = body.transform().rotation();
    if (entry.kinematic) {
      // A kinematic body only follows its object; accelerations, torques and impulses queued on it
      // are discarded.
      entry.motion->setWorldTransform(toEngine(position, rotation));
      body.pendingAcceleration_ = core::Vec3::zero();
      body.pendingAngularAcceleration_ = core::Vec3::zero();
      body.deferredTorque_ = core::Vec3::zero();
      body.deferredAngularImpulse_ = core::Vec3::zero();
      return;
    }
    bool woken = false;
    // The transform differs from what was last exchanged, so game code moved the object: the
    // engine body is teleported there.
    if (position != entry.writtenPosition || rotation != entry.writtenRotation) {
      const btTransform moved = toEngine(position, rotation);
      rigid.setWorldTransform(moved);
      // Moved too, so the engine does not see the teleport as motion from the old place.
      rigid.setInterpolationWorldTransform(moved);
      entry.writtenPosition = position;
      entry.writtenRotation = rotation;
      woken = true;
    }
    // Queued acceleration becomes a change of velocity over this step: 5 over 0.02 s adds 0.1. It
    // is cleared below so that it counts once.
    const core::Vec3 velocity =
        withoutFrozen(body.velocity + body.pendingAcceleration_ * step, body.frozenPosition);
    // A torque acts for the whole step and an impulse at once. Their sum is turned into spin by
    // the engine body's inverse inertia, which is why the body must be built before this.
    const core::Vec3 deferred = fromEngine(rigid.getInvInertiaTensorWorld() *
                                           toEngine(body.deferredTorque_ * step + body.deferredAngularImpulse_));
    body.deferredTorque_ = core::Vec3::zero();
    body.deferredAngularImpulse_ = core::Vec3::zero();
    const core::Vec3 angular =
        limitedSpin(withoutFrozen(body.angularVelocity + body.pendingAngularAcceleration_ * step + deferred,
                                  body.frozenRotation),
                    body.maxAngularVelocity);
    body.pendingAcceleration_ = core::Vec3::zero();
    body.pendingAngularAcceleration_ = core::Vec3::zero();
    // An unchanged velocity is not written, so a resting body is not woken at each step.
    if (velocity != entry.writtenVelocity || angular != entry.writtenAngularVelocity) {
      rigid.setLinearVelocity(toEngine(velocity));
      rigid.setAngularVelocity(toEngine(angular));
      woken = true;
    }
    if (woken) rigid.activate(true);
    // Gravity is added because the engine applies it before solving contacts: -9.81 over 0.02 s is
    // about -0.196 more along y.
    entry.impactVelocity = velocity + (body.useGravity ? gravity * step : core::Vec3::zero());
  }

  void pullBody(BodyEntry& entry) {
    if (entry.rigid == nullptr) return;
    Rigidbody& body = *entry.body;
    btRigidBody& rigid = *entry.rigid;
    body.sleeping_ = !entry.kinematic && !rigid.isActive();
    if (entry.kinematic) {
      // The engine derives this from how far the body was moved during the step.
      entry.impactVelocity = fromEngine(rigid.getLinearVelocity());
      return;
    }
    if (body.sleeping_) {
      // Sleeping bodies report exact rest, and their transforms are left alone.
      body.velocity = core::Vec3::zero();
      body.angularVelocity = core::Vec3::zero();
    } else {
      const btTransform& placed = rigid.getWorldTransform();
      body.transform().setPosition(fromEngine(placed.getOrigin()));
      body.transform().setRotation(fromEngine(placed.getRotation()));
      body.velocity = fromEngine(rigid.getLinearVelocity());
      body.angularVelocity = limitedSpin(fromEngine(rigid.getAngularVelocity()), body.maxAngularVelocity);
      // The limit is the component's, so the shortened spin goes back to the engine, or the two
      // would differ at the next step.
      rigid.setAngularVelocity(toEngine(body.angularVelocity));
    }
    // Read back what the transform holds, so only a move by game code counts as one.
    entry.writtenPosition = body.transform().position();
    entry.writtenRotation = body.transform().rotation();
    entry.writtenVelocity = body.velocity;
    entry.writtenAngularVelocity = body.angularVelocity;
  }

  // --- Joints -----------------------------------------------------------------

  BodyEntry* entryOf(const Rigidbody* body) const {
    if (body == nullptr) return nullptr;
    const auto found = bodies.find(body);
    return found == bodies.end() ? nullptr : found->second.get();
  }

  void checkJoint(JointEntry& entry) {
    const Joint& joint = *entry.joint;
    BodyEntry* own = entryOf(joint.gameObject().getComponent<Rigidbody>());
    BodyEntry* connected = entryOf(joint.connectedBody());
    btRigidBody* ownRigid = own != nullptr ? own->rigid.get() : nullptr;
    btRigidBody* connectedRigid = connected != nullptr ? connected->rigid.get() : nullptr;
    // The engine bodies are compared as well as the entries, since a rebuild keeps the entry but
    // replaces its rigid body.
    if (entry.constraint != nullptr && entry.version == joint.version() && entry.own == own &&
        entry.connected == connected && entry.ownRigid == ownRigid && entry.connectedRigid == connectedRigid)
      return;
    dropConstraint(entry);
    entry.version = joint.version();
    // A constraint needs the connected body, and the joint's own one too if it has an entry.
    // Without them none is made, and each later sync tries again.
    if (connectedRigid == nullptr || (own != nullptr && ownRigid == nullptr)) return;
    entry.own = own;
    entry.connected = connected;
    entry.ownRigid = ownRigid;
    entry.connectedRigid = connectedRigid;
    // A joint on an object without a live body is held by the engine's shared immovable body.
    btRigidBody& a = ownRigid != nullptr ? *ownRigid : btTypedConstraint::getFixedBody();
    entry.constraint = makeConstraint(joint, a, *connectedRigid, ownRigid == nullptr);
    // True stops the two joined bodies from colliding with each other.
    engine.addConstraint(entry.constraint.get(), true);
    connectedRigid->activate(true);
  }

  // The joint's frames: in its own body (or the world, for a joint without a
  // body) and in the connected body, the same place as they were connected.
  static std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                           bool inWorld) {
    const Transform& t = joint.transform();
    const btTransform ownPlacement = toEngine(t.position(), t.rotation());
    const btTransform connectedInOwn = toEngine(joint.connectedPosition(), joint.connectedRotation());
    // The shared fixed body does not stand at the joint's object, so frames on that side need the
    // object's world placement put in front.
    const btTransform toA = inWorld ? ownPlacement : btTransform::getIdentity();
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
      // Only position and rotation are undone, so any scale that transformPoint applies stays in
      // the anchor, as the engine's frames have none.
      const core::Vec3 anchor = t.rotation().inverse() * (t.transformPoint(hinge->anchor()) - t.position());
      const btVector3 axis = toEngine(hinge->axis()).normalized();
      // The engine's hinge turns about its frames' z axes.
      const btQuaternion zToAxis = shortestArc(btVector3(0, 0, 1), axis);
      const btTransform frameInOwn(zToAxis, toEngine(anchor));
      // The same hinge place seen from the connected body, so both frames coincide at the
      // connected pose.
      const btTransform frameInB = connectedInOwn.inverse() * frameInOwn;
      auto constraint = std::make_unique<btHingeConstraint>(a, b, toA * frameInOwn, frameInB, false);
      if (hinge->useLimits()) {
        const float toRadians = SIMD_PI / 180.f;
        // The engine measures the connected body's turn the other way round.
        constraint->setLimit(-hinge->maxAngle() * toRadians, -hinge->minAngle() * toRadians);
      }
      return constraint;
    }
    // The connected body's own origin is held at the pose it was connected in, hence the identity
    // frame on its side.
    return std::make_unique<btFixedConstraint>(a, b, toA * connectedInOwn, btTransform::getIdentity());
  }

  static btQuaternion shortestArc(const btVector3& from, const btVector3& to) {
    // For opposite directions the turning axis is not defined. The one caller passes z as `from`,
    // and a half turn about x takes z to -z.
    if (from.dot(to) < -0.9999f) return btQuaternion(btVector3(1, 0, 0), SIMD_PI);
    return shortestArcQuat(from, to);
  }

  // --- Steps, contacts and queries --------------------------------------------

  void step(float seconds) {
    // Set before sync, because writeSettings computes damping from it.
    lastStep = seconds;
    sync(seconds);
    // With zero substeps the engine makes one step of exactly this length instead of dividing the
    // time into fixed ones.
    engine.stepSimulation(seconds, 0, seconds);
    for (auto& [body, entry] : bodies) pullBody(*entry);
  }

  std::vector<Touch3D> touching() const {
    // Reads the contacts left by the last step and keeps one touch per pair of colliders, from the
    // first point found near enough.
    std::unordered_map<std::uint64_t, std::size_t> index;
    std::vector<Touch3D> found;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
      for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        if (point.getDistance() > touchingDistance) continue;
        addTouch(found, index, manifold, point);
      }
    }
    std::sort(found.begin(), found.end(), [&](const Touch3D& a, const Touch3D& b) { return a.key < b.key; });
    return found;
  }

  void addTouch(std::vector<Touch3D>& found, std::unordered_map<std::uint64_t, std::size_t>& index,
                const btPersistentManifold& manifold, const btManifoldPoint& point) const {
    // The point's indices pick the part of a compound, so touches are between colliders rather
    // than whole bodies.
    ColliderEntry* a = partAt(*manifold.getBody0(), point.m_index0);
    ColliderEntry* b = partAt(*manifold.getBody1(), point.m_index1);
    if (a == nullptr || b == nullptr || &a->collider->gameObject() == &b->collider->gameObject()) return;
    const std::uint64_t key = pairKey(a->order, b->order);
    if (index.contains(key)) return;
    const bool aFirst = a->order < b->order;
    Touch3D touch;
    touch.first = (aFirst ? a : b)->collider;
    touch.second = (aFirst ? b : a)->collider;
    touch.trigger = a->trigger || b->trigger;
    const btVector3 normalTowardsA = point.m_normalWorldOnB;
    // Whichever way round the engine holds the pair, the point lies on the second collider's
    // surface and the normal points towards the first.
    touch.point = fromEngine(aFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
    touch.normal = fromEngine(aFirst ? normalTowardsA : -normalTowardsA);
    // Velocity of the first collider relative to the second, from before the contact was solved.
    touch.relativeVelocity = velocityOf(aFirst ? *a : *b) - velocityOf(aFirst ? *b : *a);
    touch.key = key;
    index.emplace(key, found.size());
    found.push_back(touch);
  }

  static core::Vec3 velocityOf(const ColliderEntry& entry) {
    // A trigger on a body moves at the body's velocity; a collider without one counts as still.
    return entry.body == nullptr ? core::Vec3::zero() : entry.body->impactVelocity;
  }

  void syncIfJoined() {
    // Without a new collider or body, queries use the engine as the last sync or step left it.
    if (joinedSinceSync) sync(lastStep);
  }

  // Collects the engine objects whose bounds the ray crosses.
  struct RayCandidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> found;
    RayCandidates(const btVector3& from, const btVector3& to) {
      btVector3 direction = (to - from).normalized();
      // The broad phase's slab test multiplies by these inverses. An axis the ray does not move
      // along gets a huge number in place of a division by zero.
      for (int i = 0; i < 3; ++i)
        m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? BT_LARGE_FLOAT : btScalar(1) / direction[i];
      m_signs[0] = m_rayDirectionInverse[0] < 0.0;
      m_signs[1] = m_rayDirectionInverse[1] < 0.0;
      m_signs[2] = m_rayDirectionInverse[2] < 0.0;
      // The ray's length, as the direction is normalised; bounds beyond it are not reported. A ray
      // of length zero could not be normalised, so raycastAll turns it away first.
      m_lambda_max = direction.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  };

  struct BoundsCandidates : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> found;
    bool process(const btBroadphaseProxy* proxy) override {
      found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      return true;
    }
  };

  // The placement of a part's shape in the world, from its engine object.
  static btTransform shapePlacement(const btCollisionObject& object, const ColliderEntry& part) {
    if (object.getUserIndex() == static_cast<int>(OwnerKind::Collider)) return object.getWorldTransform();
    const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
    if (body.compound == nullptr) return object.getWorldTransform();
    const auto at = std::find(body.parts.begin(), body.parts.end(), &part);
    // The part must belong to this body, or the search would run past the end. raycastAll ensures
    // this by taking parts from partsOf of the same object.
    return object.getWorldTransform() * body.partPlacements[static_cast<std::size_t>(at - body.parts.begin())];
  }

  // Layer and enabled state are read from the component at query time, so a change since the last
  // sync already counts.
  static bool wanted(const ColliderEntry& part, bool hitTriggers, LayerMask layers) {
    return (hitTriggers || !part.trigger) && layers.contains(part.collider->gameObject().layer()) &&
           part.collider->isActiveAndEnabled();
  }

  std::vector<RaycastHit> raycastAll(const core::Vec3& origin, const core::Vec3& direction, float maxDistance,
                                     bool hitTriggers, LayerMask layers) {
    syncIfJoined();
    const float length = std::min(maxDistance, longestRay);
    // Written this way round so that a NaN length is refused along with zero and negative ones.
    if (!(length > 0.f)) return {};
    const btVector3 from = toEngine(origin);
    const btVector3 to = toEngine(origin + direction * length);
    RayCandidates candidates(from, to);
    broadphase.rayTest(from, to, candidates);
    std::vector<std::pair<std::uint32_t, RaycastHit>> hits;
    for (const btCollisionObject* object : candidates.found) {
      // The broad phase gives whole objects by their bounds; each part is then tested by itself,
      // so a ray can meet several colliders of one body, each at its nearest point.
      for (ColliderEntry* part : partsOf(*object)) {
        if (part->shape == nullptr || !wanted(*part, hitTriggers, layers)) continue;
        btCollisionWorld::ClosestRayResultCallback nearest(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to),
                                        const_cast<btCollisionObject*>(object), part->shape.get(),
                                        shapePlacement(*object, *part), nearest);
        if (!nearest.hasHit()) continue;
        RaycastHit hit;
        hit.collider = part->collider;
        // The fraction runs along the cut ray: 0.25 of a length of 20 is 5. This holds because
        // `direction` has length 1.
        hit.distance = nearest.m_closestHitFraction * length;
        hit.point = origin + direction * hit.distance;
        hit.normal = fromEngine(nearest.m_hitNormalWorld.normalized());
        hits.emplace_back(part->order, hit);
      }
    }
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
      // Equal distances fall back to the order of joining, so the result does not depend on the
      // broad phase.
      return a.second.distance != b.second.distance ? a.second.distance < b.second.distance : a.first < b.first;
    });
    std::vector<RaycastHit> result;
    result.reserve(hits.size());
    for (auto& [order, hit] : hits) result.push_back(hit);
    return result;
  }

  // Collects the colliders a probe touches.
  struct Overlaps : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderEntry*> found;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
      // The engine can report points still a little apart; only real contact counts.
      if (point.getDistance() > 0.f) return 0;
      // The engine may give the pair in either order.
      const bool probeFirst = a->getCollisionObject() == probe;
      ColliderEntry* part = probeFirst ? partAt(*b->getCollisionObject(), indexB)
                                       : partAt(*a->getCollisionObject(), indexA);
      // The same collider can be added once per contact point; overlapSphere removes the repeats.
      if (part != nullptr) found.push_back(part);
      return 0;
    }
  };

  std::vector<Collider*> overlapSphere(const core::Vec3& center, float radius, LayerMask layers) {
    syncIfJoined();
    btSphereShape sphere(std::max(radius, 0.f));
    // The probe is never added to the engine; it only lends its shape and placement to the pair
    // tests.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(toEngine(center, core::Quat::identity()));
    BoundsCandidates candidates;
    const btVector3 reach(radius, radius, radius);
    // Picks out objects by their bounds first, and the exact test below runs only on those.
    broadphase.aabbTest(toEngine(center) - reach, toEngine(center) + reach, candidates);
    std::vector<ColliderEntry*> found;
    for (const btCollisionObject* object : candidates.found) {
      Overlaps overlaps;
      overlaps.probe = &probe;
      engine.contactPairTest(&probe, const_cast<btCollisionObject*>(object), overlaps);
      for (ColliderEntry* part : overlaps.found) {
        // True lets triggers count as well; the search keeps each collider once.
        if (wanted(*part, true, layers) && std::find(found.begin(), found.end(), part) == found.end())
          found.push_back(part);
      }
    }
    std::sort(found.begin(), found.end(), [](const ColliderEntry* a, const ColliderEntry* b) { return a->order < b->order; });
    std::vector<Collider*> result;
    for (ColliderEntry* part : found) result.push_back(part->collider);
    return result;
  }
};

Scene3D::Scene3D() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, as its unique_ptr needs that to delete it.
Scene3D::~Scene3D() = default;

void Scene3D::join(Collider& collider) { impl_->join(collider); }
void Scene3D::leave(Collider& collider) { impl_->leave(collider); }
void Scene3D::join(Rigidbody& body) { impl_->join(body); }
void Scene3D::leave(Rigidbody& body) { impl_->leave(body); }
void Scene3D::join(Joint& joint) { impl_->join(joint); }
void Scene3D::leave(Joint& joint) { impl_->leave(joint); }

void Scene3D::setGravity(const core::Vec3& gravity) {
  impl_->gravity = gravity;
  impl_->engine.setGravity(toEngine(gravity));
  // The remembered flag is turned to the opposite so that writeSettings sees a difference. Bodies
  // without gravity need this too, since the engine's setGravity writes the new value to its
  // active bodies.
  for (auto& [body, entry] : impl_->bodies) entry->usesGravity = !body->useGravity;  // rewritten at the next step
}

void Scene3D::setLayersCollide(int a, int b, bool collide) {
  impl_->layerMatrix.set(a, b, collide);
  // Pairs already found are looked at again under the new rule.
  for (auto& [collider, entry] : impl_->colliders) entry->built = false;
  // Marks everything for rebuilding at the next sync, so the cost grows with the whole scene, not
  // with the two layers.
  for (auto& [body, entry] : impl_->bodies) entry->rebuild = true;
}

bool Scene3D::layersCollide(int a, int b) const { return impl_->layerMatrix.meet(a, b); }

void Scene3D::step(float seconds) { impl_->step(seconds); }
std::vector<Touch3D> Scene3D::touching() const { return impl_->touching(); }

std::vector<RaycastHit> Scene3D::raycastAll(const core::Vec3& origin, const core::Vec3& direction,
                                            float maxDistance, bool hitTriggers, LayerMask layers) {
  return impl_->raycastAll(origin, direction, maxDistance, hitTriggers, layers);
}

std::vector<Collider*> Scene3D::overlapSphere(const core::Vec3& center, float radius, LayerMask layers) {
  return impl_->overlapSphere(center, radius, layers);
}

}  // namespace host::detail
