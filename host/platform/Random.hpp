#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace host {

// The host's one random source: a Mersenne twister, so a seed fixes every
// value that follows. Tests can also script the values that come next.
//
// Every draw starts from one value v in [0, 1] (both ends included): the next
// scripted value if any is queued, else one from the generator. Then:
//   value()                  = v
//   range(float min, max)    = min + v * (max - min), so v = 0 gives min and v = 1 gives max
//   range(int min, maxExcl)  = min + floor(v * (maxExcl - min)), at most maxExcl - 1;
//                              min when maxExcl <= min (a value is drawn all the same)
class Random {
 public:
  static constexpr std::uint32_t defaultSeed = 5489u;

  explicit Random(std::uint32_t seed = defaultSeed) : engine_(seed) {}

  // Restarts the generator; values already scripted stay queued.
  void seed(std::uint32_t seed) { engine_.seed(seed); }

  float value();
  float range(float min, float max);
  int range(int min, int maxExclusive);

  // Queues values, each in [0, 1], for the next draws (after any already
  // queued). Throws std::invalid_argument for a value outside [0, 1].
  void script(std::vector<float> next);
  std::size_t scriptedLeft() const { return scripted_.size(); }
  void clearScript() { scripted_.clear(); }

 private:
  std::mt19937 engine_;
  std::deque<float> scripted_;
};

}  // namespace host
