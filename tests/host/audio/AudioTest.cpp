/*
 * Checks when audio sources start, stop and loop as the world is stepped. Playback time advances
 * with real frame time, not scaled game time, and the tests compare it with the number of frames
 * stepped. One-shot sounds live on a temporary object that disappears with the end of the clip.
 */
#include <gtest/gtest.h>

#include "host/audio/Audio.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;

class Audio : public WorldTest {
 protected:
  host::AudioSource& source = world.createObject("Speaker").addComponent<host::AudioSource>();
};

TEST_F(Audio, ClipStopsByItselfWhenItsTimeHasRunOut) {
  source.setClip(host::AudioClip::make("beep", 0.09f));
  source.play();
  // The fixture's frames last 0.02 s, so four of them reach 0.08 s, within the 0.09 s clip, and
  // the fifth passes its end.
  step(4);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.08f, 1e-5f);
  step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, LoopingClipStartsOver) {
  source.setClip(host::AudioClip::make("hum", 0.1f));
  source.setLoop(true);
  source.play();
  step(7);
  EXPECT_TRUE(source.isPlaying());
  // Seven frames make 0.14 s; the loop takes off one length of 0.1 s and carries the remaining
  // 0.04 s into the next round.
  EXPECT_NEAR(source.time(), 0.04f, 1e-5f);
}

TEST_F(Audio, PlaybackRunsOnRealTimeWhenGameTimeStops) {
  source.setClip(host::AudioClip::make("beep", 1.f));
  source.play();
  world.time().setTimeScale(0.f);
  step(5);
  EXPECT_NEAR(source.time(), 0.1f, 1e-5f);
}

TEST_F(Audio, ChangingTheClipOrDisablingStopsAndNothingPlaysWithoutAClip) {
  source.play();
  EXPECT_FALSE(source.isPlaying());
  source.setClip(host::AudioClip::make("a", 5.f));
  source.play();
  // Assigning another clip stops playback; the new one does not start until play() is called.
  source.setClip(host::AudioClip::make("b", 5.f));
  EXPECT_FALSE(source.isPlaying());
  source.play();
  source.setEnabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.setEnabled(true);
  source.play();
  source.setClip(nullptr);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.clip(), nullptr);
}

TEST_F(Audio, ClipAtPointPlaysOnATemporaryObjectRemovedWhenItEnds) {
  host::AudioSource::playClipAtPoint(world, host::AudioClip::make("thud", 0.1f), {1, 2, 3});
  host::GameObject* speaker = world.find("One shot audio");
  ASSERT_NE(speaker, nullptr);
  EXPECT_TRUE(testing_support::componentOf<host::AudioSource>(*speaker).isPlaying());
  // The fixture's own source is idle, so the single playing source is the temporary one.
  EXPECT_EQ(world.service<host::Audio>().playingCount(), 1u);
  // Six frames make 0.12 s, which leaves one to spare so that rounding at exactly 0.1 s cannot
  // matter.
  step(6);
  EXPECT_EQ(world.find("One shot audio"), nullptr);
}

class ClipAtPointTimeScale : public Audio, public testing::WithParamInterface<float> {};

TEST_P(ClipAtPointTimeScale, TheTemporaryObjectGoesWhenTheClipEndsInRealTime) {
  world.time().setTimeScale(GetParam());
  frameTime = 0.25f;
  host::AudioSource::playClipAtPoint(world, host::AudioClip::make("thud", 1.f), {1, 2, 3});
  // Three frames of 0.25 s leave the one-second clip unfinished and the fourth ends it. The count
  // is the same at each scale, even at 0, where game time stands still.
  step(3);
  EXPECT_NE(world.find("One shot audio"), nullptr);
  step();
  EXPECT_EQ(world.find("One shot audio"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Audio, ClipAtPointTimeScale, testing::Values(0.f, 0.5f, 1.f, 2.f),
                         [](const auto& param) {
                           // Test names cannot contain a decimal point, so the scale is multiplied
                           // by ten: 0.5 becomes "Scale5" and 2 becomes "Scale20".
                           return "Scale" + std::to_string(static_cast<int>(param.param * 10));
                         });

}  // namespace
