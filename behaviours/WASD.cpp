/*
 * Checks six keys each frame and moves the object one step for each key held.
 */
#include "behaviours/WASD.hpp"

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/packages/TouchInput.hpp"

namespace behaviours {

void WASD::update() {
  using host::packages::KeyCode;
  using host::packages::TouchInput;
  struct KeyMove {
    KeyCode key;
    core::Vec3 direction;
  };
  static constexpr KeyMove moves[] = {
      {KeyCode::D, core::Vec3::right()}, {KeyCode::A, core::Vec3::left()},
      {KeyCode::E, core::Vec3::down()},  {KeyCode::Q, core::Vec3::up()},
      {KeyCode::S, core::Vec3::back()},  {KeyCode::W, core::Vec3::forward()},
  };
  // Scaling by frame time keeps the speed independent of the frame rate.
  const float step = speed * world().time().deltaTime();
  for (const KeyMove& move : moves) {
    // Each held key translates separately: W and D together at speed 5 over 0.02 s move 0.1
    // forward and 0.1 right.
    if (TouchInput::getKey(move.key)) transform().translate(move.direction * step);
  }
}

}  // namespace behaviours
