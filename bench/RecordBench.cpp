// Recording at full size. Record_*: the recorders alone, PNG frames and
// videos written per second while the frame thread hands over one 1920x1080
// frame after another; Frame_Copy is the floor every recorder pays to be
// handed a frame (copying its pixels). Run_*: a level played and drawn as the
// runner does with --record-every 1, from opening the recording to its last
// frame written; Run_Draw is the floor, the same frames drawn without
// recording, and Run_ReadEach draws them and reads each one back at once
// (as a frame thread that waits for its pixels would).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>

#include "bench/support/RatioTable.hpp"
#include "content/Catalogue.hpp"
#include "frontend/Frontend.hpp"
#include "frontend/record/Recorder.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Screen.hpp"

namespace {

namespace fs = std::filesystem;
using frontend::record::RecordedFrame;

constexpr int kFramesPerRecording = 60;

// A drawn-looking frame `height` pixels high at 16:9: a sky gradient over
// ground, a few flat-coloured boxes and a shaded sphere, moving with `number`.
RecordedFrame drawnFrame(long number, int height) {
  const int width = height * 16 / 9;
  RecordedFrame frame{number, width, height,
                      std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &frame.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      const int shift = static_cast<int>(number % 64);
      const bool ground = y > height * 3 / 5;
      const bool box = ((x + shift * 4) / (width / 8)) % 3 == 0 && y > height / 2 && y < height * 4 / 5;
      const int dx = x - width / 2 - shift * 3, dy = y - height / 3;
      const bool sphere = dx * dx + dy * dy < (height / 8) * (height / 8);
      if (sphere) {
        const auto shade = static_cast<std::uint8_t>(200 - (dx + dy) * 100 / height);
        p[0] = shade, p[1] = static_cast<std::uint8_t>(shade / 2), p[2] = 40;
      } else if (box) {
        p[0] = 150, p[1] = 110, p[2] = 70;
      } else if (ground) {
        p[0] = 60, p[1] = static_cast<std::uint8_t>(120 + (y % 3)), p[2] = 50;
      } else {
        p[0] = static_cast<std::uint8_t>(90 + y * 100 / height),
        p[1] = static_cast<std::uint8_t>(140 + y * 80 / height);
        p[2] = 230;
      }
      p[3] = 255;
    }
  }
  return frame;
}

fs::path scratch(const std::string& name) {
  return fs::temp_directory_path() / ("record-bench-" + std::to_string(::getpid())) / name;
}

// Each iteration records kFramesPerRecording frames from open to finish, so
// the figure counts the frames written, not the frames queued.
void record(benchmark::State& state, const std::string& target) {
  const auto height = static_cast<int>(state.range(0));
  std::vector<RecordedFrame> frames;
  for (long number = 0; number < 8; ++number) frames.push_back(drawnFrame(number, height));
  const fs::path path = scratch(target);
  fs::create_directories(path.parent_path());
  for (auto _ : state) {
    auto recorder = frontend::record::makeRecorder({path, 1, 1.f / 60.f});
    for (long number = 0; number < kFramesPerRecording; ++number) {
      RecordedFrame frame = frames[static_cast<std::size_t>(number) % frames.size()];
      frame.number = number;
      recorder->add(std::move(frame));
    }
    recorder->finish();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerRecording);
  fs::remove_all(path.parent_path());
}

void Frame_Copy(benchmark::State& state) {
  const RecordedFrame frame = drawnFrame(0, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (long number = 0; number < kFramesPerRecording; ++number) {
      RecordedFrame copy = frame;
      benchmark::DoNotOptimize(copy.rgba.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerRecording);
}

void Record_Png(benchmark::State& state) { record(state, "frames"); }
void Record_Mp4(benchmark::State& state) { record(state, "run.mp4"); }
void Record_Webm(benchmark::State& state) { record(state, "run.webm"); }

constexpr float kFrameTime = 1.f / 60.f;
constexpr int kFramesPerRun = 120;
const char* const kLevel = "LVL 1";

// Plays kFramesPerRun frames of the level at the benchmark's size, each
// iteration from a fresh front end (and recording, for `target`) to the end
// of the drawing (and the last frame written). With `readEach`, every frame
// is read back as soon as it is drawn.
void run(benchmark::State& state, std::optional<std::string> target, bool readEach = false) {
  const auto height = static_cast<int>(state.range(0));
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  host::World world;
  world.service<host::Screen>().setResolution(height * 16 / 9, height);
  content::registerAll(world);
  world.loadScene(kLevel);
  const fs::path folder = scratch("run");
  fs::create_directories(folder);
  for (auto _ : state) {
    frontend::FrontendOptions options;
    if (target) options.record = folder / *target;
    options.recordEvery = 1;
    options.frameTime = kFrameTime;
    frontend::Frontend display(world, options);
    for (int frame = 0; frame < kFramesPerRun; ++frame) {
      world.step(kFrameTime);
      display.afterFrame();
      if (readEach) benchmark::DoNotOptimize(world.service<host::Framebuffer>().capture().pixelData().data());
    }
    display.finishRecording();
    display.waitForDrawing();
  }
  state.SetItemsProcessed(state.iterations() * kFramesPerRun);
  fs::remove_all(folder.parent_path());
}

void Run_Draw(benchmark::State& state) { run(state, std::nullopt); }
void Run_ReadEach(benchmark::State& state) { run(state, std::nullopt, true); }
void Run_Png(benchmark::State& state) { run(state, "frames"); }
void Run_Mp4(benchmark::State& state) { run(state, "run.mp4"); }
void Run_Webm(benchmark::State& state) { run(state, "run.webm"); }

}  // namespace

BENCHMARK(Frame_Copy)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Record_Png)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Record_Mp4)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Record_Webm)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(Run_Draw)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(Run_ReadEach)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(Run_Png)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(Run_Mp4)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(Run_Webm)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);

int main(int argc, char** argv) {
  if (std::getenv("GAME_CONTENT_DIR") == nullptr) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
  bench::reportRate("Record_Png", 30.0);
  bench::reportRate("Record_Mp4", 60.0);
  bench::reportRate("Record_Webm", 60.0);
  bench::reportRate("Run_Draw", 60.0);
  bench::reportRate("Run_Png", 30.0);
  bench::reportRate("Run_Mp4", 60.0);
  bench::reportRate("Run_Webm", 60.0);
  bench::reportRatio("Run_ReadEach", "Run_Draw", 2.0);
  bench::reportRatio("Run_Png", "Run_Draw", 2.0);
  bench::reportRatio("Run_Mp4", "Run_Draw", 1.5);
  bench::reportRatio("Run_Webm", "Run_Draw", 1.5);
  return bench::runWithRatioTable(argc, argv);
}
