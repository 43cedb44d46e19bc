/*
 * Builds a scene that shows many small behaviours side by side and reports in words what each has
 * done. Three builders create the objects and record them in a Stage; three matching functions
 * turn that Stage into watches, each a name and a function that describes the present state as
 * text. The watches go to a report component together with the moments at which it is to speak.
 * Captions are attached to the finished objects by name, so they come after the builders. The
 * watches hold Refs and not plain pointers, because some of the objects remove themselves while
 * the scene plays.
 */
#include "content/BehavioursScene.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/AxisRotator.hpp"
#include "behaviours/Brightness.hpp"
#include "behaviours/CameraShake.hpp"
#include "behaviours/EdgeClimbTriggerActivate.hpp"
#include "behaviours/ExampleScript.hpp"
#include "behaviours/FPSParticleSystemScaler.hpp"
#include "behaviours/FollowTarget.hpp"
#include "behaviours/FpsDisplay.hpp"
#include "behaviours/MouseLock.hpp"
#include "behaviours/RoatateCamera.hpp"
#include "behaviours/Rotation.hpp"
#include "behaviours/SelfDestroy.hpp"
#include "behaviours/SimpleCube.hpp"
#include "behaviours/StFPS.hpp"
#include "behaviours/UVAnim.hpp"
#include "behaviours/WASD.hpp"
#include "behaviours/WindZoneRot.hpp"
#include "behaviours/ZRK_StandInGeo_Fade.hpp"
#include "behaviours/causticsProjector.hpp"
#include "behaviours/demo/Backdrop.hpp"
#include "behaviours/demo/BehaviourReport.hpp"
#include "behaviours/demo/Drift.hpp"
#include "behaviours/demo/FrameRateCounter.hpp"
#include "behaviours/demo/ReportText.hpp"
#include "behaviours/vr_billboard.hpp"
#include "content/ScreenLabel.hpp"
#include "content/UiKit.hpp"
#include "host/core/Ref.hpp"
#include "host/core/Scenes.hpp"
#include "host/ui/Text.hpp"
#include "host/core/World.hpp"
#include "host/input/Cursor.hpp"
#include "host/packages/InputUtility.hpp"
#include "host/packages/WaterSurface.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Gui.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Projector.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Screen.hpp"
#include "host/render/ShaderGlobals.hpp"
#include "host/render/Shaders.hpp"

namespace content {
namespace {

using behaviours::demo::BehaviourReport;
using behaviours::demo::fixed;
using core::Vec3;
using host::GameObject;
using host::Ref;
using host::World;

// This is 180 / pi: std::atan2 answers in radians and the report prints degrees.
constexpr float kDegreesPerRadian = 57.2957795f;

// The object is returned by reference so that the caller can add components; the world that
// created it keeps it.
GameObject& place(World& world, const char* name, core::Vec3 position) {
  GameObject& object = world.createObject(name);
  object.transform().setPosition(position);
  return object;
}

// Gives the object a mesh and a renderer with one material of its own. Each call makes a new
// material, so recolouring one object leaves the others as they are. With a shader name the
// material is built on the shader found under that name, which must have been registered before
// the scene is built; without one it is just named after the object, as in "Sway material".
host::Renderer& addRenderer(GameObject& object, core::RgbaF colour, const char* shader = nullptr,
                            host::PrimitiveType shape = host::PrimitiveType::Cube) {
  host::addPrimitiveMesh(object, shape);
  auto material = shader
                      ? std::make_shared<host::Material>(object.world().service<host::Shaders>().find(shader))
                      : std::make_shared<host::Material>(object.name() + " material");
  material->setColor(colour);
  host::Renderer& renderer = object.addComponent<host::Renderer>();
  renderer.sharedMaterials = {material};
  return renderer;
}

// Makes a 2 x 2 bluish picture whose red and green tell the frames apart: index 0 gives 80, 1
// gives 140 and 2 gives 200. The index must stay at 2 or below, since 3 would give 260, which does
// not fit in eight bits.
std::shared_ptr<const host::Texture> causticsFrame(int index) {
  auto texture = std::make_shared<host::Texture>(2, 2);
  const auto shade = static_cast<std::uint8_t>(80 + 60 * index);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 2; ++x) texture->setPixel(x, y, {shade, shade, 255, 255});
  }
  texture->apply();
  return texture;
}

// Degrees from +z towards +x of a direction's ground projection.
float yawOf(const core::Vec3& direction) { return std::atan2(direction.x, direction.z) * kDegreesPerRadian; }

