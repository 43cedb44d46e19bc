/*
 * Checks the plain records behind narration: how the total audio time is added up, and when a
 * phrase or a whole narration counts as playable. The records are filled in by hand, without a
 * manager or a stepped world, so each result follows from the fields alone.
 */
#include <gtest/gtest.h>

#include "narration/Narration.hpp"
#include "tests/narration/NarrationFixture.hpp"

namespace {

using namespace narration_tests;

TEST(NarrationRecord, TotalAudioDurationAddsClipLengthsOrDurations) {
  Narration mixed;
  // The clip phrase counts 2.5 and not its 99, so the sum is 2.5 + 4 - 1 = 5.5.
  mixed.phrases = {clipPhrase("a", 99.f, 2.5f), textPhrase("words", 4.f), textPhrase("none", -1.f)};
  EXPECT_FLOAT_EQ(mixed.TotalAudioDuration(), 5.5f);  // a negative duration subtracts

  Narration single;
  single.singleAudio_MultiSub = true;
  // In single-audio mode the phrases add nothing: the total is the main clip's length, or 0
  // without one.
  single.phrases = mixed.phrases;
  EXPECT_FLOAT_EQ(single.TotalAudioDuration(), 0.f);
  single.mainAudio = host::AudioClip::make("main", 10.f);
  EXPECT_FLOAT_EQ(single.TotalAudioDuration(), 10.f);

  EXPECT_FLOAT_EQ(Narration{}.TotalAudioDuration(), 0.f);
}

TEST(NarrationRecord, PhraseHasSomethingToPlayWithAClipOrText) {
  EXPECT_FALSE(textPhrase("").HasSomethingToPlay());
  EXPECT_TRUE(textPhrase("hello").HasSomethingToPlay());
  EXPECT_TRUE(clipPhrase("a", 0.f).HasSomethingToPlay());
}

TEST(NarrationRecord, HasSomethingToPlayLooksForAPlayablePhraseOrALoneMainClip) {
  struct Case {
    bool single;
    bool mainClip;
    std::vector<Phrase> phrases;
    bool expected;
  };
  // The main clip counts only in single mode and with no phrases: one empty text phrase is enough
  // to turn the answer to false.
  const std::vector<Case> cases{
      {false, false, {}, false},
      {true, true, {}, true},
      {true, false, {}, false},
      {true, true, {textPhrase("")}, false},
      {false, false, {textPhrase(""), textPhrase("later")}, true},
      {false, true, {textPhrase("")}, false},
  };
  for (const Case& c : cases) {
    Narration narration;
    narration.singleAudio_MultiSub = c.single;
    if (c.mainClip) narration.mainAudio = host::AudioClip::make("main", 3.f);
    narration.phrases = c.phrases;
    EXPECT_EQ(narration.HasSomethingToPlay(), c.expected)
        << "single " << c.single << ", main clip " << c.mainClip << ", " << c.phrases.size() << " phrases";
  }
}

}  // namespace
