/*
 * Reads a recorded video back with FFmpeg's libraries, independently of the recorder, so tests can
 * compare it with the frames they drew. The file is opened, its best video stream is decoded
 * packet by packet, and each picture is reduced to one sampled colour in decoding output order.
 */
#pragma once

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <filesystem>
#include <vector>

#include "tests/frontend/record/Frames.hpp"

namespace video_file {

using record_frames::Colour;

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

// Converts the whole picture to RGBA at its own size, then samples a quarter across and halfway
// down, clear of the edge between the halves. For 64x48 that is column 16, row 24, at byte (24 *
// 64 + 16) * 4 = 6208.
inline Colour leftColour(const AVFrame* picture) {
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

inline Video readVideo(const std::filesystem::path& file) {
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
  // Carries over the stream's setup data, which MP4 keeps for H.264 outside the packets.
  avcodec_parameters_to_context(decoder, parameters);
  EXPECT_EQ(avcodec_open2(decoder, decoder->codec, nullptr), 0);
  AVPacket* packet = av_packet_alloc();
  AVFrame* picture = av_frame_alloc();
  // One packet may yield no picture or several, so this receives until the decoder has none ready.
  const auto drain = [&] {
    while (avcodec_receive_frame(decoder, picture) == 0) video.leftColours.push_back(leftColour(picture));
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == stream) avcodec_send_packet(decoder, packet);
    // Each packet read must be released, those of other streams included, before the next read
    // reuses it.
    av_packet_unref(packet);
    drain();
  }
  // A null packet tells the decoder the stream has ended, so it hands over pictures it was holding
  // back; without it the last frames could be missing from the count.
  avcodec_send_packet(decoder, nullptr);
  drain();
  av_frame_free(&picture);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return video;
}

inline void expectColourNear(const Colour& actual, const Colour& expected) {
  // Lossy compression and the colour conversion move channels a little.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 24) << "channel " << c;
}

}  // namespace video_file