// A Ref tests false once its object has been destroyed, which is what makes this check possible
// long after the scene was built.
std::string stillThere(const Ref<GameObject>& object) { return object ? "still there" : "gone"; }

// A watch of one component of a watched object; "gone" once either is.
template <class T, class Describe>
BehaviourReport::Watch watch(std::string behaviour, Ref<GameObject> object, Describe describe) {
  // The Ref is captured by value and the component is looked up again on each call, so no pointer
  // is kept between reports. If the object or the component has gone, the answer is "gone" and
  // describe is not called; describe may therefore rely on a live component.
  return {std::move(behaviour), [object, describe]() -> std::string {
            T* component = object ? object->getComponent<T>() : nullptr;
            if (component == nullptr) return "gone";
            return describe(*component);
          }};
}

// The objects the report watches.
struct Stage {
  // Filled by the builders and then copied piece by piece into the watches. It is a local of
  // buildScene, so a watch must copy the Refs it needs and must not hold a reference to the Stage
  // itself.
  Ref<GameObject> camera, sway, leader, follower, spinner, simpleCube, utility, spark, climbVolume, frameRate,
      wind, billboard, caustics, standIn, river, particles;
};

// Watches for the camera's behaviours and for two that act on the world as a whole. The lambdas
// hold the world by reference, which works because the report that calls them lives in that same
// world. Those two need no Ref: cursor and screen are read straight from the world.
std::vector<BehaviourReport::Watch> cameraWatches(World& world, const Stage& s) {
  return {
      watch<host::Camera>(
          "RoatateCamera", s.camera,
          [](const host::Camera& c) { return "camera turned to " + fixed(c.transform().eulerAngles(), 1); }),
      watch<behaviours::CameraShake>("CameraShake", s.camera,
                                     [](const behaviours::CameraShake& shake) {
                                       // Prints the present position beside the resting one, so
                                       // the size of the shake can be read off as their
                                       // difference.
                                       return "camera at " + fixed(shake.transform().position()) +
                                              " around " + fixed(shake.initPos);
                                     }),
      watch<behaviours::Brightness>("Brightness", s.camera,
                                    [&world](const behaviours::Brightness& effect) {
                                      // The sample point is the middle of an 800 x 600 picture, so
                                      // another framebuffer size needs another point. With the
                                      // backdrop's red of 102 and the brightness of 1.25 set in
                                      // buildCamera, the product is 127.5; a reading near that
                                      // shows that the effect was applied, and 102 that it was
                                      // not.
                                      const core::Rgba32 centre =
                                          world.service<host::Framebuffer>().pixels().getPixel(400, 300);
                                      return "x" + fixed(effect.brightness) + ", screen centre red " +
                                             std::to_string(centre.r) + " (the backdrop paints 102)";
                                    }),
      {"MouseLock",
       [&world] { return world.cursor().visible() ? "cursor shown" : "cursor hidden"; }},
      {"ExampleScript",
       [&world] {
         const host::Screen& screen = world.service<host::Screen>();
         return "screen " + std::to_string(screen.width()) + " x " + std::to_string(screen.height()) +
                (screen.fullScreen() ? ", full screen" : ", windowed");
       }},
  };
}

