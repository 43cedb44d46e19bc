#pragma once

#include "host/core/Component.hpp"

namespace Voxtale {

// A 2D lift: rises while the player stands in its trigger volume, up to
// `upperLim` above its start height, and sinks back to `lowerLim` below it
// when the player has left; with `playerRidesDown` it sinks with the player
// and rises back without. With `overrideOn` it keeps going, player or not.
class Elevator : public host::Component {
 public:
  float upperLim = 0.f;
  float lowerLim = 0.f;
  bool playerRidesDown = false;  // the speed is negated before the first frame
  float mvmtSpeed = 0.f;         // units per second
  float upperExtent = 0.f;
  float lowerExtent = 0.f;
  bool playerOnboard = false;
  bool overrideOn = false;

  // Moves as if the player were aboard, with no upper limit (for designer bindings).
  void overrideON() { overrideOn = true; }

  void start() override;
  void update() override;
  void onTriggerEnter2D(host::Collider2D& other) override;
  void onTriggerExit2D(host::Collider2D& other) override;

  const host::Operations& operations() const override;

 private:
  // Whether a move in `direction` (its sign) from `height` stays within the limits.
  bool CanMove(float height, float direction) const;
};

}  // namespace Voxtale
