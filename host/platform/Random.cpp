/*
 * Every draw takes one number through value(), which empties the scripted queue before it touches
 * the engine; both range() forms only scale that number.
 */
#include "host/platform/Random.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace host {

float Random::value() {
  if (!scripted_.empty()) {
    const float v = scripted_.front();
    scripted_.pop_front();
    return v;
  }
  // Dividing by the largest output reaches both 0 and 1.
  const double v = static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max());
  return std::min(1.f, static_cast<float>(v));
}

float Random::range(float min, float max) { return min + value() * (max - min); }

int Random::range(int min, int maxExclusive) {
  const float v = value();
  if (maxExclusive <= min) return min;
  // Widened before subtracting, since the span between two ints can exceed an int.
  const auto span = static_cast<std::int64_t>(maxExclusive) - min;
  const auto offset =
      static_cast<std::int64_t>(std::floor(static_cast<double>(v) * static_cast<double>(span)));
  // A v of 1 would land on the excluded end: for range(0, 6) the floor gives 6, cut to 5.
  return static_cast<int>(min + std::min(offset, span - 1));
}

void Random::script(std::vector<float> next) {
  // The whole batch is checked before the queue changes, and the negated test refuses NaN too.
  for (float v : next) {
    if (!(v >= 0.f && v <= 1.f))
      throw std::invalid_argument("scripted random value " + std::to_string(v) + " is outside [0, 1]");
  }
  scripted_.insert(scripted_.end(), next.begin(), next.end());
}

}  // namespace host
