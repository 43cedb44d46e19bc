#include "narration/demo/Elevator.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Time.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/Collider2D.hpp"

namespace Voxtale {

void Elevator::start() {
  playerOnboard = false;
  const float startHeight = transform().position().y;
  upperExtent = startHeight + upperLim;
  lowerExtent = startHeight - lowerLim;
  if (playerRidesDown) mvmtSpeed = -mvmtSpeed;
}

bool Elevator::CanMove(float height, float direction) const {
  return direction > 0.f ? height < upperExtent : height > lowerExtent;
}

void Elevator::update() {
  core::Vec3 position = transform().position();
  const float travel = mvmtSpeed * world().time().deltaTime();
  // The limit that stops a move is the one it heads for: a lift that rides
  // down sinks to its lower limit with the player and rises back up without.
  if (overrideOn || (playerOnboard && CanMove(position.y, mvmtSpeed))) {
    position.y += travel;
  } else if (!playerOnboard && CanMove(position.y, -mvmtSpeed)) {
    position.y -= travel;
  }
  transform().setPosition(position);
}

void Elevator::onTriggerEnter2D(host::Collider2D& other) {
  if (other.gameObject().compareTag("Player")) playerOnboard = true;
}

void Elevator::onTriggerExit2D(host::Collider2D& other) {
  if (other.gameObject().compareTag("Player")) playerOnboard = false;
}

const host::Operations& Elevator::operations() const {
  static const host::OperationTable<Elevator> table{{{"overrideON", &Elevator::overrideON}}};
  return table;
}

}  // namespace Voxtale
