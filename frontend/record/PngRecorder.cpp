/*
 * Turns frames into numbered PNG files in two steps: encode() compresses on a pipeline worker and
 * returns a commit, which writes the bytes when the frame's turn comes. add() checks the pixels on
 * the caller's thread before queuing them.
 */
#include "frontend/record/PngRecorder.hpp"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <thread>
#include <utility>

#include "frontend/record/PngEncoding.hpp"
#include "host/platform/RegularFile.hpp"

namespace frontend::record {
namespace {

RecordError cannotWrite(const std::filesystem::path& file, const std::string& reason) {
  return RecordError("cannot write " + file.string() + ": " + reason);
}

// The bytes as the whole file; the error names the file and the system's reason.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  if (const std::error_code error = host::writeWholeFile(file, bytes)) throw cannotWrite(file, error.message());
}

std::filesystem::path madeFolder(std::filesystem::path folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // A path that exists but is not a folder becomes an error here, before a worker starts.
  if (!error && !std::filesystem::is_directory(folder, error))
    error = std::make_error_code(std::errc::not_a_directory);
  if (error) throw RecordError("cannot make the record folder " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace

int PngRecorder::defaultWorkers() {
  // Enough to keep up with full-size frames, leaving cores to the drawing.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // hardware_concurrency() may answer 0, which is raised to 1; 6 cores give 3 workers, 16 give 4.
  return std::clamp(cores / 2, 1, 4);
}

std::string PngRecorder::fileName(long frameNumber) {
  char name[32];
  // Frame 42 becomes frame-000042.png; six digits are a minimum, so 1234567 keeps all seven.
  std::snprintf(name, sizeof name, "frame-%06ld.png", frameNumber);
  return name;
}

PngRecorder::PngRecorder(std::filesystem::path folder, int every, int workers)
    : Recorder(every),
      folder_(madeFolder(std::move(folder))),
      pipeline_(workers, [this](int, RecordedFrame& frame) { return encode(frame); }, pixelPool()) {}

void PngRecorder::add(RecordedFrame frame) {
  checkPixels(frame);
  pipeline_.push(std::move(frame));
}

void PngRecorder::finish() { pipeline_.finish(); }

// Runs on several workers at once, so it must not change the recorder's state.
OrderedPipeline::Commit PngRecorder::encode(const RecordedFrame& frame) const {
  const std::filesystem::path file = folder_ / fileName(frame.number);
  std::string png;
  try {
    png = encodePngFast(frame.rgba, frame.width, frame.height);
  } catch (const std::exception& error) {
    throw cannotWrite(file, error.what());
  }
  // The commit owns its path and bytes, because the frame's pixels go back to the pool before it
  // runs.
  return [file, png = std::move(png)] { writeFile(file, png); };
}

}  // namespace frontend::record
