#pragma once

#include "core/Vec2.hpp"

namespace host {
class Random;
}

namespace behaviours {

// A smooth random signal: a point that moves diagonally through the plane of
// the shared Perlin noise, starting at a random place.
class Noise {
 public:
  core::Vec2 seed;  // both coordinates drawn from 0..1 when created
  float speed;      // noise units per second along each axis

  Noise(float pointSpeed, host::Random& random);

  // Moves the point on by `frameTime` seconds and answers the noise there, in -1..1.
  float next(float frameTime);
};

}  // namespace behaviours
