/*
 * Checks which effect and which clip a hit produces, where they are placed and how long they last.
 * Scripted random values force the choice, ImpactHandler on the spurt or sound component makes the
 * hit, and the fixture's alive and soundsPlaying read the outcome back as names. The handler's
 * last argument picks the list: true for spurts and fatal clips, false for impacts and flesh
 * clips. Each component remembers its previous index, so the order of hits within a test decides
 * later choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Quat.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/World.hpp"
#include "host/platform/Random.hpp"
#include "tests/impact/CharacterFixture.hpp"

namespace {

using core::Vec3;

class BloodEffectsTest : public impact_tests::CharacterTest {
 protected:
  const Vec3 point{1, 2, 3};
  const Vec3 shot = Vec3{1, 0, 1}.normalized();
};

TEST_F(BloodEffectsTest, TheFirstImpactIsNeverTemplateZeroAndNoTwoInARowAreTheSame) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    world.random().seed(seed);
    // Each seed starts from the same remembered index 0, so its first assertion also shows that 0
    // is not chosen first.
    spurt.randomPrev = 0;
    int previous = 0;
    for (int hit = 0; hit < 12; ++hit) {
      const int chosen = spurt.getRandom(0, 3);
      ASSERT_NE(chosen, previous);
      ASSERT_GE(chosen, 0);
      ASSERT_LT(chosen, 3);
      previous = chosen;
    }
  }
}

TEST_F(BloodEffectsTest, ADrawOfTheLastIndexIsDrawnAgain) {
  // 0.1 picks index 0 of three (the last one), 0.5 then picks 1.
  world.random().script({0.1f, 0.5f});
  spurt.ImpactHandler(point, shot, {}, false);
  EXPECT_EQ(alive("Impact"), std::vector<std::string>{"Impact1"});
  EXPECT_EQ(spurt.randomPrev, 1);
  // Both values are used up, which shows that the first draw was refused and not merely changed to
  // another index.
  EXPECT_EQ(world.random().scriptedLeft(), 0u);
}

TEST_F(BloodEffectsTest, OneIndexServesBothListsSoAFatalChoiceAvoidsTheLastImpact) {
  world.random().script({0.9f, 0.9f, 0.1f});  // impact 2; then spurt 1 (one of two), then spurt 0
  spurt.ImpactHandler(point, shot, {}, false);
  // The remembered index is now 2, which a list of two cannot give, so 0.9 picks 1 and is kept at
  // once; the 0.1 would be taken only if 1 were refused.
  spurt.ImpactHandler(point, shot, {}, true);
  EXPECT_EQ(alive("Spurt"), std::vector<std::string>{"Spurt1"});
  EXPECT_EQ(spurt.randomPrev, 1);
}

TEST_F(BloodEffectsTest, AOneEntryListAlwaysGivesThatEntry) {
  spurt.bulletImpacts = {"Impact2"};
  sound.fleshImpacts = {clip("OnlyFlesh")};
  // Index 0 equals the remembered index from the first hit on, so with one entry a redraw until it
  // differs would never end.
  for (int hit = 0; hit < 3; ++hit) {
    spurt.ImpactHandler(point, shot, {}, false);
    sound.ImpactHandler(point, shot, {}, false);
  }
  EXPECT_EQ(alive("Impact"), (std::vector<std::string>{"Impact2", "Impact2", "Impact2"}));
  EXPECT_EQ(soundsPlaying(), (std::vector<std::string>{"OnlyFlesh", "OnlyFlesh", "OnlyFlesh"}));
}

TEST_F(BloodEffectsTest, ASpurtStandsUnrotatedForFourSecondsAnImpactFacesTheShooterForTwo) {
  spurt.ImpactHandler(point, shot, {}, true);
  spurt.ImpactHandler(point, shot, {}, false);
  const host::GameObject* spurtObject = world.find(alive("Spurt").at(0));
  const host::GameObject* impactObject = world.find(alive("Impact").at(0));
  EXPECT_EQ(spurtObject->transform().position(), point);
  EXPECT_EQ(spurtObject->transform().rotation(), core::Quat::identity());
  EXPECT_EQ(spurtObject->parent(), nullptr);
  EXPECT_EQ(impactObject->transform().position(), point);
  EXPECT_TRUE(core::approxEqual(impactObject->transform().forward(), -shot));
  EXPECT_TRUE(core::approxEqual(impactObject->transform().up(), Vec3::up()));

  // 63 frames of 1/32 s leave the impact alive and the 64th removes it; the spurt, made at the
  // same moment, goes at the 128th.
  runFor(2.f - frame);
  EXPECT_EQ(alive("Impact").size(), 1u);
  step();
  EXPECT_TRUE(alive("Impact").empty());
  runFor(2.f - frame);
  EXPECT_EQ(alive("Spurt").size(), 1u);
  step();
  EXPECT_TRUE(alive("Spurt").empty());
}

TEST_F(BloodEffectsTest, EmptyListsMakeTheirHitsSilentAndEffectFree) {
  spurt.spurtImpacts.clear();
  sound.fleshImpacts.clear();
  spurt.ImpactHandler(point, shot, {}, true);
  sound.ImpactHandler(point, shot, {}, false);
  EXPECT_TRUE(alive("Spurt").empty());
  EXPECT_TRUE(soundsPlaying().empty());
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(BloodEffectsTest, SoundsPlayOnceAtTheHitFromTheListOfTheirKind) {
  world.random().script({0.9f, 0.9f, 0.1f});  // flesh 1; then fatal 1 (again), fatal 0
  sound.ImpactHandler(point, shot, {}, false);
  // Index 1 is still remembered from the flesh list, so the second 0.9 is refused and 0.1 gives 0.
  sound.ImpactHandler(point, shot, {}, true);
  EXPECT_EQ(soundsPlaying(), (std::vector<std::string>{"Flesh1", "Fatal0"}));
  for (const auto* source : world.findObjectsOfType<host::AudioSource>()) {
    EXPECT_EQ(source->transform().position(), point);
    EXPECT_FALSE(source->loop());
    EXPECT_EQ(source->volume(), 1.f);
  }
  EXPECT_TRUE(logged("Playing Fatal0 at (1.00, 2.00, 3.00)"));
  runFor(0.5f);  // the clips' length
  EXPECT_TRUE(world.findObjectsOfType<host::AudioSource>().empty());
}

}  // namespace
