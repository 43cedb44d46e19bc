/*
 * Records short red-then-blue runs to each container and reads the files back to check codec,
 * size, frame rate, frame count and colour order. The fixture takes the container from the test
 * parameter, and the recorder is made from the target file alone, so its extension has to lead to
 * the right codec. Files are read after finish() has completed them.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/record/Recorder.hpp"
#include "frontend/record/VideoRecorder.hpp"
#include "tests/frontend/record/Frames.hpp"
#include "tests/frontend/record/VideoFile.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

namespace fs = std::filesystem;
using frontend::record::RecordError;
using record_frames::Colour;
using video_file::expectColourNear;
using video_file::readVideo;
using video_file::Video;

// Red and blue each differ by 190 between the two colours, far beyond the tolerance of 24, so a
// frame from the wrong half is caught.
constexpr Colour kRed{220, 30, 30, 255};
constexpr Colour kBlue{30, 40, 220, 255};

struct Case {
  const char* name;
  const char* file;
  AVCodecID codec;
};

// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class VideoRecorderTest : public testing::TestWithParam<Case> {
 protected:
  // Records frames 0 .. frames-1 (red for the first half, blue after), those
  // the recorder wants, at `width` x `height`.
  void record(int frames, int every, float frameTime, int width, int height) {
    auto recorder = frontend::record::makeRecorder({file, every, frameTime});
    for (long number = 0; number < frames; ++number) {
      if (recorder->wants(number))
        recorder->add(record_frames::frame(number, width, height, number < frames / 2 ? kRed : kBlue));
    }
    recorder->finish();
  }

  testing_support::TempDir dir;
  // Built from dir, so it must stay declared after it.
  fs::path file = dir.path() / GetParam().file;
};

TEST_P(VideoRecorderTest, HoldsEveryRecordedFrameInOrderAtTheRunsFrameRate) {
  ASSERT_TRUE(frontend::record::isVideoTarget(file));
  record(30, 1, 1.f / 30.f, 64, 48);
  const Video video = readVideo(file);
  EXPECT_EQ(video.codec, GetParam().codec);
  EXPECT_EQ(video.width, 64);
  EXPECT_EQ(video.height, 48);
  // 1/30 is not exact as a float, yet the stored rate must equal 30/1 exactly.
  EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{30, 1}), 0)
      << video.frameRate.num << "/" << video.frameRate.den;
  ASSERT_EQ(video.leftColours.size(), 30u);
  expectColourNear(video.leftColours.front(), kRed);
  // The colour changes at 30 / 2 = 15, so a lost or swapped frame at the change shows here.
  expectColourNear(video.leftColours[14], kRed);
  expectColourNear(video.leftColours[15], kBlue);
  expectColourNear(video.leftColours.back(), kBlue);
}

TEST_P(VideoRecorderTest, EveryNthFrameMakesASlowerVideoOfEvenSides) {
  // Frames 0, 2 and so on to 20 make 11. Each lasts 2 * 0.02 = 0.04 seconds, giving 25 a second,
  // and the odd sides 65 and 49 drop to 64 and 48.
  record(21, 2, 0.02f, 65, 49);
  const Video video = readVideo(file);
  EXPECT_EQ(video.width, 64);
  EXPECT_EQ(video.height, 48);
  EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{25, 1}), 0)
      << video.frameRate.num << "/" << video.frameRate.den;
  EXPECT_EQ(video.leftColours.size(), 11u);
}

TEST_P(VideoRecorderTest, AFileThatCannotBeMadeIsRefusedNamingIt) {
  // The parent folder is left unmade, and making the recorder must already fail, before a frame is
  // added.
  const fs::path unreachable = dir.path() / "missing" / GetParam().file;
  try {
    frontend::record::makeRecorder({unreachable, 1, 0.02f});
    ADD_FAILURE() << "a video was opened in a missing folder";
  } catch (const RecordError& error) {
    EXPECT_EQ(std::string(error.what()),
              "cannot write " + unreachable.string() + ": No such file or directory");
  }
}

INSTANTIATE_TEST_SUITE_P(Containers, VideoRecorderTest,
                         testing::Values(Case{"Mp4", "run.mp4", AV_CODEC_ID_H264},
                                         Case{"Webm", "run.webm", AV_CODEC_ID_VP9}),
                         testing_support::CaseName());

}  // namespace
