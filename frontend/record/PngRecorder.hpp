#pragma once

#include <filesystem>
#include <string>

#include "frontend/record/OrderedPipeline.hpp"
#include "frontend/record/Recorder.hpp"

namespace frontend::record {

// Writes frames as PNG files named frame-NNNNNN.png by frame number into a
// folder (made when missing). Workers encode frames side by side and the
// files are written in the order the frames came; after a failure nothing
// more is written and the failure (the file and the system's reason)
// reaches the caller.
class PngRecorder final : public Recorder {
 public:
  PngRecorder(std::filesystem::path folder, int every, int workers = defaultWorkers());

  void add(RecordedFrame frame) override;
  void finish() override;

  static int defaultWorkers();
  static std::string fileName(long frameNumber);

 private:
  OrderedPipeline::Commit encode(const RecordedFrame& frame) const;

  std::filesystem::path folder_;
  OrderedPipeline pipeline_;
};

}  // namespace frontend::record
