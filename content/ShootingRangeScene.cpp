/*
 * Sets up a shooting range in two stages: the blood-effect templates are registered at once, while
 * the scene is a builder that runs later, when it is called. That builder lays out light, floor
 * and backstop, then assembles the character and the shooter. A shootable part is a handler on an
 * object with a collider and a kinematic body, wired to skins that are separate objects, so the
 * skins and loose arm pieces have to be created before the handler's fields are filled in. Effect
 * names tie the character's spurt component to the registered templates.
 */
#include "content/ShootingRangeScene.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/SceneKit.hpp"
#include "core/InvariantText.hpp"
#include "core/Quat.hpp"
#include "core/VectorText.hpp"
#include "host/animation/Animator.hpp"
#include "host/audio/AudioClip.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Templates.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/packages/FirstPersonController.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/MeshCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/PrimitiveMesh.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "impact/BloodyHoleSFX.hpp"
#include "impact/BloodySoundSFX.hpp"
#include "impact/BloodySpurtSFX.hpp"
#include "impact/BodyHandler.hpp"
#include "impact/ElbowHandler.hpp"
#include "impact/HealthBar.hpp"
#include "impact/LimbHandler.hpp"
#include "impact/PalmHandler.hpp"
#include "impact/ShootHandler.hpp"

namespace content {
namespace {

using core::Vec3;
using host::GameObject;
using host::Ref;
using host::World;

// Both lists serve twice, as the keys the templates are registered under and as the names handed
// to the spurt component, so a name added here reaches both.
const std::vector<std::string> bulletImpactTemplates{"BulletImpact 1", "BulletImpact 2", "BulletImpact 3"};
const std::vector<std::string> spurtTemplates{"BloodSpurt 1", "BloodSpurt 2"};

// On the blood-effect templates: tells how long the effect lasted when it goes.
class EffectLifetimeReport : public host::Component {
 public:
  void awake() override { spawnedAt_ = world().time().time(); }
  void onDestroy() override {
    host::Log::info(name() + " gone after " + core::formatFloat(world().time().time() - spawnedAt_) + " s");
  }

 private:
  float spawnedAt_ = 0.f;
};

// On the released arm pieces: says where the piece came down once it stops falling.
class LandingReport : public host::Component {
 public:
  // Landing is found in two steps, so that a piece starting at rest is not reported. A fall faster
  // than 1 unit per second sets falling_; after that, the first step whose vertical speed is -0.01
  // or higher counts as the landing. With speeds 0, -0.6, -1.2, 0 the report comes at the last
  // one. An upward bounce counts too, and landed_ keeps the report to one per piece.
  void fixedUpdate() override {
    const auto* body = gameObject().getComponent<host::Rigidbody>();
    if (body == nullptr || landed_) return;
    if (body->velocity.y < -1.f) falling_ = true;
    if (!falling_ || body->velocity.y < -0.01f) return;
    landed_ = true;
    host::Log::info(name() + " landed at " + core::vectorText(transform().position()));
  }

 private:
  bool falling_ = false;
  bool landed_ = false;
};

// A closed box of `size` around the origin, for skins and their colliders.
std::shared_ptr<host::Mesh> boxMesh(const std::string& name, const Vec3& size) {
  auto mesh = std::make_shared<host::Mesh>(name);
  // Half extents keep the box centred: a size of (0.5, 0.7, 0.3) puts the corners at ±0.25, ±0.35
  // and ±0.15.
  const Vec3 h = size * 0.5f;
  // Corners 0 to 3 go round the face at -z and 4 to 7 repeat them at +z; the triangle indices
  // below rely on this order.
  mesh->setVertices({{-h.x, -h.y, -h.z},
                     {h.x, -h.y, -h.z},
                     {h.x, h.y, -h.z},
                     {-h.x, h.y, -h.z},
                     {-h.x, -h.y, h.z},
                     {h.x, -h.y, h.z},
                     {h.x, h.y, h.z},
                     {-h.x, h.y, h.z}});
  mesh->setSubMeshCount(1);
  // Two triangles for each of the six sides, with corners a, b, c ordered so that (b - a) x (c -
  // a) points out of the box. For 0, 2, 1 it points along -z; swapping two indices would turn that
  // triangle inward.
  mesh->setTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                      3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5},
                     0);
  // Normals and bounds are derived from the geometry, so they are computed after it is set.
  mesh->recalculateNormals();
  mesh->recalculateBounds();
  return mesh;
}

GameObject& placed(World& w, const std::string& name, const Vec3& position, GameObject* parent) {
  GameObject& object = w.createObject(name, parent);
  object.transform().setPosition(position);
  return object;
}

