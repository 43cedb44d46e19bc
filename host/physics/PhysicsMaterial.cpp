/*
 * Merges one property of two touching surfaces into a single value.
 */
#include "host/physics/PhysicsMaterial.hpp"

#include <algorithm>

namespace host {

float PhysicsMaterial::combine(float a, Combine ruleA, float b, Combine ruleB) {
  // std::max works because the enumerators stand in rising precedence: Average against Multiply
  // multiplies, so 0.6 and 0.5 give 0.3.
  switch (std::max(ruleA, ruleB)) {
    case Combine::Average:
      return (a + b) * 0.5f;
    case Combine::Minimum:
      return std::min(a, b);
    case Combine::Multiply:
      return a * b;
    case Combine::Maximum:
      return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

}  // namespace host
