/*
 * Tests three small stores of state: mixer parameters, the quality level and animator triggers.
 * Each has a rule for requests it cannot simply take: unknown parameters are refused, levels are
 * clamped, and a trigger that is already set stays a single trigger.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.hpp"
#include "host/audio/AudioMixer.hpp"
#include "host/render/Quality.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
  host::AudioMixer mixer({"volume"});
  EXPECT_EQ(mixer.getFloat("volume"), 0.f);
  EXPECT_TRUE(mixer.setFloat("volume", -12.f));
  EXPECT_EQ(mixer.getFloat("volume"), -12.f);
  // Names are case-sensitive: the refused write leaves no value behind, so the read gives nullopt
  // and not 3.
  EXPECT_FALSE(mixer.setFloat("Volume", 3.f));
  EXPECT_EQ(mixer.getFloat("Volume"), std::nullopt);
}

using QualityTest = testing_support::WorldTest;

TEST_F(QualityTest, LevelsOutsideTheListAreClampedToIt) {
  auto& quality = world.service<host::Quality>();
  // The last level is taken from the list, so the test holds for any list of at least three names.
  const int last = static_cast<int>(quality.levelNames().size()) - 1;
  struct Case {
    int asked;
    int expected;
  };
  for (const Case c : {Case{0, 0}, Case{2, 2}, Case{-4, 0}, Case{last + 3, last}}) {
    quality.setLevel(c.asked, false);
    EXPECT_EQ(quality.level(), c.expected) << c.asked;
  }
  // Every call passed false as its second argument, so no expensive change may be recorded.
  EXPECT_FALSE(quality.expensiveChangesApplied());
}

using AnimatorTest = testing_support::WorldTest;

TEST_F(AnimatorTest, ATriggerStaysSetUntilConsumedOrReset) {
  auto& animator = world.createObject("Door").addComponent<host::Animator>();
  animator.setTrigger("Open");
  // Triggers do not count up: after two sets, the first consume succeeds and the second finds
  // nothing.
  animator.setTrigger("Open");
  step(3);
  EXPECT_TRUE(animator.isTriggerSet("Open"));
  EXPECT_FALSE(animator.isTriggerSet("Close"));
  EXPECT_TRUE(animator.consumeTrigger("Open"));
  EXPECT_FALSE(animator.consumeTrigger("Open"));
  animator.setTrigger("Close");
  animator.resetTrigger("Close");
  EXPECT_FALSE(animator.isTriggerSet("Close"));
}

}  // namespace
