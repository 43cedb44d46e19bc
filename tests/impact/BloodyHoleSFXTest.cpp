/*
 * Checks what the hub does with a hit: it marks each active mesh it is handed with a hole and
 * passes the hit on to the spurt and sound components. Holes are read back from the BloodHoles
 * component on the mesh's object, effects and clips through the fixture's alive and soundsPlaying.
 * Two further tests follow Fatality, called on the hub or on a body part, which stops an animator
 * and leaves the character's bodies to physics.
 */
#include <gtest/gtest.h>

#include "host/animation/Animator.hpp"
#include "host/physics/Rigidbody.hpp"
#include "impact/BloodHoles.hpp"
#include "impact/BodyHandler.hpp"
#include "tests/impact/CharacterFixture.hpp"

namespace {

using core::Vec3;

class BloodyHoleSFXTest : public impact_tests::CharacterTest {
 protected:
  // Both meshes exist by now, since their default initialisers run before this body.
  BloodyHoleSFXTest() {
    chest.transform().setPosition({0, 1, 0});
    back.transform().setPosition({0, 1, 0.5f});
  }

  void hit(bool isFatal) {
    hub.ImpactHandler({0.1f, 1.2f, -0.2f}, {0, 0, 1}, {0, 0, -1}, {&chest, &back}, isFatal);
  }
  static std::size_t holesOn(const host::SkinnedMeshRenderer& mesh) {
    const auto* holes = mesh.gameObject().getComponent<impact::BloodHoles>();
    return holes == nullptr ? 0 : holes->holes().size();
  }

  host::SkinnedMeshRenderer& chest = skin("Chest");
  host::SkinnedMeshRenderer& back = skin("Back");
};

TEST_F(BloodyHoleSFXTest, FindsItsSpurtAndSoundBeforeItsFirstFrame) {
  // No step is needed here, as the base constructor has run the one in which the hub looks them
  // up.
  EXPECT_EQ(hub.spurt.get(), &spurt);
  EXPECT_EQ(hub.sound.get(), &sound);
}

TEST_F(BloodyHoleSFXTest, MarksEachActiveMeshWhereItWasHitThenSpurtsAndSounds) {
  hit(false);
  ASSERT_EQ(holesOn(chest), 1u);
  ASSERT_EQ(holesOn(back), 1u);
  const auto* holes = chest.gameObject().getComponent<impact::BloodHoles>();
  ASSERT_NE(holes, nullptr);
  const impact::BloodHoles::Hole hole = holes->holes().front();
  // The hole is kept in the mesh's own space: with the chest at height 1, a hit at 1.2 is stored
  // as 0.2.
  EXPECT_TRUE(core::approxEqual(hole.point, {0.1f, 0.2f, -0.2f}));
  chest.transform().setPosition({5, 1, 0});  // the hole moves with the mesh
  EXPECT_TRUE(core::approxEqual(holes->worldPoint(hole), {5.1f, 1.2f, -0.2f}));
  EXPECT_TRUE(logged("Blood hole on Chest at (0.10, 1.20, -0.20)"));
  EXPECT_EQ(alive("Impact").size(), 1u);
  EXPECT_EQ(soundsPlaying().size(), 1u);
}

TEST_F(BloodyHoleSFXTest, InactiveMeshesGetNoHoleButTheHitStillBleedsAndSounds) {
  chest.gameObject().setActive(false);
  back.gameObject().setActive(false);
  hit(true);
  EXPECT_EQ(holesOn(chest), 0u);
  EXPECT_EQ(holesOn(back), 0u);
  EXPECT_EQ(alive("Spurt").size(), 1u);
  EXPECT_EQ(soundsPlaying().size(), 1u);
}

TEST_F(BloodyHoleSFXTest, WithoutSpurtOrSoundOnlyTheHolesAreMarked) {
  world.destroy(spurt);
  world.destroy(sound);
  // This step lets both removals take effect before the hit.
  step();
  hit(true);
  EXPECT_EQ(holesOn(chest), 1u);
  EXPECT_TRUE(alive("Spurt").empty());
  EXPECT_TRUE(soundsPlaying().empty());
}

TEST_F(BloodyHoleSFXTest, FatalityTurnsTheCharacterIntoARagDollButKeepsTheFakeObjectPut) {
  auto& animator = child("Rig").addComponent<host::Animator>();
  auto& secondAnimator = child("Face").addComponent<host::Animator>();
  host::GameObject& thigh = child("Thigh", &animator.gameObject());
  auto& thighBody = thigh.addComponent<host::Rigidbody>();
  // Starting kinematic and without gravity, the thigh can fall below only if Fatality changes both
  // settings.
  thighBody.isKinematic = true;
  thighBody.useGravity = false;
  host::GameObject& fake = child("Fake");
  auto& fakeBody = fake.addComponent<host::Rigidbody>();
  hub.fakeObject = &fake;

  hub.Fatality();
  EXPECT_FALSE(animator.enabled());
  EXPECT_TRUE(secondAnimator.enabled());
  EXPECT_FALSE(thighBody.isKinematic);
  EXPECT_TRUE(thighBody.useGravity);
  EXPECT_TRUE(fakeBody.isKinematic);
  const float thighAt = thigh.transform().position().y;
  const Vec3 fakeAt = fake.transform().position();
  step(8);
  EXPECT_LT(thigh.transform().position().y, thighAt);
  EXPECT_EQ(fake.transform().position(), fakeAt);
}

TEST_F(BloodyHoleSFXTest, AHandlersFatalityGoesThroughTheHub) {
  // Here the animator sits on the root itself, not on a child as above, and the call starts at a
  // body part that must find the hub.
  auto& animator = root.addComponent<host::Animator>();
  auto& torso = part<impact::BodyHandler>("Torso", [](impact::BodyHandler&) {});
  torso.Fatality();
  EXPECT_FALSE(animator.enabled());
}

}  // namespace
