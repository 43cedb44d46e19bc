/*
 * Evaluates a curve through keys kept sorted by time as they are added. The order matters because
 * both adding and evaluating find their place by binary search.
 */
#include "host/animation/AnimationCurve.hpp"

#include <algorithm>

namespace host {
namespace {

float hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  if (span <= 0.f) return to.value;
  const float s = (time - from.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Halfway (s = 0.5) the four weights are 0.5, 0.125, 0.5 and -0.125. Tangents are slopes per
  // unit of time, so the span scales them to the segment.
  const float startWeight = 2.f * s3 - 3.f * s2 + 1.f;
  const float startSlopeWeight = s3 - 2.f * s2 + s;
  const float endWeight = -2.f * s3 + 3.f * s2;
  const float endSlopeWeight = s3 - s2;
  return startWeight * from.value + startSlopeWeight * span * from.outTangent + endWeight * to.value +
         endSlopeWeight * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) addKey(key);
}

void AnimationCurve::addKey(const Keyframe& key) {
  // A key goes after those already at the same time, so equal times keep their order of adding.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float time, const Keyframe& other) { return time < other.time; });
  keys_.insert(at, key);
}

float AnimationCurve::evaluate(float time) const {
  if (keys_.empty()) return 0.f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above leave a numeric time strictly between the first and last key, so both
  // next and next - 1 are valid.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& key) { return t < key.time; });
  return hermite(*(next - 1), *next, time);
}

}  // namespace host
