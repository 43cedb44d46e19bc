#pragma once

#include <array>
#include <cstdint>

#include "frontend/record/Recorder.hpp"

namespace record_frames {

using Colour = std::array<std::uint8_t, 4>;

// Frame `number`: `colour` on the left half, its frame number as the red of
// the right half (so each frame's file can be told apart).
inline frontend::record::RecordedFrame frame(long number, int width, int height, Colour colour) {
  frontend::record::RecordedFrame made{number, width, height, {}};
  made.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Colour pixel = x < width / 2 ? colour : Colour{static_cast<std::uint8_t>(number), 0, 0, 255};
      for (int c = 0; c < 4; ++c) made.rgba[(static_cast<std::size_t>(y) * width + x) * 4 + c] = pixel[c];
    }
  }
  return made;
}

}  // namespace record_frames
