// Drawing each scene of the content at 1920x1080 through the front end: the
// scene, the user interface and the immediate-mode GUI of one frame, until
// the picture is drawn (the wall-clock time: a software GL draws on threads
// of its own). Frames per
// second are the benchmark's items per second (the cameras' post-processing
// included). "(empty)" is the frame of a world without a scene: the sky alone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/support/RatioTable.hpp"
#include "content/Catalogue.hpp"
#include "frontend/Frontend.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Rendering.hpp"
#include "host/render/Screen.hpp"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Frames stepped before timing, so the scene has started and settled.
constexpr int kSettleFrames = 10;

void drawFrames(benchmark::State& state, const std::string& scene) {
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  host::World world;
  world.service<host::Screen>().setResolution(kWidth, kHeight);
  content::registerAll(world);
  frontend::Frontend display(world, {});
  if (!scene.empty()) world.loadScene(scene);
  for (int i = 0; i < kSettleFrames; ++i) world.step(1.f / 60.f);
  host::Rendering& rendering = world.service<host::Rendering>();
  for (auto _ : state) {
    rendering.renderFrame();
    display.afterFrame();
    display.waitForDrawing();
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("GAME_CONTENT_DIR") == nullptr) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
  host::World names;
  content::registerAll(names);
  benchmark::RegisterBenchmark("SceneDraw:(empty)", drawFrames, std::string())->Unit(benchmark::kMillisecond)->UseRealTime();
  for (int i = 0; i < names.scenes().count(); ++i) {
    const std::string scene(names.scenes().nameOf(i));
    benchmark::RegisterBenchmark(("SceneDraw:" + scene).c_str(), drawFrames, scene)->Unit(benchmark::kMillisecond)->UseRealTime();
  }
  return bench::runWithRatioTable(argc, argv);
}
