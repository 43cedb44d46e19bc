#include "behaviours/WindZoneRot.hpp"

#include "core/Euler.hpp"
#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/packages/WaterSurface.hpp"
#include "host/render/ShaderGlobals.hpp"

namespace behaviours {

void WindZoneRot::awake() { tr = &transform(); }

void WindZoneRot::lateUpdate() {
  const host::ShaderGlobals& globals = world().service<host::ShaderGlobals>();
  using host::packages::WaterSurface;
  const core::Vec3 flow{globals.getFloat(WaterSurface::kFlowX), 0.f, globals.getFloat(WaterSurface::kFlowZ)};
  // With no up vector the look rotation is the plain turn from forward onto the flow.
  tr->setRotation(core::Quat::lookRotation(flow, core::Vec3::zero()) * core::eulerToQuat(0.f, -40.f, 0.f));
}

}  // namespace behaviours
