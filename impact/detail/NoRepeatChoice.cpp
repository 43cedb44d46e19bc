/*
 * Picks a random index by redrawing until it differs from the last.
 */
#include "impact/detail/NoRepeatChoice.hpp"

#include "host/platform/Random.hpp"

namespace impact::detail {

std::int32_t drawOtherThan(std::int32_t& previous, std::int32_t min, std::int32_t max, host::Random& random) {
  std::int32_t choice = min;
  if (max - min > 1) {
    // Ends because the range holds two or more values: from [0, 3) after 1, only 0 or 2 leaves the
    // loop.
    do {
      choice = random.range(min, max);
    } while (choice == previous);
  }
  previous = choice;
  return choice;
}

}  // namespace impact::detail