// Watches for what moves or removes itself. The Stage is taken by const reference, but each lambda
// copies out the Refs it uses.
std::vector<BehaviourReport::Watch> motionWatches(const Stage& s) {
  return {
      watch<behaviours::Rotation>(
          "Rotation", s.sway,
          [](const behaviours::Rotation& r) { return "sway at " + fixed(r.transform().eulerAngles(), 1); }),
      watch<behaviours::WASD>(
          "WASD", s.leader,
          [](const behaviours::WASD& w) { return "cube at " + fixed(w.transform().position()); }),
      watch<behaviours::FollowTarget>(
          "FollowTarget", s.follower,
          [](const behaviours::FollowTarget& follow) {
            // If the target has gone, the follower's own position stands in for it, so the
            // distance reads as zero and no dead object is touched. At the start the follower is
            // at x = 1.5 and the cube at 0, which gives 1.5 to the right.
            const Vec3 own = follow.transform().position();
            const Vec3 target = follow.target ? follow.target->transform().position() : own;
            return "follower at " + fixed(own) + ", " + fixed(own.x - target.x) + " to the right of the cube";
          }),
      watch<behaviours::AxisRotator>("AxisRotator", s.spinner,
                                     [](const behaviours::AxisRotator& r) {
                                       // The spinner turns about the vertical axis, so the ground
                                       // direction of its forward vector says all there is to say:
                                       // +z reads as 0 degrees and +x as 90.
                                       return "spinner faces " + fixed(yawOf(r.transform().forward()), 1) +
                                              " deg";
                                     }),
      watch<behaviours::SimpleCube>("SimpleCube", s.simpleCube,
                                    [utility = s.utility](const behaviours::SimpleCube& cube) {
                                      // The wording depends on whether the utility object still
                                      // exists at the moment of the report; the cube itself is not
                                      // asked where its input came from. The text therefore
                                      // changes once the utility has destroyed itself.
                                      return "cube at " + fixed(cube.transform().position()) +
                                             (utility ? ", driven by the input utility"
                                                      : ", driven by the host's axes");
                                    }),
      {"SelfDestroy",
       [s] { return "spark " + stillThere(s.spark) + ", input utility " + stillThere(s.utility); }},
      watch<host::BoxCollider>("EdgeClimbTriggerActivate", s.climbVolume,
                               [](const host::BoxCollider& volume) {
                                 // The volume starts disabled in buildMovers, so "enabled" here
                                 // means that something has switched it on since.
                                 return std::string("climb volume ") +
                                        (volume.enabled() ? "enabled" : "disabled");
                               }),
  };
}

// Watches for what is seen and not moved: labels, materials, shader values and facing. Where a
// description needs a second object, such as the camera, that object's Ref is captured too and
// tested on its own, as the helper guards only the watched one.
std::vector<BehaviourReport::Watch> displayWatches(World& world, const Stage& s) {
  return {
      watch<behaviours::FpsDisplay>("FpsDisplay", s.frameRate,
                                    [&world](const behaviours::FpsDisplay& display) {
                                      // Takes the first label that the Gui service lists as drawn
                                      // to be this display's. If another component's label came to
                                      // be drawn ahead of it, that text would be printed here
                                      // instead. An empty list is handled before front() is
                                      // called, since front() on an empty container is undefined.
                                      const auto& drawn = world.service<host::Gui>().drawn();
                                      const std::string label = drawn.empty()
                                                                    ? std::string("nothing")
                                                                    : "\"" + drawn.front().text + "\"";
                                      return "label " + label + ", refreshed at " + fixed(display.startTime) +
                                             " s";
                                    }),
      {"StFPS", [] { return "average " + std::to_string(behaviours::StFPS::fps) + " frames a second"; }},
      watch<behaviours::vr_billboard>(
          "vr_billboard", s.billboard,
          [camera = s.camera](const behaviours::vr_billboard& board) {
            if (!camera) return std::string("no camera");
            // The angle is between the board's forward vector and the direction to the camera: 0
            // means that it faces the camera squarely, 180 that it has its back to it.
            const Vec3 towards = (camera->transform().position() - board.transform().position()).normalized();
            return "facing the camera within " + fixed(Vec3::angle(board.transform().forward(), towards), 1) +
                   " deg";
          }),
      watch<behaviours::causticsProjector>("causticsProjector", s.caustics,
                                           [](const behaviours::causticsProjector& effect) {
                                             // Both the projector and its material may be absent
                                             // when the report speaks, so both are tested before
                                             // the texture is read.
                                             const host::Projector* projector = effect.p.get();
                                             if (projector == nullptr || !projector->material)
                                               return std::string("no material yet");
                                             // The image is recognised by identity: the pointers
                                             // are compared, not the pixels. It works as long as
                                             // the material is given one of the very textures
                                             // stored in images.
                                             const auto shown = projector->material->getTexture("_Caustic");
                                             for (std::size_t i = 0; i < effect.images.size(); ++i) {
                                               if (effect.images[i] == shown)
                                                 return "\"" + projector->material->name() +
                                                        "\" shows image " + std::to_string(i);
                                             }
                                             return std::string("shows no image");
                                           }),
      watch<behaviours::WindZoneRot>(
          "WindZoneRot", s.wind,
          [&world](const behaviours::WindZoneRot& wind) {
            // The flow is read back from the global shader values as x and z parts and turned into
            // a heading with the same yawOf as the wind, so the two angles can be compared
            // directly. The y part is left at 0 because yawOf ignores it; a flow of (1, 0) in x
            // and z reads as 90 degrees.
            const host::ShaderGlobals& globals = world.service<host::ShaderGlobals>();
            const Vec3 flow{globals.getFloat("_WaterLocalUvNX"), 0.f, globals.getFloat("_WaterLocalUvNZ")};
            return "wind faces " + fixed(yawOf(wind.transform().forward()), 1) + " deg, water flows to " +
                   fixed(yawOf(flow), 1) + " deg";
          }),
      watch<host::Renderer>("ZRK_StandInGeo_Fade", s.standIn,
                            [camera = s.camera](host::Renderer& renderer) {
                              const host::Material* material = renderer.material();
                              if (!camera || material == nullptr) return std::string("nothing to fade");
                              // Distance and fade are printed together because the fade is meant
                              // to be judged against the distance. The positions are taken at the
                              // time of the report, so the camera's own shake is part of the
                              // figure.
                              return "stand-in " +
                                     fixed(Vec3::distance(camera->transform().position(),
                                                          renderer.transform().position())) +
                                     " away, _Fade " + fixed(material->getFloat("_Fade"));
                            }),
      watch<host::Renderer>("UVAnim", s.river,
                            [](host::Renderer& renderer) {
                              const host::Material* material = renderer.material();
                              if (material == nullptr) return std::string("no material");
                              const core::Vec2 offset = material->mainTextureOffset();
                              return "offset " + fixed(offset.x) + ", " + fixed(offset.y);
                            }),
      watch<behaviours::FPSParticleSystemScaler>("FPSParticleSystemScaler", s.particles,
                                                 [](const behaviours::FPSParticleSystemScaler& scaler) {
                                                   return "remembers scale " + fixed(scaler.oldScale);
                                                 }),
  };
}

