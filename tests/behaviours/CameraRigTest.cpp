/*
 * Checks the behaviours that turn or move a camera rig: mouse look, a timed sway, target following
 * and a shake. Apart from the ping-pong table, the tests place objects in a world, step it frame
 * by frame and compare transforms with values worked out by hand or replayed from the same random
 * numbers. The order of set-up matters: the sway reads its start as it is added, while the
 * follower and the shake settle their target, offset and noises on the first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "behaviours/CameraShake.hpp"
#include "behaviours/FollowTarget.hpp"
#include "behaviours/RoatateCamera.hpp"
#include "behaviours/Rotation.hpp"
#include "core/Euler.hpp"
#include "host/core/Time.hpp"
#include "host/input/Input.hpp"
#include "host/platform/Random.hpp"
#include "host/render/Camera.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class CameraRigTest : public testing_support::WorldTest {
 protected:
  // A thirty-second of a second is exact in binary, so summed frame times pick up no rounding and
  // a game time of 40 s can be compared with ==.
  CameraRigTest() { frameTime = 1.f / 32.f; }

  host::Camera& addMainCamera(Vec3 position) {
    host::GameObject& object = world.createObject("Main Camera");
    object.setTag(std::string(host::Camera::kMainCameraTag));
    object.transform().setPosition(position);
    return object.addComponent<host::Camera>();
  }

  // Compares quaternions, because different Euler triples can stand for one rotation and the
  // angles read back need not be those that were set. The tolerance absorbs the rounding of the
  // conversions.
  static void expectRotation(const host::Transform& transform, Vec3 euler) {
    EXPECT_TRUE(core::approxEqual(transform.rotation(), core::eulerToQuat(euler), 1e-4f))
        << "euler read back " << transform.eulerAngles().x << ", " << transform.eulerAngles().y << ", "
        << transform.eulerAngles().z;
  }
};

TEST_F(CameraRigTest, RoatateCameraTurnsByTheMouseAxesTimesItsSensitivity) {
  host::GameObject& eye = world.createObject("Eye");
  eye.transform().setEulerAngles({10.f, 20.f, 5.f});
  eye.addComponent<behaviours::RoatateCamera>().senstivity = 4.f;
  world.input().setAxis("Mouse X", 1.5f);
  world.input().setAxis("Mouse Y", 0.5f);
  // One step adds 1.5 * 4 = 6 degrees of yaw and takes 0.5 * 4 = 2 degrees of pitch, so (10, 20)
  // becomes (8, 26). Frame time plays no part, and roll stays at 5. The axes keep their values, so
  // the second step turns by the same amount again.
  step();
  expectRotation(eye.transform(), {8.f, 26.f, 5.f});
  step();
  expectRotation(eye.transform(), {6.f, 32.f, 5.f});
}

TEST_F(CameraRigTest, RotationSwaysAroundItsStartAtZeroAndFortySeconds) {
  host::GameObject& sway = world.createObject("Sway");
  const Vec3 start{20.f, 30.f, 10.f};
  // The angles have to be set before the component is added: it records them at once, as the
  // checks ahead of the first step show.
  sway.transform().setEulerAngles(start);
  behaviours::Rotation& rotation = sway.addComponent<behaviours::Rotation>();
  EXPECT_EQ(rotation.tr, &sway.transform());
  EXPECT_TRUE(core::approxEqual(rotation.rotationStart, start, 1e-4f));

  world.time().setTimeScale(0.f);  // a frame at game time 0
  step();
  expectRotation(sway.transform(), {start.x + 10.f, start.y, start.z + 16.f});

  world.time().setTimeScale(1.f);
  runFor(40.f);
  // Guards the next check, which holds only at this instant: 1280 frames of 1/32 s make exactly 40
  // s, and the frame taken at time scale 0 added nothing.
  ASSERT_EQ(world.time().time(), 40.f);
  expectRotation(sway.transform(), {start.x - 10.f, start.y + 100.f, start.z});
}

TEST_F(CameraRigTest, RotationPingPongIsATriangleWaveAndFlatForALengthOfZero) {
  struct Case {
    float time, length, expected;
  };
  // The wave climbs to the length and falls back, repeating after twice the length: with length
  // 40, time 60 gives 80 - 60 = 20 and time 80 is back at 0. A length of 0 must give 0 and not a
  // division by zero.
  const Case cases[] = {{0.f, 40.f, 0.f},   {10.f, 40.f, 10.f}, {40.f, 40.f, 40.f},
                        {60.f, 40.f, 20.f}, {80.f, 40.f, 0.f},  {5.f, 0.f, 0.f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(behaviours::Rotation::pingPong(c.time, c.length), c.expected)
        << c.time << " / " << c.length;
  }
}

TEST_F(CameraRigTest, FollowTargetWithoutATargetTakesTheMainCamera) {
  struct Case {
    const char* name;
    bool enable;
    Vec3 expectedAfterCameraMoves;
  };
  const Case cases[] = {
      {"not enabled: the object never moves", false, {1.f, 0.f, 0.f}},
      {"enabled: it keeps its offset", true, {1.f, 5.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so that the lookup finds this case's camera and no other.
    host::World fresh;
    host::GameObject& cameraObject = fresh.createObject("Main Camera");
    cameraObject.setTag(std::string(host::Camera::kMainCameraTag));
    cameraObject.transform().setPosition({0.f, 0.f, -10.f});
    cameraObject.addComponent<host::Camera>();
    host::GameObject& follower = fresh.createObject("Follower");
    follower.transform().setPosition({1.f, 0.f, 0.f});
    auto& follow = follower.addComponent<behaviours::FollowTarget>();
    follow.enable = c.enable;
    fresh.step(frameTime);
    // The camera becomes the target even when following is off; `enable` decides only whether the
    // follower moves.
    EXPECT_EQ(follow.target.get(), &cameraObject);
    EXPECT_EQ(follow.enable, c.enable);
    cameraObject.transform().setPosition({0.f, 5.f, -10.f});
    fresh.step(frameTime);
    // The offset from the follower to the camera was (-1, 0, -10), so with the camera at (0, 5,
    // -10) the enabled follower lands on (1, 5, 0).
    EXPECT_TRUE(core::approxEqual(follower.transform().position(), c.expectedAfterCameraMoves));
  }
}

TEST_F(CameraRigTest, FollowTargetWithADesignerTargetAlwaysFollowsIt) {
  host::GameObject& leader = world.createObject("Leader");
  leader.transform().setPosition({2.f, 0.f, 2.f});
  host::GameObject& follower = world.createObject("Follower");
  follower.transform().setPosition({0.f, 1.f, 0.f});
  auto& follow = follower.addComponent<behaviours::FollowTarget>();
  follow.target = leader;
  step();
  EXPECT_TRUE(follow.enable);
  // The offset is target minus follower: (2, 0, 2) - (0, 1, 0). The follower's later position is
  // target minus offset, (5, 0, -1) - (2, -1, 2) = (3, 1, -3).
  EXPECT_TRUE(core::approxEqual(follow.playerOffset, {2.f, -1.f, 2.f}));
  leader.transform().setPosition({5.f, 0.f, -1.f});
  step();
  EXPECT_TRUE(core::approxEqual(follower.transform().position(), {3.f, 1.f, -3.f}));

  world.destroy(leader);
  // Two steps cover both the frame at whose end the leader goes and one with the reference already
  // empty.
  step(2);
  EXPECT_TRUE(core::approxEqual(follower.transform().position(), {3.f, 1.f, -3.f}));
}

TEST_F(CameraRigTest, FollowTargetWithNeitherTargetNorCameraSaysSoOnceAndStaysStill) {
  host::GameObject& follower = world.createObject("Follower");
  follower.transform().setPosition({1.f, 2.f, 3.f});
  auto& follow = follower.addComponent<behaviours::FollowTarget>();
  follow.enable = true;
  step(10);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"FollowTarget needs a target to be assigned"}));
  EXPECT_FALSE(follow.enable);
  // A camera that turns up later is not picked up: the search is not repeated once it has failed.
  addMainCamera({0.f, 0.f, 0.f});
  step(5);
  EXPECT_EQ(follower.transform().position(), (Vec3{1.f, 2.f, 3.f}));
  EXPECT_EQ(follow.target.get(), nullptr);
}

TEST_F(CameraRigTest, CameraShakeWandersInItsXYPlaneAroundItsStartWithTheFourNoises) {
  host::GameObject& eye = world.createObject("Eye");
  const Vec3 start{4.f, 1.f, -7.f};
  eye.transform().setPosition(start);
  auto& shake = eye.addComponent<behaviours::CameraShake>();
  const std::vector<float> seeds{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f};
  // Scripting after the component is added still works because the shake draws its seeds on the
  // first step. Eight numbers serve four noises, two each.
  world.random().script(seeds);

  // The same four sources, advanced in the same order: big x, small x, big y, small y.
  host::Random replay;
  replay.script(seeds);
  // Construction order decides which seeds a noise gets: bigX takes 0.1 and 0.2, bigY 0.3 and 0.4,
  // smallX 0.5 and 0.6, smallY 0.7 and 0.8. Reordering these declarations breaks the match with
  // the component.
  behaviours::Noise bigX(shake.bigSpeed, replay), bigY(shake.bigSpeed, replay);
  behaviours::Noise smallX(shake.smallSpeed, replay), smallY(shake.smallSpeed, replay);
  const float reach = shake.bigRadius + shake.smallRadius;
  for (int frame = 0; frame < 64; ++frame) {
    step();
    const float bx = bigX.next(frameTime), sx = smallX.next(frameTime);
    const float by = bigY.next(frameTime), sy = smallY.next(frameTime);
    const Vec3 expected = start + Vec3{bx * 3.f + sx * 0.5f, by * 3.f + sy * 0.5f, 0.f};
    ASSERT_TRUE(core::approxEqual(eye.transform().position(), expected, 1e-5f)) << "frame " << frame;
    // A noise value lies between -1 and 1, so the offset on one axis cannot exceed the two radii
    // together.
    ASSERT_LE(std::fabs(eye.transform().position().x - start.x), reach);
  }
  EXPECT_EQ(shake.myTransform, &eye.transform());
  EXPECT_EQ(shake.initPos, start);
  EXPECT_EQ(eye.transform().position().z, start.z);
  EXPECT_NE(eye.transform().position(), start);
}

}  // namespace
