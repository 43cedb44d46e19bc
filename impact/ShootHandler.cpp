/*
 * Gathers clicks and Escape in update() and acts on them in the next fixedUpdate(), so rays are
 * cast in step with the physics. A shot goes from the main camera through the stored pointer
 * position to the first BaseHandler on the object hit, which then decides what the hit does.
 */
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

void ShootHandler::update() {
  // A paused frame runs no physics step: what waits for one, and what is
  // pressed now, is dropped rather than acted on when the game resumes.
  if (world().time().deltaTime() == 0.f) {
    pendingShot_.reset();
    pendingEscape_ = false;
    return;
  }
  // A press is reported for one frame, which may have no physics step, so it is kept; a second
  // click before the step replaces the first.
  if (TouchInput::getMouseButtonDown(0)) pendingShot_ = TouchInput::mousePosition();
  if (TouchInput::getKeyDown(host::packages::KeyCode::Escape)) pendingEscape_ = true;
}

void ShootHandler::fixedUpdate() {
  if (pendingShot_) {
    const core::Vec2 pointer = *pendingShot_;
    // Cleared before shooting, so several steps in one frame fire once.
    pendingShot_.reset();
    shoot(pointer);
  }
  if (pendingEscape_) {
    pendingEscape_ = false;
    world().loadScene(0);
  }
}

void ShootHandler::shoot(const core::Vec2& pointer) {
  const host::Camera* camera = host::Camera::main(world());
  if (camera == nullptr) {
    host::Log::warning(name() + ": no main camera to shoot from");
    return;
  }
  const host::Ray ray = camera->screenPointToRay({pointer.x, pointer.y, 0.f});
  const auto hit = world().service<host::Physics>().raycast(ray.origin, ray.direction, range);
  if (!hit) return;
  host::GameObject& target = hit->collider->gameObject();
  host::Log::info("You selected the " + target.name());
  if (auto* part = target.getComponent<BaseHandler>()) {
    // The call is virtual, so the part's own handler runs. ElbowHandler and PalmHandler ignore
    // this false and work out their own from health.
    part->ImpactHandler(hit->point, ray.direction.normalized(), hit->normal, false);
  }
}

}  // namespace impact