// A material of one colour, shared by the objects drawn in it.
std::shared_ptr<host::Material> paint(const char* name, core::RgbaF colour) {
  return std::make_shared<host::Material>(name, colour);
}

// Made on the first call and then shared by every intact skin, so changing this material recolours
// all of them.
const std::shared_ptr<host::Material>& intactPaint() {
  static const auto material = paint("Skin", {0.87f, 0.68f, 0.55f, 1.f});
  return material;
}

const std::shared_ptr<host::Material>& woundedPaint() {
  static const auto material = paint("Wound", {0.55f, 0.08f, 0.08f, 1.f});
  return material;
}

// The look of the range around the character.
namespace looks {
using host::PrimitiveType;
const scene::Look floor{"Floor", PrimitiveType::Cube, {0.42f, 0.40f, 0.37f, 1.f}};
const scene::Look backstop{"Backstop", PrimitiveType::Cube, {0.55f, 0.47f, 0.36f, 1.f}};
// The head repeats the colour of intactPaint, and the two wound looks that of woundedPaint; change
// them together or the parts stop matching.
const scene::Look head{"Skin", PrimitiveType::Sphere, {0.87f, 0.68f, 0.55f, 1.f}};
const scene::Look wound{"Wound", PrimitiveType::Cube, {0.55f, 0.08f, 0.08f, 1.f}};
const scene::Look spatter{"Wound", PrimitiveType::Sphere, {0.55f, 0.08f, 0.08f, 1.f}};
}  // namespace looks

const scene::Lighting kRangeLighting{{40.f, 30.f, 0.f}, {1.f, 0.97f, 0.92f, 1.f}, 1.f, {0.36f, 0.38f, 0.44f, 1.f}};

// The body shape a skin is drawn as, by its part's name: the torso a box, a
// hand a ball, the limbs capsules.
host::PrimitiveType shapeOf(const std::string& name) {
  // Prefixes are compared because skin names carry endings: "BodySkin" and "BodySkinDamaged" both
  // give a cube. A name with neither prefix, such as "LeftLegSkin", falls through to the capsule.
  if (name.starts_with("Body")) return host::PrimitiveType::Cube;
  if (name.starts_with("Hand")) return host::PrimitiveType::Sphere;
  return host::PrimitiveType::Capsule;
}

// The scale that makes `shape` `size` large: the capsule stands 2 units tall, the others 1.
Vec3 scaleOf(host::PrimitiveType shape, const Vec3& size) {
  // Only the height is halved: a leg 0.9 tall gets a y scale of 0.45, which the 2-unit capsule
  // turns back into 0.9.
  return shape == host::PrimitiveType::Capsule ? Vec3{size.x, size.y / 2.f, size.z} : size;
}

// A skin: the part's body shape scaled to its size.
host::SkinnedMeshRenderer& skin(World& w, const std::string& name, const Vec3& position, const Vec3& size,
                                GameObject& character, bool wounded = false) {
  GameObject& object = placed(w, name, position, &character);
  const host::PrimitiveType shape = shapeOf(name);
  object.transform().setLocalScale(scaleOf(shape, size));
  auto& renderer = object.addComponent<host::SkinnedMeshRenderer>();
  renderer.sharedMesh = host::makePrimitiveMesh(shape);
  renderer.sharedMaterials = {wounded ? woundedPaint() : intactPaint()};
  renderer.rootBone = &character;
  // Wounded skins start hidden, so a part's two skins, which lie at the same place, are not both
  // shown at the start.
  object.setActive(!wounded);
  return renderer;
}

// A shootable part: its collider is its skin's mesh, and it has the kinematic
// body that the rag doll would free.
template <class Handler>
Handler& bodyPart(World& w, const std::string& name, const Vec3& position, const Vec3& size,
                  GameObject& character) {
  // The part is a sibling of its skins under the character, not their parent or child, so hiding a
  // skin leaves the collider and handler active.
  GameObject& part = placed(w, name, position, &character);
  // The size is built into the mesh and the part keeps its own scale, so children attached to it
  // are not stretched.
  part.addComponent<host::MeshCollider>().sharedMesh = boxMesh(name, size);
  part.addComponent<host::Rigidbody>().isKinematic = true;
  // The handler goes on last, with collider and body already in place. Its own fields are still
  // unset on return; the caller fills them.
  return part.addComponent<Handler>();
}

