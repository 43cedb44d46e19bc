/*
 * Writes recorded frames as an MP4 or WebM video through FFmpeg's libraries. add() takes the
 * video's size from the first frame and pushes frames into the pipeline; its workers convert RGBA
 * to YUV pictures side by side, and their commits feed the one Encoder in frame order. The encoder
 * opens with the first picture, and finish() drains it and completes the file once the workers
 * have ended.
 */
#include "frontend/record/VideoRecorder.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace frontend::record {
namespace {

// Colour conversion takes about half an encoder's time: two converters keep it fed.
constexpr int kConverters = 2;

struct Choice {
  const char* extension;
  const char* encoder;
  // The encoder's fastest settings that still look like the game.
  std::initializer_list<std::pair<const char*, const char*>> options;
};

const Choice kChoices[] = {
    {".mp4", "libx264", {{"preset", "ultrafast"}, {"crf", "23"}}},
    {".webm",
     "libvpx-vp9",
     {{"deadline", "realtime"},
      {"cpu-used", "8"},
      {"row-mt", "1"},
      {"tile-columns", "2"},
      {"lag-in-frames", "0"}}},
};

// Compares the extension exactly, case included: clip.mp4 finds the first entry, while a name with
// another ending or none gets null.
const Choice* choiceFor(const std::filesystem::path& file) {
  const std::string extension = file.extension().string();
  for (const Choice& choice : kChoices) {
    if (extension == choice.extension) return &choice;
  }
  return nullptr;
}

std::string reason(int error) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, text, sizeof text);
  return text;
}

// Lets a shared_ptr own an AVFrame. It also runs on null when the allocation failed, which
// av_frame_free accepts.
struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// The codec libraries' notes go to the process's error stream; only their
// errors are worth a line there (failures reach the caller as RecordError).
void quietenCodecLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { av_log_set_level(AV_LOG_ERROR); });
}

}  // namespace

// The container, the stream and the encoder (opened with the first picture,
// whose size it takes) of one file. Used by one thread at a time.
class VideoRecorder::Encoder {
 public:
  Encoder(const std::filesystem::path& file, AVRational frameRate) : file_(file), frameRate_(frameRate) {
    quietenCodecLibraries();
    try {
      start();
    } catch (...) {
      // The destructor does not run for an object whose constructor throws, so what start() had
      // made is freed here.
      release();
      throw;
    }
  }

  ~Encoder() { release(); }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void encode(AVFrame& picture) {
    if (context_ == nullptr) open(picture.width, picture.height);
    // Timestamps count pictures sent, in units of one picture's duration, so skipped frames leave
    // no gaps.
    picture.pts = picturesSent_++;
    send(&picture);
  }

  // Drains the encoder and completes the file.
  void close() {
    // Without a picture the header was never written, so there is no file to complete.
    if (context_ == nullptr) fail("no frame was recorded");
    // A null picture tells the encoder that no more come, and send() then collects the packets it
    // still held back.
    send(nullptr);
    check(av_write_trailer(format_));
    check(avio_closep(&format_->pb));
  }

  [[noreturn]] void fail(const std::string& why) const {
    throw RecordError("cannot write " + file_.string() + ": " + why);
  }
  void check(int result) const {
    if (result < 0) fail(reason(result));
  }

 private:
  // The file is opened last, so an unknown extension or a missing encoder leaves no empty file
  // behind.
  void start() {
    const Choice* choice = choiceFor(file_);
    if (choice == nullptr) fail("a video file ends in .mp4 or .webm");
    check(avformat_alloc_output_context2(&format_, nullptr, nullptr, file_.c_str()));
    codec_ = avcodec_find_encoder_by_name(choice->encoder);
    if (codec_ == nullptr) fail(std::string("the codec libraries have no ") + choice->encoder + " encoder");
    for (const auto& [key, value] : choice->options) av_dict_set(&options_, key, value, 0);
    check(avio_open(&format_->pb, file_.c_str(), AVIO_FLAG_WRITE));
  }

  // Works from any stage of setup: the FFmpeg calls accept null pointers, and avio_closep clears
  // pb, so a file close() has already closed is not closed twice.
  void release() {
    av_packet_free(&packet_);
    avcodec_free_context(&context_);
    av_dict_free(&options_);
    if (format_ != nullptr) avio_closep(&format_->pb);
    avformat_free_context(format_);
    format_ = nullptr;
  }

  void open(int width, int height) {
    context_ = avcodec_alloc_context3(codec_);
    packet_ = av_packet_alloc();
    if (context_ == nullptr || packet_ == nullptr) fail("out of memory");
    context_->width = width;
    context_->height = height;
    context_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one picture: 30 pictures a second give a time base of 1/30.
    context_->time_base = av_inv_q(frameRate_);
    context_->framerate = frameRate_;
    context_->gop_size = 60;
    context_->bit_rate = 8'000'000;
    context_->thread_count = 0;  // as many as the encoder finds useful
    // Such containers, MP4 among them, store the codec's headers once in the file's header, so the
    // encoder must be told before it opens.
    if ((format_->oformat->flags & AVFMT_GLOBALHEADER) != 0) context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    check(avcodec_open2(context_, codec_, &options_));
    AVStream* stream = avformat_new_stream(format_, nullptr);
    if (stream == nullptr) fail("out of memory");
    stream->time_base = context_->time_base;
    stream->avg_frame_rate = frameRate_;
    // Copied after avcodec_open2, which fills in the codec headers that the file's header needs.
    check(avcodec_parameters_from_context(stream->codecpar, context_));
    check(avformat_write_header(format_, nullptr));
  }

