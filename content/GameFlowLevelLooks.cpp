/*
 * Dresses a level, found by its scene name, with light, a slab of land, props beside the path and
 * a title shown for a few seconds. The content is data: looks give a shape and a colour, kinds
 * group looks into a prop built around its standing point, and each table row places kinds by
 * pointer. dressLevel() picks the row and passes its pieces to the scene helpers, addProp() and
 * showTitle(). A new level made of existing kinds needs only a new row.
 */
#include "content/GameFlowLevelLooks.hpp"

#include <string>
#include <vector>

#include "behaviours/SelfDestroy.hpp"
#include "content/SceneKit.hpp"
#include "content/UiKit.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/render/Light.hpp"
#include "host/ui/Text.hpp"

namespace content {
namespace {

using core::Vec3;
using host::PrimitiveType;
using scene::Look;
using scene::Pose;

namespace looks {
// The kinds below copy these looks while they are being initialised. Objects in one file are
// initialised from top to bottom, so the looks must stay above the kinds.
const Look wall{"Wall", PrimitiveType::Cube, {0.86f, 0.80f, 0.68f, 1.f}};
const Look roof{"Roof", PrimitiveType::Cube, {0.66f, 0.24f, 0.18f, 1.f}};
const Look ruin{"Ruin", PrimitiveType::Cube, {0.32f, 0.32f, 0.30f, 1.f}};
const Look trunk{"Bark", PrimitiveType::Cylinder, {0.40f, 0.28f, 0.17f, 1.f}};
const Look crown{"Leaves", PrimitiveType::Sphere, {0.24f, 0.55f, 0.22f, 1.f}};
const Look pine{"Pine", PrimitiveType::Capsule, {0.07f, 0.22f, 0.14f, 1.f}};
const Look hay{"Hay", PrimitiveType::Cylinder, {0.90f, 0.76f, 0.36f, 1.f}};
const Look awning{"Awning", PrimitiveType::Cube, {0.80f, 0.20f, 0.30f, 1.f}};
const Look tent{"Tent", PrimitiveType::Cube, {0.35f, 0.45f, 0.25f, 1.f}};
const Look fire{"Fire", PrimitiveType::Sphere, {1.00f, 0.55f, 0.12f, 1.f}};
const Look snow{"Snow", PrimitiveType::Sphere, {0.97f, 0.97f, 1.00f, 1.f}};
const Look ice{"Ice", PrimitiveType::Cube, {0.78f, 0.88f, 0.96f, 1.f}};
const Look boulder{"Boulder", PrimitiveType::Sphere, {0.50f, 0.47f, 0.45f, 1.f}};
const Look cloud{"Cloud", PrimitiveType::Sphere, {1.f, 1.f, 1.f, 0.85f}};
}  // namespace looks

// A prop of a kind: its parts around the point where it stands.
using Kind = std::vector<scene::Part>;

namespace kinds {
const Kind house{{looks::wall, scene::at({0.f, 1.f, 0.f}, {2.4f, 2.f, 2.f})},
                 {looks::roof, {{0.f, 2.3f, 0.f}, {0.f, 0.f, 45.f}, {1.6f, 1.6f, 2.1f}}}};
const Kind tree{{looks::trunk, scene::at({0.f, 1.f, 0.f}, {0.35f, 1.f, 0.35f})},
                {looks::crown, scene::at({0.f, 2.6f, 0.f}, {2.f, 2.f, 2.f})}};
const Kind pine{{looks::trunk, scene::at({0.f, 0.5f, 0.f}, {0.3f, 0.5f, 0.3f})},
                {looks::pine, scene::at({0.f, 3.f, 0.f}, {1.4f, 2.2f, 1.4f})}};
// Turned 90 degrees to lie on its side; the centre height of 0.6 is half the 1.2 width, so the
// bale rests on the ground. Change the two together.
const Kind hay{{looks::hay, {{0.f, 0.6f, 0.f}, {0.f, 0.f, 90.f}, {1.2f, 0.6f, 1.2f}}}};
const Kind stall{{looks::trunk, scene::at({0.f, 0.5f, 0.f}, {1.8f, 0.5f, 1.f})},
                 {looks::awning, {{0.f, 1.8f, 0.f}, {15.f, 0.f, 0.f}, {2.2f, 0.1f, 1.5f}}}};
const Kind tent{{looks::tent, {{0.f, 0.6f, 0.f}, {0.f, 0.f, 45.f}, {1.4f, 1.4f, 2.4f}}}};
const Kind campfire{{looks::fire, scene::at({0.f, 0.3f, 0.f}, {0.7f, 0.6f, 0.7f})},
                    {looks::trunk, {{0.f, 0.1f, 0.f}, {0.f, 0.f, 90.f}, {0.2f, 0.5f, 0.2f}}}};
// The tall wall ends at x = -0.6, just where the low one begins, and both reach back to z = -1.1,
// so they meet as a broken corner.
const Kind ruin{{looks::ruin, scene::at({-0.8f, 1.2f, 0.f}, {0.4f, 2.4f, 2.2f})},
                {looks::ruin, scene::at({0.4f, 0.7f, -0.9f}, {2.0f, 1.4f, 0.4f})}};
const Kind snowman{{looks::snow, scene::at({0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f})},
                   {looks::snow, scene::at({0.f, 1.3f, 0.f}, {0.7f, 0.7f, 0.7f})},
                   {looks::snow, scene::at({0.f, 1.9f, 0.f}, {0.45f, 0.45f, 0.45f})}};
const Kind fort{{looks::ice, scene::at({0.f, 0.5f, 0.f}, {3.f, 1.f, 0.8f})}};
const Kind boulder{{looks::boulder, {{0.f, 1.f, 0.f}, {0.f, 30.f, 12.f}, {2.6f, 2.f, 2.2f}}}};
const Kind cliff{{looks::boulder, scene::at({0.f, 3.f, 0.f}, {3.f, 6.f, 3.f})}};
// Unlike the kinds that stand on the ground, this one is centred on its origin, so a prop's y sets
// the height of its middle.
const Kind cloud{{looks::cloud, scene::at({0.f, 0.f, 0.f}, {2.6f, 1.f, 1.6f})},
                 {looks::cloud, scene::at({1.f, 0.2f, 0.3f}, {1.8f, 1.f, 1.4f})}};
}  // namespace kinds

// Note the order: z comes before y, so a row can give just the kind, x and z and leave the prop at
// land height. A fourth number is an offset from that height. The kind is not owned and must
// outlive the prop.
struct Prop {
  const Kind* kind;
  float x;
  float z;
  float y = 0.f;
};

// One level's look: its title, the land, its light and its props.
struct LevelLook {
  const char* scene;
  const char* title;
  Look land;
  scene::Lighting lighting;
  std::vector<Prop> props;
};

constexpr core::RgbaF kDaylight{1.f, 0.96f, 0.88f, 1.f};
constexpr core::RgbaF kMoonlight{0.75f, 0.80f, 0.95f, 1.f};
constexpr core::RgbaF kFirelight{1.f, 0.62f, 0.32f, 1.f};
constexpr core::RgbaF kDayAmbient{0.38f, 0.42f, 0.48f, 1.f};
constexpr core::RgbaF kNightAmbient{0.10f, 0.11f, 0.16f, 1.f};
// Angles in degrees; the first one sets how steeply the light falls, from 70 at noon down to 20
// for the low sun. The night forest reuses the noon angle and gets its darkness from colour,
// strength and ambient.
constexpr Vec3 kMorningSun{50.f, -40.f, 0.f};
constexpr Vec3 kNoonSun{70.f, 20.f, 0.f};
constexpr Vec3 kLowSun{20.f, -60.f, 0.f};

Look land(const char* name, core::RgbaF colour) { return {name, PrimitiveType::Cube, colour}; }

// The path runs along z from 0 to 10 at x = 0; the camera looks on from x = 6, behind the start.
const std::vector<LevelLook>& levelLooks() {
  // Built once, on the first call, and kept for the rest of the run. Rows hold pointers to the
  // kinds, so repeated props share one list of parts. Each prop stands at least 2 to the side of
  // the path's centre line; keep new ones clear of it too, allowing for their width.
  static const std::vector<LevelLook> table = {
      {"Level 1.1", "The Village", land("Grass", {0.36f, 0.62f, 0.28f, 1.f}), {kMorningSun, kDaylight, 1.f, kDayAmbient},
       {{&kinds::house, -4.f, 4.f}, {&kinds::house, -4.f, 10.f}, {&kinds::house, 4.f, 12.f}, {&kinds::tree, 4.f, 6.f}}},
      {"LVL 1", "The Fields", land("Field", {0.72f, 0.70f, 0.34f, 1.f}), {kNoonSun, kDaylight, 1.1f, kDayAmbient},
       {{&kinds::hay, -3.5f, 3.f}, {&kinds::hay, 3.5f, 5.f}, {&kinds::hay, -4.f, 9.f}, {&kinds::hay, 4.f, 11.f}}},
      {"LVL 2", "The Market", land("Cobbles", {0.55f, 0.50f, 0.46f, 1.f}), {kMorningSun, kDaylight, 1.f, kDayAmbient},
       {{&kinds::stall, -3.f, 3.f}, {&kinds::stall, 3.f, 4.f}, {&kinds::stall, -3.f, 8.f}, {&kinds::house, 4.f, 11.f}}},
      {"LVL 3", "The Forest's Edge", land("Meadow", {0.28f, 0.50f, 0.24f, 1.f}), {kLowSun, {1.f, 0.82f, 0.62f, 1.f}, 1.f, kDayAmbient},
       {{&kinds::tree, -3.f, 2.f}, {&kinds::pine, 3.f, 3.f}, {&kinds::tree, -4.f, 7.f}, {&kinds::pine, 3.5f, 9.f},
        {&kinds::pine, -3.f, 12.f}}},
      {"_ForestNight", "The Forest at Night", land("ForestFloor", {0.10f, 0.17f, 0.12f, 1.f}),
       {kNoonSun, kMoonlight, 0.5f, kNightAmbient},
       {{&kinds::pine, -2.5f, 1.f}, {&kinds::pine, 2.5f, 3.f}, {&kinds::pine, -3.f, 6.f}, {&kinds::pine, 3.f, 8.f},
        {&kinds::pine, -2.5f, 11.f}, {&kinds::pine, 3.f, 13.f}}},
      {"_ForestNightCamp", "The Camp", land("CampGround", {0.42f, 0.30f, 0.18f, 1.f}),
       {kLowSun, kFirelight, 0.9f, {0.20f, 0.13f, 0.08f, 1.f}},
       {{&kinds::tent, -3.f, 4.f}, {&kinds::tent, 3.f, 7.f}, {&kinds::campfire, 2.f, 3.f}, {&kinds::pine, -4.f, 11.f}}},
      {"RavenHolm", "The Abandoned Town", land("Ash", {0.26f, 0.27f, 0.25f, 1.f}),
       {kLowSun, {0.60f, 0.70f, 0.55f, 1.f}, 0.7f, {0.12f, 0.15f, 0.12f, 1.f}},
       {{&kinds::ruin, -3.5f, 3.f}, {&kinds::ruin, 3.5f, 6.f}, {&kinds::ruin, -3.5f, 10.f}}},
      {"_SnowFight", "The Snow Fight", land("SnowField", {0.92f, 0.94f, 0.98f, 1.f}),
       {kMorningSun, {0.92f, 0.95f, 1.f, 1.f}, 0.9f, {0.45f, 0.50f, 0.60f, 1.f}},
       {{&kinds::snowman, -3.f, 4.f}, {&kinds::fort, 3.f, 5.f}, {&kinds::fort, -3.f, 9.f}, {&kinds::snowman, 3.f, 11.f}}},
      {"_MountainClimb", "The Mountain Climb", land("Scree", {0.44f, 0.42f, 0.42f, 1.f}),
       {kLowSun, {0.95f, 0.92f, 0.90f, 1.f}, 1.f, {0.30f, 0.32f, 0.38f, 1.f}},
       {{&kinds::cliff, -4.f, 5.f}, {&kinds::boulder, 3.f, 3.f}, {&kinds::cliff, 4.f, 11.f}, {&kinds::boulder, -3.f, 12.f}}},
      {"_glide", "The Glide", land("Clifftop", {0.50f, 0.64f, 0.40f, 1.f}), {kNoonSun, kDaylight, 1.2f, kDayAmbient},
       {{&kinds::cloud, -4.f, 4.f, -2.f}, {&kinds::cloud, 3.5f, 7.f, -2.5f}, {&kinds::cloud, -3.f, 11.f, -1.5f},
        {&kinds::cloud, 5.f, 13.f, -2.f}}},
  };
  return table;
}

// The land reaches past the camera's view; its top lies just below the path's.
constexpr float kLandTop = -0.58f;
constexpr Vec3 kLandSize{40.f, 0.1f, 40.f};
// The centre lies at y = -0.64, and half the 0.1 thickness brings the upper face to -0.59. Along z
// the slab runs from -15 to 25, well past both ends of the path.
constexpr Vec3 kLandCentre{0.f, kLandTop - 0.06f, 5.f};
constexpr float kTitleSeconds = 4.f;

// The holder carries the position and the parts keep their offsets around it. The first house of
// "Level 1.1" gets its holder at (-4, -0.58, 4) and, with index 0, the name "Prop 1".
void addProp(host::World& world, const Prop& prop, std::size_t index) {
  host::GameObject& holder = world.createObject("Prop " + std::to_string(index + 1));
  holder.transform().setPosition({prop.x, kLandTop + prop.y, prop.z});
  scene::addParts(world, holder, *prop.kind);
}

void showTitle(host::World& world, const char* title) {
  namespace kit = content::ui;
  host::GameObject& canvas = kit::canvas(world, "LevelTitle");
  kit::text(world, canvas, "Title", title, kit::pinned(kit::at::top, {0.f, -140.f}, {1400.f, 110.f}),
            {kit::look::titleSize, host::TextAnchor::MiddleCenter, kit::look::ink, false});
  // The timer sits on the canvas rather than on the text, so no empty canvas is left behind.
  canvas.addComponent<behaviours::SelfDestroy>().m_time = kTitleSeconds;
}

}  // namespace

// A scene name without a row leaves the world untouched. The search stops at the first match, so a
// second row with the same name would never be used. Every call creates new objects, so call it
// once per loaded scene or the light, land and props are doubled.
void dressLevel(host::World& world, std::string_view sceneName) {
  for (const LevelLook& look : levelLooks()) {
    if (sceneName != look.scene) continue;
    scene::light(world, look.lighting);
    scene::shape(world, "Land", look.land, scene::at(kLandCentre, kLandSize));
    for (std::size_t i = 0; i < look.props.size(); ++i) addProp(world, look.props[i], i);
    showTitle(world, look.title);
    return;
  }
}

}  // namespace content
