// Drawing each scene of the content at 1920x1080 through the front end: the
// scene, the user interface and the immediate-mode GUI of one frame, until
// the picture is drawn (the wall-clock time: a software GL draws on threads
// of its own). Frames per second are the benchmark's items per second (the
// cameras' post-processing included). "(empty)" is the frame of a world
// without a scene: the sky alone; "(floor)" is a frame that only clears to a
// colour, the least a frame costs on this machine at the time, which each
// scene's frame is reported against. Each 3D scene's frame is also reported
// against the frame time of the software raster the GL renderer replaced,
// measured on this machine beside it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bench/support/RatioTable.hpp"
#include "content/Catalogue.hpp"
#include "frontend/Frontend.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Rendering.hpp"
#include "host/render/Screen.hpp"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// Frames stepped before timing, so the scene has started, settled and faded
// in from black (the levels' veil lifts within their first second).
constexpr int kSettleFrames = 90;
constexpr double kFramesPerSecondGoal = 60.0;
// How much faster than the software raster a 3D scene must draw.
constexpr double kSpeedUpGoal = 10.0;
// The most clear-only frames a frame may cost.
constexpr double kFloorRatioGoal = 10.0;
const char* const kFloor = "SceneDraw:(floor)";

// The software raster's frame at 1920x1080, in milliseconds, per 3D scene.
const std::map<std::string, double>& softwareRasterFrames() {
  static const std::map<std::string, double> frames{
      {"Level 1.1", 216.0},     {"LVL 1", 132.0},           {"LVL 2", 181.0},     {"LVL 3", 114.0},
      {"_ForestNight", 189.0},  {"_ForestNightCamp", 122.0}, {"RavenHolm", 210.0}, {"_SnowFight", 130.0},
      {"_MountainClimb", 109.0}, {"_glide", 172.0}};
  return frames;
}

void drawFrames(benchmark::State& state, const std::function<void(host::World&)>& setUp) {
  host::CapturingLogSink quiet;
  host::ScopedLogSink scope(quiet);
  host::World world;
  world.service<host::Screen>().setResolution(kWidth, kHeight);
  content::registerAll(world);
  frontend::Frontend display(world, {});
  setUp(world);
  for (int i = 0; i < kSettleFrames; ++i) world.step(1.f / 60.f);
  host::Rendering& rendering = world.service<host::Rendering>();
  for (auto _ : state) {
    rendering.renderFrame();
    display.afterFrame();
    display.waitForDrawing();
  }
  state.SetItemsProcessed(state.iterations());
}

void onlyAClear(host::World& world) {
  host::GameObject& eye = world.createObject("Main Camera");
  eye.setTag(std::string(host::Camera::kMainCameraTag));
  host::Camera& camera = eye.addComponent<host::Camera>();
  camera.clearFlags = host::Camera::ClearFlags::SolidColor;
}

void add(const std::string& name, std::function<void(host::World&)> setUp) {
  benchmark::RegisterBenchmark(name.c_str(), drawFrames, std::move(setUp))
      ->Arg(kHeight)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  if (name == kFloor) return;
  bench::reportRatio(name, kFloor, kFloorRatioGoal);
  bench::reportRate(name, kFramesPerSecondGoal);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("GAME_CONTENT_DIR") == nullptr) setenv("GAME_CONTENT_DIR", GAME_CONTENT_DIR, 0);
  host::World names;
  content::registerAll(names);
  add(kFloor, onlyAClear);
  add("SceneDraw:(empty)", [](host::World&) {});
  for (int i = 0; i < names.scenes().count(); ++i) {
    const std::string scene(names.scenes().nameOf(i));
    add("SceneDraw:" + scene, [scene](host::World& world) { world.loadScene(scene); });
    if (const auto raster = softwareRasterFrames().find(scene); raster != softwareRasterFrames().end())
      bench::reportAgainstReference("SceneDraw:" + scene, "software raster", raster->second, 1.0 / kSpeedUpGoal);
  }
  return bench::runWithRatioTable(argc, argv);
}