// Creates the camera that the later watches measure from, and puts three behaviours on the same
// object.
void buildCamera(World& world, Stage& stage) {
  GameObject& camera = place(world, "Main Camera", {0.f, 2.f, -10.f});
  // The tag marks this camera as the main one, for code that looks for it by tag and not through
  // the Stage.
  camera.setTag(std::string(host::Camera::kMainCameraTag));
  camera.addComponent<host::Camera>();
  camera.addComponent<behaviours::RoatateCamera>();
  auto& shake = camera.addComponent<behaviours::CameraShake>();
  shake.bigRadius = 0.3f;
  shake.smallRadius = 0.05f;
  auto& brightness = camera.addComponent<behaviours::Brightness>();
  // The shader is looked up while the scene is being built, so "Hidden/Brightness" must be
  // registered by then.
  brightness.shaderDerp = world.service<host::Shaders>().find("Hidden/Brightness");
  brightness.brightness = 1.25f;
  stage.camera = camera;
}

// Creates the objects that move, destroy themselves or react to being touched. The order matters
// where one object refers to another: the leader comes before its follower, and the climb volume
// before the component that is to activate it.
void buildMovers(World& world, Stage& stage) {
  GameObject& sway = place(world, "Sway", {-4.f, 1.f, 0.f});
  addRenderer(sway, {0.8f, 0.5f, 0.2f, 1.f});
  sway.addComponent<behaviours::Rotation>();
  stage.sway = sway;

  GameObject& leader = place(world, "WASD Cube", {0.f, 0.f, 0.f});
  addRenderer(leader, {0.2f, 0.6f, 0.9f, 1.f});
  leader.addComponent<host::BoxCollider>();
  // Moved by its keys, not by the physics; a body all the same, so trigger volumes notice it.
  leader.addComponent<host::Rigidbody>().isKinematic = true;
  leader.addComponent<behaviours::WASD>().speed = 2.f;
  stage.leader = leader;

  GameObject& follower = place(world, "Follower", {1.5f, 0.f, 0.f});
  addRenderer(follower, {0.3f, 0.8f, 0.3f, 1.f});
  // The target is the leader created just above, so the offset between the two begins at 1.5 along
  // x.
  follower.addComponent<behaviours::FollowTarget>().target = leader;
  stage.follower = follower;

  GameObject& spinner = place(world, "Spinner", {4.f, 1.f, 0.f});
  addRenderer(spinner, {0.9f, 0.9f, 0.2f, 1.f});
  spinner.addComponent<behaviours::AxisRotator>().Axis = {0.f, 90.f, 0.f};
  stage.spinner = spinner;

  GameObject& simpleCube = place(world, "Simple Cube", {-2.f, 0.f, 3.f});
  addRenderer(simpleCube, {0.7f, 0.3f, 0.7f, 1.f});
  simpleCube.addComponent<behaviours::SimpleCube>().moveSpeed = 2.f;
  stage.simpleCube = simpleCube;

  GameObject& utility = world.createObject("Input Utility");
  utility.addComponent<host::packages::InputUtility>();
  // Three seconds lie between the report's moments at 2 and 3.5, so one report finds the utility
  // present and the next finds it gone. Moving either figure across the other would lose that
  // contrast.
  utility.addComponent<behaviours::SelfDestroy>().m_time = 3.f;
  stage.utility = utility;

  GameObject& spark = place(world, "Spark", {0.f, 3.f, 2.f});
  // Keeps the behaviour's default time, unlike the utility above.
  spark.addComponent<behaviours::SelfDestroy>();
  stage.spark = spark;

  // The edge stands at z = 6, straight ahead of the WASD cube, which starts at the origin. At the
  // cube's speed of 2 it is a drive of a little under three seconds; the script that plays the
  // scene has to allow for that.
  GameObject& edge = place(world, "Climb Edge", {0.f, 0.f, 6.f});
  auto& edgeVolume = edge.addComponent<host::BoxCollider>();
  edgeVolume.size = {4.f, 4.f, 1.f};
  // As a trigger the volume notices the cube without blocking it. The cube carries a body for this
  // purpose.
  edgeVolume.setTrigger(true);
  GameObject& climb = place(world, "Climb Volume", {0.f, 2.f, 7.f});
  auto& climbVolume = climb.addComponent<host::BoxCollider>();
  climbVolume.setTrigger(true);
  // Disabled before it is handed to the edge's component, so that the report can show the change
  // when the cube arrives.
  climbVolume.setEnabled(false);
  edge.addComponent<behaviours::EdgeClimbTriggerActivate>().triggerToActivate = climbVolume;
  stage.climbVolume = climb;

  // These two are not recorded in the Stage, because their watches read the cursor and the screen
  // and not the objects.
  world.createObject("Cursor Lock").addComponent<behaviours::MouseLock>();
  world.createObject("Example").addComponent<behaviours::ExampleScript>();
}

