#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/record/Recorder.hpp"
#include "frontend/record/VideoRecorder.hpp"
#include "tests/frontend/record/Frames.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

namespace fs = std::filesystem;
using frontend::record::RecordError;
using record_frames::Colour;

constexpr Colour kRed{220, 30, 30, 255};
constexpr Colour kBlue{30, 40, 220, 255};

// What a video file holds, read back through the codec libraries: its
// picture size, codec, frame rate and the colour of each decoded frame at
// the middle of its left half.
struct Video {
  int width = 0;
  int height = 0;
  AVCodecID codec = AV_CODEC_ID_NONE;
  AVRational frameRate{0, 1};
  std::vector<Colour> leftColours;
};

Colour leftColour(const AVFrame* picture) {
  SwsContext* toRgba =
      sws_getContext(picture->width, picture->height, static_cast<AVPixelFormat>(picture->format),
                     picture->width, picture->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(picture->width) * picture->height * 4);
  std::uint8_t* target[] = {rgba.data()};
  const int stride[] = {picture->width * 4};
  sws_scale(toRgba, picture->data, picture->linesize, 0, picture->height, target, stride);
  sws_freeContext(toRgba);
  const std::size_t at =
      (static_cast<std::size_t>(picture->height / 2) * picture->width + picture->width / 4) * 4;
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

Video readVideo(const fs::path& file) {
  Video video;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "the codec libraries cannot open " << file;
    return video;
  }
  EXPECT_GE(avformat_find_stream_info(format, nullptr), 0);
  const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  EXPECT_GE(stream, 0);
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  video.width = parameters->width;
  video.height = parameters->height;
  video.codec = parameters->codec_id;
  video.frameRate = format->streams[stream]->avg_frame_rate;
  AVCodecContext* decoder = avcodec_alloc_context3(avcodec_find_decoder(parameters->codec_id));
  avcodec_parameters_to_context(decoder, parameters);
  EXPECT_EQ(avcodec_open2(decoder, decoder->codec, nullptr), 0);
  AVPacket* packet = av_packet_alloc();
  AVFrame* picture = av_frame_alloc();
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder, picture) == 0) video.leftColours.push_back(leftColour(picture));
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream) avcodec_send_packet(decoder, packet);
    av_packet_unref(packet);
    drain();
  }
  avcodec_send_packet(decoder, nullptr);
  drain();
  av_frame_free(&picture);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return video;
}

void expectColourNear(const Colour& actual, const Colour& expected) {
  // Lossy compression and the colour conversion move channels a little.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 24) << "channel " << c;
}

struct Case {
  const char* name;
  const char* file;
  AVCodecID codec;
};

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
  fs::path file = dir.path() / GetParam().file;
};

TEST_P(VideoRecorderTest, HoldsEveryRecordedFrameInOrderAtTheRunsFrameRate) {
  ASSERT_TRUE(frontend::record::isVideoTarget(file));
  record(30, 1, 1.f / 30.f, 64, 48);
  const Video video = readVideo(file);
  EXPECT_EQ(video.codec, GetParam().codec);
  EXPECT_EQ(video.width, 64);
  EXPECT_EQ(video.height, 48);
  EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{30, 1}), 0)
      << video.frameRate.num << "/" << video.frameRate.den;
  ASSERT_EQ(video.leftColours.size(), 30u);
  expectColourNear(video.leftColours.front(), kRed);
  expectColourNear(video.leftColours[14], kRed);
  expectColourNear(video.leftColours[15], kBlue);
  expectColourNear(video.leftColours.back(), kBlue);
}

TEST_P(VideoRecorderTest, EveryNthFrameMakesASlowerVideoOfEvenSides) {
  record(21, 2, 0.02f, 65, 49);
  const Video video = readVideo(file);
  EXPECT_EQ(video.width, 64);
  EXPECT_EQ(video.height, 48);
  EXPECT_EQ(av_cmp_q(video.frameRate, AVRational{25, 1}), 0)
      << video.frameRate.num << "/" << video.frameRate.den;
  EXPECT_EQ(video.leftColours.size(), 11u);
}

TEST_P(VideoRecorderTest, AFileThatCannotBeMadeIsRefusedNamingIt) {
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
