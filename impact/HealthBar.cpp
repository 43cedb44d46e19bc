/*
 * Looks the player up by name in each update and turns its hit points into the bar's horizontal
 * scale, keeping no reference to the player between frames.
 */
#include "impact/HealthBar.hpp"

#include <string>

#include "host/core/MissingReference.hpp"
#include "host/core/World.hpp"
#include "host/packages/FirstPersonController.hpp"
#include "host/platform/Log.hpp"

namespace impact {

void HealthBar::start() {
  host::requireReferences(*this, "HealthBar", {{"bar (hBar) to scale", bool(hBar)}});
}

void HealthBar::update() {
  host::GameObject* player = world().find(playerName);
  auto* controller =
      player == nullptr ? nullptr : player->getComponent<host::packages::FirstPersonController>();
  if (controller == nullptr) {
    host::Log::warning(name() + ": no \"" + std::string(playerName) +
                       "\" with a first-person player in the scene; the health bar is not updated");
    // hScale, bScale and the bar keep their last values.
    return;
  }
  hScale = controller->hitPoints;
  // 45 hit points give a scale of 0.45.
  bScale = hScale / 100.f;
  if (hBar) hBar->transform().setLocalScale({bScale, 1.f, 0.f});
}

}  // namespace impact
