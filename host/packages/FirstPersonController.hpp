#pragma once

#include <optional>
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
// scaled time. The feet stay on the solid ground found below them (up to
// `stepHeight` above them, which climbs small steps and slopes, or down to
// `groundReach` below); with ground further below the body falls to it
// under gravity; without any, the feet are on `ground` when one is set, else
// keep their height. A solid collider in the way at knee height stops the walk
// `radius` from it. Looking with the pointer:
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
  float stepHeight = 0.3f;
  float groundReach = 0.5f;
  float radius = 0.4f;
  Ref<GameObject> view;
  Ref<Terrain> ground;

  void update() override;

 private:
  float fallSpeed_ = 0.f;

  // The walking keys held: x to the right, z forward, each -1, 0 or 1.
  core::Vec3 heldDirection() const;
  void look();
  void walk();
  // How far the body may go along the unit `direction` (at most `distance`) before a solid stops it.
  float freeDistance(const core::Vec3& feet, const core::Vec3& direction, float distance) const;
  // The height of the ground under `feet` within `reach` below them, if any is found.
  std::optional<float> groundUnder(const core::Vec3& feet, float reach) const;
  // The feet's height after this frame: on the ground within reach, falling to ground further down.
  std::optional<float> feetHeight(const core::Vec3& feet);
  // The nearest solid collider, not the body's own, along the ray.
  std::optional<float> nearestSolid(const core::Vec3& origin, const core::Vec3& direction, float reach,
                                    core::Vec3* point = nullptr) const;
};

// The package's player: a body tagged "Player" with a capsule collider 1.8
// high standing on its origin and a kinematic rigid body (so it enters trigger
// volumes and pushes free bodies), the controller, and the view
// "FirstPersonCharacter" at eye height 1.6 as its child. Answers the body's controller.
FirstPersonController& createFirstPersonPlayer(World& world, const std::string& name = "FPSController");

}  // namespace host::packages
