/*
 * Saves ten thousand varied trees and checks that a loaded game brings them back. populate()
 * plants the trees and records what each should look like after passing through the file, where
 * numbers become text and colours become bytes. After the load, firstMismatch() compares the
 * restored children with that list by index, so the order of objects counts too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "core/InvariantText.hpp"
#include "host/core/World.hpp"
#include "host/render/Renderer.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "tests/save/SceneFixture.hpp"
#include "tests/support/Required.hpp"

namespace {

using save_tests::SceneTest;

constexpr int kObjects = 10000;

// A value as it reads back from its saved text form.
float asStored(float value) { return *core::parseFloat(core::formatFloat(value)); }

// Overload for vectors: each axis makes the trip through text on its own.
core::Vec3 asStored(const core::Vec3& v) { return {asStored(v.x), asStored(v.y), asStored(v.z)}; }

struct Expected {
  std::string name;
  core::Vec3 position;
  core::Quat rotation;
  core::Vec3 scale;
  core::RgbaF colour;
};

// Compares rotations, not components: q and -q turn an object the same way, hence the inner abs.
// Both must have unit length. The limit of 1e-5 allows a difference of about half a degree.
bool near(const core::Quat& a, const core::Quat& b) {
  return std::abs(std::abs(core::Quat::dot(a, b)) - 1.f) < 1e-5f;
}

class RoundTripTest : public SceneTest {
 protected:
  std::vector<Expected> populate() {
    std::vector<Expected> expected;
    for (int i = 0; i < kObjects; ++i) {
      const float f = static_cast<float>(i);
      // Yields whole multiples of 1/255, so the trip through bytes keeps the colour: i = 300 gives
      // 300 % 256 = 44, then 44 / 255.
      const auto channel = [](int byte) { return static_cast<float>(byte % 256) / 255.f; };
      const core::RgbaF colour{channel(i), channel(i * 7), channel(i * 13), 1.f};
      host::GameObject& tree = plantTree({f * 0.37f - 1000.f, std::sin(f) * 50.f, f / 3.f}, colour);
      tree.setName("Tree " + std::to_string(i));
      // The angles wrap as i grows: i = 50 gives 85 mod 80 = 5 for x and 155 for y.
      tree.transform().setRotation(
          core::eulerToQuat(std::fmod(f * 1.7f, 80.f), std::fmod(f * 3.1f, 360.f), 12.5f));
      // These scales are exact in binary and short in decimal, so the expected scale needs no
      // asStored().
      tree.transform().setLocalScale({1.f + static_cast<float>(i % 5), 0.5f, 2.25f});
      // The angles are read back from the tree instead of reusing the inputs above, then rounded
      // as text and turned into a rotation again.
      expected.push_back({tree.name(), asStored(tree.transform().position()),
                          core::eulerToQuat(asStored(tree.transform().eulerAngles())),
                          tree.transform().localScale(), core::toRgbaF(core::toRgba32(colour))});
    }
    return expected;
  }

  // The first mismatch between the restored objects and the expected ones, or empty.
  std::string firstMismatch(const std::vector<Expected>& expected) const {
    const host::GameObject* container = world.find("LoadedObjects");
    if (container == nullptr) return "no LoadedObjects";
    // Must come before the loop, which asks for a child at each expected index.
    if (container->childCount() != expected.size()) return "count " + std::to_string(container->childCount());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const host::GameObject& object = testing_support::required(container->child(i), "loaded object");
      const Expected& want = expected[i];
      const auto* listener = object.getComponent<tlk2::TLK2_GameObjectListener>();
      if (listener == nullptr || listener->ResourceName != "Tree") return want.name + ": template";
      if (object.name() != want.name) return want.name + ": name " + object.name();
      if (object.transform().position() != want.position) return want.name + ": position";
      // Rotation alone gets a tolerance; position, scale and colour must match exactly.
      if (!near(object.transform().rotation(), want.rotation)) return want.name + ": rotation";
      if (object.transform().localScale() != want.scale) return want.name + ": scale";
      auto* renderer = object.getComponent<host::Renderer>();
      if (renderer == nullptr || renderer->material()->color() != want.colour) return want.name + ": colour";
    }
    return "";
  }
};

TEST_F(RoundTripTest, TenThousandObjectsComeBackFromALoadedGame) {
  open("Other");
  selectSlot();
  const std::vector<Expected> expected = populate();
  step();
  manager->SaveGame("World");
  // Makes sure the manager knew all the trees, so that a wrong count later points at the file or
  // the load.
  ASSERT_EQ(manager->lst_GameObjects.size(), static_cast<std::size_t>(kObjects));
  open("Game");
  selectSlot();
  manager->LoadGame();
  step();
  ASSERT_EQ(world.activeSceneName(), "Other");
  EXPECT_EQ(firstMismatch(expected), "");
}

}  // namespace
