/*
 * Sets one material float each frame from the camera distance. Without a camera or material the
 * update writes nothing.
 */
#include "behaviours/ZRK_StandInGeo_Fade.hpp"

#include <algorithm>

#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Renderer.hpp"

namespace behaviours {

float ZRK_StandInGeo_Fade::fadeProgress(float squaredDistance) const {
  const float near = FadeMinDist * FadeMinDist;
  // A negative FadeDist counts as 0, so the far edge never falls below FadeMinDist.
  const float farEdge = FadeMinDist + std::max(0.f, FadeDist);
  const float far = farEdge * farEdge;
  // Equal edges would divide by zero; returning 0 holds "_Fade" at 1, or at 0 with Invert.
  if (near == far) return 0.f;
  // With the defaults, distance 105 gives (11025 - 10000) / (12100 - 10000), about 0.49.
  return std::clamp((squaredDistance - near) / (far - near), 0.f, 1.f);
}

void ZRK_StandInGeo_Fade::update() {
  const host::Camera* camera = host::Camera::main(world());
  auto* renderer = gameObject().getComponent<host::Renderer>();
  host::Material* material = renderer ? renderer->material() : nullptr;
  if (camera == nullptr || material == nullptr) return;
  const float t =
      fadeProgress(core::Vec3::sqrDistance(camera->transform().position(), transform().position()));
  material->setFloat("_Fade", Invert ? t : 1.f - t);
}

}  // namespace behaviours