// A part with an intact and a wounded skin.
template <class Handler>
Handler& skinnedPart(World& w, const std::string& name, const Vec3& position, const Vec3& size,
                     GameObject& character) {
  // The endings are added behind the part's name because skin() picks the shape from how the name
  // begins.
  auto& healthy = skin(w, name + "Skin", position, size, character);
  auto& damaged = skin(w, name + "SkinDamaged", position, size, character, true);
  auto& handler = bodyPart<Handler>(w, name, position, size, character);
  handler.healthySkin = &healthy.gameObject();
  handler.damagedSkin = &damaged.gameObject();
  handler.skinsToCheckImpact = {&healthy, &damaged};
  return handler;
}

// A physics-driven stand-in of an arm piece, waiting inactive.
GameObject& armPiece(World& w, const std::string& name, const Vec3& size) {
  // Created without a parent, so the piece does not move with the character once it is loose.
  GameObject& piece = w.createObject(name);
  piece.addComponent<host::BoxCollider>().size = size;
  piece.addComponent<host::Rigidbody>();
  scene::shape(w, "Stump", looks::wound, scene::at(Vec3::zero(), size), &piece);
  piece.addComponent<LandingReport>();
  // Deactivated only after everything is attached; an active piece would start falling as soon as
  // the scene runs.
  piece.setActive(false);
  return piece;
}

// The right arm hangs down from the shoulder: the elbow handler on the upper
// arm, the skinned forearm bone (its right axis along the forearm, pointing
// up to the elbow) and the hand with its palm handler.
void buildRightArm(World& w, GameObject& character) {
  // The pieces meet end to end: the upper arm spans y 1.275 to 1.625, the forearm 0.925 to 1.275
  // and the hand 0.775 to 0.925. Changing one height or length means moving its neighbours as
  // well.
  const Vec3 upperArmAt{0.4f, 1.45f, 0}, forearmAt{0.4f, 1.1f, 0}, handAt{0.4f, 0.85f, 0};
  const Vec3 upperArmSize{0.14f, 0.35f, 0.14f}, forearmSize{0.12f, 0.35f, 0.12f}, handSize{0.1f, 0.15f, 0.1f};

  // The arm does not go through skinnedPart, because its skins are divided differently: the hand
  // has no wounded skin, and the wounded forearm belongs to the palm handler.
  auto& armSkin = skin(w, "ArmSkin", upperArmAt, upperArmSize, character);
  auto& forearmSkin = skin(w, "ForearmSkin", forearmAt, forearmSize, character);
  auto& damagedArm = skin(w, "ArmSkinDamaged", upperArmAt, upperArmSize, character, true);
  auto& damagedForearm = skin(w, "ForearmSkinDamaged", forearmAt, forearmSize, character, true);
  auto& handSkin = skin(w, "HandSkin", handAt, handSize, character);

  GameObject& forearmBone = placed(w, "RightForearm", forearmAt, &character);
  forearmBone.transform().setRotation(core::Quat::fromToRotation(Vec3::right(), Vec3::up()));
  // The length, 0.35, lies along x here but along y in forearmSize, since this piece follows the
  // bone's right axis, which the rotation above turns upward.
  GameObject& forearmPhys = armPiece(w, "ForearmPhys", {0.35f, 0.12f, 0.12f});
  GameObject& handPhys = armPiece(w, "HandPhys", {0.1f, 0.15f, 0.1f});

  // The palm is built before the elbow, which keeps a pointer to its handler.
  auto& palm = bodyPart<impact::PalmHandler>(w, "RightHand", handAt, handSize, character);
  palm.skinsToCheckImpact = {&handSkin};
  palm.palmSkins = {&handSkin.gameObject()};
  palm.damagedForearm = &damagedForearm.gameObject();
  palm.palmPhys = &handPhys;

  // bodyPart also gives the elbow the Rigidbody that the joint below connects to, so the joint can
  // only be made after this.
  auto& elbow = bodyPart<impact::ElbowHandler>(w, "RightElbow", upperArmAt, upperArmSize, character);
  elbow.skinsToCheckImpact = {&armSkin, &damagedArm, &forearmSkin};
  elbow.elbowLimb = &forearmBone;
  elbow.elbowPhys = &forearmPhys;
  // The same loose hand is given to both handlers, so there is one hand piece whichever of them
  // releases it.
  elbow.palmPhys = &handPhys;
  elbow.skinsToHide = {&armSkin.gameObject(), &forearmSkin.gameObject()};
  elbow.damagedArm = &damagedArm.gameObject();
  elbow.palmHandler = &palm;
  // The hand hangs on the upper arm until it is cut off.
  palm.gameObject().addComponent<host::FixedJoint>().setConnectedBody(
      elbow.gameObject().getComponent<host::Rigidbody>());
}

