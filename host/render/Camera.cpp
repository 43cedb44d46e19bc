#include "host/render/Camera.hpp"

#include <cmath>
#include <numbers>

#include "core/Quat.hpp"
#include "host/core/World.hpp"
#include "host/render/Rendering.hpp"
#include "host/render/Screen.hpp"

namespace host {

Camera* Camera::main(const World& world) {
  const Rendering* rendering = world.existingService<Rendering>();
  return rendering != nullptr ? rendering->mainCamera() : nullptr;
}

float Camera::aspect() const {
  const Screen& screen = world().service<Screen>();
  return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

float Camera::tanHalfFieldOfView() const {
  return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f);
}

Ray Camera::screenPointToRay(const core::Vec3& screenPoint) const {
  const Screen& screen = world().service<Screen>();
  const float ndcX = 2.f * screenPoint.x / static_cast<float>(screen.width()) - 1.f;
  const float ndcY = 2.f * screenPoint.y / static_cast<float>(screen.height()) - 1.f;
  const float tanHalf = tanHalfFieldOfView();
  // Direction in the camera's own axes, scaled so that its forward part is 1.
  const core::Vec3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.f};
  const core::Quat rotation = transform().rotation();
  return {transform().position() + rotation * (local * nearClipPlane), (rotation * local).normalized()};
}

core::Vec3 Camera::worldToScreenPoint(const core::Vec3& position) const {
  const Screen& screen = world().service<Screen>();
  const core::Vec3 local = transform().rotation().inverse() * (position - transform().position());
  const float halfWidth = static_cast<float>(screen.width()) * 0.5f;
  const float halfHeight = static_cast<float>(screen.height()) * 0.5f;
  if (local.z == 0.f) return {halfWidth, halfHeight, 0.f};
  const float tanHalf = tanHalfFieldOfView();
  const float ndcX = local.x / (local.z * tanHalf * aspect());
  const float ndcY = local.y / (local.z * tanHalf);
  return {(ndcX + 1.f) * halfWidth, (ndcY + 1.f) * halfHeight, local.z};
}

void Camera::joinFacilities() { world().service<Rendering>().add(*this); }
void Camera::leaveFacilities() { world().service<Rendering>().remove(*this); }

}  // namespace host
