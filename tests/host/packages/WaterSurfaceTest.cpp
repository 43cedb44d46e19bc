/*
 * Turns an object that carries a WaterSurface and checks that after each step the flow direction
 * in the ShaderGlobals service is the object's forward axis laid flat on the xz plane.
 */
#include <gtest/gtest.h>

#include "core/Euler.hpp"
#include "host/packages/WaterSurface.hpp"
#include "host/render/ShaderGlobals.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using host::packages::WaterSurface;

class WaterSurfaceTest : public testing_support::WorldTest {};

TEST_F(WaterSurfaceTest, PublishesItsFlatFlowDirectionEveryFrame) {
  host::GameObject& water = world.createObject("Water");
  water.addComponent<WaterSurface>();
  const host::ShaderGlobals& globals = world.service<host::ShaderGlobals>();
  struct Case {
    const char* name;
    core::Vec3 euler;
    float x, z;
  };
  // Tilted by 60 degrees, the forward axis keeps a flat length of cos 60 = 0.5; the expected z of
  // -1 shows that it is stretched back to unit length.
  const Case cases[] = {
      {"unturned: along +z", {0.f, 0.f, 0.f}, 0.f, 1.f},
      {"turned right", {0.f, 90.f, 0.f}, 1.f, 0.f},
      {"tilted down, flattened", {60.f, 180.f, 0.f}, 0.f, -1.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    water.transform().setRotation(core::eulerToQuat(c.euler));
    step();
    EXPECT_NEAR(globals.getFloat(WaterSurface::kFlowX), c.x, 1e-5f);
    EXPECT_NEAR(globals.getFloat(WaterSurface::kFlowZ), c.z, 1e-5f);
  }
}

}  // namespace
