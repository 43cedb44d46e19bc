/*
 * Covers what makes the specialised triggers fire: contact with a visitor, time spent near an
 * object, a press near an object, a countdown, or being enabled. The tests bring about the
 * condition, step frames and count what reached the manager's clipQueue; the reactions afterwards
 * come from the shared trigger settings. Kinds that need an object to watch warn and disable
 * themselves without one, while the contact kind only warns when it has no collider. Tests that
 * loop over cases in one world destroy the manager, the visitor and the trigger's object between
 * rounds, so nothing left over affects the next count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/physics/BoxCollider.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/physics/SphereCollider.hpp"
#include "narration/CollisionNarrationTrigger.hpp"
#include "narration/InteractiveNarrationTrigger.hpp"
#include "narration/OnEnableNarrationTrigger.hpp"
#include "narration/ProximityNarrationTrigger.hpp"
#include "narration/TimerNarrationTrigger.hpp"
#include "tests/narration/NarrationFixture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using namespace narration_tests;
using Voxtale::CollisionNarrationTrigger;
using Voxtale::InteractiveNarrationTrigger;
using Voxtale::OnEnableNarrationTrigger;
using Voxtale::ProximityNarrationTrigger;
using Voxtale::TimerNarrationTrigger;
using Reaction = Voxtale::NarrationTrigger::Reaction;

class TriggerKinds : public NarrationTest {
 protected:
  // A free body afloat: 3D contacts need a moving body on one side.
  host::GameObject& visitor(const std::string& name, const std::string& tag, core::Vec3 at) {
    host::GameObject& object = world.createObject(name);
    object.setTag(tag);
    object.transform().setPosition(at);
    // With gravity on, the visitor would fall while frames are stepped, and its distance would no
    // longer be the one the test set.
    object.addComponent<host::Rigidbody>().useGravity = false;
    return object;
  }
};

// --- contact --------------------------------------------------------------------------

struct ContactCase {
  const char* name;
  // Selects whether the volume reports trigger entries or solid collisions. The two flags below
  // say which of those the component listens to, so a case can set the flag that does not apply.
  bool volumeIsTrigger;
  bool onTrigger;
  bool onCollision;
  CollisionNarrationTrigger::Style style;
  std::vector<std::string> triggeredBy;
  std::string visitorName;
  std::string visitorTag;
  bool fires;
};
// GoogleTest finds this through the parameter's namespace and prints the case name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class ContactTrigger : public TriggerKinds, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(ContactTrigger, FiresForAcceptedVisitors) {
  const ContactCase& c = GetParam();
  // Every case runs in 3D and then in 2D, and both must give the same answer.
  for (bool flat : {false, true}) {
    auto& manager = makeCollectingManager();
    make<CollisionNarrationTrigger>("Volume", [&](CollisionNarrationTrigger& t) {
      // The collider is added during configuration so that it is present when the component checks
      // for one at creation.
      if (flat) {
        t.gameObject().addComponent<host::BoxCollider2D>().setTrigger(c.volumeIsTrigger);
      } else {
        t.gameObject().addComponent<host::BoxCollider>().setTrigger(c.volumeIsTrigger);
      }
      t.onTrigger = c.onTrigger;
      t.onCollision = c.onCollision;
      t.ByNameOrTag = c.style;
      t.TriggeredBy = c.triggeredBy;
      t.theNarration = clipNarration("line");
    });
    // The guest starts well away from the volume, so contact begins only with the move to 0.5
    // below.
    host::GameObject& guest = visitor(c.visitorName, c.visitorTag, {5, 0, 0});
    if (flat) {
      guest.addComponent<host::CircleCollider2D>();
      // The 2D body has its own gravity setting; switching it off on the 3D body in visitor() has
      // no effect here.
      guest.addComponent<host::Rigidbody2D>().gravityScale = 0.f;
    } else {
      guest.addComponent<host::SphereCollider>();
    }
    step();
    guest.transform().setPosition({0.5f, 0, 0});
    step(2);
    EXPECT_EQ(manager.clipQueue.size(), c.fires ? 1u : 0u) << (flat ? "2D" : "3D");
    world.destroy(manager.gameObject());
    world.destroy(guest);
    // The default reaction destroys the component but not its object, so the volume is removed by
    // hand. Otherwise the 3D volume would still be there in the 2D pass.
    if (host::GameObject* volume = world.find("Volume")) world.destroy(*volume);
    step();
  }
}

using Style = CollisionNarrationTrigger::Style;
// TriggeredBy is compared with either the tag or the name, as the style says: an entry Player does
// not match a visitor named Hero by name, even though its tag is Player. The last four cases use
// an empty list, so only the kind of contact and its flag decide.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactTrigger,
    ::testing::Values(
        ContactCase{"TaggedPlayer", true, true, true, Style::ByTag, {"Player"}, "Hero", "Player", true},
        ContactCase{"OtherTag", true, true, true, Style::ByTag, {"Player"}, "Crate", "Enemy", false},
        ContactCase{
            "TagIsCaseSensitive", true, true, true, Style::ByTag, {"Player"}, "Hero", "player", false},
        ContactCase{"ByName", true, true, true, Style::ByName, {"Hero"}, "Hero", "Untagged", true},
        ContactCase{
            "NameDoesNotMatchTag", true, true, true, Style::ByName, {"Player"}, "Hero", "Player", false},
        ContactCase{"EmptyListAcceptsAll", true, true, true, Style::ByTag, {}, "Crate", "Enemy", true},
        ContactCase{"EntriesIgnored", true, false, true, Style::ByTag, {}, "Crate", "Enemy", false},
        ContactCase{"CollisionAccepted", false, false, true, Style::ByTag, {}, "Crate", "Enemy", true},
        ContactCase{"CollisionsIgnored", false, true, false, Style::ByTag, {}, "Crate", "Enemy", false}),
    testing_support::CaseName());

TEST_F(TriggerKinds, ContactTriggerWithoutAColliderWarnsAndStaysEnabled) {
  auto& trigger = make<CollisionNarrationTrigger>("Bare", [](CollisionNarrationTrigger& t) {
    t.UseNarrationList = true;  // its own creation step skips the list check
  });
  // The whole log is compared, not searched for one message, so an additional warning about the
  // missing list would fail the test.
  EXPECT_EQ(logTexts(),
            (std::vector<std::string>{
                "CollisionNarrationTrigger Warning: Bare has no Collider or Collider2D.  Collider required "
                "to trigger."}));
  EXPECT_TRUE(trigger.enabled());
}

TEST_F(TriggerKinds, SwitchedOffContactTriggerIgnoresLaterVisitors) {
  auto& manager = makeCollectingManager();
  auto& trigger = make<CollisionNarrationTrigger>("Volume", [&](CollisionNarrationTrigger& t) {
    t.gameObject().addComponent<host::BoxCollider>().setTrigger(true);
    t.OnSuccess = Reaction::Disable;
    t.theNarration = clipNarration("line");
  });
  host::GameObject& first = visitor("First", "Player", {0.5f, 0, 0});
  first.addComponent<host::SphereCollider>();
  step();
  // The trigger is switched off but still on its object, and the collider is still in place. The
  // second visitor therefore reaches a working volume, and only the disabled state keeps the queue
  // at one.
  ASSERT_EQ(manager.clipQueue.size(), 1u);
  ASSERT_FALSE(trigger.enabled());
  host::GameObject& second = visitor("Second", "Player", {-0.5f, 0, 0});
  second.addComponent<host::SphereCollider>();
  step(2);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

// --- proximity ---------------------------------------------------------------------------

class ProximityTrigger : public TriggerKinds {
 protected:
  // Samples are 0.33 s apart: 17 frames of 0.02 s.
  static constexpr int framesPerSample = 17;

  ProximityNarrationTrigger& makeWatch(bool consecutive, float timeNeeded) {
    // Starting far away keeps the sample taken at creation from counting as close. The pointer
    // must be set before make, because the configuration reads it.
    watched = &visitor("Player", "Player", far);
    return make<ProximityNarrationTrigger>("Watch", [&](ProximityNarrationTrigger& t) {
      t.triggeredBy = *watched;
      t.proximity = 2.f;
      t.timeInProximityToTrigger = timeNeeded;
      t.timeMustBeConsecutive = consecutive;
      t.theNarration = clipNarration("line");
    });
  }

  // Places the watched object for the next sample, then steps to it.
  void nextSample(bool close) {
    watched->transform().setPosition(close ? near : far);
    step(framesPerSample);
  }

  // The watch sits at the origin with a proximity of 2. This point is about 1.41 away and so
  // close; the far one is 3 away.
  static constexpr core::Vec3 near{1.f, 1.f, 0.f};
  static constexpr core::Vec3 far{3.f, 0.f, 0.f};
  host::GameObject* watched = nullptr;
};

TEST_F(ProximityTrigger, CountsCloseSamplesAndFiresAtTheSampleAfterEnough) {
  struct Case {
    bool consecutive;
    int samplesToFire;  // after the first (taken when the watch starts, far)
  };
  // Three close samples cover 3 * 0.33 = 0.99 s, just under the 1 s needed, so four are required
  // and the offer comes one sample later. Counting all close ones, the fourth is sample 5 and it
  // fires at 6. When they must be consecutive, the far sample 2 resets the count, the fourth is
  // sample 6 and it fires at 7.
  for (const Case c : {Case{false, 6}, Case{true, 7}}) {
    auto& manager = makeCollectingManager();
    makeWatch(c.consecutive, 1.f);
    const std::vector<bool> pattern{true, false, true, true, true, true, true, true};
    int sample = 0;
    // The loop ends at the first offer, so sample is then the number of samples taken. If none
    // came, it would end at 8 and match neither case.
    while (manager.clipQueue.empty() && sample < static_cast<int>(pattern.size()))
      nextSample(pattern[sample++]);
    EXPECT_EQ(sample, c.samplesToFire) << "consecutive " << c.consecutive;
    world.destroy(manager.gameObject());
    world.destroy(*watched);
    step();
  }
}

TEST_F(ProximityTrigger, ZeroTimeFiresOneIntervalAfterACloseStart) {
  auto& manager = makeCollectingManager();
  watched = &visitor("Player", "Player", near);
  make<ProximityNarrationTrigger>("Watch", [&](ProximityNarrationTrigger& t) {
    t.triggeredBy = *watched;
    t.proximity = 2.f;
  });
  // Sixteen frames are 0.32 s, just short of the 0.33 s interval; the seventeenth reaches 0.34 s.
  step(framesPerSample - 1);
  EXPECT_TRUE(manager.clipQueue.empty());
  step();
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

TEST_F(ProximityTrigger, DisablingStopsTheWatchAndEnablingStartsAFreshOne) {
  auto& manager = makeCollectingManager();
  auto& trigger = makeWatch(false, 1.f);
  nextSample(true);
  nextSample(true);
  // Two close samples have been counted by now. None may be added while the watch is off, even
  // though the object stays near for four more intervals.
  trigger.setEnabled(false);
  watched->transform().setPosition(near);
  step(framesPerSample * 4);
  EXPECT_TRUE(manager.clipQueue.empty());
  trigger.setEnabled(true);  // samples at once, so this one counts
  // The sample at enabling and these three make the four that are needed, and the offer follows
  // one sample later. Had the two earlier samples been kept, it would already have come during
  // this run.
  step(framesPerSample * 3);
  EXPECT_TRUE(manager.clipQueue.empty());
  step(framesPerSample);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

TEST_F(ProximityTrigger, WithoutAWatchedObjectItWarnsAndDisablesItself) {
  auto& trigger = make<ProximityNarrationTrigger>("Lonely", [](ProximityNarrationTrigger&) {});
  EXPECT_TRUE(logged(
      "ProximityNarrationTrigger Warning: Lonely has no TriggeredBy object and will never fire unless one is "
      "assigned. Disabling script."));
  EXPECT_FALSE(trigger.enabled());
}

// --- interaction presses -------------------------------------------------------------------

TEST_F(TriggerKinds, InteractiveTriggerFiresOnAPressWhileTheObjectIsCloseEnough) {
  struct Case {
    core::Vec3 watchedAt;
    bool is2D;
    float proximity;
    bool fires;
  };
  // The limit is inclusive: a distance of 0 passes a proximity of 0, and the point (3, 4, 0) is
  // exactly 5 away and passes 5. In 2D the z axis is left out, so a visitor 5 away along z counts
  // as being at distance 0.
  for (const Case& c : {Case{{0, 0, 0}, false, 0.f, true}, Case{{0.01f, 0, 0}, false, 0.f, false},
                        Case{{0, 0, 5}, true, 0.f, true}, Case{{0, 0, 5}, false, 0.f, false},
                        Case{{3, 4, 0}, false, 5.f, true}}) {
    auto& manager = makeManager();
    host::GameObject& watched = visitor("Player", "Player", c.watchedAt);
    make<InteractiveNarrationTrigger>("Lever", [&](InteractiveNarrationTrigger& t) {
      t.triggeredBy = watched;
      t.is2D = c.is2D;
      t.proximity = c.proximity;
      // A narration stays in clipQueue while it plays, so a 5 s clip is sure to be there when the
      // queue is counted.
      t.theNarration = clipNarration("line", 5.f);
    });
    step();
    click();
    step();
    EXPECT_EQ(manager.clipQueue.size(), c.fires ? 1u : 0u)
        << c.watchedAt.x << "," << c.watchedAt.z << " 2D " << c.is2D;
    world.destroy(manager.gameObject());
    world.destroy(watched);
    if (host::GameObject* lever = world.find("Lever")) world.destroy(*lever);
    step();
  }
}

TEST_F(TriggerKinds, InteractiveTriggerHearsNoPressesWhileDisabledOrWhileNarrationsClaimTheButton) {
  // With pressToSkip the manager uses the button itself while a narration plays, so such a press
  // must not reach the lever.
  auto& manager = makeManager([](NarrationManager& m) { m.pressToSkip = true; });
  host::GameObject& watched = visitor("Player", "Player", {0, 0, 0});
  auto& trigger = make<InteractiveNarrationTrigger>("Lever", [&](InteractiveNarrationTrigger& t) {
    t.triggeredBy = watched;
    // Reset keeps the component alive after it fires. The last check reads trigger.theNarration,
    // which the default reaction would have destroyed by then.
    t.OnSuccess = Reaction::Reset;
    t.theNarration = clipNarration("line", 1.f);
  });
  step();
  trigger.setEnabled(false);
  click();
  step();
  EXPECT_TRUE(manager.clipQueue.empty());
  trigger.setEnabled(true);
  manager.PlayNarration(clipNarration("busy", 1.f));
  // Twenty frames are 0.4 s, so the press comes in the middle of the 1 s narration.
  step(20);
  click();
  step();
  EXPECT_EQ(manager.clipQueue.size(), 1u);  // only the narration already playing
  runFor(1.5f);
  click();
  step();
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  // The size alone would also be 1 if the busy narration were still playing, so the front entry is
  // compared as well.
  EXPECT_EQ(manager.clipQueue.front(), trigger.theNarration);
}

TEST_F(TriggerKinds, InteractiveTriggerWithoutAWatchedObjectWarnsAndDisablesItself) {
  makeManager();
  auto& trigger = make<InteractiveNarrationTrigger>("Lever", [](InteractiveNarrationTrigger&) {});
  EXPECT_TRUE(
      logged("InteractiveNarrationTrigger Warning: Lever has no TriggeredBy object and will never fire "
             "unless one is "
             "assigned. Disabling script"));
  EXPECT_FALSE(trigger.enabled());
  // A trigger that disabled itself must leave no handler behind on the manager.
  EXPECT_TRUE(NarrationManager::instance()->InteractPressed.empty());
}

// --- timer -----------------------------------------------------------------------------------

TEST_F(TriggerKinds, TimerCountsDownAfreshOnEveryEnabling) {
  auto& manager = makeCollectingManager();
  auto& timer = make<TimerNarrationTrigger>("Timer", [](TimerNarrationTrigger& t) { t.time = 10.f; });
  runFor(6.f);
  timer.setEnabled(false);
  runFor(1.f);
  timer.setEnabled(true);
  // A countdown resumed from the first 6 s would have ended after 4 more. Starting afresh it needs
  // the full 10 s, so nothing has come at 9.9 s and the offer is there at 10.1 s.
  runFor(9.9f);
  EXPECT_TRUE(manager.clipQueue.empty());
  runFor(0.2f);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

TEST_F(TriggerKinds, TimerResetClockRestartsTheFullCountdown) {
  auto& manager = makeCollectingManager();
  auto& timer = make<TimerNarrationTrigger>("Timer", [](TimerNarrationTrigger& t) { t.time = 2.f; });
  runFor(1.5f);
  // Only 0.5 s was left here. After the reset, the full 2 s must pass again, so 1.9 s is still too
  // early.
  timer.ResetClock();
  runFor(1.9f);
  EXPECT_TRUE(manager.clipQueue.empty());
  runFor(0.2f);
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

TEST_F(TriggerKinds, ZeroTimerThatResetsOffersAgainAfterEveryCooldown) {
  auto& manager = makeCollectingManager();
  make<TimerNarrationTrigger>("Timer", [](TimerNarrationTrigger& t) {
    t.OnSuccess = Reaction::Reset;
    // Both answers lead to a cooldown, so the timer goes on whether or not an offer is accepted.
    t.OnFailure = Reaction::Reset;
    t.ResetCooldown = 2.f;
  });
  step();
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  // Offers fall near 0, 2 and 4 s, which makes three; a fourth would be due only near 6 s.
  runFor(5.f);
  EXPECT_EQ(manager.clipQueue.size(), 3u);
}

// --- enabling ----------------------------------------------------------------------------------

TEST_F(TriggerKinds, OnEnableTriggerFiresOnEveryEnabling) {
  auto& manager = makeCollectingManager();
  auto& trigger = make<OnEnableNarrationTrigger>(
      "Greeter", [](OnEnableNarrationTrigger& t) { t.OnSuccess = Reaction::DisableGameobject; });
  // No step has run yet: creating the component counts as an enabling, and its reaction has
  // already switched the object off. That lets the next setActive(true) be a real change that
  // fires it again.
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  EXPECT_FALSE(trigger.gameObject().activeSelf());
  trigger.gameObject().setActive(true);
  EXPECT_EQ(manager.clipQueue.size(), 2u);
}

TEST_F(TriggerKinds, TimerAndOnEnableKindsCheckForTheirList) {
  // Unlike the contact kind, these two run the list check at creation, so a missing list disables
  // them before they can offer anything.
  auto& timer =
      make<TimerNarrationTrigger>("Timer", [](TimerNarrationTrigger& t) { t.UseNarrationList = true; });
  auto& greeter = make<OnEnableNarrationTrigger>(
      "Greeter", [](OnEnableNarrationTrigger& t) { t.UseNarrationList = true; });
  EXPECT_FALSE(timer.enabled());
  EXPECT_FALSE(greeter.enabled());
  EXPECT_TRUE(logged(
      "Warning: NarrationList null in NarrationTrigger attached to Greeter. Disabling the trigger script"));
}

}  // namespace
