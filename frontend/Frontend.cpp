#include "frontend/Frontend.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontend/SceneDrawList.hpp"
#include "host/core/World.hpp"
#include "host/platform/Log.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Rendering.hpp"
#include "host/render/Screen.hpp"
#include "host/ui/CanvasDrawing.hpp"

namespace frontend {

Frontend::Frontend(host::World& world, const FrontendOptions& options)
    : world_(world),
      options_(options),
      window_(options.window ? std::make_unique<Window>("Narrative adventure", options.windowWidth,
                                                        options.windowHeight)
                             : nullptr) {
  host::Framebuffer& framebuffer = world_.service<host::Framebuffer>();
  if (!options_.everyFrame) {
    framebuffer.setCaptureDrawer([this](host::Texture& screen) { drawForCapture(screen); });
    return;
  }
  // Captures read the last drawn frame back when they happen.
  framebuffer.setCaptureDrawer([this](host::Texture& screen) { readLastFrame(screen); });
  backend();
  if (options_.record) {
    // A folder that cannot be made is a folder error like the data folders'.
    if (!record::isVideoTarget(*options_.record)) std::filesystem::create_directories(*options_.record);
    recorder_ = record::makeRecorder({*options_.record, options_.recordEvery, options_.frameTime});
  }
  world_.service<host::Rendering>().setFrameDrawer(this);
}

Frontend::~Frontend() {
  world_.service<host::Rendering>().setFrameDrawer(nullptr);
  world_.service<host::Framebuffer>().setCaptureDrawer(nullptr);
}

gl::GlBackend& Frontend::backend() {
  if (!gl_) gl_ = std::make_unique<Gl>();
  gl_->context.makeCurrent();
  return gl_->backend;
}

bool Frontend::beforeFrame() {
  if (!window_) return true;
  window_->applyCursor(world_);
  return window_->feedInput(world_.input());
}

void Frontend::drawScene(const host::Camera* camera) {
  const host::Screen& screen = world_.service<host::Screen>();
  gl::GlBackend& drawing = backend();
  drawing.resize(screen.width(), screen.height());
  drawing.drawScene(sceneDrawList(world_, camera, screen.width(), screen.height(), options_.debugDraw));
}

void Frontend::drawCameras() {
  const std::vector<host::Camera*> cameras = world_.service<host::Rendering>().cameras();
  if (cameras.empty()) drawScene(nullptr);
  for (const host::Camera* camera : cameras) drawScene(camera);
}

void Frontend::readScene(host::Texture& screen) { backend().read(screen); }

void Frontend::replaceScene(const host::Texture& screen) { backend().replace(screen); }

void Frontend::drawOverlay() {
  ui_.clear();
  host::ui::drawCanvases(world_, ui_);
  backend().drawUi(ui_);
}

void Frontend::afterFrame() {
  if (!options_.everyFrame || backend().width() == 0) return;  // no frame has been drawn
  ui_.clear();
  host::ui::drawImmediateGui(world_, ui_);
  gl::GlBackend& drawing = backend();
  drawing.drawUi(ui_);
  // The picture comes back from GL only where it is shown or recorded.
  if (window_) {
    host::Texture& screen = world_.service<host::Framebuffer>().pixels();
    drawing.read(screen);
    window_->present(screen);
  }
  if (recorder_ && recorder_->wants(frame_)) startRecordedRead();
  ++frame_;
}

void Frontend::readLastFrame(host::Texture& screen) {
  if (gl_ && gl_->backend.width() > 0) backend().read(screen);
}

void Frontend::waitForDrawing() {
  if (gl_) backend().finish();
}

void Frontend::finishRecording() {
  if (!recorder_) return;
  while (gl_ && gl_->reads.pending() > 0) recordOldestRead();
  recorder_->finish();
}

void Frontend::startRecordedRead() {
  backend().startRead(gl_->reads, frame_);
  while (gl_->reads.pending() > kFramesInFlight) recordOldestRead();
}

void Frontend::recordOldestRead() {
  backend();  // its context current
  std::vector<std::uint8_t> pixels = recorder_->reusedPixels();
  const gl::PixelReadRing::Read read = gl_->reads.takeOldest(pixels);
  recorder_->add({read.number, read.width, read.height, std::move(pixels)});
}

// A run that draws nothing else draws the frame a capture asks for: the
// cameras' views (without their post-processing, which runs in the frame) and
// the user interface as they are now. Without GL the capture keeps the
// framebuffer as it is, said once.
void Frontend::drawForCapture(host::Texture& screen) {
  try {
    drawCameras();
    drawOverlay();
    backend().read(screen);
  } catch (const NoDisplayError& error) {
    if (!warnedNoCapture_) host::Log::warning(std::string("Captures show no drawn frame: ") + error.what());
    warnedNoCapture_ = true;
  }
}

}  // namespace frontend