void buildHub(GameObject& character, GameObject& fakeObject) {
  auto& hub = character.addComponent<impact::BloodyHoleSFX>();
  hub.fakeObject = &fakeObject;
  auto& spurt = character.addComponent<impact::BloodySpurtSFX>();
  spurt.bulletImpacts = bulletImpactTemplates;
  spurt.spurtImpacts = spurtTemplates;
  auto& sound = character.addComponent<impact::BloodySoundSFX>();
  for (const char* clip : {"FleshImpact 1", "FleshImpact 2", "FleshImpact 3"})
    sound.fleshImpacts.push_back(host::AudioClip::make(clip, 0.4f));
  for (const char* clip : {"FatalImpact 1", "FatalImpact 2"})
    sound.fatalImpacts.push_back(host::AudioClip::make(clip, 0.9f));
}

void buildCharacter(World& w) {
  GameObject& character = w.createObject("Character");
  character.addComponent<host::Animator>();
  GameObject& fakeObject = placed(w, "FakeObject", {0, 1, 0}, &character);
  fakeObject.addComponent<host::Rigidbody>().isKinematic = true;
  // The hub sits on the character itself, the common parent of the parts, and is in place before
  // the first part handler is added.
  buildHub(character, fakeObject);

  // The torso spans y 0.95 to 1.65 and the legs 0.05 to 0.95, so they meet at the hip.
  auto& body = skinnedPart<impact::BodyHandler>(w, "Body", {0, 1.3f, 0}, {0.5f, 0.7f, 0.3f}, character);
  // The head hangs on the unscaled body part. Under the scaled skin it would be squeezed by (0.5,
  // 0.7, 0.3) and would vanish whenever that skin is hidden.
  scene::shape(w, "Head", looks::head, scene::at({0.f, 0.55f, 0.f}, {0.3f, 0.34f, 0.3f}), &body.gameObject());
  skinnedPart<impact::LimbHandler>(w, "LeftLeg", {-0.15f, 0.5f, 0}, {0.18f, 0.9f, 0.2f}, character);
  skinnedPart<impact::LimbHandler>(w, "RightLeg", {0.15f, 0.5f, 0}, {0.18f, 0.9f, 0.2f}, character);
  buildRightArm(w, character);
}

void buildShooter(World& w) {
  // The camera is a root object, 4 units in front of the character, which stands at z 0.
  GameObject& camera = placed(w, "Main Camera", {0, 1.2f, -4}, nullptr);
  camera.setTag(std::string(host::Camera::kMainCameraTag));
  camera.addComponent<host::Camera>();
  camera.addComponent<impact::ShootHandler>();

  w.createObject("FPS Player").addComponent<host::packages::FirstPersonController>();
  GameObject& hud = w.createObject("HUD");
  GameObject& bar = w.createObject("HealthBarFill", &hud);
  hud.addComponent<impact::HealthBar>().hBar = &bar;
}

void registerEffectTemplates(World& world) {
  std::vector<std::string> effects = bulletImpactTemplates;
  effects.insert(effects.end(), spurtTemplates.begin(), spurtTemplates.end());
  for (const std::string& effect : effects) {
    // The name is captured by value because the factory runs after this loop and its list are
    // gone. The factory builds in the world it is passed, not in the one captured at registration.
    world.templates().add(effect, [effect](World& w) -> GameObject& {
      GameObject& object = w.createObject(effect);
      object.transform().setLocalScale(Vec3::one() * 0.06f);
      scene::paint(object, looks::spatter);
      object.addComponent<EffectLifetimeReport>();
      return object;
    });
  }
}

}  // namespace

void registerShootingRange(World& world) {
  registerEffectTemplates(world);
  world.scenes().add("ShootingRange", [](World& w) {
    scene::light(w, kRangeLighting);
    // The floor object stays at the origin and the collider is offset instead: 0.1 thick around y
    // -0.05, its top lies exactly at y 0. Along z it runs from -3 to 5.
    auto& floor = w.createObject("Floor").addComponent<host::BoxCollider>();
    floor.center = {0, -0.05f, 1};  // in front of the camera
    floor.size = {6, 0.1f, 8};
    // The boards take the collider's own centre and size, so what is seen and what is hit
    // coincide.
    scene::shape(w, "Boards", looks::floor, scene::at(floor.center, floor.size), &floor.gameObject());
    // The backstop reaches from y 0 to 3 and from z 5.05 to 5.35, just beyond the floor's far
    // edge.
    scene::shape(w, "Backstop", looks::backstop, scene::at({0.f, 1.5f, 5.2f}, {6.f, 3.f, 0.3f}));
    buildCharacter(w);
    buildShooter(w);
    host::Log::info("ShootingRange built: click a body part to shoot it");
  });
}

}  // namespace content
