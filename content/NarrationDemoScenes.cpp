#include "content/NarrationDemoScenes.hpp"

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/NarrationTimeline.hpp"
#include "content/SceneKit.hpp"
#include "content/SceneExit2D.hpp"
#include "content/UiKit.hpp"
#include "core/InvariantText.hpp"
#include "host/animation/Animator.hpp"
#include "host/audio/AudioClip.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/physics/SphereCollider.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Material.hpp"
#include "host/render/MeshBuilder.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/SpriteRenderer.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Text.hpp"
#include "narration/CollisionNarrationTrigger.hpp"
#include "narration/CountingNarrationTrigger.hpp"
#include "narration/InteractiveNarrationTrigger.hpp"
#include "narration/NarrationCountElement.hpp"
#include "narration/NarrationList.hpp"
#include "narration/NarrationManager.hpp"
#include "narration/OnEnableNarrationTrigger.hpp"
#include "narration/ProximityNarrationTrigger.hpp"
#include "narration/SubtitleManager.hpp"
#include "narration/TimerNarrationTrigger.hpp"
#include "narration/demo/BoxCounter.hpp"
#include "narration/demo/CharacterController.hpp"
#include "narration/demo/Elevator.hpp"
#include "narration/demo/Generator.hpp"
#include "narration/demo/GeneratorManager.hpp"
#include "narration/demo/KeyChecker.hpp"
#include "narration/demo/KeyEnabler.hpp"
#include "narration/demo/MovementController.hpp"
#include "narration/demo/ObjRotate.hpp"
#include "narration/demo/OnDisableBox.hpp"
#include "narration/demo/SimpleTranslate.hpp"
#include "narration/demo/TheEnd.hpp"
#include "behaviours/FollowTarget.hpp"

