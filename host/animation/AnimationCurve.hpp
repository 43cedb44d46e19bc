#pragma once

#include <initializer_list>
#include <vector>

namespace host {

// One key of an animation curve: a value at a time, with the slopes with which
// the curve arrives at the key and leaves it.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

// A value over time through keys sorted by time. Between two keys the curve is
// the cubic Hermite segment fixed by their values and tangents; before the
// first key and after the last it holds their values.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  float evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Inserts a key in time order.
  void addKey(const Keyframe& key);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace host
