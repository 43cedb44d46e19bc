/*
 * Fires narration triggers and lists and reads the manager's clipQueue to see what was accepted
 * and in which order. A firing goes from Trigger, through an optional start delay, to the manager,
 * either directly or by way of a list's Play. The answer then selects OnSuccess or OnFailure,
 * whose reaction disables, destroys or cools down the trigger. Destruction is checked after a
 * step, through host::Ref handles that turn false once their target is gone. Lists prepare their
 * next narration ahead of time, so what happens at creation matters as much as what happens on
 * Play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/platform/Random.hpp"
#include "narration/NarrationList.hpp"
#include "narration/NarrationTrigger.hpp"
#include "tests/narration/NarrationFixture.hpp"

namespace {

using namespace narration_tests;
using Voxtale::NarrationList;
using Voxtale::NarrationTrigger;
using Reaction = Voxtale::NarrationTrigger::Reaction;

class NarrationTriggerTest : public NarrationTest {
 protected:
  // The default narration is assigned before configure runs, so a test can replace it or switch
  // the trigger to a list.
  template <class Configure>
  NarrationTrigger& makeTrigger(Configure&& configure) {
    return make<NarrationTrigger>("Trigger", [&](NarrationTrigger& t) {
      t.theNarration = clipNarration("line");
      configure(t);
    });
  }
  NarrationTrigger& makeTrigger() {
    return makeTrigger([](NarrationTrigger&) {});
  }

  template <class Configure>
  NarrationList& makeList(int count, Configure&& configure) {
    // The list is filled before it gets its creation step, because a list that is still empty at
    // that point has already reached its end.
    return make<NarrationList>("List", [&](NarrationList& list) {
      for (int i = 0; i < count; ++i) list.narrations.push_back(clipNarration("n" + std::to_string(i)));
      configure(list);
    });
  }

  // The indices, in `list`, of the narrations the manager has accepted.
  static std::vector<int> offeredIndices(const NarrationManager& manager, const NarrationList& list) {
    // Walks the queue on the outside, so the result keeps the order of the offers. A narration
    // queued twice gives its index twice, which the looping test relies on, and queued narrations
    // that are not in the list are skipped.
    std::vector<int> indices;
    for (const auto& queued : manager.clipQueue) {
      for (std::size_t i = 0; i < list.narrations.size(); ++i) {
        if (queued == list.narrations[i]) indices.push_back(static_cast<int>(i));
      }
    }
    return indices;
  }
};

TEST_F(NarrationTriggerTest, DefaultTriggerOffersOnceAndDestroysItselfWhateverTheAnswer) {
  // A queue length of 5 accepts the offer and a length of 0 refuses it. By default both answers
  // end in the destruction of the trigger.
  for (int queueLength : {5, 0}) {
    SCOPED_TRACE(testing::Message() << "queue of " << queueLength);
    auto& manager = makeCollectingManager(queueLength);
    host::Ref<NarrationTrigger> trigger = makeTrigger();
    std::vector<std::string> events;
    trigger->DisableEvent.add([&](const core::EventArgs&) { events.push_back("disable"); });
    trigger->DestroyEvent.add([&](const void* sender, const core::EventArgs&) {
      EXPECT_EQ(sender, nullptr);
      events.push_back("destroy");
    });
    trigger->Trigger();
    EXPECT_EQ(manager.clipQueue.size(), queueLength > 0 ? 1u : 0u);
    step();
    EXPECT_FALSE(trigger) << "queue length " << queueLength;
    EXPECT_EQ(events, (std::vector<std::string>{"disable", "destroy"}));
    // The manager has to go before the next round creates its own with another queue length.
    world.destroy(manager.gameObject());
    step();
  }
}

TEST_F(NarrationTriggerTest, NarrationOfADestroyedTriggerStillPlays) {
  makeManager();
  host::Ref<NarrationTrigger> trigger = makeTrigger([](NarrationTrigger& t) {
    // Two short phrases make the narration outlast its trigger: the second can start only if the
    // manager goes on without the component that offered it.
    t.theNarration = narrationOf({clipPhrase("first", 0.1f), clipPhrase("second", 0.1f)});
  });
  trigger->Trigger();
  step();
  ASSERT_FALSE(trigger);
  EXPECT_EQ(currentClip(), "first");
  // Twenty frames of 0.02 s are 0.4 s, enough to finish the 0.1 s first clip and start the second.
  // The first was already playing, so it is not in the result.
  EXPECT_EQ(clipsPlayed(20), (std::vector<std::string>{"second"}));
}

TEST_F(NarrationTriggerTest, ReactionsApplyToTheComponentOrItsObject) {
  makeCollectingManager();
  struct Case {
    Reaction reaction;
    bool componentLeft, objectLeft, enabled, active;
  };
  // Disabling the object leaves the component's own enabled flag true, because the two are
  // separate states. The value 9 stands for a reaction with no effect: all four expectations stay
  // true.
  for (const Case& c : {Case{Reaction::Destroy, false, true, false, true},
                        Case{Reaction::DestroyGameobject, false, false, false, false},
                        Case{Reaction::Disable, true, true, false, true},
                        Case{Reaction::DisableGameobject, true, true, true, false},
                        Case{static_cast<Reaction>(9), true, true, true, true}}) {
    auto& trigger = makeTrigger([&](NarrationTrigger& t) { t.OnSuccess = c.reaction; });
    host::Ref<NarrationTrigger> component = trigger;
    host::Ref<host::GameObject> object = trigger.gameObject();
    // Reports a success directly, so the reaction is tested without a real offer to the manager.
    trigger.PlayingFinished(true);
    step();
    const auto reaction = static_cast<int>(c.reaction);
    ASSERT_EQ(static_cast<bool>(component), c.componentLeft) << "reaction " << reaction;
    ASSERT_EQ(static_cast<bool>(object), c.objectLeft) << "reaction " << reaction;
    // The guard makes a destroyed component or object read as false, which is why the table has
    // false there.
    EXPECT_EQ(component && component->enabled(), c.enabled) << "reaction " << reaction;
    EXPECT_EQ(object && object->activeSelf(), c.active) << "reaction " << reaction;
  }
}

TEST_F(NarrationTriggerTest, ResetCoolsDownBeforeTheTriggerCanFireAgain) {
  auto& manager = makeCollectingManager();
  auto& trigger = makeTrigger([](NarrationTrigger& t) {
    t.OnSuccess = Reaction::Reset;
    t.ResetCooldown = 5.f;
  });
  // The first firing starts the 5 s cooldown. The attempts at 1 s and at 4.9 s fall inside it and
  // are ignored; the one at 5.1 s is accepted.
  trigger.Trigger();
  EXPECT_TRUE(trigger.resetting);
  runFor(1.f);
  trigger.Trigger();
  runFor(3.9f);
  trigger.Trigger();
  EXPECT_EQ(manager.clipQueue.size(), 1u);
  runFor(0.2f);
  EXPECT_FALSE(trigger.resetting);
  trigger.Trigger();
  EXPECT_EQ(manager.clipQueue.size(), 2u);
}

TEST_F(NarrationTriggerTest, EveryFiringWaitsItsOwnStartDelay) {
  struct Case {
    Reaction onSuccess;
    std::size_t offersByThreeSeconds;
  };
  // Firings at 0 s and 1 s with a delay of 2 s are due at 2 s and 3 s. With Reset, the second
  // still arrives although the 10 s cooldown began at 2 s, since it was already waiting. With
  // Destroy, the trigger is gone after the first offer and the second never comes.
  for (const Case& c : {Case{Reaction::Reset, 2u}, Case{Reaction::Destroy, 1u}}) {
    SCOPED_TRACE(c.onSuccess == Reaction::Reset ? "reset on success" : "destroy on success");
    auto& manager = makeCollectingManager();
    auto& trigger = makeTrigger([&](NarrationTrigger& t) {
      t.delayPlayingBy = 2.f;
      t.OnSuccess = c.onSuccess;
      t.ResetCooldown = 10.f;
    });
    trigger.Trigger();
    runFor(1.f);
    trigger.Trigger();
    // This stops at 1.98 s, one frame short of the delay. The next run reaches 2.02 s, so the
    // offer is pinned to within two frames.
    runFor(0.98f);
    EXPECT_EQ(manager.clipQueue.size(), 0u);
    runFor(0.04f);
    EXPECT_EQ(manager.clipQueue.size(), 1u);
    runFor(1.f);
    EXPECT_EQ(manager.clipQueue.size(), c.offersByThreeSeconds);
    world.destroy(manager.gameObject());
    step();
  }
}

TEST_F(NarrationTriggerTest, WithoutAManagerTheTriggerOffersNothingAndStaysAsItIs) {
  host::Ref<NarrationTrigger> trigger = makeTrigger();
  trigger->Trigger();
  step();
  // Having no manager is not a refusal: a refusal would have run OnFailure, which destroys the
  // trigger by default.
  ASSERT_TRUE(trigger);
  EXPECT_TRUE(trigger->enabled());
}

TEST_F(NarrationTriggerTest, ListSwitchedOnWithoutAListDisablesTheTrigger) {
  // The list is checked while the trigger is being created, so the warning is there without any
  // call to Trigger.
  auto& trigger = makeTrigger([](NarrationTrigger& t) { t.UseNarrationList = true; });
  EXPECT_TRUE(logged(
      "Warning: NarrationList null in NarrationTrigger attached to Trigger. Disabling the trigger script"));
  EXPECT_FALSE(trigger.enabled());
}

TEST_F(NarrationTriggerTest, ListOffersInOrderThenDisablesItselfAndLaterOffersFail) {
  auto& manager = makeCollectingManager();
  auto& list = makeList(3, [](NarrationList&) {});
  auto& trigger = makeTrigger([&](NarrationTrigger& t) {
    t.UseNarrationList = true;
    t.narrationList = list;
    t.OnSuccess = Reaction::Reset;
    t.ResetCooldown = 0.1f;
    // OnFailure differs from OnSuccess, so the trigger's enabled flag tells which answer the list
    // gave.
    t.OnFailure = Reaction::Disable;
  });
  for (int firing = 0; firing < 3; ++firing) {
    trigger.Trigger();
    // The list disables itself within the firing that offers its last narration, not on the next
    // attempt.
    EXPECT_EQ(list.enabled(), firing < 2) << "after firing " << firing;
    // 0.2 s is longer than the 0.1 s cooldown, so the next firing is not swallowed by it.
    runFor(0.2f);
  }
  EXPECT_EQ(offeredIndices(manager, list), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(trigger.enabled());
  // The list has nothing left to offer, so this firing counts as a failure and the queue stays at
  // three.
  trigger.Trigger();
  EXPECT_FALSE(trigger.enabled());
  EXPECT_EQ(manager.clipQueue.size(), 3u);
}

TEST_F(NarrationTriggerTest, LoopingListStartsOverAndNeverEnds) {
  auto& manager = makeCollectingManager();
  auto& list = makeList(3, [](NarrationList& l) { l.loopNarrations = true; });
  // Five plays of three narrations go past the end once: 0, 1, 2 and then 0, 1 again.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(list.Play());
  EXPECT_EQ(offeredIndices(manager, list), (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_TRUE(list.enabled());
}

TEST_F(NarrationTriggerTest, ShuffledListRoundsTheDrawHalvesToEven) {
  struct Case {
    int count;
    std::vector<float> draws;  // the first is made when the list is created
    std::vector<int> offered;
  };
  // Each offered index equals its draw times (count - 1), rounded with halves going to the even
  // number. With three narrations, 0.25 gives 0.5 and so 0, 0.75 gives 1.5 and so 2, and 0.3 gives
  // 0.6 and so 1. Every script holds one draw more than there are plays, since one is already
  // spent at creation.
  const std::vector<Case> cases{
      {1, {0.9f, 0.1f, 0.5f}, {0, 0}},
      {2, {0.5f, 0.51f, 0.f}, {0, 1}},
      {3, {0.25f, 0.75f, 0.3f, 0.f}, {0, 2, 1}},
  };
  auto& manager = makeCollectingManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " narrations");
    // The script has to be in place before the list is created, because creation takes the first
    // draw.
    world.random().script(c.draws);
    auto& list = makeList(c.count, [](NarrationList& l) { l.shuffle = true; });
    // One manager serves all the cases, so the offers of the previous case are dropped before
    // counting.
    manager.clipQueue.clear();
    for (std::size_t i = 0; i < c.offered.size(); ++i) EXPECT_TRUE(list.Play());
    EXPECT_EQ(offeredIndices(manager, list), c.offered) << c.count << " narrations";
    world.random().clearScript();
  }
}

TEST_F(NarrationTriggerTest, EmptyListReachesItsEndWhenCreated) {
  struct Case {
    NarrationList::OnFinish whenEndReached;
    bool listLeft, objectLeft, enabled, active;
  };
  for (const Case& c : {Case{NarrationList::OnFinish::Disable, true, true, false, true},
                        Case{NarrationList::OnFinish::Destroy, false, true, false, true},
                        Case{NarrationList::OnFinish::DestroyGameObject, false, false, false, false},
                        Case{NarrationList::OnFinish::DisableGameObject, true, true, true, false},
                        Case{NarrationList::OnFinish::Nothing, true, true, true, true}}) {
    // No Play call is needed: a list without narrations applies whenEndReached during its
    // creation. The handle keeps the later checks valid when that reaction destroys the list.
    host::Ref<NarrationList> list =
        makeList(0, [&](NarrationList& l) { l.whenEndReached = c.whenEndReached; });
    host::Ref<host::GameObject> object = list->gameObject();
    step();
    const auto finish = static_cast<int>(c.whenEndReached);
    ASSERT_EQ(static_cast<bool>(list), c.listLeft) << "end " << finish;
    ASSERT_EQ(static_cast<bool>(object), c.objectLeft) << "end " << finish;
    EXPECT_EQ(list && list->enabled(), c.enabled) << "end " << finish;
    EXPECT_EQ(object && object->activeSelf(), c.active) << "end " << finish;
  }
}

TEST_F(NarrationTriggerTest, ListThatDoesNothingAtItsEndKeepsAnsweringYes) {
  auto& manager = makeCollectingManager();
  auto& list = makeList(1, [](NarrationList& l) { l.whenEndReached = NarrationList::OnFinish::Nothing; });
  auto& trigger = makeTrigger([&](NarrationTrigger& t) {
    t.UseNarrationList = true;
    t.narrationList = list;
    t.OnSuccess = Reaction::Reset;
    // A refusal would disable the trigger, so the trigger still being enabled shows that the
    // exhausted list went on answering yes, although only one narration was queued.
    t.OnFailure = Reaction::Disable;
  });
  for (int i = 0; i < 3; ++i) {
    trigger.Trigger();
    step();
  }
  EXPECT_TRUE(trigger.enabled());
  EXPECT_EQ(manager.clipQueue.size(), 1u);
}

TEST_F(NarrationTriggerTest, ListWithoutAManagerKeepsItsPreparedNarration) {
  auto& list = makeList(2, [](NarrationList&) {});
  EXPECT_FALSE(list.Play());
  // A failed offer must not move the list on. The first narration stays prepared and is the one
  // offered once a manager exists; advancing here would lose it.
  EXPECT_EQ(list.curNar, list.narrations[0]);
  auto& manager = makeCollectingManager();
  EXPECT_TRUE(list.Play());
  EXPECT_EQ(offeredIndices(manager, list), (std::vector<int>{0}));
}

}  // namespace
