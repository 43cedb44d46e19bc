/*
 * Plays narrations through the manager one frame at a time and checks which clip sounds, when it
 * changes and what stays queued. `PlayNarration` answers at once whether a narration is accepted,
 * while playback starts and moves on with the following steps. A frame lasts 0.02 s and a phrase
 * its duration plus 0.05 s, rounded up to a whole frame, so a 0.1 s phrase takes 8 frames, or 0.16
 * s. The expected times and frame counts below are built from these figures. `watchClips` reports
 * changes only, so a clip already sounding when it is called is not listed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Scenes.hpp"
#include "host/input/Input.hpp"
#include "tests/narration/NarrationFixture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using namespace narration_tests;

class NarrationManagerTest : public NarrationTest {};

// --- offering and the queue ----------------------------------------------------------

TEST_F(NarrationManagerTest, QueueHoldsFiveIncludingThePlayingHead) {
  // The default limit of five is used here. All six offers come before the first frame, so nothing
  // has left the queue when the sixth is refused.
  auto& manager = makeManager();
  std::vector<bool> answers;
  for (int i = 0; i < 6; ++i)
    answers.push_back(manager.PlayNarration(clipNarration(std::to_string(i), 0.1f)));
  EXPECT_EQ(answers, (std::vector<bool>{true, true, true, true, true, false}));

  step();
  EXPECT_EQ(currentClip(), "0");
  // The playing narration keeps its place in the queue until it ends, so starting "0" has freed no
  // slot. After 0.2 s it has finished and four remain.
  EXPECT_FALSE(manager.PlayNarration(clipNarration("late")));
  runFor(0.2f);
  EXPECT_EQ(manager.clipQueue.size(), 4u);
  EXPECT_TRUE(manager.PlayNarration(clipNarration("late")));
}

// P goes in front of A although A is already sounding, and E drops off the end to keep the length
// at five. A leaves the queue when it finishes and is not played again, so P is followed by B.
TEST_F(NarrationManagerTest, PrioritisedNarrationPlaysNextAndTrimsTheTail) {
  auto& manager = makeManager();
  std::vector<Voxtale::NarrationPtr> queued;
  for (const char* name : {"A", "B", "C", "D", "E"}) {
    queued.push_back(clipNarration(name, 0.1f));
    manager.PlayNarration(queued.back());
  }
  step();
  ASSERT_EQ(currentClip(), "A");

  auto prioritised = clipNarration("P", 0.1f, Behavior::PrioritizeInQueue);
  EXPECT_TRUE(manager.PlayNarration(prioritised));
  EXPECT_EQ(manager.clipQueue,
            (std::vector<Voxtale::NarrationPtr>{prioritised, queued[0], queued[1], queued[2], queued[3]}));
  EXPECT_EQ(clipsPlayed(100), (std::vector<std::string>{"P", "B", "C", "D"}));
}

// With room for one, P pushes A out of the queue while A is sounding. Playback does not rely on A
// still being queued: it starts at 0.02 s, lasts 0.35 s and ends on the frame at about 0.38 s,
// within the tolerance.
TEST_F(NarrationManagerTest, TrimmingAQueueOfOneLetsThePlayingNarrationFinish) {
  auto& manager = makeManager([](NarrationManager& m) { m.queueLength = 1; });
  manager.PlayNarration(clipNarration("A", 0.3f));
  step();
  EXPECT_TRUE(manager.PlayNarration(clipNarration("P", 0.1f, Behavior::PrioritizeInQueue)));
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  const auto changes = watchClips(40);
  ASSERT_GE(changes.size(), 2u);
  EXPECT_EQ(changes[0].clip, "");  // A ran to its end
  EXPECT_NEAR(changes[0].time, 0.36f, 0.03f);
  EXPECT_EQ(changes[1].clip, "P");
}

// A prioritised narration normally makes room by trimming the tail, but a length of zero leaves no
// place even for itself.
TEST_F(NarrationManagerTest, PriorityQueueRefusesWithAQueueLengthOfZero) {
  auto& manager = makeManager([](NarrationManager& m) { m.queueLength = 0; });
  EXPECT_FALSE(manager.PlayNarration(clipNarration("P", 0.1f, Behavior::PrioritizeInQueue)));
  EXPECT_FALSE(manager.PlayNarration(clipNarration("Q", 0.1f)));
}

// I2 is refused because I1 is still waiting to start. Once I1 is sounding, the waiting place is
// free again and I3 can cut it short in turn.
TEST_F(NarrationManagerTest, OneInterruptionAtATimeEachCuttingTheCurrentShort) {
  auto& manager = makeManager();
  manager.PlayNarration(clipNarration("Q", 1.f));
  step();
  EXPECT_TRUE(manager.PlayNarration(clipNarration("I1", 1.f, Behavior::Interrupt)));
  EXPECT_FALSE(manager.PlayNarration(clipNarration("I2", 1.f, Behavior::Interrupt)));
  EXPECT_EQ(clipsPlayed(5), (std::vector<std::string>{"I1"}));
  EXPECT_TRUE(manager.clipQueue.empty());  // the cut narration left the queue

  EXPECT_TRUE(manager.PlayNarration(clipNarration("I3", 1.f, Behavior::Interrupt)));
  const auto changes = watchClips(100);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front().clip, "I3");  // in the same frame as the cut
  // Neither Q nor I1 is resumed after I3 ends.
  EXPECT_EQ(clipsPlayed(10), std::vector<std::string>{});
  EXPECT_FALSE(manager.isPlaying);
  EXPECT_EQ(manager.interruptNarration, nullptr);
}

// What counts is the queue, not whether something is sounding. Q occupies the queue while it
// plays, so the idle narration is refused.
TEST_F(NarrationManagerTest, DoNothingIsAcceptedOnlyWithAnEmptyQueue) {
  auto& manager = makeManager();
  manager.PlayNarration(clipNarration("Q", 0.1f));
  step();
  EXPECT_FALSE(manager.PlayNarration(clipNarration("idle", 0.1f, Behavior::DoNothing)));
  runFor(0.3f);
  ASSERT_TRUE(manager.clipQueue.empty());

  manager.PlayNarration(clipNarration("I", 1.f, Behavior::Interrupt));
  step(3);
  ASSERT_EQ(currentClip(), "I");
  EXPECT_TRUE(manager.PlayNarration(clipNarration("idle", 0.1f, Behavior::DoNothing)));
}

TEST_F(NarrationManagerTest, MissingOrIllegalNarrationsAreRefusedWithAMessage) {
  auto& manager = makeManager();
  EXPECT_FALSE(manager.PlayNarration(nullptr));
  EXPECT_TRUE(logged("In NarrationManager: PlayClip(Narration newClip)was passed a null Narration."));
  auto odd = clipNarration("odd");
  // The value 7 lies outside the behaviours the manager handles, so the offer is refused with a
  // message of its own instead of being treated as a queued one.
  odd->busyBehavior = static_cast<Behavior>(7);
  EXPECT_FALSE(manager.PlayNarration(odd));
  EXPECT_TRUE(
      logged("In NarrationManager: PlayClip(Narration newClip)was passed a Narration with an illegal "
             "\"busyBehavior\" "
             "field"));
  EXPECT_TRUE(manager.clipQueue.empty());
}

TEST_F(NarrationManagerTest, NarrationWithNothingToPlayIsAcceptedAndSkipped) {
  auto& manager = makeManager();
  // The phrase has neither a clip nor text. It is still accepted, and it costs a frame before the
  // next narration starts.
  EXPECT_TRUE(manager.PlayNarration(narrationOf({textPhrase("")})));
  EXPECT_TRUE(manager.PlayNarration(clipNarration("after", 0.1f)));
  const auto changes = watchClips(3);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].clip, "after");
  EXPECT_FLOAT_EQ(changes[0].time, 2 * frameTime);  // the empty one took the first frame
}

// --- phrase timing -------------------------------------------------------------------

struct AllowanceCase {
  const char* name;
  // Zero or less means the phrase has no duration of its own.
  float duration;
  float defaultDuration;
  // Seconds from the first clip's start to the second's, before rounding up to a frame.
  float expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failure would show the raw bytes of the case.
void PrintTo(const AllowanceCase& c, std::ostream* os) { *os << c.name; }

class PhraseAllowance : public NarrationTest, public ::testing::WithParamInterface<AllowanceCase> {};

TEST_P(PhraseAllowance, LastsItsDurationOrTheDefaultPlusFiftyMilliseconds) {
  const AllowanceCase& c = GetParam();
  auto& manager = makeManager([&](NarrationManager& m) { m.defaultPhraseDuration = c.defaultDuration; });
  manager.PlayNarration(narrationOf({clipPhrase("first", c.duration), clipPhrase("second", 1.f)}));
  const auto changes = watchClips(250);
  ASSERT_GE(changes.size(), 2u);
  ASSERT_EQ(changes[1].clip, "second");
  const float lasted = changes[1].time - changes[0].time;
  EXPECT_GE(lasted, c.expected - 1e-4f);
  EXPECT_LE(lasted, c.expected + frameTime + 1e-4f);  // at most one frame over
}

INSTANTIATE_TEST_SUITE_P(Durations, PhraseAllowance,
                         ::testing::Values(AllowanceCase{"OwnDuration", 1.f, 3.f, 1.05f},
                                           AllowanceCase{"ZeroTakesTheDefault", 0.f, 3.f, 3.05f},
                                           AllowanceCase{"NoDefaultTakesTheShortest", 0.f, 0.f, 0.1f},
                                           AllowanceCase{"NegativeTakesTheDefault", -2.f, 0.5f, 0.55f}),
                         testing_support::CaseName());

// The first clip runs out after 0.2 s, but its phrase goes on for 1.05 s, which ends on the 53rd
// frame at 1.06 s. Only then does the next clip start.
TEST_F(NarrationManagerTest, ClipLengthPlaysNoPartInThePhraseTime) {
  auto& manager = makeManager();
  manager.PlayNarration(narrationOf({clipPhrase("short", 1.f, 0.2f), clipPhrase("next", 1.f)}));
  const auto changes = watchClips(80);
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[1].clip, "");  // silence once the short clip has run out
  EXPECT_NEAR(changes[1].time - changes[0].time, 0.2f, 0.03f);
  EXPECT_EQ(changes[2].clip, "next");
  EXPECT_NEAR(changes[2].time - changes[0].time, 1.06f, 0.011f);
}

// One clip sounds under several subtitles, so just two changes are expected, its start and its
// stop. It is 10 s long and is therefore cut when the phrases are over.
TEST_F(NarrationManagerTest, MainClipRunsAcrossPhrasesUntilTheLastIndexOrTheEnd) {
  struct Case {
    const char* label;
    std::vector<Phrase> phrases;
    float expectedRun;
  };
  // Each 0.2 s text takes 0.25 s, rounded up to 13 frames or 0.26 s. Three of them make 0.78 s. An
  // empty last text adds no time, which leaves 0.52 s.
  const std::vector<Case> cases{
      {"three texts", {textPhrase("a", 0.2f), textPhrase("b", 0.2f), textPhrase("c", 0.2f)}, 0.78f},
      {"empty last text", {textPhrase("a", 0.2f), textPhrase("b", 0.2f), textPhrase("")}, 0.52f},
  };
  auto& manager = makeManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    auto narration = narrationOf(c.phrases);
    narration->singleAudio_MultiSub = true;
    narration->mainAudio = host::AudioClip::make("main", 10.f);
    manager.PlayNarration(narration);
    // The 60 frames cover 1.2 s, so each narration has ended and left the queue before the next
    // case offers its own to the same manager.
    const auto changes = watchClips(60);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].clip, "main");
    EXPECT_EQ(changes[1].clip, "");
    EXPECT_NEAR(changes[1].time - changes[0].time, c.expectedRun, 0.011f);
  }
}

// Looping hides the end of the 0.1 s clip, so no silence shows up inside a phrase. The second
// phrase lasts 0.55 s, rounded up to 28 frames or 0.56 s, and the loop is stopped there.
TEST_F(NarrationManagerTest, LoopedAudioRestartsForEachPhraseAndIsCutAtItsEnd) {
  auto& manager = makeManager();
  auto narration = narrationOf({clipPhrase("one", 0.5f, 0.1f), clipPhrase("two", 0.5f, 0.1f)});
  narration->LoopAudioForDuration = true;
  manager.PlayNarration(narration);
  step(20);  // 0.4 s: the 0.1 s clip keeps looping
  EXPECT_EQ(currentClip(), "one");
  EXPECT_TRUE(manager.src->loop());
  const auto changes = watchClips(60);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].clip, "two");
  EXPECT_EQ(changes[1].clip, "");
  EXPECT_NEAR(changes[1].time - changes[0].time, 0.56f, 0.011f);
}

// A single clip without phrases is timed by its own length plus 0.05 s, here 0.15 s. The timer is
// logged as it advances by 0.02 s a frame, so 0.14 is logged and 0.16 is not. The second change is
// the silence after the clip.
TEST_F(NarrationManagerTest, SingleClipLogsItsTimerAndPausesBeforeTheNextNarration) {
  auto& manager = makeManager();
  auto single = std::make_shared<Narration>();
  single->singleAudio_MultiSub = true;
  single->mainAudio = host::AudioClip::make("main", 0.1f);
  manager.PlayNarration(single);
  manager.PlayNarration(clipNarration("next", 0.1f));
  const auto changes = watchClips(60);
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[0].clip, "main");
  EXPECT_EQ(changes[2].clip, "next");
  // 0.15 s of clip, the 0.5 s pause, then the frame between queued narrations.
  EXPECT_NEAR(changes[2].time - changes[0].time, 0.7f, 0.025f);
  EXPECT_EQ(log.count("nm time: 0"), 1u);
  EXPECT_TRUE(logged("nm time: 0.02"));
  EXPECT_TRUE(logged("nm time: 0.14"));
  EXPECT_FALSE(logged("nm time: 0.16"));
}

// Without phrases the subtitle shows "<audio>" and stays up after the clip has ended. The second
// narration is queued beforehand, so that a release has something to move on to, while an
// interruption must get ahead of it.
TEST_F(NarrationManagerTest, SingleClipWithContinueWaitsAfterItsTimeForAReleaseOrAnInterruption) {
  for (bool interrupting : {false, true}) {
    SCOPED_TRACE(interrupting ? "interrupting" : "not interrupting");
    auto& subtitles = makeSubtitles();
    auto& manager = makeManager([&](NarrationManager& m) {
      m.pressToContinue = true;
      m.subManager = subtitles;
    });
    auto single = std::make_shared<Narration>();
    single->singleAudio_MultiSub = true;
    single->mainAudio = host::AudioClip::make("main", 0.2f);
    manager.PlayNarration(single);
    manager.PlayNarration(clipNarration("next", 1.f));
    step();
    EXPECT_EQ(currentClip(), "main");
    EXPECT_EQ(panelText->text(), "<audio>");
    runFor(1.f);
    EXPECT_EQ(currentClip(), "");  // the clip's time is over, the routine waits
    EXPECT_EQ(panelText->text(), "<audio>");
    if (interrupting) {
      manager.PlayNarration(clipNarration("cut", 1.f, Behavior::Interrupt));
      EXPECT_EQ(clipsPlayed(2), std::vector<std::string>{"cut"});
    } else {
      click();
      step();
      EXPECT_FALSE(panelShown());
      EXPECT_EQ(clipsPlayed(2), std::vector<std::string>{"next"});
    }
    // The panel is an object of its own, so it is destroyed separately from the subtitle manager.
    // The second pass needs the old manager gone, or its new one would not become the instance.
    world.destroy(manager.gameObject());
    world.destroy(subtitles.gameObject());
    world.destroy(panelText->gameObject());
    step();
  }
}

// --- presses --------------------------------------------------------------------------

TEST_F(NarrationManagerTest, SkipIsIgnoredInTheFirstThreeTenthsAndThenEndsThePhrase) {
  // Both phrases last 2 s, so within these few frames only a skip can bring up "two". The first
  // click comes before 0.3 s and has no effect, and the second comes after it.
  auto& manager = makeManager([](NarrationManager& m) { m.pressToSkip = true; });
  manager.PlayNarration(narrationOf({clipPhrase("one", 2.f), clipPhrase("two", 2.f)}));
  step(11);  // the next frame's phrase timer reads 0.2
  click();
  step();
  EXPECT_EQ(currentClip(), "one");
  step(13);  // now 0.5
  click();
  step();
  EXPECT_EQ(currentClip(), "two");
}

// The first press silences the clip and hurries the subtitle but keeps the phrase up. The second
// click comes 11 frames or 0.22 s later and is ignored. The third comes 0.44 s after the first and
// continues, so the 0.3 s is counted from the accepted press and an ignored one does not restart
// it. All of this happens within the phrase's 2 s.
TEST_F(NarrationManagerTest, WithBothPressesTheFirstSkipsTheSoundAndTheSecondContinues) {
  auto& subtitles = makeSubtitles();
  auto& manager = makeManager([&](NarrationManager& m) {
    m.pressToSkip = true;
    m.pressToContinue = true;
    m.subManager = subtitles;
  });
  manager.PlayNarration(
      narrationOf({Phrase{host::AudioClip::make("hello", 5.f), "Hello", 2.f}, textPhrase("World", 2.f)}));
  step(26);
  click();
  step();
  EXPECT_EQ(currentClip(), "");
  EXPECT_TRUE(subtitles.hurry);
  EXPECT_EQ(panelText->text(), "Hello");
  step(10);  // within 0.3 s of the first press: ignored
  click();
  step();
  EXPECT_EQ(panelText->text(), "Hello");
  step(10);
  click();
  step();
  EXPECT_EQ(panelText->text(), "World");
}

// A press alone changes nothing: the routine moves on when the button comes up. After the last
// phrase the release also clears the text and hides the panel.
TEST_F(NarrationManagerTest, ContinueKeepsTheSubtitleUpUntilTheButtonIsReleased) {
  auto& subtitles = makeSubtitles();
  auto& manager = makeManager([&](NarrationManager& m) {
    m.pressToContinue = true;
    m.subManager = subtitles;
  });
  manager.PlayNarration(narrationOf({textPhrase("one", 0.2f), textPhrase("two", 0.2f)}));
  runFor(5.f);  // well past the phrase and the subtitle's hold time
  EXPECT_EQ(panelText->text(), "one");
  EXPECT_TRUE(panelShown());
  world.input().pressButton("Submit");
  step();
  EXPECT_EQ(panelText->text(), "one");
  world.input().releaseButton("Submit");
  step();
  EXPECT_EQ(panelText->text(), "two");
  runFor(5.f);
  click();
  step();
  EXPECT_FALSE(panelShown());  // the last release stops the subtitle
  EXPECT_EQ(panelText->text(), "");
}

struct InteractCase {
  const char* name;
  bool pressToSkip;
  // Running totals of raised presses, read after a click before, during and after a narration.
  std::vector<int> countsAfterIdlePlayingIdle;
};
void PrintTo(const InteractCase& c, std::ostream* os) { *os << c.name; }

class InteractPress : public NarrationTest, public ::testing::WithParamInterface<InteractCase> {};

// The same click is made in three situations. After the second, 1.5 s is enough for the 1.05 s
// phrase to end, so the third falls in an idle moment again.
TEST_P(InteractPress, IsRaisedOnlyWhenNarrationsDoNotClaimTheButton) {
  const InteractCase& c = GetParam();
  auto& manager = makeManager([&](NarrationManager& m) { m.pressToSkip = c.pressToSkip; });
  int presses = 0;
  manager.InteractPressed.add([&](const void* sender, const core::EventArgs&) {
    EXPECT_EQ(sender, &manager);
    ++presses;
  });
  std::vector<int> counts;
  click();
  step();
  counts.push_back(presses);
  manager.PlayNarration(clipNarration("speech", 1.f));
  step(2);
  click();
  step();
  counts.push_back(presses);
  runFor(1.5f);
  click();
  step();
  counts.push_back(presses);
  EXPECT_EQ(counts, c.countsAfterIdlePlayingIdle);
}

// With skipping on, the click during speech is kept from listeners, so the total stays at 1. That
// holds even though it comes too early in the phrase to skip it. With skipping off, every click is
// raised.
INSTANTIATE_TEST_SUITE_P(Presses, InteractPress,
                         ::testing::Values(InteractCase{"PressSkipsThePhrase", true, {1, 1, 2}},
                                           InteractCase{"PressIsOnlyRaised", false, {1, 2, 3}}),
                         testing_support::CaseName());

// --- the character and the lifecycle ---------------------------------------------------

TEST_F(NarrationManagerTest, CharacterIsOffFromTheFirstFrameOfPlaybackUntilTheQueueEmpties) {
  // Any component will do as the controller, since the manager only has its enabled flag changed
  // here.
  struct Walker : host::Component {};
  auto& walker = world.createObject("Player").addComponent<Walker>();
  auto& manager = makeManager([&](NarrationManager& m) {
    m.disableCharacterWhileNarrating = true;
    m.characterController = walker;
  });
  manager.PlayNarration(clipNarration("A", 0.1f));
  manager.PlayNarration(clipNarration("B", 0.1f));
  int framesOff = 0;
  // Thirty frames reach past the 17 of playback, so the loop also sees the character switched back
  // on. The gap between A and B counts as playing, because B is still queued.
  for (int frame = 0; frame < 30; ++frame) {
    step();
    EXPECT_EQ(walker.enabled(), manager.clipQueue.empty()) << "frame " << frame;
    EXPECT_EQ(manager.isPlaying, !manager.clipQueue.empty()) << "frame " << frame;
    framesOff += walker.enabled() ? 0 : 1;
  }
  EXPECT_EQ(framesOff, 17);  // 8 frames each and the frame between them
}

// The later manager's object disappears and the first keeps its place across the load. The later
// one's `pressToContinue` still takes effect: `TextMode()` is false before the load and true after
// it.
TEST_F(NarrationManagerTest, FirstManagerStaysTheInstanceAcrossSceneLoads) {
  auto& first = makeManager();
  world.scenes().add("Next", [](host::World& w) {
    host::GameObject& other = w.createObject("LaterNarrator");
    other.addComponent<host::AudioSource>();
    other.addComponent<NarrationManager>().pressToContinue = true;
  });
  EXPECT_FALSE(NarrationManager::TextMode());
  world.loadScene("Next");
  step(2);
  EXPECT_EQ(NarrationManager::instance(), &first);
  EXPECT_NE(world.find("Narrator"), nullptr);
  EXPECT_EQ(world.find("LaterNarrator"), nullptr);
  EXPECT_TRUE(NarrationManager::TextMode());
}

TEST_F(NarrationManagerTest, ManagerWithoutAnAudioSourceStepsAsideForALaterOne) {
  // Built by hand because `makeManager` adds an audio source. Without one the manager disables
  // itself and does not register, which leaves the instance free for the next.
  auto& lone = world.construct(
      [&]() -> NarrationManager& { return world.createObject("Mute").addComponent<NarrationManager>(); });
  EXPECT_TRUE(
      logged("NarrationManager requires an AudioSource component on the same GameObject. No AudioSource "
             "found. Disabling"));
  EXPECT_FALSE(lone.enabled());
  EXPECT_EQ(NarrationManager::instance(), nullptr);
  auto& later = makeManager();
  EXPECT_EQ(NarrationManager::instance(), &later);
}

// The destruction is carried out by the step, after which the instance reads null. The later
// manager then registers and its object stays, unlike that of a second manager beside a living
// one.
TEST_F(NarrationManagerTest, DestroyedInstanceReadsEmptyAndALaterManagerRegisters) {
  auto& first = makeManager();
  world.destroy(first.gameObject());
  step();
  EXPECT_EQ(NarrationManager::instance(), nullptr);
  auto& later = makeManager();
  EXPECT_EQ(NarrationManager::instance(), &later);
  EXPECT_NE(world.find("Narrator"), nullptr);
}

// After 15 frames the first phrase, 13 frames long, is over and "a2" sounds. Disabling leaves the
// queue and `isPlaying` as they are, so enabling finds the same head and starts it again from
// "a1". As "a1" already sounds when `clipsPlayed` begins, only "a2" is listed.
TEST_F(NarrationManagerTest, ReenablingReplaysTheQueuedHeadFromItsFirstPhrase) {
  auto& manager = makeManager();
  manager.PlayNarration(narrationOf({clipPhrase("a1", 0.2f), clipPhrase("a2", 0.2f)}));
  step(15);
  ASSERT_EQ(currentClip(), "a2");
  manager.setEnabled(false);
  step(3);
  EXPECT_TRUE(manager.isPlaying);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  manager.setEnabled(true);  // the new player starts at once
  EXPECT_EQ(currentClip(), "a1");
  EXPECT_EQ(clipsPlayed(40), (std::vector<std::string>{"a2"}));
}

}  // namespace
