#include "frontend/Frontend.hpp"

#include <cstdio>

#include "frontend/SceneDrawList.hpp"
#include "host/core/World.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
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
  if (options_.record) std::filesystem::create_directories(*options_.record);
  world_.service<host::Rendering>().setFrameDrawer(this);
}

Frontend::~Frontend() { world_.service<host::Rendering>().setFrameDrawer(nullptr); }

bool Frontend::beforeFrame() {
  if (!window_) return true;
  window_->applyCursor(world_);
  return window_->feedInput(world_.input());
}

void Frontend::drawScene() {
  const host::Screen& screen = world_.service<host::Screen>();
  context_.makeCurrent();
  backend_.resize(screen.width(), screen.height());
  backend_.drawScene(sceneDrawList(world_, screen.width(), screen.height()));
}

void Frontend::readScene(host::Texture& screen) { backend_.read(screen); }

void Frontend::replaceScene(const host::Texture& screen) { backend_.replace(screen); }

void Frontend::drawOverlay() {
  ui_.clear();
  host::ui::drawCanvases(world_, ui_);
  backend_.drawUi(ui_);
}

void Frontend::afterFrame() {
  if (backend_.width() == 0) return;  // no frame has been drawn yet
  ui_.clear();
  host::ui::drawImmediateGui(world_, ui_);
  context_.makeCurrent();
  backend_.drawUi(ui_);
  host::Texture& screen = world_.service<host::Framebuffer>().pixels();
  backend_.read(screen);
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
