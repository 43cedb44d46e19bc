#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "frontend/record/PixelPool.hpp"

namespace frontend::record {

// Writing a recording failed. The message names the file and the cause, as
// "cannot write out/frame-000010.png: No space left on device".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One drawn frame: RGBA pixels of 8 bits a channel, rows top first, tightly
// packed (width x 4 bytes a row), and its number, counted from 0 over every
// frame the run draws.
struct RecordedFrame {
  long number = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Takes a run's drawn frames and writes every `every`-th one (frames 0, N,
// 2N, ...). Used from the frame thread only; the writing happens on threads
// of its own, so add() returns at once unless the recorder is that far behind
// (its queue is bounded, so memory stays bounded: the frame thread waits).
//
// Drawing code asks wants() before reading a frame back, so frames that are
// not written cost nothing, then hands the pixels over with add(). At the end
// of the run it calls finish() to write what is queued and hear of failures;
// a recorder destroyed unfinished finishes quietly.
class Recorder {
 public:
  explicit Recorder(int every);
  virtual ~Recorder() = default;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool wants(long frameNumber) const { return frameNumber % every_ == 0; }
  // Queues a frame for writing. Throws RecordError once an earlier frame has
  // failed to be written, and std::invalid_argument for pixels that do not
  // match the size.
  virtual void add(RecordedFrame frame) = 0;
  // Writes everything queued and closes the recording. Throws RecordError
  // when any frame failed; later calls only report that failure again.
  virtual void finish() = 0;

  // A buffer for the pixels of a frame to add: one a written frame gave
  // back, with its size and old content (refill it whole), or an empty one.
  std::vector<std::uint8_t> reusedPixels() { return pixels_.take(); }

 protected:
  static void checkPixels(const RecordedFrame& frame);
  // Where the writing threads give the pixels of written frames back.
  PixelPool& pixelPool() { return pixels_; }

 private:
  int every_;
  PixelPool pixels_;
};

struct RecordOptions {
  // A folder for PNG frames (frame-000000.png, ...), or a video file ending
  // in .mp4 or .webm.
  std::filesystem::path target;
  int every = 1;
  // The run's frame time, which gives a video its frame rate.
  float frameTime = 1.f / 60.f;
};

// The recorder for `options.target`. Throws RecordError when the folder or
// the video file cannot be made, std::invalid_argument for an `every` below 1
// or a frame time that is not positive.
std::unique_ptr<Recorder> makeRecorder(const RecordOptions& options);

// Whether `target` names a video file (by its extension) rather than a folder.
bool isVideoTarget(const std::filesystem::path& target);

}  // namespace frontend::record
