/*
 * Scales the spin by frame time: 20 degrees per second over 0.5 seconds adds 10.
 */
#include "narration/demo/ObjRotate.hpp"

#include "host/core/Time.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"

namespace Voxtale {

void ObjRotate::update() {
  transform().setLocalEulerAngles(transform().localEulerAngles() + rate * world().time().deltaTime());
}

}  // namespace Voxtale