  // Takes out every packet that is ready after each picture, so the encoder has room for the next.
  // One picture may yield no packet or several.
  void send(const AVFrame* picture) {
    check(avcodec_send_frame(context_, picture));
    const AVStream* stream = format_->streams[0];
    for (;;) {
      const int result = avcodec_receive_packet(context_, packet_);
      // EAGAIN means the encoder wants another picture first; EOF means it is fully drained.
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
      check(result);
      // Writing the header may have changed the stream's time base. If it went from 1/30 to
      // 1/15360, timestamp 2 becomes 1024.
      av_packet_rescale_ts(packet_, context_->time_base, stream->time_base);
      packet_->stream_index = stream->index;
      check(av_interleaved_write_frame(format_, packet_));
    }
  }

  std::filesystem::path file_;
  AVRational frameRate_;
  AVFormatContext* format_ = nullptr;
  const AVCodec* codec_ = nullptr;
  AVDictionary* options_ = nullptr;
  AVCodecContext* context_ = nullptr;
  AVPacket* packet_ = nullptr;
  long picturesSent_ = 0;
};

// Turns RGBA frames into the encoder's pictures of the video's size. One per worker.
class VideoRecorder::Converter {
 public:
  explicit Converter(const Encoder& encoder) : encoder_(encoder) {}
  ~Converter() { sws_freeContext(scaler_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // A frame one pixel wider or higher than the video (an odd side) is cropped
  // to it; any other size is scaled.
  std::shared_ptr<AVFrame> convert(const RecordedFrame& frame, int width, int height) {
    std::shared_ptr<AVFrame> picture(av_frame_alloc(), FrameFree{});
    if (!picture) encoder_.fail("out of memory");
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    encoder_.check(av_frame_get_buffer(picture.get(), 0));
    // Clearing the lowest bit makes a side even: 1281 becomes 1280. The stride below still uses
    // the full width, so rows start at the right byte.
    const int sourceWidth = frame.width & ~1, sourceHeight = frame.height & ~1;
    scaler_ = sws_getCachedContext(scaler_, sourceWidth, sourceHeight, AV_PIX_FMT_RGBA, width, height,
                                   AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler_ == nullptr) encoder_.fail("a frame cannot be converted to the video's colours");
    const std::uint8_t* source[] = {frame.rgba.data()};
    const int stride[] = {frame.width * 4};
    sws_scale(scaler_, source, stride, 0, sourceHeight, picture->data, picture->linesize);
    return picture;
  }

 private:
  const Encoder& encoder_;
  SwsContext* scaler_ = nullptr;
};

bool VideoRecorder::writes(const std::filesystem::path& file) { return choiceFor(file) != nullptr; }

VideoRecorder::VideoRecorder(std::filesystem::path file, int every, float frameTime) : Recorder(every) {
  // Written as a negation so that NaN is refused too.
  if (!(frameTime > 0.f)) throw std::invalid_argument("a video needs a positive frame time");
  // A frame time of 1/60 with every second frame recorded gives 30 pictures a second; the limit on
  // the fraction's terms rounds the float's error away.
  encoder_ = std::make_unique<Encoder>(file, av_d2q(1.0 / (static_cast<double>(frameTime) * every), 100000));
  for (int i = 0; i < kConverters; ++i) converters_.push_back(std::make_unique<Converter>(*encoder_));
  pipeline_ = std::make_unique<OrderedPipeline>(
      kConverters, [this](int worker, RecordedFrame& frame) { return convert(worker, frame); }, pixelPool());
}

VideoRecorder::~VideoRecorder() {
  try {
    finish();
  } catch (const RecordError&) {
    // Destroyed unfinished: the run is ending on another failure already.
  }
}

void VideoRecorder::add(RecordedFrame frame) {
  checkPixels(frame);
  // The first frame sets the size for the whole video. It is stored before the push, whose lock
  // makes it visible to the workers.
  if (width_ == 0) {
    if (frame.width < 2 || frame.height < 2) encoder_->fail("a frame is too small for a video");
    width_ = frame.width & ~1;
    height_ = frame.height & ~1;
  }
  pipeline_->push(std::move(frame));
}

void VideoRecorder::finish() {
  // Throws if a frame failed, and the encoder is then not closed. Otherwise the workers have ended
  // and nothing else uses the encoder.
  pipeline_->finish();
  if (!closed_) {
    // Set before closing, so a failed close is not tried again; its message is kept for later
    // calls.
    closed_ = true;
    try {
      encoder_->close();
    } catch (const RecordError& failure) {
      closeFailure_ = failure.what();
    }
  }
  if (closeFailure_) throw RecordError(*closeFailure_);
}

// Each worker has its own converter, because the scaler is reused between frames. The commit
// shares ownership of the picture, since std::function needs a callable that can be copied.
OrderedPipeline::Commit VideoRecorder::convert(int worker, const RecordedFrame& frame) {
  std::shared_ptr<AVFrame> picture =
      converters_[static_cast<std::size_t>(worker)]->convert(frame, width_, height_);
  return [this, picture] { encoder_->encode(*picture); };
}

}  // namespace frontend::record
