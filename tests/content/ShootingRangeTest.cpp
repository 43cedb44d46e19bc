/*
 * Plays the shooting range by its input script and checks the damage done, the severed arm's fall
 * and the lifetime of the effects. The fixture loads the scene, and its frame counter and script
 * carry on from one play() call to the next, so a test can stop, look and continue. Results come
 * from the parts' health, the active objects, the physics bodies and the log, which is filtered by
 * line prefix to tell one strand of events at a time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "host/input/InputScript.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/FixedJoint.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/platform/Paths.hpp"
#include "impact/BaseHandler.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class ShootingRangeTest : public testing_support::WorldTest {
 protected:
  ShootingRangeTest() {
    frameTime = 1.f / 60.f;  // the game runner's
    content::registerAll(world);
    world.loadScene("ShootingRange");
  }

  // Plays the scene's input script for `seconds`, as the game runner does.
  void play(float seconds) {
    // Adding a half before the cut rounds to the nearest frame, so a quotient that lands just
    // under 480 for 8 seconds still gives 480 frames.
    const int frames = static_cast<int>(seconds / frameTime + 0.5f);
    for (int frame = 0; frame < frames; ++frame) {
      // The counter is not reset between calls: after play(9.f), 540 frames, a further play(1.f)
      // begins at frame 541 and the script goes on where it stopped.
      script.apply(world.input(), static_cast<double>(++framesPlayed) * frameTime);
      step();
    }
  }

  // The part's health; a part that is missing reads as far below any.
  int healthOf(const char* part) {
    const host::GameObject* object = world.find(part);
    const auto* handler = object == nullptr ? nullptr : object->getComponent<impact::BaseHandler>();
    // The missing value must differ from any health a test expects, and -1 is one of those, since
    // hits go on counting below zero.
    return handler == nullptr ? -100 : handler->health;
  }
  bool shown(const char* object) {
    // Looks among active objects only, so a part that was switched off and one that was destroyed
    // both read as not shown.
    const auto objects = world.activeObjects();
    return std::any_of(objects.begin(), objects.end(),
                       [&](const host::GameObject* o) { return o->name() == object; });
  }
  // The log lines, in order, that start with any of `prefixes`.
  std::vector<std::string> story(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> lines;
    for (const std::string& text : logTexts()) {
      for (const std::string& prefix : prefixes) {
        // A line is added once for each prefix it matches, so the prefixes of one call should not
        // overlap.
        if (text.starts_with(prefix)) lines.push_back(text);
      }
    }
    return lines;
  }

  int framesPlayed = 0;
  // Loaded before the constructor's body runs. It needs only the world's paths, and the world
  // belongs to the base class, which is already built.
  host::InputScript script = host::InputScript::load(world.paths().content / "scripts/ShootingRange.input");
};

TEST_F(ShootingRangeTest, TheScriptCutsTheArmOffAndDestroysTheBody) {
  play(8.f);
  // The log below gives the sums: each leg is hit once and ends at 4, the elbow takes five hits to
  // reach 0, and the body takes six, the last one after its destruction, to end at -1.
  EXPECT_EQ(healthOf("LeftLeg"), 4);
  EXPECT_EQ(healthOf("RightLeg"), 4);
  EXPECT_EQ(healthOf("RightElbow"), 0);
  EXPECT_EQ(healthOf("Body"), -1);
  for (const char* gone :
       {"ArmSkin", "ForearmSkin", "ArmSkinDamaged", "HandSkin", "BodySkin", "BodySkinDamaged"})
    EXPECT_FALSE(shown(gone)) << gone;
  for (const char* still : {"LeftLegSkin", "RightLegSkin", "ForearmPhys", "HandPhys"})
    EXPECT_TRUE(shown(still)) << still;
  const host::GameObject* forearm = world.find("ForearmPhys");
  const host::GameObject* hand = world.find("HandPhys");
  ASSERT_TRUE(forearm != nullptr && hand != nullptr);
  const auto* joint = forearm->getComponent<host::FixedJoint>();
  ASSERT_NE(joint, nullptr);
  const host::Rigidbody* handBody = hand->getComponent<host::Rigidbody>();
  // The forearm's joint still holds the hand, so the two fell as one piece and not separately.
  EXPECT_EQ(joint->connectedBody(), handBody);
  // Both pieces fell and lie on the floor.
  EXPECT_LT(forearm->transform().position().y, 0.5f);
  EXPECT_GT(hand->transform().position().y, 0.f);

  EXPECT_EQ(story({"You selected", "RightElbow:", "Body:", "ForearmPhys released"}),
            (std::vector<std::string>{
                "You selected the LeftLeg", "You selected the RightLeg", "You selected the Body",
                "You selected the RightElbow", "You selected the RightElbow", "You selected the RightElbow",
                "You selected the RightElbow", "RightElbow: damaged (health 1)",
                "You selected the RightElbow", "RightElbow: destroyed (health 0)",
                "ForearmPhys released with HandPhys joined to it", "You selected the Body",
                "You selected the Body", "You selected the Body", "Body: damaged (health 1)",
                "You selected the Body", "Body: destroyed (health 0)", "You selected the Body"}));
  EXPECT_EQ(story({"ForearmPhys landed", "HandPhys landed"}).size(), 2u);
}

// The lowest point of an object's box collider.
float lowestPointOf(const host::GameObject& object) {
  // The object must have a box collider. The eight corners are taken to world space because a
  // lying piece may be turned: a unit box tilted 45 degrees reaches about 0.707 below its centre,
  // not 0.5.
  const auto* box = object.getComponent<host::BoxCollider>();
  float lowest = std::numeric_limits<float>::infinity();
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.5f, 0.5f})
      for (float z : {-0.5f, 0.5f}) {
        const core::Vec3 corner{box->size.x * x, box->size.y * y, box->size.z * z};
        lowest = std::min(lowest, object.transform().transformPoint(box->center + corner).y);
      }
  return lowest;
}

TEST_F(ShootingRangeTest, TheReleasedForearmComesToRestOnTheFloor) {
  play(9.f);
  const host::GameObject* forearm = world.find("ForearmPhys");
  const host::GameObject* hand = world.find("HandPhys");
  ASSERT_TRUE(forearm != nullptr && hand != nullptr);
  const auto* body = forearm->getComponent<host::Rigidbody>();
  const core::Vec3 settled = forearm->transform().position();
  // One more second is played between the two readings, so a slow slide shows up as a distance
  // even where the speed at a single moment looks small.
  play(1.f);
  const core::Vec3 at = forearm->transform().position();
  EXPECT_LT((at - settled).magnitude(), 0.01f) << "still for the last second";
  EXPECT_LT(body->velocity.magnitude(), 0.05f);
  // The floor's top is at 0, in front of the character: the forearm and the
  // hand held to it lie there (the lower of them on the floor).
  EXPECT_NEAR(std::min(lowestPointOf(*forearm), lowestPointOf(*hand)), 0.f, 0.02f);
  // The nearness check above concerns the lower piece only; this one keeps the forearm itself from
  // sinking into the floor.
  EXPECT_GT(lowestPointOf(*forearm), -0.02f);
  EXPECT_GT(at.z, -3.f);
  EXPECT_LT(at.z, 5.f);
}

TEST_F(ShootingRangeTest, EveryEffectGoesOnTimeAndEscapeReturnsToTheFirstScene) {
  play(11.f);
  // One hit on each leg, five on the elbow and six on the body make 13.
  EXPECT_EQ(story({"Spawned"}).size(), 13u);  // one per hit
  EXPECT_EQ(story({"Playing"}).size(), 13u);
  EXPECT_EQ(story({"BulletImpact"}).size(), 9u);  // the ordinary hits
  for (const std::string& line : story({"BulletImpact"}))
    EXPECT_TRUE(line.ends_with("gone after 2 s")) << line;
  // Elbow and body each log one "damaged" and one "destroyed", which makes 4 and leaves 9 ordinary
  // hits, among them the body's last.
  EXPECT_EQ(story({"BloodSpurt"}).size(), 4u);  // the damaging ones
  for (const std::string& line : story({"BloodSpurt"})) EXPECT_TRUE(line.ends_with("gone after 4 s")) << line;
  // The log line alone could be written without the object going, so the world is asked as well.
  EXPECT_EQ(world.find("BloodSpurt 1"), nullptr);

  play(1.f);
  EXPECT_EQ(world.activeSceneIndex(), 0);
  EXPECT_TRUE(script.finished());
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
}

}  // namespace
