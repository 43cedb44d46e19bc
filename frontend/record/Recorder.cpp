/*
 * Holds what the recorders share, the frame interval and the pixel pool, and picks a recorder by
 * the target's extension: video or, for any other target, a folder of PNG files.
 */
#include "frontend/record/Recorder.hpp"

#include <stdexcept>
#include <string>

#include "frontend/record/PngRecorder.hpp"
#include "frontend/record/VideoRecorder.hpp"

namespace frontend::record {

// Enough for the frames the frame thread fills while the workers are busy.
constexpr std::size_t kPooledFrames = 4;

Recorder::Recorder(int every) : every_(every), pixels_(kPooledFrames) {
  if (every_ < 1) throw std::invalid_argument("frames are recorded every 1 or more frames");
}

void Recorder::checkPixels(const RecordedFrame& frame) {
  const auto expected = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 4;
  // A 640 x 480 frame must bring exactly 1,228,800 bytes. The sides are tested too, because two
  // negative ones can multiply to a matching size.
  if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() != expected)
    throw std::invalid_argument("frame " + std::to_string(frame.number) + " of " +
                                std::to_string(frame.width) + " x " + std::to_string(frame.height) +
                                " pixels comes with " + std::to_string(frame.rgba.size()) + " bytes");
}

bool isVideoTarget(const std::filesystem::path& target) { return VideoRecorder::writes(target); }

// The frame time matters to a video only; PNG files carry no timing.
std::unique_ptr<Recorder> makeRecorder(const RecordOptions& options) {
  if (isVideoTarget(options.target))
    return std::make_unique<VideoRecorder>(options.target, options.every, options.frameTime);
  return std::make_unique<PngRecorder>(options.target, options.every);
}

}  // namespace frontend::record
