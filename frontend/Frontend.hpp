#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/Window.hpp"
#include "frontend/gl/EglContext.hpp"
#include "frontend/gl/GlBackend.hpp"
#include "host/render/FrameDrawer.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host {
class World;
}

namespace frontend {

struct FrontendOptions {
  bool window = false;                          // show the game in a window and play it there
  std::optional<std::filesystem::path> record;  // folder for PNG frames
  int recordEvery = 10;                         // every Nth frame is written
  int windowWidth = 960;                        // the window's size; the picture is scaled to it
  int windowHeight = 540;
};

// Draws every frame of the world it is given from that world's state alone,
// with OpenGL: the scene, then the user interface's canvases and the
// immediate-mode GUI over it, as the host's draw lists of quads
// (host/ui/CanvasDrawing). After each frame the picture is in the framebuffer (so screen
// captures show what the player saw); it is shown in a window, whose input
// feeds the world, and recorded as PNG files. The picture has the size of the
// world's screen (so scripted pointer positions mean the same with and without
// it). It installs itself as the world's frame drawer.
class Frontend : public host::FrameDrawer {
 public:
  // Throws NoDisplayError when neither the window nor a GL context can be
  // made, std::runtime_error when the record folder cannot be made.
  Frontend(host::World& world, const FrontendOptions& options);
  ~Frontend() override;
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Before a frame runs: feeds the window's input. Answers false once the
  // player has closed the window.
  bool beforeFrame();
  // After a frame ran: draws the immediate-mode GUI over it, puts the picture
  // into the framebuffer, shows it and writes it when it is a recorded frame.
  void afterFrame();

  void drawScene() override;
  void readScene(host::Texture& screen) override;
  void replaceScene(const host::Texture& screen) override;
  void drawOverlay() override;

 private:
  void record(const host::Texture& screen);

  host::World& world_;
  FrontendOptions options_;
  std::unique_ptr<Window> window_;
  gl::EglContext context_;
  gl::GlBackend backend_;
  host::ui::UiDrawList ui_;
  long frame_ = 0;
};

}  // namespace frontend
