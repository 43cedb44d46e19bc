/*
 * Drives the first-person player with fed keys and pointer axes and checks where its body and view
 * end up. The fixture builds the player in a test world, and hold presses a key for a number of
 * frames, so expected distances follow from frames, frame time and the speed of 4 units a second.
 * Later tests add terrain, solid boxes or a trigger volume for the body to meet. Those that change
 * the frame time also change how far one frame moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/packages/FirstPersonController.hpp"
#include "host/physics/BoxCollider.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::FirstPersonController;

// Records the bodies entering its trigger volume.
class VolumeWitness : public host::Component {
 public:
  std::vector<std::string> entered;
  void onTriggerEnter(host::Collider& other) override { entered.push_back(other.gameObject().tag()); }
};

class FirstPersonControllerTest : public testing_support::WorldTest {
 protected:
  // At 4 units a second a frame of 0.25 s moves exactly one unit, so frame counts read as
  // distances.
  FirstPersonControllerTest() { frameTime = 0.25f; }

  // The extra step lets the release take effect, so the next call starts with this key up.
  void hold(const char* key, int frames) {
    world.input().pressKey(key);
    step(frames);
    world.input().releaseKey(key);
    step();  // the release frame moves nothing
  }

  FirstPersonController& player = host::packages::createFirstPersonPlayer(world);
  // Members are initialised in the order of declaration, so this must stay below player.
  host::Transform& body = player.transform();
};

TEST_F(FirstPersonControllerTest, ThePackagesPlayerIsATaggedBodyWithItsViewAtEyeHeight) {
  EXPECT_EQ(player.gameObject().name(), "FPSController");
  EXPECT_EQ(player.gameObject().tag(), "Player");
  EXPECT_FLOAT_EQ(player.hitPoints, FirstPersonController::fullHitPoints);
  ASSERT_TRUE(player.view);
  EXPECT_EQ(player.view->name(), "FirstPersonCharacter");
  EXPECT_EQ(player.view->parent(), &player.gameObject());
  EXPECT_EQ(player.view->transform().localPosition(), (core::Vec3{0.f, 1.6f, 0.f}));
}

TEST_F(FirstPersonControllerTest, KeysWalkAlongTheBodysOwnAxesAtItsSpeed) {
  struct Case {
    const char* key;
    core::Vec3 offset;  // after 4 frames of 0.25 s at 4 units a second, turned 90 degrees right
  };
  const Case cases[] = {{"W", {4.f, 0.f, 0.f}},  {"UpArrow", {4.f, 0.f, 0.f}},
                        {"S", {-4.f, 0.f, 0.f}}, {"DownArrow", {-4.f, 0.f, 0.f}},
                        {"D", {0.f, 0.f, -4.f}}, {"RightArrow", {0.f, 0.f, -4.f}},
                        {"A", {0.f, 0.f, 4.f}},  {"LeftArrow", {0.f, 0.f, 4.f}}};
  // Turned right by 90 degrees, forward points along +x and right along -z. W therefore ends at x
  // 4 and D at z -4; moving along the world's axes would fail these rows.
  body.setRotation(core::eulerToQuat(0.f, 90.f, 0.f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    body.setPosition(core::Vec3::zero());
    hold(c.key, 4);
    const core::Vec3 at = body.position();
    EXPECT_NEAR(at.x, c.offset.x, 1e-4f);
    EXPECT_NEAR(at.y, 0.f, 1e-4f);
    EXPECT_NEAR(at.z, c.offset.z, 1e-4f);
  }
}

// Both keys together must still cover 4 units in 4 frames; simply adding the two directions would
// give about 5.66. The keys stay pressed while the time scale is 0, so the pause alone holds the
// body.
TEST_F(FirstPersonControllerTest, WalkingDiagonallyIsNoFasterAndAPausedGameStandsStill) {
  world.input().pressKey("W");
  world.input().pressKey("D");
  step(4);
  EXPECT_NEAR(core::Vec3::distance(body.position(), core::Vec3::zero()), 4.f, 1e-4f);

  const core::Vec3 before = body.position();
  world.time().setTimeScale(0.f);
  step(4);
  EXPECT_EQ(body.position(), before);
}

TEST_F(FirstPersonControllerTest, FeetFollowTheGround) {
  host::GameObject& groundObject = world.createObject("Terrain");
  auto& ground = groundObject.addComponent<host::Terrain>();
  ground.setHeights(10.f, 10.f, 2, 2, {0.f, 0.f, 2.f, 2.f});  // rising 2 units over 10 along z
  player.ground = &ground;
  // Five units along z on a slope of 2 in 10 put the feet at height 1.
  hold("W", 5);  // 5 units
  EXPECT_NEAR(body.position().z, 5.f, 1e-4f);
  EXPECT_NEAR(body.position().y, 1.f, 1e-4f);
}

// The turn is the axis value times the sensitivity, without the frame time: 45 times 2 gives 90
// degrees, and -10 times 2 tilts the view 20 degrees down. The axes are set back to 0 because a
// fed value would otherwise go on turning the player in the next step.
TEST_F(FirstPersonControllerTest, PointerAxesTurnTheBodyAndTiltTheViewWithinTheLimit) {
  player.lookSensitivity = 2.f;
  world.input().setAxis("Mouse X", 45.f);
  world.input().setAxis("Mouse Y", -10.f);
  step();
  world.input().setAxis("Mouse X", 0.f);
  world.input().setAxis("Mouse Y", 0.f);
  step();
  EXPECT_NEAR(body.eulerAngles().y, 90.f, 1e-3f);
  EXPECT_NEAR(player.view->transform().localEulerAngles().x, 20.f, 1e-3f);  // pointer down looks down

  world.input().setAxis("Mouse Y", 30.f);  // 60 degrees up a frame, for three frames
  step(3);
  const float pitch = player.view->transform().localEulerAngles().x;
  // Unlimited, the pitch would go from 20 to -160. It stops at minus pitchLimit, which reads as
  // 360 minus the limit because the angle comes back in the range from 0 to 360.
  EXPECT_NEAR(pitch, 360.f - player.pitchLimit, 1e-3f);
  EXPECT_NEAR(body.eulerAngles().y, 90.f, 1e-3f);  // a tilt does not turn the body
}

// A solid box of `size` standing on the ground (its bottom at y 0) around `at`.
host::BoxCollider& solid(host::World& world, core::Vec3 at, core::Vec3 size, float tiltDegrees = 0.f) {
  host::GameObject& object = world.createObject("Solid");
  object.transform().setPosition(at);
  // A negative tilt about x lifts the end towards +z, which is how the ramp below rises ahead of
  // the player.
  object.transform().setRotation(core::eulerToQuat(tiltDegrees, 0.f, 0.f));
  auto& box = object.addComponent<host::BoxCollider>();
  box.size = size;
  return box;
}

TEST_F(FirstPersonControllerTest, TheFeetClimbASmallStepAndASlopeAndAWallStopsTheWalk) {
  frameTime = 0.05f;  // a fifth of a unit a frame
  solid(world, {0.f, -0.5f, 0.f}, {20.f, 1.f, 40.f});  // the floor, its top at 0
  solid(world, {0.f, 0.1f, 3.f}, {4.f, 0.2f, 2.f});    // a step 0.2 high from z 2 to 4
  // 15 frames of 0.2 units end at z 3, in the middle of the step. The 10 after them end at z 5,
  // past its far edge at 4.
  hold("W", 15);
  EXPECT_NEAR(body.position().z, 3.f, 0.05f);
  EXPECT_NEAR(body.position().y, 0.2f, 1e-3f) << "up on the step";
  hold("W", 10);
  EXPECT_NEAR(body.position().y, 0.f, 1e-3f) << "down off it, on the floor";

  // A ramp rising 20 degrees out of the floor from z 9.27 to 12.73, 1.26 high
  // there, then a wall at z 15 taller than a step.
  solid(world, {0.f, 0.f, 10.f}, {4.f, 0.5f, 6.f}, -20.f);
  solid(world, {0.f, 1.f, 15.5f}, {4.f, 4.f, 1.f});
  body.setPosition({0.f, 0.f, 7.f});
  step();
  // 20 frames lead from z 7 to 11. The ramp starts at 9.27, so the height is 1.73 times the
  // tangent of 20 degrees, about 0.63.
  hold("W", 20);
  EXPECT_NEAR(body.position().z, 11.f, 0.05f);
  EXPECT_NEAR(body.position().y, (11.f - 9.27f) * std::tan(0.349066f), 0.05f) << "walked up the ramp";
  // Without the wall these 40 frames would reach z 19. Its near face is at 15, and the body stops
  // one radius before it.
  hold("W", 40);
  EXPECT_NEAR(body.position().z, 15.f - player.radius, 0.05f) << "stopped by the wall";
  EXPECT_NEAR(body.position().y, 0.f, 1e-3f) << "fallen off the ramp's top to the floor";
}

TEST_F(FirstPersonControllerTest, TheTaggedBodyWalksIntoATriggerVolume) {
  host::GameObject& volume = world.createObject("Volume");
  volume.transform().setPosition({0.f, 1.f, 3.f});
  auto& box = volume.addComponent<host::BoxCollider>();
  box.size = {2.f, 2.f, 0.5f};
  box.setTrigger(true);
  auto& witness = volume.addComponent<VolumeWitness>();
  // The walk goes 12 units, in at z 2.75 and out again past 3.25, so a single entry also shows
  // that the event does not repeat.
  hold("W", 12);
  EXPECT_EQ(witness.entered, (std::vector<std::string>{"Player"}));
}

}  // namespace