// Creates the objects whose effect is something displayed: text, projected pictures, fading,
// scrolling and water.
void buildDisplays(World& world, Stage& stage) {
  GameObject& frameRate = world.createObject("Frame Rate");
  frameRate.addComponent<behaviours::FpsDisplay>();
  frameRate.addComponent<behaviours::demo::FrameRateCounter>();
  stage.frameRate = frameRate;

  GameObject& water = place(world, "Water", {0.f, -1.f, 5.f});
  water.addComponent<host::packages::WaterSurface>();
  // The water is turned slowly so that its heading relative to the wind keeps changing and the
  // reported flow has something to show.
  water.addComponent<behaviours::AxisRotator>().Axis = {0.f, 30.f, 0.f};
  GameObject& wind = place(world, "Wind Zone", {0.f, 4.f, 5.f});
  wind.addComponent<behaviours::WindZoneRot>();
  stage.wind = wind;

  GameObject& billboard = place(world, "Billboard", {3.f, 1.f, 5.f});
  addRenderer(billboard, {0.9f, 0.9f, 0.9f, 1.f});
  billboard.addComponent<behaviours::vr_billboard>();
  stage.billboard = billboard;

  GameObject& caustics = place(world, "Caustics", {0.f, 5.f, 5.f});
  // A quarter turn about x takes the forward direction from +z to -y, so the projector, 5 units
  // up, points at the ground.
  caustics.transform().setEulerAngles({90.f, 0.f, 0.f});
  caustics.addComponent<host::Projector>();
  auto& projector = caustics.addComponent<behaviours::causticsProjector>();
  // Three shades that differ from one another, so that the frames can be told apart on screen; the
  // watch prints their index in this list.
  projector.images = {causticsFrame(0), causticsFrame(1), causticsFrame(2)};
  projector.Delay = 0.5f;
  projector.CausticIntensity = 0.8f;
  stage.caustics = caustics;

  GameObject& standIn = place(world, "Stand-in", {2.f, 0.f, 0.f});
  addRenderer(standIn, {0.5f, 0.5f, 0.5f, 1.f}, "Custom/StandInFade");
  auto& fade = standIn.addComponent<behaviours::ZRK_StandInGeo_Fade>();
  fade.FadeMinDist = 12.f;
  fade.FadeDist = 6.f;
  standIn.addComponent<behaviours::demo::Drift>().velocity = {0.f, 0.f, 3.f};
  stage.standIn = standIn;

  GameObject& river = place(world, "River", {0.f, -1.f, 8.f});
  host::Renderer& surface =
      addRenderer(river, {0.2f, 0.4f, 0.8f, 1.f}, "Custom/ScrollingSurface", host::PrimitiveType::Plane);
  // Indexing 0 is valid because addRenderer puts exactly one material in the list. The offset is
  // set before UVAnim is added, so the behaviour meets a starting offset other than zero.
  surface.sharedMaterials[0]->setMainTextureOffset({0.25f, 0.5f});
  river.addComponent<behaviours::UVAnim>();
  stage.river = river;

  GameObject& particles = place(world, "Particles", {-3.f, 2.f, 4.f});
  particles.addComponent<behaviours::FPSParticleSystemScaler>().particlesScale = 2.f;
  stage.particles = particles;
}

