#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/Window.hpp"
#include "frontend/gl/EglContext.hpp"
#include "frontend/gl/GlBackend.hpp"
#include "frontend/gl/PixelReadRing.hpp"
#include "frontend/record/Recorder.hpp"
#include "host/render/FrameDrawer.hpp"
#include "host/ui/UiDrawList.hpp"

namespace host {
class Camera;
class World;
}  // namespace host

namespace frontend {

struct FrontendOptions {
  bool window = false;                          // show the game in a window and play it there
  std::optional<std::filesystem::path> record;  // a folder for PNG frames, or a .mp4 or .webm video
  int recordEvery = 10;                         // every Nth frame is written
  float frameTime = 1.f / 60.f;                 // the run's frame time, a video's frame rate
  int windowWidth = 960;                        // the window's size; the picture is scaled to it
  int windowHeight = 540;
  bool debugDraw = false;  // colliders drawn as wireframes over the scene, for designers
  // Whether every frame is drawn. Otherwise only the frames the game captures
  // (a slot's thumbnail, a screenshot) are, and GL starts at the first of them.
  bool everyFrame = true;
};

// Draws every frame of the world it is given from that world's state alone,
// with OpenGL: the scene through each enabled camera in increasing depth (each
// in its viewport, with its clear), then the user interface's canvases and the
// immediate-mode GUI over it, as the host's draw lists of quads
// (host/ui/CanvasDrawing). Screen captures read the last drawn frame (what
// the player saw) through the framebuffer; it is shown in a window, whose input
// feeds the world, and recorded (PNG frames or a video, written on threads of
// their own). The picture has the size of the world's screen (so scripted
// pointer positions mean the same with and without it). It installs itself as
// the world's frame drawer, or, drawing only captured frames, as its
// framebuffer's capture drawer.
class Frontend : public host::FrameDrawer {
 public:
  // Throws NoDisplayError when the window or, drawing every frame, a GL
  // context cannot be made; record::RecordError when the recording cannot
  // be made.
  Frontend(host::World& world, const FrontendOptions& options);
  ~Frontend() override;
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Before a frame runs: feeds the window's input. Answers false once the
  // player has closed the window.
  bool beforeFrame();
  // After a frame ran: draws the immediate-mode GUI over it, shows it and,
  // when it is a recorded frame, starts reading it back for the recorder,
  // which gets it a few frames later (captures read the frame they ask for
  // when they happen).
  void afterFrame();
  // Hands the recorder the frames still being read back, then writes what
  // the recording holds; throws record::RecordError when a frame could not
  // be written.
  void finishRecording();
  // Waits until the frames asked for so far are drawn (GL works on after
  // the calls that ask for a frame return).
  void waitForDrawing();

  void drawScene(const host::Camera* camera) override;
  void readScene(host::Texture& screen) override;
  void replaceScene(const host::Texture& screen) override;
  void drawOverlay() override;

 private:
  // Recorded frames being read back; the oldest is handed over once more
  // than kFramesInFlight are, so GL has had that many frames' time to draw it.
  static constexpr int kFramesInFlight = 2;

  // The GL context, the back end that draws on it and the recorded frames
  // being read back, made on first use.
  struct Gl {
    gl::EglContext context;
    gl::GlBackend backend;
    gl::PixelReadRing reads{kFramesInFlight + 1};
  };
  gl::GlBackend& backend();
  void startRecordedRead();
  void recordOldestRead();
  void drawForCapture(host::Texture& screen);
  // Every enabled camera's view in increasing depth (the sky alone without one).
  void drawCameras();
  void readLastFrame(host::Texture& screen);

  host::World& world_;
  FrontendOptions options_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Gl> gl_;
  std::unique_ptr<record::Recorder> recorder_;
  bool warnedNoCapture_ = false;
  host::ui::UiDrawList ui_;
  long frame_ = 0;
};

}  // namespace frontend
