/*
 * Runs coroutines on a component and checks in which frame, and at which point of the frame, each
 * part of them executes. The coroutines write to the Runner's journal, as does its update(), so a
 * single list shows how they interleave. startRoutine() runs a routine up to its first wait, and
 * step() then moves the world on frame by frame. Other tests end routines by stopping,
 * deactivating, destroying or throwing, and check the handle and the scheduler's count of active
 * routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Scheduler.hpp"
#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using testing_support::WorldTest;
using Journal = std::vector<std::string>;

class Runner : public host::Component {
 public:
  Journal journal;

  host::Routine waitsForFrames() {
    journal.push_back("begin");
    co_await host::nextFrame();
    journal.push_back("frame " + std::to_string(world().time().frameCount()));
    co_await host::endOfFrame();
    journal.push_back("end of frame " + std::to_string(world().time().frameCount()));
  }

  // Writes the number of the frame in which it resumes, which lets a test check the exact frame
  // and not just that the wait ended.
  host::Routine waitsSeconds(float seconds) {
    co_await host::seconds(seconds);
    journal.push_back("after " + std::to_string(world().time().frameCount()));
  }

  host::Routine inner() {
    journal.push_back("inner begin");
    co_await host::nextFrame();
    journal.push_back("inner end");
  }
  // Awaiting a routine runs it in place: inner() starts at once, and its end lets this one
  // continue in the same frame.
  host::Routine outer() {
    journal.push_back("outer begin");
    co_await inner();
    journal.push_back("outer end");
  }

  // Never ends by itself, so whenever its handle stops running, something from outside has ended
  // it.
  host::Routine forever() {
    for (;;) {
      journal.push_back("tick");
      co_await host::nextFrame();
    }
  }

  host::Routine failing() {
    co_await host::nextFrame();
    throw std::runtime_error("routine broke");
  }

  host::Routine awaitsFailing() {
    journal.push_back("caller begin");
    co_await failing();
    journal.push_back("caller after");
  }
  host::Routine catchesFailing() {
    try {
      co_await failing();
    } catch (const std::exception& error) {
      journal.push_back(std::string("caught ") + error.what());
    }
    // Waits once more after the catch to show that the routine can still be scheduled after
    // handling an exception.
    co_await host::nextFrame();
    journal.push_back("went on");
  }

  // Filled by the test with the handle that startRoutine() returns. stopsItself() waits a frame
  // before it uses the handle, because during its first stretch the assignment has not happened
  // yet.
  host::RoutineHandle self;
  host::Routine stopsItself() {
    co_await host::nextFrame();
    // Stopping does not cut the running code short: the next line still executes, and the routine
    // ends at the wait that follows.
    stopRoutine(self);
    journal.push_back("stopped, runs to its wait");
    co_await host::nextFrame();
    journal.push_back("after stop");
  }
  host::Routine destroysItsObject() {
    // The object lives on until the frame ends, so the loop keeps a wait pending that has to be
    // dropped together with the object.
    world().destroy(gameObject());
    for (;;) co_await host::nextFrame();
  }
  host::Routine startsAnother() {
    startRoutine(inner());
    journal.push_back("starter goes on");
    co_await host::nextFrame();
  }

  // Marks the place of update() in the frame; the expected lists use it to show that waits for the
  // next frame resume after it.
  void update() override { journal.push_back("update"); }
};

class Routines : public WorldTest {
 protected:
  Runner& runner = world.createObject("R").addComponent<Runner>();
};

TEST_F(Routines, StartRunsToTheFirstWaitThenResumesAfterUpdateAndAtTheEndOfTheFrame) {
  runner.startRoutine(runner.waitsForFrames());
  EXPECT_EQ(runner.journal, (Journal{"begin"}));
  step();
  EXPECT_EQ(runner.journal, (Journal{"begin", "update", "frame 1", "end of frame 1"}));
}

TEST_F(Routines, SecondsCountScaledTimeAndStandStillAtTimeScaleZero) {
  runner.startRoutine(runner.waitsSeconds(0.1f));
  step(4);  // 0.08 s
  // Four frames have written four "update" entries, so a size of 4 means that the routine has not
  // resumed.
  EXPECT_EQ(runner.journal.size(), 4u);
  world.time().setTimeScale(0.f);
  step(50);
  EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "after 55"), 0);
  EXPECT_EQ(runner.journal.back(), "update");
  world.time().setTimeScale(1.f);
  step();
  EXPECT_EQ(runner.journal.back(), "after 55") << "0.08 s, nothing while stopped, then the last 0.02 s";
}

// Frame times such as 0.02f are not exact, so their sum may land slightly beside the wait. The
// wait must still end on the nominal frame, for example on the fifth for 0.1 s at 0.02 s a frame.
TEST_F(Routines, SecondsWaitEndsOnTheFrameThatReachesItDespiteInexactFrameTimes) {
  struct Case {
    float wait;
    float frameTime;
    std::uint64_t frames;
  };
  for (const Case& c : {Case{0.1f, 0.02f, 5}, Case{1.f, 0.02f, 50}, Case{0.3f, 0.1f, 3},
                        Case{2.5f, 1.f / 60.f, 150}, Case{0.07f, 0.01f, 7}}) {
    SCOPED_TRACE(c.wait);
    runner.journal.clear();
    runner.startRoutine(runner.waitsSeconds(c.wait));
    // The frame count runs on from case to case, so the expected frame is worked out from the
    // current one.
    const std::uint64_t endFrame = world.time().frameCount() + c.frames;
    // Counting from 1 makes this one step fewer than the wait needs: four of five in the first
    // case. The single step after the check is the one that must end the wait.
    for (std::uint64_t frame = 1; frame < c.frames; ++frame) stepWith(c.frameTime);
    EXPECT_EQ(runner.journal.back(), "update") << "not yet one frame early";
    stepWith(c.frameTime);
    EXPECT_EQ(runner.journal.back(), "after " + std::to_string(endFrame));
  }
}

// A wait of zero still gives up control: nothing is written at the start, and the routine goes on
// after the next update().
TEST_F(Routines, ZeroSecondsResumesOnTheNextFrame) {
  runner.startRoutine(runner.waitsSeconds(0.f));
  step();
  EXPECT_EQ(runner.journal, (Journal{"update", "after 1"}));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesTheCallerWhenItEnds) {
  runner.startRoutine(runner.outer());
  EXPECT_EQ(runner.journal, (Journal{"outer begin", "inner begin"}));
  step();
  EXPECT_EQ(runner.journal, (Journal{"outer begin", "inner begin", "update", "inner end", "outer end"}));
}

TEST_F(Routines, StopOneStopAllAndDeactivationEndThemButDisablingDoesNot) {
  host::RoutineHandle handle = runner.startRoutine(runner.forever());
  EXPECT_TRUE(handle.running());
  runner.stopRoutine(handle);
  EXPECT_FALSE(handle.running());

  handle = runner.startRoutine(runner.forever());
  runner.setEnabled(false);
  step();
  // One tick comes from the first start, one from the second and one from the frame stepped while
  // the component was disabled.
  EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "tick"), 3) << "disabled, still ticking";
  runner.setEnabled(true);

  // Deactivating the object ends the routine for good; activating it again below does not bring it
  // back, so a new one is started.
  runner.gameObject().setActive(false);
  EXPECT_FALSE(handle.running());
  runner.gameObject().setActive(true);

  handle = runner.startRoutine(runner.forever());
  runner.stopAllRoutines();
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefusedWithAWarningButADisabledComponentMayStartOne) {
  struct Case {
    const char* what;
    bool objectActive;
    bool parentActive;
    bool componentEnabled;
    bool starts;
  };
  const Case cases[] = {
      {"object inactive", false, true, true, false},
      {"parent inactive", true, false, true, false},
      {"component disabled", true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::GameObject& parent = world.createObject("Parent");
    Runner& starter = world.createObject("Starter", &parent).addComponent<Runner>();
    starter.setEnabled(c.componentEnabled);
    starter.gameObject().setActive(c.objectActive);
    parent.setActive(c.parentActive);
    log.clear();

    // Calling waitsForFrames() only creates the routine. Its body runs when it is started, which
    // is why a refused start leaves the journal empty.
    const host::RoutineHandle handle = starter.startRoutine(starter.waitsForFrames());
    EXPECT_EQ(handle.running(), c.starts);
    EXPECT_EQ(starter.journal, c.starts ? Journal{"begin"} : Journal{});
    EXPECT_EQ(logged("Routine not started on Starter: the object is inactive"), !c.starts);
    world.destroy(parent);
    step();
  }
}

TEST_F(Routines, ExceptionEndsTheRoutineAndIsLogged) {
  auto handle = runner.startRoutine(runner.failing());
  step();
  EXPECT_FALSE(handle.running());
  EXPECT_TRUE(logged("Exception in routine of R: routine broke"));
}

TEST_F(Routines, DestroyingTheComponentStopsItsRoutines) {
  auto handle = runner.startRoutine(runner.forever());
  world.destroy(runner.gameObject());
  step();
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

// The exception comes out of the caller's co_await. Uncaught there, it ends the caller too and is
// logged once, not once for each routine. Caught, it leaves the caller running: "caught" is
// written in the first frame and "went on" in the second.
TEST_F(Routines, AwaitedRoutineThatThrowsEndsItsCallerUnlessTheCallerCatches) {
  auto handle = runner.startRoutine(runner.awaitsFailing());
  step(3);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "caller after"), 0);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Exception in routine of R: routine broke"}));

  runner.journal.clear();
  runner.startRoutine(runner.catchesFailing());
  step(2);
  EXPECT_EQ(runner.journal, (Journal{"update", "caught routine broke", "update", "went on"}));
}

TEST_F(Routines, RoutineThatStopsItselfOrDestroysItsObjectRunsNoFurtherThanItsWait) {
  runner.self = runner.startRoutine(runner.stopsItself());
  step(3);
  EXPECT_FALSE(runner.self.running());
  EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "stopped, runs to its wait"), 1);
  EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "after stop"), 0);

  // After the steps below `runner` refers to a destroyed component, so the check goes through a
  // Ref, which turns false when its target is gone.
  host::Ref<Runner> ref(runner);
  runner.startRoutine(runner.destroysItsObject());
  step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

// The inner routine runs to its wait inside startRoutine(), before the starter's next line. Unlike
// with co_await, the starter does not wait for it to end.
TEST_F(Routines, RoutineStartedFromARoutineRunsAtOnceToItsFirstWait) {
  runner.startRoutine(runner.startsAnother());
  EXPECT_EQ(runner.journal, (Journal{"inner begin", "starter goes on"}));
  step();
  EXPECT_EQ(runner.journal, (Journal{"inner begin", "starter goes on", "update", "inner end"}));
  EXPECT_EQ(world.scheduler().activeCount(), 0u);
}

}  // namespace
