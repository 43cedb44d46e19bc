#pragma once

#include <string>

#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/physics/Terrain.hpp"

namespace host::packages {

// The first-person player package's player, on the player's body: its hit
// points, which the rest of the game reads; walking with the keys W, A, S, D (or the arrow keys)
// along the body's own horizontal axes at `walkSpeed` units per second of
// scaled time, feet on `ground` when one is set; looking with the pointer:
// the axis "Mouse X" turns the body about the world's up axis and "Mouse Y"
// tilts the `view` up or down, by `lookSensitivity` degrees per unit each
// frame (pointer axes are movements per frame, so they do not scale with
// time), the tilt held within +-`pitchLimit` degrees.
class FirstPersonController : public Component {
 public:
  static constexpr float fullHitPoints = 100.f;

  // The player's health; full at 100, dead at 0.
  float hitPoints = fullHitPoints;
  float walkSpeed = 4.f;
  float lookSensitivity = 2.f;
  float pitchLimit = 80.f;
  Ref<GameObject> view;
  Ref<Terrain> ground;

  void update() override;

 private:
  // The walking keys held: x to the right, z forward, each -1, 0 or 1.
  core::Vec3 heldDirection() const;
  void look();
  void walk();
};

// The package's player: a body tagged "Player" with a sphere collider and a
// kinematic rigid body (so it enters trigger volumes), the controller, and the
// view "FirstPersonCharacter" at eye height 1.6 as its child. Answers the body's controller.
FirstPersonController& createFirstPersonPlayer(World& world, const std::string& name = "FPSController");

}  // namespace host::packages
