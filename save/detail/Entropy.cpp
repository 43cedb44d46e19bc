/*
 * Draws 32-bit numbers from getrandom and maps them evenly to a range, drawing again after an
 * interrupted call.
 */
#include "save/detail/Entropy.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstring>

#include "save/SaveError.hpp"

namespace tlk2 {

namespace {

std::uint32_t drawn() {
  std::uint32_t value = 0;
  for (;;) {
    const ssize_t got = ::getrandom(&value, sizeof value, 0);
    if (got == static_cast<ssize_t>(sizeof value)) return value;
    if (got < 0 && errno != EINTR)
      throw SaveError(std::string("cannot draw a random number: ") + std::strerror(errno));
  }
}

}  // namespace

std::uint32_t Entropy::between(std::uint32_t lowest, std::uint32_t limit) {
  const std::uint32_t span = limit - lowest;
  // Rejects the top values that would make some results likelier than others.
  const std::uint32_t usable = UINT32_MAX - UINT32_MAX % span;
  for (;;) {
    const std::uint32_t value = drawn();
    if (value < usable) return lowest + value % span;
  }
}

}  // namespace tlk2
