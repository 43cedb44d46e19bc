/*
 * Runs one scenario over several component types: create, disable, enable again, and ask after
 * each change whether the facility still sees the component. The table supplies two functions per
 * type, one that adds the subclass to the object and one that observes an effect of membership,
 * such as a ray hit, a contact or movement. Audio has a test of its own, because there the effect
 * to observe is that playback stops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>

#include "host/audio/AudioClip.hpp"
#include "host/audio/AudioSource.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/physics/CircleCollider2D.hpp"
#include "host/physics/Physics.hpp"
#include "host/physics/Rigidbody.hpp"
#include "host/physics/Rigidbody2D.hpp"
#include "host/render/Camera.hpp"
#include "tests/support/WorldFixture.hpp"

// Host components stay in their facilities (physics, rendering, audio) while
// enabled even when a game subclass overrides onEnable and onDisable without
// calling the base class.
namespace {

// The overrides count their calls and deliberately leave out the base versions, so membership
// cannot depend on a subclass forwarding them.
template <class HostComponent>
class Careless : public HostComponent {
 public:
  int enables = 0;
  int disables = 0;
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
};

// Counts the 2D trigger contacts that began on its object.
class TouchCounter : public host::Component {
 public:
  int entered = 0;
  void onTriggerEnter2D(host::Collider2D&) override { ++entered; }
};

struct MembershipCase {
  const char* name;
  // Adds the careless subclass to `object`.
  std::function<host::Component&(host::GameObject& object)> add;
  // Whether the component takes part in its facility now; may step the world.
  std::function<bool(host::World& world, host::Component& component)> takesPart;
};

void PrintTo(const MembershipCase& c, std::ostream* out) { *out << c.name; }

void stepOnce(host::World& world) { world.step(0.02f); }

const MembershipCase membershipCases[] = {
    {"Collider",
     [](host::GameObject& o) -> host::Component& { return o.addComponent<Careless<host::BoxCollider>>(); },
     [](host::World& world, host::Component&) {
       // The subject stands at the origin, so a ray from z = −5 along +z meets its collider if the
       // physics service still knows it.
       return world.service<host::Physics>().raycast({0.f, 0.f, -5.f}, {0.f, 0.f, 1.f}).has_value();
     }},
    {"Collider2D",
     [](host::GameObject& o) -> host::Component& {
       // The probe is created along with the subject and at the same place, so the two circles
       // overlap without anything having to move.
       auto& probe = o.world().createObject("Probe");
       probe.addComponent<host::CircleCollider2D>().setTrigger(true);
       probe.addComponent<host::Rigidbody2D>().isKinematic = true;  // two colliders without bodies never meet
       probe.addComponent<TouchCounter>();
       return o.addComponent<Careless<host::CircleCollider2D>>();
     },
     [](host::World& world, host::Component&) {
       stepOnce(world);
       host::GameObject* probe = world.find("Probe");
       TouchCounter* counter = probe != nullptr ? probe->getComponent<TouchCounter>() : nullptr;
       // Reading also resets the count, so an answer covers just the contacts begun since the last
       // query. The contact from creation is used up by the first query, the disabled phase must
       // add none, and enabling again must begin a new one.
       return counter != nullptr && std::exchange(counter->entered, 0) > 0;
     }},
    {"Rigidbody",
     [](host::GameObject& o) -> host::Component& {
       auto& body = o.addComponent<Careless<host::Rigidbody>>();
       // Without gravity the set velocity is the only source of motion, so a change in x shows
       // that physics is moving the body.
       body.useGravity = false;
       body.velocity = {1.f, 0.f, 0.f};
       return body;
     },
     [](host::World& world, host::Component& body) {
       // The position is read before and after a single step, so distance covered in earlier
       // phases does not count as taking part now.
       const float before = body.transform().position().x;
       stepOnce(world);
       return body.transform().position().x > before;
     }},
    {"Rigidbody2D",
     [](host::GameObject& o) -> host::Component& {
       auto& body = o.addComponent<Careless<host::Rigidbody2D>>();
       body.gravityScale = 0.f;
       body.velocity = {1.f, 0.f};
       return body;
     },
     [](host::World& world, host::Component& body) {
       const float before = body.transform().position().x;
       stepOnce(world);
       return body.transform().position().x > before;
     }},
    {"Camera",
     [](host::GameObject& o) -> host::Component& {
       // Camera::main() is expected to find the camera through its object's tag; an untagged one
       // would fail the check even while enabled.
       o.setTag(std::string(host::Camera::kMainCameraTag));
       return o.addComponent<Careless<host::Camera>>();
     },
     [](host::World& world, host::Component& camera) { return host::Camera::main(world) == &camera; }},
};

class FacilityMembership : public testing_support::WorldTest,
                           public testing::WithParamInterface<MembershipCase> {
 protected:
  // The world has already run a frame before the subject appears, so the component joins a running
  // world and not one at its first step.
  FacilityMembership() { stepOnce(world); }
};

TEST_P(FacilityMembership, AnOverriddenOnEnableOrOnDisableKeepsTheComponentInItsFacilityWhileEnabled) {
  host::GameObject& object = world.createObject("Subject");
  host::Component& component = GetParam().add(object);
  // A frame passes after each change before the query, giving the facility the chance to take
  // notice. For the 2D collider, a contact begun in this frame stays counted until the query reads
  // it.
  stepOnce(world);
  EXPECT_TRUE(GetParam().takesPart(world, component)) << "after creation";

  component.setEnabled(false);
  stepOnce(world);
  EXPECT_FALSE(GetParam().takesPart(world, component)) << "while disabled";

  component.setEnabled(true);
  stepOnce(world);
  EXPECT_TRUE(GetParam().takesPart(world, component)) << "enabled again";
}

INSTANTIATE_TEST_SUITE_P(HostComponents, FacilityMembership, testing::ValuesIn(membershipCases),
                         [](const testing::TestParamInfo<MembershipCase>& param) {
                           // The row's name becomes part of the test name, so it must be unique
                           // and made up of letters, digits or underscores.
                           return std::string(param.param.name);
                         });

using AudioSourceMembership = testing_support::WorldTest;

TEST_F(AudioSourceMembership, AnAudioSourceWhoseOnDisableIsOverriddenStillStopsWhenDisabled) {
  auto& source = world.createObject("Speaker").addComponent<Careless<host::AudioSource>>();
  source.setClip(host::AudioClip::make("Hum", 10.f));
  source.play();
  source.setEnabled(false);
  // A count of one proves that the override ran in place of the base version, so the stop cannot
  // have come from the base onDisable.
  EXPECT_EQ(source.disables, 1);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
