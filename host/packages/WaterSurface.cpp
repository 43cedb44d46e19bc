/*
 * Turns the object's heading into a flat flow direction on each update and publishes its x and z
 * as global shader floats.
 */
#include "host/packages/WaterSurface.hpp"

#include "core/Vec3.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/ShaderGlobals.hpp"

namespace host::packages {

void WaterSurface::update() {
  const core::Vec3 forward = transform().forward();
  // Normalizing after dropping y keeps tilt from shortening the flow: (0.6, 0.8, 0) becomes (1, 0,
  // 0).
  const core::Vec3 flow = core::Vec3{forward.x, 0.f, forward.z}.normalized();
  ShaderGlobals& globals = world().service<ShaderGlobals>();
  globals.setFloat(kFlowX, flow.x);
  globals.setFloat(kFlowZ, flow.z);
}

}  // namespace host::packages
