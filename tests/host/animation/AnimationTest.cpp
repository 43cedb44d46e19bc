/*
 * Plays clips on an Animation component and counts frames until they end, showing that playback
 * follows game time. The fixture gives the component a default clip, which play() without a name
 * uses, and a second one reachable by name.
 */
#include <gtest/gtest.h>

#include "host/animation/Animation.hpp"
#include "host/core/Time.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class AnimationTest : public testing_support::WorldTest {
 protected:
  AnimationTest() {
    frameTime = 0.125f;  // exact in binary: clip lengths end on frame boundaries
    // At 0.125 s a frame, "Swing" lasts four frames and "Wave" two; the step counts in the tests
    // rest on this.
    animation.clip = host::AnimationClip::make("Swing", 0.5f);
    animation.addClip(host::AnimationClip::make("Wave", 0.25f));
  }

  // Member initialisers run before the constructor body, so the component already exists when the
  // fixture assigns its clips.
  host::Animation& animation = world.createObject("Axe").addComponent<host::Animation>();
};

TEST_F(AnimationTest, AClipPlaysForItsLengthOfGameTime) {
  step();
  EXPECT_FALSE(animation.isPlaying());
  ASSERT_TRUE(animation.play());
  EXPECT_TRUE(animation.isPlaying());
  EXPECT_TRUE(animation.isPlaying("Swing"));
  step(3);
  EXPECT_TRUE(animation.isPlaying());
  // Three frames make 0.375 s, still short of 0.5 s; the fourth reaches the end exactly and stops
  // the clip.
  step();
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, AZeroTimeScaleHoldsTheClip) {
  animation.play();
  world.time().setTimeScale(0.f);
  step(10);
  EXPECT_TRUE(animation.isPlaying());
  world.time().setTimeScale(1.f);
  // The clip still needs its full four frames, so the ten paused ones used up none of it.
  step(4);
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, PlayingByNameReplacesTheClipUnderWayAndUnknownNamesPlayNothing) {
  animation.play();
  step();
  ASSERT_TRUE(animation.play("Wave"));
  EXPECT_TRUE(animation.isPlaying("Wave"));
  EXPECT_FALSE(animation.isPlaying("Swing"));
  // "Wave" runs its own two frames from the beginning; the frame already spent on "Swing" is not
  // counted against it.
  step(2);
  EXPECT_FALSE(animation.isPlaying());

  EXPECT_FALSE(animation.play("Run"));
  EXPECT_FALSE(animation.isPlaying());
}

TEST_F(AnimationTest, StoppingDisablingOrDeactivatingEndsTheClip) {
  const std::vector<void (*)(host::Animation&)> enders = {
      [](host::Animation& a) { a.stop(); },
      [](host::Animation& a) { a.setEnabled(false); },
      [](host::Animation& a) { a.gameObject().setActive(false); },
  };
  for (std::size_t i = 0; i < enders.size(); ++i) {
    SCOPED_TRACE(i);
    // The previous ender may have left the component disabled or its object inactive, so both are
    // restored before playing again.
    animation.setEnabled(true);
    animation.gameObject().setActive(true);
    animation.play();
    enders[i](animation);
    EXPECT_FALSE(animation.isPlaying());
  }
}

TEST_F(AnimationTest, WithoutAClipNothingPlays) {
  auto& empty = world.createObject("Empty").addComponent<host::Animation>();
  EXPECT_FALSE(empty.play());
  EXPECT_FALSE(empty.isPlaying());
}

}  // namespace
