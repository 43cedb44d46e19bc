#include "impact/ShootHandler.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchInput.hpp"
#include "host/physics/Physics.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Camera.hpp"
#include "impact/BaseHandler.hpp"

namespace impact {

using host::packages::TouchInput;

void ShootHandler::fixedUpdate() {
  const std::uint64_t frame = world().time().frameCount();
  if (TouchInput::getMouseButtonDown(0) && lastShotFrame_ != frame) {
    lastShotFrame_ = frame;
    shoot();
  }
  if (TouchInput::getKeyDown(host::packages::KeyCode::Escape)) world().loadScene(0);
}

void ShootHandler::shoot() {
  const host::Camera* camera = host::Camera::main();
  if (camera == nullptr) {
    host::Log::warning(name() + ": no main camera to shoot from");
    return;
  }
  const core::Vec2 pointer = TouchInput::mousePosition();
  const host::Ray ray = camera->screenPointToRay({pointer.x, pointer.y, 0.f});
  const auto hit = world().service<host::Physics>().raycast(ray.origin, ray.direction, range);
  if (!hit) return;
  host::GameObject& target = hit->collider->gameObject();
  host::Log::info("You selected the " + target.name());
  if (auto* part = target.getComponent<BaseHandler>()) {
    part->ImpactHandler(hit->point, ray.direction.normalized(), hit->normal, false);
  }
}

}  // namespace impact
