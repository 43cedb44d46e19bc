#pragma once

namespace host {
class World;
}

namespace content {

// "ShootingRange": a character of body parts stands before the camera; a
// pointer press shoots the part under the pointer (body, legs, the right arm's
// elbow and hand), which bleeds, swaps its skins and, for the arm, drops the
// forearm and hand. A health bar shows the player's hit points; Escape goes
// back to the first scene. Also registers the blood-effect templates.
void registerShootingRange(host::World& world);

}  // namespace content
