#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/record/OrderedPipeline.hpp"
#include "frontend/record/Recorder.hpp"

namespace frontend::record {

// Writes frames as one video file, its container and codec chosen by the
// extension: .mp4 as H.264, .webm as VP9, both with the encoders' fastest
// settings. The video's frame rate is 1 / (frameTime x every), so it plays at
// the speed the run went. Its size is the first frame's, made even (the
// colour planes are halved): a frame of another size is scaled to it.
// Workers convert frames to the video's colours side by side; the encoder
// takes them in order on one thread at a time.
class VideoRecorder final : public Recorder {
 public:
  // Opens the file at once, so a folder that cannot take it fails here.
  VideoRecorder(std::filesystem::path file, int every, float frameTime);
  ~VideoRecorder() override;

  void add(RecordedFrame frame) override;
  void finish() override;

  // Whether the file's extension names a video this recorder writes.
  static bool writes(const std::filesystem::path& file);

 private:
  class Encoder;
  class Converter;

  OrderedPipeline::Commit convert(int worker, const RecordedFrame& frame);

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<Encoder> encoder_;
  std::vector<std::unique_ptr<Converter>> converters_;
  bool closed_ = false;
  std::optional<std::string> closeFailure_;
  // Last: its threads stop before the rest goes.
  std::unique_ptr<OrderedPipeline> pipeline_;
};

}  // namespace frontend::record
