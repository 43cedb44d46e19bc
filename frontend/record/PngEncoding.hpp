#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace frontend::record {

// `rgba` (width x height pixels of 4 bytes, rows top first) as the bytes of
// an opaque PNG file (the alpha bytes are dropped: a screen shows no see-through
// pixels), compressed for speed over size: a recorder must keep up with the frames.
// Throws std::runtime_error when the size does not match the pixels or the
// encoder fails.
std::string encodePngFast(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace frontend::record
