#pragma once

#include <cstdint>

namespace host {
class Random;
}

namespace impact::detail {

// A uniform draw from [min, max) that differs from `previous`, which then
// holds it. A range with a single index (or none) gives `min` at once: the
// only choice there is, where insisting on a change would never end.
std::int32_t drawOtherThan(std::int32_t& previous, std::int32_t min, std::int32_t max, host::Random& random);

}  // namespace impact::detail