namespace content {
namespace {

using core::Vec2;
using core::Vec3;
using host::GameObject;
using host::World;
using Voxtale::Narration;
using Voxtale::NarrationTrigger;
using Reaction = Voxtale::NarrationTrigger::Reaction;

namespace kit = content::ui;

// The subtitles lie over the scene's other canvases.
constexpr int kSubtitleSortingOrder = 20;
constexpr const char* kSideViewScene = "NarrationDemo2D";
constexpr const char* kThreeDScene = "NarrationDemo3D";
constexpr float kDegreesPerRadian = 57.29578f;

// --- looks --------------------------------------------------------------------------

using host::PrimitiveType;
using scene::Look;

namespace looks {
const Look rock{"Rock", PrimitiveType::Cube, {0.46f, 0.42f, 0.38f, 1.f}};
const Look earth{"Earth", PrimitiveType::Quad, {0.33f, 0.28f, 0.24f, 1.f}};
const Look lift{"LiftPlatform", PrimitiveType::Cube, {0.80f, 0.62f, 0.20f, 1.f}};
const Look generator{"Generator", PrimitiveType::Cube, {0.35f, 0.38f, 0.42f, 1.f}};
const Look lobster{"Lobster", PrimitiveType::Capsule, {0.88f, 0.22f, 0.12f, 1.f}};
const Look seat{"Seat", PrimitiveType::Cube, {0.52f, 0.34f, 0.20f, 1.f}};
const Look floor{"Floor", PrimitiveType::Cube, {0.40f, 0.46f, 0.38f, 1.f}};
const Look floorDark{"FloorDark", PrimitiveType::Cube, {0.30f, 0.36f, 0.30f, 1.f}};
const Look path{"Path", PrimitiveType::Cube, {0.78f, 0.70f, 0.52f, 1.f}};
const Look wall{"Wall", PrimitiveType::Cube, {0.62f, 0.58f, 0.52f, 1.f}};
const Look walker{"Walker", PrimitiveType::Sphere, {0.20f, 0.45f, 0.85f, 1.f}};
const Look box{"Box", PrimitiveType::Cube, {0.72f, 0.50f, 0.26f, 1.f}};
const Look keyStand{"KeyStand", PrimitiveType::Cylinder, {0.45f, 0.45f, 0.50f, 1.f}};
const Look key{"Key", PrimitiveType::Cube, {0.98f, 0.82f, 0.20f, 1.f}};
const Look gate{"Gate", PrimitiveType::Cube, {0.30f, 0.30f, 0.36f, 1.f}};
}  // namespace looks

// Light from in front of the side view and a little above, so the faces the player sees are lit.
const scene::Lighting kSideViewLighting{{25.f, 10.f, 0.f}, {1.f, 0.95f, 0.85f, 1.f}, 1.f, {0.30f, 0.32f, 0.38f, 1.f}};
const scene::Lighting kThreeDLighting{{50.f, 30.f, 0.f}, {1.f, 0.97f, 0.90f, 1.f}, 1.f, {0.32f, 0.34f, 0.40f, 1.f}};

// How deep the side view's bodies are drawn, in z.
constexpr float kSideViewDepth = 1.f;

// Keeps `camera` where it stands from `target` as the target moves.
void follow(host::Camera& camera, GameObject& target) {
  camera.gameObject().addComponent<behaviours::FollowTarget>().target = target;
}

// A main camera that follows `target` from `offset` (in world space), looking at it.
void followingCamera(World& world, GameObject& target, const Vec3& offset) {
  const Vec3 at = target.transform().position();
  follow(scene::mainCamera(world, at + offset, at), target);
}

// The side view follows the player from in front of the level, a little
// above it, showing 12 units of height: the ledge above the plateau and the
// ground below it both stay in view.
constexpr Vec3 kSideViewCameraOffset{0.f, 1.5f, -10.f};
constexpr float kSideViewHalfHeight = 6.f;

// Draws the body of a 2D box of `size` in `look`.
void show2D(World& world, GameObject& object, const Look& look, Vec2 size, Vec2 offset = Vec2::zero()) {
  scene::shape(world, look.material, look, scene::at({offset.x, offset.y, 0.f}, {size.x, size.y, kSideViewDepth}),
               &object);
}

// --- narrations -------------------------------------------------------------------

// One spoken line: its clip, its subtitle, and how long it is shown (the clip's length).
struct Line {
  const char* clip;
  float seconds;
  const char* text;
};

std::shared_ptr<Narration> spoken(std::vector<Line> lines,
                                  Narration::BusyBehavior behavior = Narration::BusyBehavior::Queue) {
  auto narration = std::make_shared<Narration>();
  narration->busyBehavior = behavior;
  for (const Line& line : lines) {
    narration->phrases.push_back({host::AudioClip::make(line.clip, line.seconds), line.text, line.seconds});
  }
  return narration;
}

// Gives the trigger its narration and names it on the timeline.
template <class Trigger>
Trigger& speaking(Trigger& trigger, NarrationTimeline& timeline, const std::string& name,
                  std::shared_ptr<Narration> narration) {
  trigger.theNarration = narration;
  timeline.nameNarration(std::move(narration), name);
  return trigger;
}

// --- the narrator ---------------------------------------------------------------------

// The narration manager with its audio source and, as children so that they
// come along across scene loads, the subtitle panel and display and the
// timeline. Answers the timeline of the registered manager: a later scene's
// narrator stands aside for the one that came along.
NarrationTimeline& makeNarrator(World& world) {
  Voxtale::NarrationManager* cameAlong = Voxtale::NarrationManager::instance();
  GameObject& narrator = world.createObject("Narrator");
  kit::becomeCanvas(narrator, kSubtitleSortingOrder);
  narrator.addComponent<host::AudioSource>();
  auto& manager = narrator.addComponent<Voxtale::NarrationManager>();
  // The subtitles: wrapped and centred on a dark band at the bottom centre.
  GameObject& panel = kit::panel(world, narrator, "SubtitlePanel", kit::pinned(kit::at::bottom, {0.f, 60.f}, {1200.f, 120.f}),
                                 {0.f, 0.f, 0.f, 0.65f})
                          .gameObject();
  auto& text = panel.addComponent<host::ui::Text>();
  text.style.alignment = host::TextAnchor::MiddleCenter;
  text.style.wrap = true;
  auto& scroll = panel.addComponent<host::ui::ScrollView>();
  auto& subtitles = world.createObject("Subtitles", &narrator).addComponent<Voxtale::SubtitleManager>();
  subtitles.displayArea = panel;
  subtitles.textUI = text;
  subtitles.scrollRect = scroll;
  subtitles.timePadding = 0.5f;
  subtitles.fontSizeRange = {16.f, 32.f};  // a quarter of the band: 30
  manager.subManager = subtitles;
  // A narrator that stands aside is destroyed at the end of its first frame;
  // only the one that speaks writes the timeline.
  if (cameAlong != nullptr) return *cameAlong->gameObject().getComponentInChildren<NarrationTimeline>();
  return world.createObject("Timeline", &narrator).addComponent<NarrationTimeline>();
}

// --- the side-view part -------------------------------------------------------------

// A solid 2D box drawn in `look`; `degrees` turns it about z.
GameObject& solid2D(World& world, const std::string& name, Vec3 center, Vec2 size, float degrees = 0.f,
                    const Look& look = looks::rock) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(center);
  object.transform().setEulerAngles({0.f, 0.f, degrees});
  object.addComponent<host::BoxCollider2D>().size = size;
  show2D(world, object, look, size);
  return object;
}

host::BoxCollider2D& volume2D(GameObject& object, Vec2 offset, Vec2 size) {
  auto& volume = object.addComponent<host::BoxCollider2D>();
  volume.setTrigger(true);
  volume.offset = offset;
  volume.size = size;
  return volume;
}

// The earth below the floors whose tops run along `floorTops` (left to
// right), behind the level's bodies and down out of sight, so the side view
// shows solid ground under every floor rather than sky.
void fillEarth(World& world, std::span<const Vec2> floorTops) {
  constexpr float bedrock = -12.f;
  host::MeshBuilder sheet;
  sheet.addGrid(static_cast<int>(floorTops.size()), 2, [&](int column, int row) {
    const Vec2 top = floorTops[static_cast<std::size_t>(column)];
    return host::MeshBuilder::Vertex{{top.x, row == 0 ? top.y : bedrock, 0.f}, {0.f, 0.f, -1.f}, Vec2::zero()};
  });
  GameObject& earth = world.createObject("Earth");
  earth.transform().setPosition({0.f, 0.f, kSideViewDepth});
  scene::paint(earth, sheet.build("Earth"), looks::earth);
}

// Ground at height 0 from a wall at x = -6 up to x = 9, a ramp rising 10
// degrees from x = 8 to a plateau that ends at the lift shaft (x = 24), and a
// ledge above the shaft from x = 27 to the final lift's shaft (x = 34), walled
// in at x = 37. The shaft's floor, level with the resting lift's bottom, runs
// on under the ledge to that wall, so no walk leaves the level.
struct Terrain {
  static constexpr float ledge = 5.5f;  // height of the ledge's top
  float plateau = 0.f;                  // height of the plateau's top
};

Terrain makeTerrain(World& world) {
  constexpr float rampDegrees = 10.f;
  constexpr float rampLength = 8.f;
  Terrain terrain;
  solid2D(world, "Ground", {1.5f, -0.5f, 0.f}, {15.f, 1.f});
  const float radians = rampDegrees / kDegreesPerRadian;
  const Vec3 along{std::cos(radians), std::sin(radians), 0.f};
  const Vec3 normal{-along.y, along.x, 0.f};
  const Vec3 foot{8.f, 0.f, 0.f};
  solid2D(world, "Ramp", foot + along * (rampLength / 2.f) - normal * 0.5f, {rampLength, 1.f}, rampDegrees);
  const Vec3 top = foot + along * rampLength;
  terrain.plateau = top.y;
  solid2D(world, "Plateau", {(top.x + 24.f) / 2.f, top.y - 0.5f, 0.f}, {24.f - top.x, 1.f});
  solid2D(world, "Ledge", {30.45f, Terrain::ledge - 0.5f, 0.f}, {6.9f, 1.f});
  constexpr float wallTop = Terrain::ledge + 10.f;
  const float shaftFloor = top.y - 0.5f;
  solid2D(world, "ShaftFloor", {31.f, shaftFloor - 0.5f, 0.f}, {14.f, 1.f});
  solid2D(world, "FarWall", {37.5f, (shaftFloor + wallTop) / 2.f, 0.f}, {1.f, wallTop - shaftFloor});
  solid2D(world, "StartWall", {-6.5f, wallTop / 2.f - 0.5f, 0.f}, {1.f, wallTop + 1.f});
  const Vec2 floorTops[] = {{-7.f, 0.f},        {foot.x, 0.f},          {top.x, top.y},
                            {24.f, top.y},      {24.f, shaftFloor},     {38.f, shaftFloor}};
  fillEarth(world, floorTops);
  return terrain;
}

// The side view's player as a picture 0.5 wide and 1 high, facing right: the
// movement controller turns it by mirroring its object.
std::shared_ptr<const host::Sprite> playerPicture() {
  static constexpr std::string_view rows[] = {
      "................", "................", "......hhhhh.....", ".....hhhhhhhh...", "....hhhhhhhhh...",
      "....hhhhsssss...", "....hhhssssess..", "....hhhsssssss..", ".....hhssssssss.", ".....hsssssss...",
      "......sssssss...", ".......ssss.....", "......bbbbb.....", "....bbbbbbbbb...", "...bbbbbbbbbbb..",
      "...bbbbbbbbbbb..", "...bbbbbbbbbbb..", "...sbbbbbbbbbs..", "...sbbbbbbbbbs..", "....bbbbbbbbb...",
      "....bbbbbbbbb...", "....ddddddddd...", "....ppppppppp...", "....pppp.pppp...", "....pppp.pppp...",
      "....pppp.pppp...", "....pppp.pppp...", "....pppp.pppp...", "....pppp.pppp...", "....pppp.pppp...",
      "....kkkkk.kkkkk.", "....kkkkk.kkkkk.",
  };
  static constexpr scene::Ink inks[] = {
      {'h', {92, 58, 36, 255}},    // hair
      {'s', {236, 188, 150, 255}}, // skin
      {'e', {25, 25, 35, 255}},    // eye
      {'b', {51, 115, 217, 255}},  // shirt
      {'d', {30, 40, 70, 255}},    // belt
      {'p', {60, 62, 72, 255}},    // trousers
      {'k', {40, 30, 24, 255}},    // boots
  };
  static const std::shared_ptr<const host::Sprite> picture = scene::pixelSprite(rows, inks, 32.f);
  return picture;
}

// The player: a 0.5 x 1 box whose feet stand out on either side, a little
// above its bottom, so their ground rays never meet the player itself.
GameObject& makeSideViewPlayer(World& world) {
  GameObject& player = world.createObject("Player");
  player.setTag("Player");
  player.transform().setPosition({0.f, 0.5f, 0.f});
  player.addComponent<host::BoxCollider2D>().size = {0.5f, 1.f};
  // The picture stands in front of the level's bodies, so it shows over the generators it walks past.
  GameObject& picture = world.createObject("Player", &player);
  picture.transform().setLocalPosition({0.f, 0.f, -kSideViewDepth});
  picture.addComponent<host::SpriteRenderer>().sprite = playerPicture();
  // The controller turns the player to the slope; contacts do not tip it over.
  player.addComponent<host::Rigidbody2D>().freezeRotation = true;
  GameObject& left = world.createObject("LeftFoot", &player);
  left.transform().setLocalPosition({-0.4f, -0.45f, 0.f});
  GameObject& right = world.createObject("RightFoot", &player);
  right.transform().setLocalPosition({0.4f, -0.45f, 0.f});
  auto& mover = player.addComponent<Voxtale::MovementController>();
  mover.leftFoot = left;
  mover.rightFoot = right;
  mover.anim = player.addComponent<host::Animator>();
  mover.rotateToSlope = true;
  mover.JumpForceVector = {2.f, 9.f};
  return player;
}

// A lift platform 3 wide whose top starts at `top`, with its passenger volume above it.
Voxtale::Elevator& makeLift(World& world, const std::string& name, float x, float top, float rise) {
  GameObject& lift = solid2D(world, name, {x, top - 0.25f, 0.f}, {3.f, 0.5f}, 0.f, looks::lift);
  volume2D(lift, {0.f, 1.25f}, {2.4f, 1.5f});
  auto& elevator = lift.addComponent<Voxtale::Elevator>();
  elevator.upperLim = rise;
  elevator.mvmtSpeed = 2.f;
  return elevator;
}

// A small coloured lamp on top of `holder`, drawn where a window shows the scene.
GameObject& lamp(World& world, const std::string& name, GameObject& holder, core::RgbaF colour) {
  GameObject& light = world.createObject(name, &holder);
  light.transform().setLocalPosition({0.f, 0.3f, 0.f});
  light.transform().setLocalScale({0.4f, 0.4f, 0.4f});
  host::addPrimitiveMesh(light, host::PrimitiveType::Sphere);
  light.addComponent<host::Renderer>().sharedMaterials.push_back(
      std::make_shared<host::Material>(name, colour));
  return light;
}

struct GeneratorSite {
  const char* name;
  float x;
};

// A generator whose trigger speaks the next of `lines` when switched on.
Voxtale::Generator& makeGenerator(World& world, NarrationTimeline& timeline, const GeneratorSite& site,
                                  float ground, GameObject& player, Voxtale::GeneratorManager& manager,
                                  Voxtale::NarrationList& lines) {
  GameObject& object = world.createObject(site.name);
  object.transform().setPosition({site.x, ground + 0.5f, 0.f});
  // The housing, low enough for its lamps to show on top.
  show2D(world, object, looks::generator, {0.8f, 0.6f}, {0.f, -0.2f});
  auto& trigger = object.addComponent<Voxtale::InteractiveNarrationTrigger>();
  trigger.UseNarrationList = true;
  trigger.narrationList = lines;
  trigger.is2D = true;
  trigger.triggeredBy = player;
  trigger.proximity = 1.5f;
  auto& generator = object.addComponent<Voxtale::Generator>();
  generator.manager = manager;
  generator.onLight = &lamp(world, std::string(site.name) + "LightOn", object, {0.2f, 0.85f, 0.3f, 1.f});
  generator.offLight = &lamp(world, std::string(site.name) + "LightOff", object, {0.85f, 0.2f, 0.15f, 1.f});
  timeline.watch([g = host::Ref<Voxtale::Generator>(generator), name = std::string(site.name)] {
    return g && g->on ? name + " on" : std::string();
  });
  return generator;
}

void watchLift(NarrationTimeline& timeline, Voxtale::Elevator& lift) {
  timeline.watch([lift = host::Ref<Voxtale::Elevator>(lift), last = lift.transform().position().y]() mutable {
    if (!lift) return std::string();
    const float now = lift->transform().position().y;
    const float moved = now - last;
    last = now;
    const std::string name = lift->gameObject().name();
    if (moved > 0.f) return name + " rising";
    if (moved < 0.f) return name + " sinking";
    return name + " stopped at height " + core::formatFloat(std::round(now * 10.f) / 10.f);
  });
}

void watchAnimatorState(NarrationTimeline& timeline, GameObject& player) {
  timeline.watch([anim = host::Ref<host::Animator>(player.getComponent<host::Animator>())] {
    const std::optional<int> state = anim ? anim->integer("State") : std::nullopt;
    return state ? "Animator State " + std::to_string(*state) : std::string();
  });
}

// The narrations beside the generators': the intro, a repeating hint (answered)
// and a view from the top of the ramp.
Voxtale::TimerNarrationTrigger& makeAsides(World& world, NarrationTimeline& timeline, const Terrain& terrain,
                                           GameObject& player) {
  auto& intro = world.createObject("Intro").addComponent<Voxtale::OnEnableNarrationTrigger>();
  speaking(intro, timeline, "Intro",
           spoken({{"intro_1", 3.f, "The power is out again. Three generators, three switches."},
                   {"intro_2", 2.5f, "Walk up to each one and press the button."}}));

  GameObject& viewpoint = world.createObject("Viewpoint");
  viewpoint.transform().setPosition({15.f, terrain.plateau + 0.5f, 0.f});
  auto& view = viewpoint.addComponent<Voxtale::ProximityNarrationTrigger>();
  view.is2D = true;
  view.triggeredBy = player;
  view.proximity = 2.f;
  speaking(view, timeline, "Viewpoint", spoken({{"view", 2.f, "Nice view from up here. Keep going."}}));

  auto& hint = world.createObject("Hint").addComponent<Voxtale::TimerNarrationTrigger>();
  hint.time = 45.f;
  hint.OnSuccess = hint.OnFailure = Reaction::Reset;
  hint.ResetCooldown = 45.f;
  return speaking(hint, timeline, "Hint",
                  spoken({{"hint", 2.f, "The generators will not switch themselves on."}}));
}

// The lift up from the plateau, with a sign that speaks when the player steps on.
void makeShaftLift(World& world, NarrationTimeline& timeline, const Terrain& terrain) {
  Voxtale::Elevator& lift = makeLift(world, "Lift", 25.5f, terrain.plateau, Terrain::ledge - terrain.plateau);
  auto& sign = lift.gameObject().addComponent<Voxtale::CollisionNarrationTrigger>();
  sign.onCollision = false;
  sign.TriggeredBy = {"Player"};
  speaking(sign, timeline, "Lift", spoken({{"lift", 2.f, "It only goes up while you stand on it."}}));
  watchLift(timeline, lift);
}

// The final lift, switched off until the end; the blocker that keeps the
// player on it as it rises; the way out at the top of the shaft.
struct FinalLift {
  Voxtale::Elevator& lift;
  GameObject& blockers;
};

FinalLift makeFinalLift(World& world, NarrationTimeline& timeline) {
  Voxtale::Elevator& lift = makeLift(world, "FinalLift", 35.5f, Terrain::ledge, 5.f);
  lift.setEnabled(false);
  watchLift(timeline, lift);
  GameObject& blockers = solid2D(world, "FinalLiftBlockers", {33.7f, Terrain::ledge + 6.f, 0.f}, {0.4f, 9.f});
  blockers.setActive(false);
  GameObject& exit = world.createObject("TopOfTheShaft");
  exit.transform().setPosition({35.5f, Terrain::ledge + 6.3f, 0.f});
  volume2D(exit, Vec2::zero(), {2.f, 1.f});
  auto& leave = exit.addComponent<SceneExit2D>();
  leave.target = kThreeDScene;
  leave.delay = 2.f;
  return {lift, blockers};
}

// The prop that the generators' manager puts on the final lift at the end.
GameObject& makeLobster(World& world, NarrationTimeline& timeline, Voxtale::Elevator& finalLift) {
  GameObject& lobster = world.createObject("Lobster");
  lobster.transform().setPosition({-4.f, 0.3f, 0.f});
  // Lying on its seat, which travels with it.
  scene::shape(world, "Body", looks::lobster, {Vec3::zero(), {0.f, 0.f, 90.f}, {0.3f, 0.35f, 0.3f}}, &lobster);
  scene::shape(world, "Seat", looks::seat, scene::at({0.f, -0.22f, 0.f}, {0.7f, 0.16f, 0.5f}), &lobster);
  timeline.watch([lobster = host::Ref<GameObject>(lobster), lift = host::Ref<Voxtale::Elevator>(finalLift),
                  top = finalLift.transform().position().y + finalLift.upperLim] {
    if (!lobster || !lift || lobster->parent() != &lift->gameObject()) return std::string();
    return lift->transform().position().y >= top ? std::string("The Lobster reached the top")
                                                 : std::string("The Lobster rides the FinalLift");
  });
  return lobster;
}

// The three generators and their manager, which at the end enables `ending`,
// silences `hint` and puts `lobster` on the final lift.
void makeGenerators(World& world, NarrationTimeline& timeline, const Terrain& terrain, GameObject& player,
                    NarrationTrigger& ending, NarrationTrigger& hint, GameObject& lobster) {
  auto& manager = world.createObject("Generators").addComponent<Voxtale::GeneratorManager>();
  manager.ending = ending;
  manager.toDisable = hint;
  manager.lobster = lobster;
  manager.lobsterFinalPos = {36.f, Terrain::ledge + 0.3f, 0.f};
  // The lines count the generators that are on, whichever is switched on.
  auto& lines = world.createObject("GeneratorLines").addComponent<Voxtale::NarrationList>();
  const std::pair<const char*, Line> counted[] = {
      {"FirstGenerator", {"generator_1", 2.5f, "One down. It coughs, then it hums."}},
      {"SecondGenerator", {"generator_2", 2.5f, "Two. The lift should have power now."}},
      {"ThirdGenerator", {"generator_3", 2.f, "And three."}},
  };
  for (const auto& [name, line] : counted) {
    lines.narrations.push_back(spoken({line}));
    timeline.nameNarration(lines.narrations.back(), name);
  }
  const GeneratorSite sites[] = {{"Generator1", 4.f}, {"Generator2", 19.f}, {"Generator3", 30.f}};
  const float grounds[] = {0.f, terrain.plateau, Terrain::ledge};
  for (std::size_t i = 0; i < std::size(sites); ++i)
    makeGenerator(world, timeline, sites[i], grounds[i], player, manager, lines);
  // The ending plays and goes at once; the manager's count says it was enabled.
  timeline.watch([manager = host::Ref<Voxtale::GeneratorManager>(manager)] {
    return manager && manager->activeGenerators >= manager->totalGenerators ? std::string("Ending enabled")
                                                                            : std::string();
  });
}

void buildSideView(World& world) {
  NarrationTimeline& timeline = makeNarrator(world);
  scene::light(world, kSideViewLighting);
  const Terrain terrain = makeTerrain(world);
  GameObject& player = makeSideViewPlayer(world);
  follow(scene::sideViewCamera(world, player.transform().position() + kSideViewCameraOffset, kSideViewHalfHeight),
         player);
  watchAnimatorState(timeline, player);
  Voxtale::TimerNarrationTrigger& hint = makeAsides(world, timeline, terrain, player);
  makeShaftLift(world, timeline, terrain);
  const FinalLift finalLift = makeFinalLift(world, timeline);
  GameObject& lobster = makeLobster(world, timeline, finalLift.lift);

  auto& ending = world.createObject("Ending").addComponent<Voxtale::OnEnableNarrationTrigger>();
  ending.setEnabled(false);
  speaking(ending, timeline, "Ending",
           spoken({{"ending_1", 3.f, "All three are humming. Listen to that."},
                   {"ending_2", 3.f, "The lobster has a seat on the last lift. Up you go."}}));
  makeGenerators(world, timeline, terrain, player, ending, hint, lobster);

  auto& end = world.createObject("TheEnd").addComponent<Voxtale::TheEnd>();
  end.finalLift = finalLift.lift;
  end.finalNarration = ending;
  end.finalLiftBlockers = finalLift.blockers;
  end.lobster = lobster;
}

// --- the 3D part --------------------------------------------------------------------

// The course's walls, well clear of its path and of the camera behind the
// walker: a room from x = -12 to 34 and z = -14 to 32.
struct WallSite {
  const char* name;
  Vec3 centre;
  Vec3 size;
};
const WallSite wallSites[] = {
    {"BackWall", {11.f, 1.5f, -14.f}, {46.f, 3.f, 0.5f}},
    {"FrontWall", {11.f, 1.5f, 32.f}, {46.f, 3.f, 0.5f}},
    {"LeftWall", {-12.f, 1.5f, 9.f}, {0.5f, 3.f, 46.f}},
    {"RightWall", {34.f, 1.5f, 9.f}, {0.5f, 3.f, 46.f}},
};

// The paved path of the course: ahead from the start, then right past the key to the gate.
const WallSite pathSites[] = {
    {"PathAhead", {0.f, 0.01f, 11.4f}, {3.f, 0.02f, 26.f}},
    {"PathRight", {14.f, 0.01f, 22.8f}, {25.f, 0.02f, 3.f}},
};

// The floor's top as a checkerboard of square tiles, so a player sees it pass beneath.
constexpr float kTile = 8.f;

void tileFloor(World& world, GameObject& floor, const Vec3& size) {
  const int across = static_cast<int>(size.x / kTile), deep = static_cast<int>(size.z / kTile);
  for (int row = 0; row < deep; ++row) {
    for (int column = 0; column < across; ++column) {
      const Vec3 centre{(static_cast<float>(column) + 0.5f) * kTile - size.x / 2.f, 0.f,
                        (static_cast<float>(row) + 0.5f) * kTile - size.z / 2.f};
      scene::shape(world, "Tile", (row + column) % 2 == 0 ? looks::floor : looks::floorDark,
                   scene::at(centre, {kTile, size.y, kTile}), &floor);
    }
  }
}

void makeWalls(World& world) {
  for (const WallSite& site : pathSites) scene::shape(world, site.name, looks::path, scene::at(site.centre, site.size));
  for (const WallSite& site : wallSites) {
    GameObject& wall = world.createObject(site.name);
    wall.transform().setPosition(site.centre);
    wall.addComponent<host::BoxCollider>().size = site.size;
    scene::shape(world, "Stones", looks::wall, scene::at(Vec3::zero(), site.size), &wall);
  }
}

// The walker slides on the ground it is pushed across, as a character does, instead of rolling.
std::shared_ptr<const host::PhysicsMaterial> slidingPlayer() {
  static const auto material = std::make_shared<const host::PhysicsMaterial>(
      host::PhysicsMaterial{0.f, 0.f, 0.f, host::PhysicsMaterial::Combine::Minimum,
                            host::PhysicsMaterial::Combine::Average});
  return material;
}

GameObject& makeWalker(World& world) {
  GameObject& player = world.createObject("Player");
  player.setTag("Player");
  player.setLayer(8);  // off "Default", so the walker is not its own ground
  player.transform().setPosition({0.f, 0.5f, 0.f});
  auto& shape = player.addComponent<host::SphereCollider>();
  shape.radius = 0.5f;
  shape.material = slidingPlayer();
  auto& body = player.addComponent<host::Rigidbody>();
  body.drag = 1.f;
  body.frozenRotation = {true, true, true};  // it turns by its controls only
  player.addComponent<Voxtale::CharacterController>();
  scene::paint(player, looks::walker);
  return player;
}

GameObject& makeBox(World& world, const std::string& name, Vec3 at) {
  GameObject& box = world.createObject(name);
  box.transform().setPosition(at);
  box.addComponent<host::BoxCollider>().setTrigger(true);
  scene::paint(box, looks::box);
  box.addComponent<Voxtale::OnDisableBox>();
  box.addComponent<Voxtale::ObjRotate>();
  return box;
}

// A counting trigger on the box tally.
Voxtale::CountingNarrationTrigger& countTrigger(World& world, const std::string& name,
                                                Voxtale::NarrationCountElement& tally, float target,
                                                Voxtale::CountingNarrationTrigger::Relation relation) {
  return world.construct([&]() -> Voxtale::CountingNarrationTrigger& {
    auto& trigger = world.createObject(name).addComponent<Voxtale::CountingNarrationTrigger>();
    trigger.counter = tally;
    trigger.targetValue = target;
    trigger.relation = relation;
    return trigger;
  });
}

// The box course: in a line ahead of the start, then past a turn to the right.
const Vec3 boxPlaces[] = {{0, 0.5f, 5}, {0, 0.5f, 10}, {0, 0.5f, 15}, {6, 0.5f, 22.8f}, {12, 0.5f, 22.8f}};

// The box tally with its display and the narrations that count along: one
// past halfway, one when all are found, and a bored one while none are.
struct BoxCourse {
  Voxtale::BoxCounter& counter;
  Voxtale::CountingNarrationTrigger& allFound;
  Voxtale::TimerNarrationTrigger& bored;
};

BoxCourse makeBoxCourse(World& world, NarrationTimeline& timeline) {
  auto& tally = world.createObject("BoxTally").addComponent<Voxtale::NarrationCountElement>();
  auto& bored = world.createObject("Bored").addComponent<Voxtale::TimerNarrationTrigger>();
  bored.time = 20.f;
  bored.OnSuccess = bored.OnFailure = Reaction::Reset;
  bored.ResetCooldown = 20.f;
  speaking(bored, timeline, "Bored",
           spoken({{"bored", 2.5f, "Still there? The boxes will not find themselves."}}));

  GameObject& hud = kit::canvas(world, "Hud");
  GameObject& boxes = kit::panel(world, hud, "BoxPanel", kit::pinned(kit::at::topRight, {-40.f, -40.f}, {420.f, 80.f})).gameObject();
  kit::text(world, boxes, "BoxLabel", "Boxes", kit::pinned(kit::at::left, {24.f, 0.f}, {110.f, 50.f}),
            {kit::look::bodySize, host::TextAnchor::MiddleLeft, kit::look::dimInk, false});
  auto& display = kit::text(world, boxes, "BoxDisplay", "", kit::pinned(kit::at::right, {-24.f, 0.f}, {250.f, 50.f}),
                            {kit::look::headingSize, host::TextAnchor::MiddleRight, kit::look::ink, false});
  auto& counter = world.createObject("BoxCounter").addComponent<Voxtale::BoxCounter>();
  counter.display = display;
  counter.totalBoxes = static_cast<int>(std::size(boxPlaces));
  counter.countElem = tally;
  counter.boredTrig = bored;
  timeline.watch([display = host::Ref<host::ui::Text>(display)] {
    return display ? "Box display: " + display->text() : std::string();
  });

  using Relation = Voxtale::CountingNarrationTrigger::Relation;
  speaking(countTrigger(world, "Halfway", tally, 2.f, Relation::GreaterThan), timeline, "Halfway",
           spoken({{"halfway", 2.f, "Three boxes. More than halfway there."}}));
  auto& allFound = countTrigger(world, "AllFound", tally, 5.f, Relation::GreaterThanOrEqualTo);
  allFound.OnSuccess = allFound.OnFailure = Reaction::Disable;
  speaking(allFound, timeline, "AllFound",
           spoken({{"all_found", 2.5f, "That is all of them. There is the key."}}));
  for (std::size_t i = 0; i < std::size(boxPlaces); ++i)
    makeBox(world, "Box" + std::to_string(i + 1), boxPlaces[i]);
  return {counter, allFound, bored};
}

// The gate that the key opens, with its narration; both wait switched off.
struct Gate {
  Voxtale::SimpleTranslate& opening;
  Voxtale::OnEnableNarrationTrigger& unlocked;
};

Gate makeGate(World& world, NarrationTimeline& timeline) {
  GameObject& gate = world.createObject("Gate");
  gate.transform().setPosition({26.f, 1.5f, 22.8f});
  scene::shape(world, "Bars", looks::gate, scene::at(Vec3::zero(), {0.5f, 3.f, 4.f}), &gate);
  auto& opening = gate.addComponent<Voxtale::SimpleTranslate>();
  opening.moveBy = {0.f, 3.f, 0.f};
  opening.duration = 2.f;
  opening.setEnabled(false);
  auto& unlocked = gate.addComponent<Voxtale::OnEnableNarrationTrigger>();
  unlocked.setEnabled(false);
  speaking(unlocked, timeline, "Unlocked",
           spoken({{"unlocked", 3.f, "Click. The gate opens. That is the end of the demo."}}));
  timeline.watch([opening = host::Ref<Voxtale::SimpleTranslate>(opening)] {
    if (!opening || !opening->active) return std::string();
    return opening->enabled() ? std::string("Gate opening") : std::string("Gate open");
  });
  return {opening, unlocked};
}

// The key stands on its own stand, which the key enabler brings out once all
// boxes are found; unlocking, the key hides only itself.
void makeKey(World& world, NarrationTimeline& timeline, const BoxCourse& course, const Gate& gate) {
  GameObject& stand = world.createObject("KeyStand");
  stand.transform().setPosition({20.f, 0.5f, 22.8f});
  stand.setActive(false);
  scene::shape(world, "Pedestal", looks::keyStand, scene::at({0.f, -0.25f, 0.f}, {0.6f, 0.25f, 0.6f}), &stand);
  GameObject& keyObject = world.createObject("Key", &stand);
  scene::shape(world, "Bow", looks::key, scene::at({0.f, 0.6f, 0.f}, {0.35f, 0.35f, 0.1f}), &keyObject);
  scene::shape(world, "Blade", looks::key, scene::at({0.f, 0.25f, 0.f}, {0.1f, 0.4f, 0.1f}), &keyObject);
  keyObject.addComponent<Voxtale::ObjRotate>();
  auto& key = keyObject.addComponent<Voxtale::KeyChecker>();
  key.counter = course.counter;
  key.prox = 1.5f;
  key.enableOnUnlock = {host::Ref<host::Component>(gate.opening), host::Ref<host::Component>(gate.unlocked)};
  key.bored = course.bored;
  auto& enabler = world.createObject("KeyEnabler").addComponent<Voxtale::KeyEnabler>();
  enabler.waitingOn = course.allFound;
  enabler.keysToEnable = {host::Ref<GameObject>(stand)};
  timeline.watch([stand = host::Ref<GameObject>(stand), key = host::Ref<GameObject>(keyObject)] {
    if (!stand || !stand->activeSelf()) return std::string();
    return key && key->activeSelf() ? std::string("The key appears") : std::string("Key unlocked");
  });
}

void buildThreeD(World& world) {
  NarrationTimeline& timeline = makeNarrator(world);
  scene::light(world, kThreeDLighting);
  GameObject& floor = world.createObject("Floor");
  floor.transform().setPosition({0.f, -0.5f, 0.f});
  constexpr Vec3 floorSize{80.f, 1.f, 80.f};
  floor.addComponent<host::BoxCollider>().size = floorSize;
  tileFloor(world, floor, floorSize);
  makeWalls(world);
  GameObject& walker = makeWalker(world);
  followingCamera(world, walker, {0.f, 3.f, -7.f});
  auto& welcome = world.createObject("Welcome").addComponent<Voxtale::OnEnableNarrationTrigger>();
  speaking(
      welcome, timeline, "Welcome",
      spoken({{"welcome", 3.f, "Five boxes are hidden here. Find them all and the key will show itself."}}));
  const BoxCourse course = makeBoxCourse(world, timeline);
  makeKey(world, timeline, course, makeGate(world, timeline));
}

}  // namespace

void registerNarrationDemo(World& world) {
  world.scenes().add(kSideViewScene, buildSideView);
  world.scenes().add(kThreeDScene, buildThreeD);
}

}  // namespace content
