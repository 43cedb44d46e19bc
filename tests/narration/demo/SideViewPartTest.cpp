/*
 * Runs a lift, a set of generators, a 2D character and a closing sequence in a simulated world and
 * checks what they do frame by frame. Fixture helpers build and wire the objects; a test then
 * moves bodies, sets input or sends messages, advances time with step or runFor, and reads the
 * public fields back. Fixture pointers such as ending, hint, prop and animator stay null until the
 * matching helper has run, so the helper comes first in a test. Contacts, movement and destroyed
 * triggers take a step to show, while AddGenerator and disabling the character are checked with no
 * step between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "host/animation/Animator.hpp"
#include "host/input/Input.hpp"
#include "host/physics/BoxCollider2D.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "narration/InteractiveNarrationTrigger.hpp"
#include "narration/OnEnableNarrationTrigger.hpp"
#include "narration/demo/Elevator.hpp"
#include "narration/demo/Generator.hpp"
#include "narration/demo/GeneratorManager.hpp"
#include "narration/demo/MovementController.hpp"
#include "narration/demo/TheEnd.hpp"
#include "tests/narration/NarrationFixture.hpp"

namespace {

using namespace narration_tests;
using core::Vec2;
using core::Vec3;
using Voxtale::Elevator;
using Voxtale::Generator;
using Voxtale::GeneratorManager;
using Voxtale::InteractiveNarrationTrigger;
using Voxtale::MovementController;
using Voxtale::NarrationTrigger;
using Voxtale::OnEnableNarrationTrigger;

class SideViewPart : public NarrationTest {
 protected:
  // A power of two makes the frame time exact in binary: a lift at 2 units a second moves 2 / 32 =
  // 0.0625 a frame and no rounding adds up. The lift tests compare heights with EXPECT_EQ and
  // would need tolerances at a frame time such as 1/60.
  SideViewPart() { frameTime = 1.f / 32.f; }

  // `at` is the centre of the box. A ground of height 1 at y -0.5 therefore has its top at y 0,
  // and a player of height 1 placed at y 0.5 just touches it.
  host::BoxCollider2D& solid(const std::string& name, Vec3 at, Vec2 size) {
    auto& box = world.createObject(name).addComponent<host::BoxCollider2D>();
    box.transform().setPosition(at);
    box.size = size;
    return box;
  }

  // A player box of 0.5 x 1 that falls under gravity and does not tip over.
  host::GameObject& player(Vec3 at) {
    host::GameObject& hero = world.createObject("Player");
    hero.setTag("Player");
    hero.transform().setPosition(at);
    hero.addComponent<host::BoxCollider2D>().size = {0.5f, 1.f};
    // This keeps physics from turning the body but not the character code, which still tilts it to
    // 10 degrees in the slope test.
    hero.addComponent<host::Rigidbody2D>().freezeRotation = true;
    return hero;
  }

  // A lift at height 0 rising 2 units a second up to `upperLim`, with a 2 x 2 passenger volume.
  Elevator& risingLift(float upperLim) {
    return make<Elevator>("Lift", [&](Elevator& e) {
      e.upperLim = upperLim;
      e.mvmtSpeed = 2.f;
      auto& volume = e.gameObject().addComponent<host::BoxCollider2D>();
      // A trigger volume reports who is inside without pushing them out, so the rider can share
      // the lift's space.
      volume.setTrigger(true);
      volume.size = {2, 2};
    });
  }

  // A body tagged "Player" that stays where it is put (kinematic: a contact needs a body on one side).
  host::GameObject& rider(Vec3 at) {
    host::GameObject& body = world.createObject("Rider");
    body.setTag("Player");
    body.addComponent<host::BoxCollider2D>();
    body.addComponent<host::Rigidbody2D>().isKinematic = true;
    body.transform().setPosition(at);
    return body;
  }
};

// --- lift --------------------------------------------------------------------------

TEST_F(SideViewPart, TheLiftRisesWithThePlayerStopsAtItsUpperLimitAndSinksBackWhenLeft) {
  auto& lift = risingLift(5.f);
  // Ten units to the side is well outside the 2 x 2 volume around x 0, so the first step runs with
  // nobody aboard.
  host::GameObject& passenger = rider({10, 0, 0});
  step();
  auto height = [&] { return lift.transform().position().y; };
  EXPECT_EQ(height(), 0.f) << "no player aboard: stays at its start";

  // The rider stays in the volume by riding along with it.
  for (int frame = 0; frame < 32 * 4; ++frame) {
    // The rider is kinematic and nothing carries it, so it is moved to the lift's current height
    // before each step. Left at y 0, it would drop out of the rising volume and the lift would
    // turn back.
    passenger.transform().setPosition({0, height(), 0});
    step();
  }
  EXPECT_EQ(height(), 5.f) << "rose 2 units a second for 2.5 s, then stopped";
  EXPECT_EQ(lift.upperExtent, 5.f);

  passenger.transform().setPosition({10, 0, 0});
  step();
  EXPECT_FALSE(lift.playerOnboard);
  // The way back is 5 units, or 2.5 s at 2 a second. The spare half second would expose a lift
  // that sinks past its start.
  runFor(3.f);
  EXPECT_EQ(height(), 0.f) << "sank back to its start height and stopped there";
}

TEST_F(SideViewPart, APlayerStandingInTheLiftWhenTheSceneStartsIsCarried) {
  auto& lift = risingLift(5.f);
  // The rider overlaps the volume before the first step, so there is no movement into it that
  // could report the boarding.
  host::GameObject& passenger = rider({0, 0, 0});
  for (int frame = 0; frame < 32; ++frame) {
    passenger.transform().setPosition({0, lift.transform().position().y, 0});
    step();
  }
  EXPECT_TRUE(lift.playerOnboard);
  // 32 frames of 0.0625 make 2 units. The bound of 1.5 leaves room for up to 7 frames lost before
  // the contact is noticed.
  EXPECT_GT(lift.transform().position().y, 1.5f) << "rode up about 2 units in its first second";
}

TEST_F(SideViewPart, TheLiftIgnoresOthersAndKeepsRisingWhenOverridden) {
  auto& lift = make<Elevator>("Lift", [](Elevator& e) {
    e.upperLim = 1.f;
    e.mvmtSpeed = 2.f;
    e.gameObject().addComponent<host::BoxCollider2D>().setTrigger(true);
  });
  // The crate stays at the origin, inside the lift's volume, and has a body just as the rider
  // does. The tag is the difference that keeps the lift still.
  host::GameObject& crate = world.createObject("Crate");
  crate.addComponent<host::BoxCollider2D>();
  crate.addComponent<host::Rigidbody2D>().isKinematic = true;
  runFor(1.f);
  EXPECT_FALSE(lift.playerOnboard) << "an untagged body is no passenger";
  EXPECT_EQ(lift.transform().position().y, 0.f);

  // The message reaches the method by a string, which the compiler does not check against the
  // class. From here the lift needs no passenger and ignores upperLim: 2 s at 2 units a second
  // give 4, with the limit at 1.
  lift.gameObject().sendMessage("overrideON");
  runFor(2.f);
  EXPECT_EQ(lift.transform().position().y, 4.f) << "past the upper limit";
}

TEST_F(SideViewPart, ALiftForRidingDownSinksToItsLowerLimitWithThePlayerAndRisesBackWithout) {
  auto& lift = make<Elevator>("Lift", [](Elevator& e) {
    // A positive distance below the start, not a height: the lift starts at 0 and its lowest point
    // is 0 - 2 = -2.
    e.lowerLim = 2.f;
    e.playerRidesDown = true;
    e.mvmtSpeed = 2.f;
    e.gameObject().addComponent<host::BoxCollider2D>().setTrigger(true);
  });
  host::GameObject& passenger = rider({10, 0, 0});
  runFor(1.f);
  // The speed is configured as +2 and its sign is turned by the lift itself for riding down, so a
  // caller sets a positive value either way.
  EXPECT_EQ(lift.mvmtSpeed, -2.f);
  EXPECT_EQ(lift.transform().position().y, 0.f) << "waits at the top without the player";
  // 64 frames are 2 s, twice what 2 units at 2 a second need, so the lift must also stop at the
  // bottom.
  for (int frame = 0; frame < 64; ++frame) {
    passenger.transform().setPosition(lift.transform().position());
    step();
  }
  EXPECT_EQ(lift.transform().position().y, -2.f);
  passenger.transform().setPosition({10, 0, 0});
  runFor(2.f);
  EXPECT_EQ(lift.transform().position().y, 0.f);
}

// --- generators -----------------------------------------------------------------------

class Generators : public SideViewPart {
 protected:
  struct Site {
    Generator* generator;
    // Not to be read once the generator has come on: the trigger destroys itself when it reacts
    // and this pointer is left dangling.
    InteractiveNarrationTrigger* trigger;
  };

  // The manager, its ending (disabled), the trigger it disables and the prop it moves.
  GeneratorManager& makeManager(int total) {
    // The ending re-arms instead of destroying itself, so it stays to be looked at.
    ending = &make<OnEnableNarrationTrigger>("Ending", [](OnEnableNarrationTrigger& t) {
      // Both outcomes are set, so the ending survives whether or not its narration is accepted.
      // The cooldown of 100 s is far longer than the few frames these tests run.
      t.OnSuccess = t.OnFailure = NarrationTrigger::Reaction::Reset;
      t.ResetCooldown = 100.f;
      // Starts disabled so that enabling it is the manager's doing, which is what the tests look
      // for.
      t.setEnabled(false);
    });
    hint = &make<NarrationTrigger>("Hint", [](NarrationTrigger&) {});
    prop = &world.createObject("Lobster");
    return make<GeneratorManager>("Generators", [&](GeneratorManager& m) {
      m.totalGenerators = total;
      m.ending = ending;
      m.toDisable = hint;
      m.lobster = prop;
      m.lobsterFinalPos = {7, 8, 9};
    });
  }

  Site makeGenerator(const std::string& name, GeneratorManager& manager, host::GameObject& watched) {
    Site site{};
    world.construct([&] {
      host::GameObject& object = world.createObject(name);
      // Trigger and generator sit on the same object and the generator is handed no pointer to the
      // trigger. It gets only its manager and its two lights.
      site.trigger = &object.addComponent<InteractiveNarrationTrigger>();
      site.trigger->triggeredBy = &watched;
      // Must stay below the spacing of the generators, which the test puts 10 units apart.
      // Otherwise one click could fire a neighbour as well.
      site.trigger->proximity = 1.f;
      site.trigger->theNarration = clipNarration(name + " hums");
      site.generator = &object.addComponent<Generator>();
      site.generator->manager = &manager;
      site.generator->onLight = &world.createObject(name + " on");
      site.generator->offLight = &world.createObject(name + " off");
    });
    return site;
  }

  OnEnableNarrationTrigger* ending = nullptr;
  NarrationTrigger* hint = nullptr;
  host::GameObject* prop = nullptr;
};

TEST_F(Generators, EachGeneratorComesOnWhenItsTriggerReactsAndTheThirdEndsThePart) {
  // The qualifier is required: makeManager(int) in this fixture hides the base class method of the
  // same name, so a plain makeManager() would not compile. This one sets up the narration side,
  // the later call the generators' manager.
  NarrationTest::makeManager();
  host::GameObject& hero = world.createObject("Hero");
  auto& manager = makeManager(3);
  std::vector<Site> sites;
  for (int i = 0; i < 3; ++i) {
    sites.push_back(makeGenerator("Generator" + std::to_string(i + 1), manager, hero));
    sites.back().generator->transform().setPosition({10.f * static_cast<float>(i), 0, 0});
  }
  step();
  for (const Site& site : sites) {
    SCOPED_TRACE(site.generator->name());
    EXPECT_FALSE(site.generator->on);
    EXPECT_TRUE(site.generator->offLight->activeSelf());
    EXPECT_FALSE(site.generator->onLight->activeSelf());
  }

  // After the second pass the count is 2, the ending is still off and the prop still at zero. The
  // third pass brings the count to 3 and flips all of these together.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("generator " + std::to_string(i + 1));
    hero.transform().setPosition(sites[static_cast<std::size_t>(i)].generator->transform().position());
    click();
    step(2);  // the press fires the trigger, which destroys itself; the generator sees it gone
    const Site& site = sites[static_cast<std::size_t>(i)];
    EXPECT_TRUE(site.generator->on);
    EXPECT_TRUE(site.generator->onLight->activeSelf());
    EXPECT_FALSE(site.generator->offLight->activeSelf());
    // A generator that has come on switches itself off. With the count at exactly i + 1, this
    // shows that it was added once and not again on the second step.
    EXPECT_FALSE(site.generator->enabled());
    EXPECT_EQ(manager.activeGenerators, i + 1);
    const bool allOn = i == 2;
    EXPECT_EQ(ending->enabled(), allOn);
    EXPECT_EQ(hint->enabled(), !allOn);
    EXPECT_EQ(prop->transform().position(), (allOn ? Vec3{7, 8, 9} : Vec3::zero()));
  }
}

TEST_F(Generators, WithNoGeneratorsToWaitForTheEndingIsEnabledBeforeTheFirstFrame) {
  auto& manager = makeManager(0);
  // A local struct cannot reach the fixture's members, so it carries its own `ending`, which has
  // to be set before the first step because update reads it unchecked.
  struct FirstFrame : host::Component {
    NarrationTrigger* ending = nullptr;
    std::optional<bool> endingEnabled;
    void update() override {
      // Keeps the first answer and ignores later frames. The optional tells "no update ran" from
      // "ran and found it disabled"; the comparison with true fails for both.
      if (!endingEnabled) endingEnabled = ending->enabled();
    }
  };
  auto& probe = world.createObject("Probe").addComponent<FirstFrame>();
  probe.ending = ending;
  step();
  EXPECT_EQ(probe.endingEnabled, true);
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(prop->transform().position(), (Vec3{7, 8, 9}));
  EXPECT_EQ(manager.activeGenerators, 0);
}

TEST_F(Generators, ABindingCanCountAGeneratorWithoutOne) {
  auto& manager = makeManager(2);
  step();
  // No Generator exists in this test, so the manager only counts calls: the first gives 1 of 2 and
  // changes nothing, the second completes the total. No step is needed in between.
  manager.gameObject().sendMessage("AddGenerator");
  EXPECT_TRUE(hint->enabled());
  manager.gameObject().sendMessage("AddGenerator");
  EXPECT_FALSE(hint->enabled());
  EXPECT_TRUE(ending->enabled());
}

// --- the 2D character -------------------------------------------------------------------

class Character : public SideViewPart {
 protected:
  MovementController& makeCharacter(Vec3 at, bool rotateToSlope = false) {
    return world.construct([&]() -> MovementController& {
      host::GameObject& hero = player(at);
      // The feet stand out on either side of the box, a little above its bottom,
      // so their rays meet the ground and never the character itself.
      host::GameObject& left = world.createObject("LeftFoot", &hero);
      // The box is 0.5 wide and 1 high around its centre, so its side is at 0.25 and its bottom at
      // -0.5. Feet at 0.4 and -0.45 are 0.15 outside it and 0.05 above its bottom.
      left.transform().setLocalPosition({-0.4f, -0.45f, 0});
      host::GameObject& right = world.createObject("RightFoot", &hero);
      right.transform().setLocalPosition({0.4f, -0.45f, 0});
      animator = &hero.addComponent<host::Animator>();
      auto& mover = hero.addComponent<MovementController>();
      mover.leftFoot = &left;
      mover.rightFoot = &right;
      mover.anim = animator;
      mover.rotateToSlope = rotateToSlope;
      mover.JumpForceVector = {2.f, 9.f};
      return mover;
    });
  }

  // The distinct values "State" took, frame by frame, over `frames` frames.
  void watchState(int frames) {
    for (int i = 0; i < frames; ++i) {
      step();
      const std::optional<int> now = animator->integer("State");
      // Nothing is recorded until a state has been sent. Frame values 1, 1, 2, 3, 3, 0 become 1,
      // 2, 3, 0, and because `states` is not cleared, several calls build one sequence.
      if (now && (states.empty() || states.back() != *now)) states.push_back(*now);
    }
  }

  host::Animator* animator = nullptr;
  std::vector<int> states;
};

TEST_F(Character, AtRestItSendsNothingThenWalkJumpAirAndRestSendOneTwoThreeZero) {
  solid("Ground", {0, -0.5f, 0}, {40, 1});
  auto& mover = makeCharacter({0, 0.5f, 0});
  watchState(32);
  EXPECT_TRUE(mover.isGrounded);
  EXPECT_FALSE(animator->integer("State")) << "standing still sends nothing";

  world.input().setAxis("Horizontal", 1.f);
  watchState(16);
  EXPECT_EQ(states, std::vector<int>{1});
  // 16 frames are half a second, so 2.5 units at full speed; the bound of 2 allows for a slow
  // start.
  EXPECT_GT(mover.transform().position().x, 2.f) << "walked at 5 units a second";

  // Input ends before the jump so that landing leads to rest (0) and not back to walking (1).
  world.input().setAxis("Horizontal", 0.f);
  world.input().pressButton("Jump");
  // Watched on its own because the jump state may last a single frame before the airborne one
  // replaces it.
  watchState(1);
  world.input().releaseButton("Jump");
  watchState(64);
  EXPECT_EQ(states, (std::vector<int>{1, 2, 3, 0}));
  EXPECT_TRUE(mover.isGrounded);
  EXPECT_EQ(mover.lastState, MovementController::AnimState::Idle);
}

TEST_F(Character, ItFacesTheWayItWalksAndStopsDeadWhenTheInputEnds) {
  solid("Ground", {0, -0.5f, 0}, {40, 1});
  auto& mover = makeCharacter({0, 0.5f, 0});
  step(8);
  world.input().setAxis("Horizontal", -0.5f);
  step(8);
  EXPECT_LT(mover.transform().localScale().x, 0.f);
  // Half input gives half speed: -0.5 * 5 = -2.5. Facing is the sign of the x scale, so the 0
  // input further down has no direction to give and leaves it alone.
  EXPECT_NEAR(mover.bod->velocity.x, -2.5f, 1e-5f);
  world.input().setAxis("Horizontal", 0.f);
  step();
  EXPECT_EQ(mover.bod->velocity.x, 0.f);
  EXPECT_LT(mover.transform().localScale().x, 0.f) << "keeps facing left at rest";
  world.input().setAxis("Horizontal", 1.f);
  step();
  EXPECT_GT(mover.transform().localScale().x, 0.f);
}

TEST_F(Character, ItTiltsToTheSlopeUnderItsFeetAndStandsUprightInTheAir) {
  solid("Ground", {-5, -0.5f, 0}, {16, 1});
  // A ramp rising at 10 degrees from (2, 0), its lower end buried in the ground.
  const Vec3 along{std::cos(0.17453f), std::sin(0.17453f), 0};
  const Vec3 normal{-along.y, along.x, 0};
  // The middle of the ramp's top face lies 10 units, half its length, up the slope from (2, 0).
  // The centre is half the thickness below that, against the normal, so the top face starts
  // exactly at (2, 0).
  auto& ramp = solid("Ramp", Vec3{2, 0, 0} + along * 10.f - normal * 0.5f, {20, 1});
  ramp.transform().setEulerAngles({0, 0, 10});
  auto& mover = makeCharacter({0, 0.5f, 0}, true);
  step(8);
  EXPECT_NEAR(mover.transform().eulerAngles().z, 0.f, 1e-3f) << "level ground";

  world.input().setAxis("Horizontal", 1.f);
  runFor(1.5f);
  // An assertion rather than an expectation: the tilt checks below mean nothing unless the
  // character is well onto the ramp, which starts at x 2.
  ASSERT_GT(mover.transform().position().x, 4.f);
  EXPECT_TRUE(mover.isGrounded);
  EXPECT_NEAR(mover.transform().eulerAngles().z, 10.f, 0.5f) << "walking up the ramp";
  world.input().setAxis("Horizontal", 0.f);
  step(8);
  EXPECT_NEAR(mover.transform().eulerAngles().z, 10.f, 0.5f) << "standing on it";

  world.input().pressButton("Jump");
  step();
  world.input().releaseButton("Jump");
  EXPECT_NEAR(mover.transform().eulerAngles().z, 0.f, 1e-3f);
}

TEST_F(Character, DisablingItSendsRestAndAnEventCanResendTheState) {
  solid("Ground", {0, -0.5f, 0}, {40, 1});
  auto& mover = makeCharacter({0, 0.5f, 0});
  world.input().setAxis("Horizontal", 1.f);
  step(4);
  EXPECT_EQ(animator->integer("State"), 1);
  mover.setEnabled(false);
  // Read with no step in between, so the rest state is sent while the component is being disabled,
  // not on a later frame.
  EXPECT_EQ(animator->integer("State"), 0);
  EXPECT_EQ(mover.lastState, MovementController::AnimState::Idle);
  // The message still works on a disabled component. Disabling reset lastState but not the chosen
  // next state, so walking (1) is sent again.
  mover.gameObject().sendMessage("ResendAnimCommand");
  EXPECT_EQ(animator->integer("State"), 1) << "the next state it had chosen";
}

TEST_F(Character, WithoutFeetItWarnsAndDisablesItself) {
  auto& mover = make<MovementController>("Ghost", [](MovementController&) {});
  step();
  EXPECT_FALSE(mover.enabled());
  // The warning carries the object's name, so a change to its wording has to be made here too.
  EXPECT_TRUE(
      logged("MovementController on Ghost has no Rigidbody2D, left foot and right foot; it is disabled"));
}

// --- the end ------------------------------------------------------------------------------

TEST_F(SideViewPart, TheEndBoardsThePropAndStartsTheFinalLiftOnceTheFinalNarrationIsGone) {
  auto& lift = make<Elevator>("FinalLift", [](Elevator& e) {
    // The lift starts disabled and away from the origin. The prop at (6, 2) is thus offset by (1,
    // 1) from it, and a parenting that kept the local position would show as a jump.
    e.transform().setPosition({5, 1, 0});
    e.setEnabled(false);
  });
  auto& final = make<NarrationTrigger>("FinalWords", [](NarrationTrigger&) {});
  host::GameObject& blockers = world.createObject("Blockers");
  blockers.setActive(false);
  host::GameObject& lobster = world.createObject("Lobster");
  lobster.transform().setPosition({6, 2, 0});
  auto& end = make<Voxtale::TheEnd>("TheEnd", [&](Voxtale::TheEnd& t) {
    t.finalLift = lift;
    t.finalNarration = final;
    t.finalLiftBlockers = blockers;
    t.lobster = lobster;
  });
  step(3);
  EXPECT_FALSE(lift.enabled());
  // Disabling is not enough here, unlike for the KeyEnabler in the 3D tests, which takes a
  // disabled trigger as having reacted.
  final.setEnabled(false);
  step(2);
  EXPECT_FALSE(lift.enabled()) << "a disabled trigger still exists";

  // Destroying is what the end waits for. The two steps leave time for the trigger to go and for
  // the end to notice, after which it disables itself.
  world.destroy(final);
  step(2);
  EXPECT_TRUE(lift.enabled());
  EXPECT_TRUE(blockers.activeSelf());
  EXPECT_EQ(lobster.parent(), &lift.gameObject());
  EXPECT_TRUE(core::approxEqual(lobster.transform().position(), {6, 2, 0}));
  EXPECT_FALSE(end.enabled());
}

}  // namespace
