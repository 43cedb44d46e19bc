#pragma once

#include <functional>
#include <vector>

namespace physics_tests {

// The heights at which a bouncing body (3D or 2D) turned from rising to
// falling, over `steps` calls of `step`.
template <class Body>
std::vector<float> bounceTops(const Body& body, int steps, const std::function<void()>& step) {
  std::vector<float> tops;
  float previousVelocity = 0.f;
  for (int i = 0; i < steps; ++i) {
    step();
    if (previousVelocity > 0.f && body.velocity.y <= 0.f) tops.push_back(body.transform().position().y);
    previousVelocity = body.velocity.y;
  }
  return tops;
}

}  // namespace physics_tests
