/*
 * Steps a simulated clock and reads the panel's text, visibility and scroll position to pin down
 * the life of a subtitle. DisplaySubtitle shows it, the text is scrolled or typed over its display
 * time, it is held for 3 s, and then it is cleared and hidden. Hurry cuts the display time short
 * but leaves the hold, and a kept text stays until Stop. Whether anything appears depends on the
 * stored preference, text mode, the UI references and, for a zero time, a manager's default. Time
 * checks sit shortly before and after the expected moment, as changes land on whole frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/platform/Prefs.hpp"
#include "tests/narration/NarrationFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using namespace narration_tests;

class SubtitleManagerTest : public NarrationTest {
 protected:
  SubtitleManager& typingSubtitles() {
    return makeSubtitles([](SubtitleManager& s) { s.typing = true; });
  }
};

TEST_F(SubtitleManagerTest, FontSizeFollowsThePanelHeightWithinItsRange) {
  struct Case {
    float panelHeight;
    int fontSize;
  };
  // The height of 40 gives a size inside the range, 10. The other two heights are expected at its
  // ends, 20 and 9.
  for (const Case c : {Case{100.f, 20}, Case{40.f, 10}, Case{20.f, 9}}) {
    auto& subtitles = makeSubtitles([](SubtitleManager&) {}, c.panelHeight);
    step();
    EXPECT_EQ(panelText->fontSize(), c.fontSize) << "panel " << c.panelHeight;
    EXPECT_EQ(subtitles.oldScreenSize, static_cast<int>(c.panelHeight)) << "panel " << c.panelHeight;
  }
}

TEST_F(SubtitleManagerTest, PlainDisplayRescalesWhenThePanelChangesHeight) {
  auto& subtitles = makeSubtitles();
  step();
  subtitles.DisplaySubtitle("Resize", 2.f, true);
  step(5);
  EXPECT_EQ(panelText->fontSize(), 20);
  // The panel shrinks while the subtitle is still on display, so the new size must be noticed
  // during the display and not only when a subtitle starts.
  testing_support::componentOf<host::ui::RectTransform>(panelText->gameObject()).setSize(400.f, 40.f);
  step();
  EXPECT_EQ(panelText->fontSize(), 10);
}

TEST_F(SubtitleManagerTest, PlainDisplayScrollsDownOverItsTimeThenHoldsAndHides) {
  auto& subtitles = makeSubtitles();
  subtitles.DisplaySubtitle("A long subtitle", 1.f, true);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(panelText->text(), "A long subtitle");
  // Position 1 is the top of the text and 0 the bottom, so the scroll runs from 1 to 0 over the
  // display time.
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
  runFor(0.55f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.03f);
  runFor(0.6f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
  // 0.55 + 0.6 + 2.8 = 3.95 s, just short of the 1 s display plus the hold; the next run reaches
  // 4.25 s.
  runFor(2.8f);  // the 3 s hold is not over yet
  EXPECT_TRUE(panelShown());
  runFor(0.3f);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(panelText->text(), "");
}

TEST_F(SubtitleManagerTest, TypingFiveLettersInTwoSecondsKeepsTheSpareTimeOnScreen) {
  auto& subtitles = typingSubtitles();
  subtitles.DisplaySubtitle("Hello", 2.f, true);
  EXPECT_EQ(panelText->text(), "");
  EXPECT_TRUE(panelShown());
  // Typing goes at 0.1 s a letter, not at the 2 / 5 = 0.4 s that would fill the time. Five letters
  // take 0.5 s, and the remaining 1.5 s is added to the time on screen, which ends at 0.5 + 1.5 +
  // 3 = 5 s.
  runFor(0.2f);
  EXPECT_EQ(panelText->text(), "He");
  runFor(0.3f);
  EXPECT_EQ(panelText->text(), "Hello");
  runFor(4.4f);  // 1.5 s bonus plus the 3 s hold
  EXPECT_TRUE(panelShown());
  runFor(0.3f);
  EXPECT_FALSE(panelShown());
}

TEST_F(SubtitleManagerTest, TypingFiftyLettersInTwoSecondsAddsSeveralLettersInALongFrame) {
  auto& subtitles = typingSubtitles();
  const std::string text(50, 'x');
  subtitles.DisplaySubtitle(text, 2.f, true);
  stepWith(0.1f);
  EXPECT_EQ(panelText->text().size(), 2u);  // 0.1 s / 0.04 s per letter
  // The time left over from a frame carries into the next: 0.2 / 0.04 = 5 letters. Dropping the
  // half letter of the first frame would show only 4.
  stepWith(0.1f);
  EXPECT_EQ(panelText->text().size(), 5u);
  stepWith(0.1f, 18);
  EXPECT_EQ(panelText->text(), text);
  stepWith(0.1f, 28);  // no bonus time: only the 3 s hold
  EXPECT_TRUE(panelShown());
  stepWith(0.1f, 6);
  EXPECT_FALSE(panelShown());
}

TEST_F(SubtitleManagerTest, TypingCountsSixteenBitUnitsAndNeverShowsBrokenText) {
  auto& subtitles = typingSubtitles();
  // The literal is split because a hex escape takes in every hex digit that follows: written
  // together, the b would become part of the last escape.
  subtitles.DisplaySubtitle(
      "a\xF0\x9F\x98\x80"
      "b",
      0.3f, true);  // a, a pair of surrogates, b
  step(3);
  EXPECT_EQ(panelText->text(), "a");
  step(3);  // the pair moves in one go
  EXPECT_EQ(panelText->text(), "a\xF0\x9F\x98\x80");
  step(10);
  EXPECT_EQ(panelText->text(),
            "a\xF0\x9F\x98\x80"
            "b");
}

TEST_F(SubtitleManagerTest, EmptyTextIsShownAsAudio) {
  auto& subtitles = makeSubtitles();
  subtitles.DisplaySubtitle("", 1.f, true);
  EXPECT_EQ(panelText->text(), "<audio>");
}

TEST_F(SubtitleManagerTest, PreferenceOffHidesSubtitlesUnlessInTextMode) {
  world.prefs().setInt("Subtitles", 0);
  auto& subtitles = makeSubtitles();
  subtitles.DisplaySubtitle("Quiet", 1.f, true);
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(panelText->text(), "");

  // This manager turns text mode on while the stored preference is still 0, so the second subtitle
  // is shown in spite of the preference.
  makeManager([](NarrationManager& m) { m.pressToContinue = true; });
  ASSERT_TRUE(NarrationManager::TextMode());
  subtitles.DisplaySubtitle("Loud", 1.f, true);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(panelText->text(), "Loud");
}

TEST_F(SubtitleManagerTest, FirstRunStoresTheDefaultPreferenceOnce) {
  auto& off = makeSubtitles([](SubtitleManager& s) { s.OnByDefault = false; });
  // Reading with -1 as the fallback tells a stored 0 from a key that was never written.
  EXPECT_EQ(world.prefs().getInt("Subtitles", -1), 0);
  off.DisplaySubtitle("Nothing", 1.f, true);
  EXPECT_FALSE(panelShown());
  makeSubtitles();  // on by default, but the key exists now
  EXPECT_EQ(world.prefs().getInt("Subtitles", -1), 0);
}

TEST_F(SubtitleManagerTest, HurryEndsThePlainDisplayTimeButNotTheHold) {
  auto& subtitles = makeSubtitles();
  subtitles.DisplaySubtitle("Hurried", 10.f, true);
  step(10);
  subtitles.Hurry();
  // One frame after Hurry the scroll is at the bottom, and the 3 s hold counts from here: the text
  // is still there after 2.9 s and gone after 3.1 s, long before the original 10 s.
  step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
  runFor(2.9f);
  EXPECT_EQ(panelText->text(), "Hurried");
  runFor(0.2f);
  EXPECT_FALSE(panelShown());
}

TEST_F(SubtitleManagerTest, HurryRevealsTheRestOfATypedText) {
  auto& subtitles = typingSubtitles();
  subtitles.DisplaySubtitle("Patience", 2.f, true);
  step(2);
  subtitles.Hurry();
  step();
  EXPECT_EQ(panelText->text(), "Patience");
}

TEST_F(SubtitleManagerTest, NewSubtitleReplacesOneStillTyping) {
  auto& subtitles = typingSubtitles();
  subtitles.DisplaySubtitle("abcdefgh", 2.f, true);
  step(10);
  ASSERT_FALSE(panelText->text().empty());
  subtitles.DisplaySubtitle("XY", 1.f, true);
  // The old letters vanish at once, and the later check for exactly XY shows that the first typing
  // no longer adds to the panel.
  EXPECT_EQ(panelText->text(), "");
  runFor(1.f);
  EXPECT_EQ(panelText->text(), "XY");
}

TEST_F(SubtitleManagerTest, KeptTextStaysUntilStop) {
  auto& subtitles = makeSubtitles();
  subtitles.DisplaySubtitle("Stay", 0.5f, false);
  // An ordinary subtitle would be gone after 0.5 + 3 = 3.5 s, so 6 s proves that passing false
  // keeps the text.
  runFor(6.f);
  EXPECT_TRUE(panelShown());
  EXPECT_EQ(panelText->text(), "Stay");
  subtitles.Stop();
  EXPECT_FALSE(panelShown());
  EXPECT_EQ(panelText->text(), "");
  EXPECT_FALSE(subtitles.displayInst.running());
}

TEST_F(SubtitleManagerTest, ZeroDisplayTimeUsesTheManagersDefault) {
  auto& subtitles = makeSubtitles();
  // Without a manager there is no default to replace the zero, so nothing is shown at all.
  subtitles.DisplaySubtitle("No manager", 0.f, true);
  EXPECT_FALSE(panelShown());
  makeManager([](NarrationManager& m) { m.defaultPhraseDuration = 1.f; });
  subtitles.DisplaySubtitle("Default", 0.f, true);
  runFor(3.9f);  // 1 s shown plus the 3 s hold
  EXPECT_TRUE(panelShown());
  runFor(0.3f);
  EXPECT_FALSE(panelShown());
}

TEST_F(SubtitleManagerTest, MissingReferencesDisableTheDisplay) {
  // A single missing reference is enough. The check happens at creation, and later calls to
  // DisplaySubtitle must leave the panel untouched.
  auto& subtitles = makeSubtitles([](SubtitleManager& s) { s.scrollRect = nullptr; });
  EXPECT_TRUE(logged("Subtitle Manager is missing UI object reference(s).  Disabling subtitles"));
  EXPECT_FALSE(subtitles.enabled());
  EXPECT_FALSE(panelShown());
  subtitles.DisplaySubtitle("Nothing", 1.f, true);
  EXPECT_EQ(panelText->text(), "");
  EXPECT_FALSE(panelShown());
}

TEST_F(SubtitleManagerTest, SlowestTypingPaceIsRaisedToTwentyMilliseconds) {
  auto& subtitles = makeSubtitles([](SubtitleManager& s) { s.defaultDelayBetweenLetters = 0.001f; });
  EXPECT_FLOAT_EQ(subtitles.defaultDelayBetweenLetters, 0.02f);
  EXPECT_FLOAT_EQ(subtitles.timeLeft, -3.f);
}

}  // namespace