// What each object of the stage shows, written over it on screen.
// A caption stands a little above its object; the river's stands at its near
// left corner, clear of the cubes that stand on it.
struct Caption {
  // The object is named by text and looked up later, so the names here must match those given to
  // place() in the builders. An entry without an offset gets the default of one unit up.
  const char* object;
  const char* text;
  core::Vec3 offset{0.f, 1.f, 0.f};
};
// The river's entry replaces the default offset: from its object at (0, -1, 8) the caption's point
// is (-3, -1, 3.5).
const Caption captions[] = {
    {"Sway", "Rotation"},           {"WASD Cube", "WASD keys"},  {"Follower", "FollowTarget"},
    {"Spinner", "AxisRotator"},     {"Simple Cube", "SimpleCube"}, {"Billboard", "Billboard"},
    {"Stand-in", "Distance fade"}, {"River", "Scrolling texture", {-3.f, 0.f, -4.5f}},
};
constexpr core::Vec2 kCaptionSize{260.f, 40.f};

// Puts one text on a shared canvas for each caption and links it to its object through a
// ScreenLabel. It must run after the builders, because it finds the objects by name.
void labelObjects(World& world) {
  namespace kit = content::ui;
  GameObject& canvas = kit::canvas(world, "Captions");
  kit::Place place;
  // Anchoring at the lower left corner and pivoting at the bottom middle means that a position
  // counted from that corner is where the middle of the text's lower edge goes.
  place.anchorMin = place.anchorMax = kit::at::bottomLeft;
  place.pivot = kit::at::bottom;
  place.size = kCaptionSize;
  place.overSiblings = true;  // each follows its object, wherever that is
  for (const Caption& caption : captions) {
    GameObject* object = world.find(caption.object);
    // A caption whose object is not in the world is left out, so removing an object from a builder
    // does not break the scene.
    if (object == nullptr) continue;
    host::ui::Text& text = kit::text(world, canvas, std::string(caption.object) + " Caption", caption.text, place,
                                     {kit::look::smallSize, host::TextAnchor::LowerCenter, kit::look::ink, false});
    // All the ScreenLabel components sit on the canvas, one per caption; each knows its own object
    // and text.
    auto& label = canvas.addComponent<ScreenLabel>();
    label.target = *object;
    label.label = text.gameObject();
    label.offset = caption.offset;
  }
}

// Objects first, then captions, then the report, as each step uses what the one before has made.
// The Stage may end with this function because the watches keep copies of its Refs.
void buildScene(World& world) {
  world.createObject("Backdrop").addComponent<behaviours::demo::Backdrop>();
  Stage stage;
  buildCamera(world, stage);
  buildMovers(world, stage);
  buildDisplays(world, stage);
  labelObjects(world);

  auto& report = world.createObject("Behaviour Report").addComponent<BehaviourReport>();
  // The moments fall on both sides of the utility's three seconds: two before it goes and two
  // after.
  report.moments = {0.5f, 2.f, 3.5f, 5.5f};
  // The order of this list is the order of the watches in the report. The elements of a braced
  // list are const, so the watches are copied and not moved.
  for (auto&& watches : {cameraWatches(world, stage), motionWatches(stage), displayWatches(world, stage)}) {
    report.watches.insert(report.watches.end(), watches.begin(), watches.end());
  }
}

}  // namespace

// Stores the builder under the scene's name; nothing is created until that scene is loaded, by
// which time the shaders must be registered.
void registerBehavioursScene(World& world) { world.scenes().add("Behaviours", buildScene); }

}  // namespace content
