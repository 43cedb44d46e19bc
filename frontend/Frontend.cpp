#include "frontend/Frontend.hpp"

#include <cstdio>

#include "frontend/Raster.hpp"
#include "frontend/SceneView.hpp"
#include "host/core/World.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Rendering.hpp"
#include "host/ui/CanvasDrawing.hpp"

namespace frontend {

Frontend::Frontend(host::World& world, const FrontendOptions& options) : world_(world), options_(options) {
  if (options_.window)
    window_ = std::make_unique<Window>("Narrative adventure", options_.windowWidth, options_.windowHeight);
  if (options_.record) std::filesystem::create_directories(*options_.record);
  world_.service<host::Rendering>().setFrameDrawer(this);
}

Frontend::~Frontend() { world_.service<host::Rendering>().setFrameDrawer(nullptr); }

bool Frontend::beforeFrame() {
  if (!window_) return true;
  window_->applyCursor(world_);
  return window_->feedInput(world_.input());
}

void Frontend::drawScene(host::Texture& screen) { frontend::drawScene(world_, screen); }

void Frontend::drawOverlay(host::Texture& screen) {
  ui_.clear();
  host::ui::drawCanvases(world_, ui_);
  Raster(screen).drawUi(ui_);
}

void Frontend::afterFrame() {
  host::Texture& screen = world_.service<host::Framebuffer>().pixels();
  ui_.clear();
  host::ui::drawImmediateGui(world_, ui_);
  Raster(screen).drawUi(ui_);
  if (window_) window_->present(screen);
  record(screen);
  ++frame_;
}

void Frontend::record(const host::Texture& screen) {
  if (!options_.record || frame_ % options_.recordEvery != 0) return;
  char name[32];
  std::snprintf(name, sizeof name, "frame-%06ld.png", frame_);
  host::ImageCodec::writePng(screen, *options_.record / name);
}

}  // namespace frontend
