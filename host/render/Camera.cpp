/*
 * Maps between screen pixels and world space for one camera, and finds the world's main camera.
 * Both conversions rest on pixelRect() and halfViewHeight() and pass through view coordinates that
 * run from -1 to 1 across the viewport, so a change to one mapping needs the matching change in
 * the other. The viewport is worked out from the current screen size at each call.
 */
#include "host/render/Camera.hpp"

#include <algorithm>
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

Rect Camera::clampedRect() const {
  const float left = std::clamp(rect.x, 0.f, 1.f), bottom = std::clamp(rect.y, 0.f, 1.f);
  // The lower bounds are left and bottom, so a negative width gives 0 instead of a flipped
  // rectangle. An x of 0.75 with a width of 0.5 ends at 1 and leaves 0.25.
  const float right = std::clamp(rect.x + rect.width, left, 1.f), top = std::clamp(rect.y + rect.height, bottom, 1.f);
  return {left, bottom, right - left, top - bottom};
}

Rect Camera::pixelRect() const {
  const Screen& screen = world().service<Screen>();
  const auto width = static_cast<float>(screen.width()), height = static_cast<float>(screen.height());
  const Rect part = clampedRect();
  return {part.x * width, part.y * height, part.width * width, part.height * height};
}

float Camera::aspect() const {
  const Rect viewport = pixelRect();
  return viewport.height > 0.f ? viewport.width / viewport.height : 1.f;
}

float Camera::halfViewHeight() const {
  return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.f);
}

Ray Camera::screenPointToRay(const core::Vec3& screenPoint) const {
  const Rect viewport = pixelRect();
  // With a viewport 800 wide from x 0, pixel 600 gives 2 * 600 / 800 - 1 = 0.5. The minimum of 1
  // avoids dividing by the size of an empty viewport.
  const float ndcX = 2.f * (screenPoint.x - viewport.x) / std::max(viewport.width, 1.f) - 1.f;
  const float ndcY = 2.f * (screenPoint.y - viewport.y) / std::max(viewport.height, 1.f) - 1.f;
  const float halfHeight = halfViewHeight();
  // In the camera's own axes: the offset across the view at distance 1 (or at
  // any distance, orthographic), with a forward part of 1.
  const core::Vec3 across{ndcX * halfHeight * aspect(), ndcY * halfHeight, 0.f};
  const core::Vec3 forward{0.f, 0.f, 1.f};
  const core::Quat rotation = transform().rotation();
  // Orthographic rays are parallel: the pixel moves the origin, not the direction.
  if (orthographic) return {transform().position() + rotation * (across + forward * nearClipPlane), rotation * forward};
  const core::Vec3 local = across + forward;
  // local has a forward part of 1, so scaling it by nearClipPlane starts the ray on the near
  // plane; normalising it first would start off-centre rays short of that plane.
  return {transform().position() + rotation * (local * nearClipPlane), (rotation * local).normalized()};
}

core::Vec3 Camera::worldToScreenPoint(const core::Vec3& position) const {
  const Rect viewport = pixelRect();
  const core::Vec3 local = transform().rotation().inverse() * (position - transform().position());
  const float halfWidth = viewport.width * 0.5f, halfHeight = viewport.height * 0.5f;
  const float depthDivide = orthographic ? 1.f : local.z;
  if (depthDivide == 0.f) return {viewport.x + halfWidth, viewport.y + halfHeight, 0.f};
  const float ndcX = local.x / (depthDivide * halfViewHeight() * aspect());
  const float ndcY = local.y / (depthDivide * halfViewHeight());
  return {viewport.x + (ndcX + 1.f) * halfWidth, viewport.y + (ndcY + 1.f) * halfHeight, local.z};
}

void Camera::joinFacilities() { world().service<Rendering>().add(*this); }
void Camera::leaveFacilities() { world().service<Rendering>().remove(*this); }

}  // namespace host
