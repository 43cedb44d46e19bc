/*
 * Covers what a new light looks like, which lights the render settings list and in what order, and
 * how ambient light behaves across scene loads. Lights are made through the fixture's world and
 * read back from its RenderSettings service, so the tests see what a drawer asking that service
 * would see.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Euler.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/Transform.hpp"
#include "host/render/Light.hpp"
#include "host/render/RenderSettings.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class LightTest : public testing_support::WorldTest {
 protected:
  host::Light& addLight(const char* name) { return world.createObject(name).addComponent<host::Light>(); }
  std::vector<host::Light*> lights() { return world.service<host::RenderSettings>().lights(); }
};

TEST_F(LightTest, ANewLightIsAWhiteSunShiningAlongItsObjectsForwardAxis) {
  host::Light& sun = addLight("Sun");
  EXPECT_EQ(sun.type, host::Light::Type::Directional);
  EXPECT_EQ(sun.color, core::RgbaF::white());
  EXPECT_EQ(sun.intensity, 1.f);
  EXPECT_EQ(sun.direction(), Vec3::forward());
  // A quarter turn about x tips the forward axis straight down, so y goes from 0 to -1 apart from
  // rounding.
  sun.transform().setRotation(core::eulerToQuat(90.f, 0.f, 0.f));
  EXPECT_NEAR(sun.direction().y, -1.f, 1e-6f);
}

TEST_F(LightTest, TheSceneListsTheEnabledLightsOfActiveObjectsInTheOrderTheyWereEnabled) {
  host::Light& sun = addLight("Sun");
  host::Light& lamp = addLight("Lamp");
  host::Light& torch = addLight("Torch");
  EXPECT_EQ(lights(), (std::vector<host::Light*>{&sun, &lamp, &torch}));
  // A light leaves the list in either of two ways: its component is disabled or its object is
  // deactivated.
  sun.setEnabled(false);
  lamp.gameObject().setActive(false);
  EXPECT_EQ(lights(), (std::vector<host::Light*>{&torch}));
  // A light that comes back joins at the end instead of regaining its place: torch stayed, so it
  // now leads.
  sun.setEnabled(true);
  lamp.gameObject().setActive(true);
  EXPECT_EQ(lights(), (std::vector<host::Light*>{&torch, &sun, &lamp}));
  world.destroy(torch.gameObject());
  // The list is read after a frame has run, so destroy need not take effect at once.
  step();
  EXPECT_EQ(lights(), (std::vector<host::Light*>{&sun, &lamp}));
}

TEST_F(LightTest, EachSceneStartsWithTheDefaultAmbientLightAndItsBuilderSetsItsOwn) {
  const core::RgbaF dusk{0.3f, 0.2f, 0.4f, 1.f};
  world.scenes().add("Dusk", [&](host::World& w) { w.service<host::RenderSettings>().ambientLight = dusk; });
  world.scenes().add("Plain", [](host::World&) {});
  // This reference is used across both loads, so a scene change must reset the service's value and
  // not replace the service.
  auto& settings = world.service<host::RenderSettings>();
  EXPECT_EQ(settings.ambientLight, host::RenderSettings::kDefaultAmbientLight);
  world.loadScene("Dusk");
  step();
  EXPECT_EQ(settings.ambientLight, dusk);
  // The builder of this scene sets nothing, so dusk would remain if loading did not restore the
  // default.
  world.loadScene("Plain");
  step();
  EXPECT_EQ(settings.ambientLight, host::RenderSettings::kDefaultAmbientLight);
}

}  // namespace
