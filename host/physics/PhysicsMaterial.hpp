#pragma once

namespace host {

// How two touching surfaces rub and bounce. When two colliders meet, each
// property is combined from both sides by the rule of higher precedence of
// the two: Maximum, then Multiply, then Minimum, then Average.
struct PhysicsMaterial {
  enum class Combine { Average, Minimum, Multiply, Maximum };

  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  // 0 keeps none of the speed of an impact, 1 all of it.
  float bounciness = 0.f;
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;

  // The value two materials' `a` and `b` give together, by the stronger of their rules.
  static float combine(float a, Combine ruleA, float b, Combine ruleB);
};

}  // namespace host
