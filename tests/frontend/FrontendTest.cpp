/*
 * Draws small scenes through a Frontend and checks what comes out: pixels, PNG files, videos and
 * button clicks. The tests fill a FrontendOptions, build the Frontend on the fixture's world, add
 * objects and call drawFrame, then compare screen() or a decoded file with what the scene should
 * show. Recording tests keep their own copies of the drawn frames or colours, and call
 * finishRecording before they read anything back from disk. The window test runs beforeFrame, step
 * and afterFrame itself, because its input has to arrive between frames.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "frontend/Frontend.hpp"
#include "frontend/Window.hpp"
#include "frontend/record/PngRecorder.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Material.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Screen.hpp"
#include "host/render/ScreenCapture.hpp"
#include "host/render/Texture.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/EventSystem.hpp"
#include "host/ui/Text.hpp"
#include "tests/frontend/FrontendFixture.hpp"
#include "tests/frontend/record/VideoFile.hpp"
#include "tests/support/CaseName.hpp"

namespace {

// Alpha is left out of the comparison: two pixels that differ only in alpha count as the same.
bool sameColour(core::Rgba32 a, core::Rgba32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class FrontendTest : public testing_support::FrontendFixture {
 protected:
  // The defaults, by value: a test changes its own copy before it builds a Frontend from it.
  frontend::FrontendOptions options() const { return {}; }

  host::GameObject& addBox(const char* name, core::Vec3 position, core::RgbaF colour) {
    host::GameObject& box = world.createObject(name);
    box.transform().setPosition(position);
    box.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>(name, colour));
    return box;
  }

  // An object on a canvas of the screen's size, its rectangle `rect` (top-left, y down, pixels).
  host::GameObject& onCanvas(const char* name, const host::Rect& rect) {
    // The canvas is made on the first call and shared by later ones, so a test that places no UI
    // has no canvas in its world.
    if (canvas_ == nullptr) {
      canvas_ = &world.createObject("Canvas");
      canvas_->addComponent<host::ui::Canvas>();
    }
    host::GameObject& object = world.createObject(name, canvas_);
    // The anchor {0, 1} is the top-left corner with y up, so the rectangle's y is negated. A
    // rectangle {10, 12, 150, 30} is pinned at offset (10, -12) with size (150, 30).
    object.addComponent<host::ui::RectTransform>().pin({0.f, 1.f}, {rect.x, -rect.y}, {rect.width, rect.height});
    return object;
  }

  // A written frame against the frame as drawn: the same at every fifth pixel.
  static void expectSamePicture(const host::Texture& written, const host::Texture& drawn) {
    // The sizes come first, as the loops take their bounds from `drawn` alone and read both
    // pictures. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(written.width(), drawn.width());
    ASSERT_EQ(written.height(), drawn.height());
    for (int y = 0; y < drawn.height(); y += 5) {
      for (int x = 0; x < drawn.width(); x += 5)
        ASSERT_TRUE(near(written.getPixel(x, y), drawn.getPixel(x, y), 0)) << x << "," << y;
    }
  }

 private:
  host::GameObject* canvas_ = nullptr;
};

TEST_F(FrontendTest, ABoxIsDrawnWhereTheMainCameraProjectsItAndNowhereElse) {
  frontend::Frontend display(world, options());
  addCamera();
  host::GameObject& box = addBox("Crate", {1.f, 0.f, 6.f}, {0.9f, 0.1f, 0.1f, 1.f});
  drawFrame(display);
  const core::Vec3 centre = host::Camera::main(world)->worldToScreenPoint(box.transform().position());
  // Screen points count y from the bottom and picture rows count from the top, hence the flip: a
  // screen y of 0 is row kHeight - 1.
  const int x = static_cast<int>(centre.x), y = kHeight - 1 - static_cast<int>(centre.y);
  const core::Rgba32 drawn = screen().getPixel(x, y);
  // A ratio rather than an exact colour, so that shading may change the brightness. The material's
  // red is nine times its green, well above the factor of two asked for.
  EXPECT_GT(drawn.r, 2 * drawn.g) << "the crate's red at its projected centre";
  // The crate stands at x = 1, off the camera's middle, so the mirrored column falls on the other
  // side of it.
  const core::Rgba32 opposite = screen().getPixel(kWidth - 1 - x, y);
  // The + 1 lets a black pixel pass: with red and green both 0 the check reads 0 < 1.
  EXPECT_LT(opposite.r, 2 * opposite.g + 1) << "the other side of the screen shows the background";
}

TEST_F(FrontendTest, AHiddenObjectAndABareTriggerAreNotDrawn) {
  frontend::Frontend display(world, options());
  addCamera();
  drawFrame(display);
  // Held by value, so the picture of the empty scene is still there to compare with after the next
  // frame is drawn.
  const host::Texture empty = screen();
  // The position lies in the camera's view, where other tests expect a crate to show, so only the
  // inactive state can keep this one out of the picture.
  addBox("Hidden", {0.f, 0.f, 6.f}, {0.9f, 0.1f, 0.1f, 1.f}).setActive(false);
  world.createObject("Volume").addComponent<host::BoxCollider>().setTrigger(true);
  drawFrame(display);
  const host::Texture& drawn = screen();
  for (int y = 0; y < kHeight; y += 9) {
    for (int x = 0; x < kWidth; x += 9)
      ASSERT_TRUE(sameColour(drawn.getPixel(x, y), empty.getPixel(x, y))) << x << "," << y;
  }
}

TEST_F(FrontendTest, ATextIsDrawnInsideItsRectangleOnly) {
  frontend::Frontend display(world, options());
  drawFrame(display);
  host::Texture before = screen();
  const host::Rect box{10.f, 12.f, 150.f, 30.f};
  auto& text = onCanvas("Title", box).addComponent<host::ui::Text>();
  text.setText("Hello");
  text.setFontSize(20);
  drawFrame(display);
  const host::Texture after = screen();
  int changed = 0;
  // Every pixel is compared, not a sample, since a single stray one outside the rectangle must
  // fail the test.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (sameColour(before.getPixel(x, y), after.getPixel(x, y))) continue;
      ++changed;
      const auto px = static_cast<float>(x), py = static_cast<float>(y);
      // The right and bottom edges are exclusive: this box allows columns 10 to 159 and rows 12 to
      // 41.
      ASSERT_TRUE(px >= box.x && px < box.x + box.width && py >= box.y && py < box.y + box.height)
          << "outside the text's rectangle at " << x << "," << y;
    }
  }
  // Without this a text that draws nothing would pass, as the loop above would find no changed
  // pixel to check.
  EXPECT_GT(changed, 20);
}

TEST_F(FrontendTest, DebugDrawingOutlinesEveryColliderTriggersIncluded) {
  addCamera();
  host::GameObject& volume = world.createObject("Volume");
  volume.transform().setPosition({0.f, 0.f, 6.f});
  volume.transform().setLocalScale({3.f, 2.f, 2.f});
  volume.addComponent<host::BoxCollider>().setTrigger(true);
  // Builds a Frontend of its own for each call, because the debug option is given at construction.
  // The world stays the same between the two calls, so the outline is the only thing meant to
  // differ.
  const auto outlinePixels = [&](bool debugDraw) {
    frontend::FrontendOptions drawing = options();
    drawing.debugDraw = debugDraw;
    frontend::Frontend display(world, drawing);
    drawFrame(display);
    const host::Texture& drawn = screen();
    int count = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const core::Rgba32 c = drawn.getPixel(x, y);
        // Counts strongly green pixels. The whole && chain is the condition of the ?:, so a pixel
        // adds 1 only if all three limits hold: (0, 255, 0) counts, white does not because of its
        // red.
        count += c.g > 200 && c.r < 120 && c.b < 150 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_EQ(outlinePixels(false), 0) << "a trigger is not drawn in play";
  EXPECT_GT(outlinePixels(true), 100) << "its edges are drawn for designers";
}

TEST_F(FrontendTest, AScreenshotAfterDrawingHoldsTheDrawnFrame) {
  frontend::Frontend display(world, options());
  addCamera();
  addBox("Crate", {0.f, 0.f, 6.f}, {0.2f, 0.8f, 0.3f, 1.f});
  onCanvas("Quit", {10.f, 10.f, 80.f, 30.f}).addComponent<host::ui::Button>();
  drawFrame(display);
  const std::string file = (dataDir.path() / "thumbnail.png").string();
  ASSERT_TRUE(host::ScreenCapture::captureScreenshot(world, file));
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // The 1 x 1 size is only a start: loadImage has to give the texture the picture's size, which
  // the two checks below rely on before pixels are read.
  host::Texture decoded(1, 1);
  ASSERT_TRUE(host::ImageCodec::loadImage(decoded, bytes.str()));
  ASSERT_EQ(decoded.width(), kWidth);
  ASSERT_EQ(decoded.height(), kHeight);
  const host::Texture& drawn = screen();
  for (int y = 0; y < kHeight; y += 7) {
    for (int x = 0; x < kWidth; x += 7) ASSERT_TRUE(sameColour(decoded.getPixel(x, y), drawn.getPixel(x, y)));
  }
  // Two blank pictures would also match each other, so the crate in the middle must differ from
  // the top-right corner.
  EXPECT_FALSE(sameColour(decoded.getPixel(kWidth / 2, kHeight / 2), decoded.getPixel(kWidth - 1, 0)));
}

// Reads a whole file in binary and decodes it. A failure is reported with EXPECT, since ASSERT
// cannot be used in a function that returns a value, so the caller then goes on with whatever the
// texture holds.
host::Texture decodedPng(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  host::Texture decoded(1, 1);
  EXPECT_TRUE(host::ImageCodec::loadImage(decoded, bytes.str())) << file;
  return decoded;
}

TEST_F(FrontendTest, ARunThatDrawsOnlyItsCapturesDrawsTheSceneWhenAThumbnailIsTaken) {
  frontend::FrontendOptions capturesOnly = options();
  capturesOnly.everyFrame = false;
  frontend::Frontend display(world, capturesOnly);
  addCamera();
  addBox("Crate", {0.f, 0.f, 6.f}, {0.9f, 0.1f, 0.1f, 1.f});
  drawFrame(display);
  // Read straight from the world's framebuffer and before the screenshot, because taking the
  // capture is what causes the scene to be drawn.
  const core::Rgba32 untouched = world.service<host::Framebuffer>().pixels().getPixel(kWidth / 2, kHeight / 2);
  EXPECT_LT(untouched.r, 2 * untouched.g + 1) << "no frame is drawn by itself";
  const std::filesystem::path file = dataDir.path() / "thumbnail.png";
  ASSERT_TRUE(host::ScreenCapture::captureScreenshot(world, file));
  const host::Texture thumbnail = decodedPng(file);
  const core::Rgba32 centre = thumbnail.getPixel(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 2 * centre.g) << "the crate in the capture";
}

// `frames` is how many frames are drawn; of these, the ones whose number is a multiple of `every`
// are recorded, starting with frame 0.
struct RecordCase {
  const char* name;
  int every;
  int frames;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class FrontendRecordingTest : public FrontendTest, public testing::WithParamInterface<RecordCase> {};

TEST_P(FrontendRecordingTest, RecordedFramesDecodeToTheDrawnFramesInTheirOwnFilesTheLastOnesToo) {
  const RecordCase& c = GetParam();
  frontend::FrontendOptions recording = options();
  recording.record = dataDir.path() / "frames";
  recording.recordEvery = c.every;
  frontend::Frontend display(world, recording);
  addCamera();
  host::GameObject& crate = addBox("Crate", {0.f, 0.f, 6.f}, {0.9f, 0.1f, 0.1f, 1.f});
  std::vector<host::Texture> drawn;
  std::set<std::string> expected;
  for (int frame = 0; frame < c.frames; ++frame) {
    // The crate moves 0.8 units a frame, from x = -2 to -1.2, -0.4 and so on, so a file that holds
    // the wrong frame shows it in the wrong place.
    crate.transform().setPosition({static_cast<float>(frame) * 0.8f - 2.f, 0.f, 6.f});
    drawFrame(display);
    drawn.push_back(screen());
    // Files are named after the frame's number, not after how many were written: with 3 and 8 the
    // names are those of frames 0, 3 and 6.
    if (frame % c.every == 0) expected.insert(frontend::record::PngRecorder::fileName(frame));
  }
  // Must come before the directory is listed, as the last frames may not be written until the
  // recording is finished.
  display.finishRecording();
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(*recording.record))
    written.insert(entry.path().filename().string());
  // Comparing whole sets catches a missing file as well as one too many.
  EXPECT_EQ(written, expected);
  // `drawn` holds the unrecorded frames too, so it is indexed by the frame's number.
  for (int frame = 0; frame < c.frames; frame += c.every) {
    SCOPED_TRACE(frame);
    const host::Texture picture = decodedPng(*recording.record / frontend::record::PngRecorder::fileName(frame));
    expectSamePicture(picture, drawn[static_cast<std::size_t>(frame)]);
  }
  // Guards against a scene that never changes, where mixed-up files would still match. It looks at
  // the place of the crate in frame 0; even in the two-frame case the crate has moved 0.8 units
  // from there.
  const core::Vec3 first = host::Camera::main(world)->worldToScreenPoint({-2.f, 0.f, 6.f});
  const int x = static_cast<int>(first.x), y = kHeight - 1 - static_cast<int>(first.y);
  EXPECT_FALSE(near(drawn.front().getPixel(x, y), drawn.back().getPixel(x, y), 20)) << "the crate has moved on";
}

// Fewer, as many and more recorded frames than are read back at once.
const RecordCase kRecordCases[] = {
    {"EverySecondOfThree", 2, 3},
    {"EachOfTwo", 1, 2},
    {"EachOfSeven", 1, 7},
    {"EveryThirdOfEight", 3, 8},
};
INSTANTIATE_TEST_SUITE_P(Runs, FrontendRecordingTest, testing::ValuesIn(kRecordCases), testing_support::CaseName());

// The path's ending picks the output: a name ending in .mp4 or .webm gives one video file, while
// the plain name "frames" in the other recording tests gives a directory of PNG files.
struct VideoCase {
  const char* name;
  const char* file;
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }

class FrontendVideoTest : public FrontendTest, public testing::WithParamInterface<VideoCase> {};

TEST_P(FrontendVideoTest, AVideoHoldsEveryDrawnFrameInOrderTheLastOnesToo) {
  frontend::FrontendOptions recording = options();
  recording.record = dataDir.path() / GetParam().file;
  recording.recordEvery = 1;
  frontend::Frontend display(world, recording);
  host::Camera& camera = addCamera();
  // With a solid background and no objects, the whole frame has the one colour that is looked for
  // in the video.
  camera.clearFlags = host::Camera::ClearFlags::SolidColor;
  const record_frames::Colour palette[] = {{220, 30, 30, 255}, {30, 200, 40, 255}, {30, 40, 220, 255}};
  // Seven frames over three colours give 0, 1, 2, 0, 1, 2, 0, so neighbours differ and a swapped
  // frame shows up; a lost or doubled one also changes the count.
  constexpr int kFrames = 7;
  for (int frame = 0; frame < kFrames; ++frame) {
    const record_frames::Colour& colour = palette[frame % 3];
    camera.backgroundColor = {colour[0] / 255.f, colour[1] / 255.f, colour[2] / 255.f, 1.f};
    drawFrame(display);
  }
  display.finishRecording();
  const video_file::Video video = video_file::readVideo(*recording.record);
  EXPECT_EQ(video.width, kWidth);
  EXPECT_EQ(video.height, kHeight);
  // An ASSERT, because the loop below indexes the colours by frame number.
  ASSERT_EQ(video.leftColours.size(), static_cast<std::size_t>(kFrames));
  for (int frame = 0; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    video_file::expectColourNear(video.leftColours[static_cast<std::size_t>(frame)], palette[frame % 3]);
  }
}

INSTANTIATE_TEST_SUITE_P(Containers, FrontendVideoTest,
                         testing::Values(VideoCase{"Mp4", "run.mp4"}, VideoCase{"Webm", "run.webm"}),
                         testing_support::CaseName());

TEST_F(FrontendTest, ACaptureDuringARecordingHoldsTheFrameDrawnLastNotOneStillBeingRecorded) {
  frontend::FrontendOptions recording = options();
  recording.record = dataDir.path() / "frames";
  recording.recordEvery = 1;
  frontend::Frontend display(world, recording);
  addCamera();
  host::GameObject& crate = addBox("Crate", {0.f, 0.f, 6.f}, {0.9f, 0.1f, 0.1f, 1.f});
  const std::filesystem::path shot = dataDir.path() / "shot.png";
  // Frame 3 of 0 to 5: earlier frames may still be on their way to disk when the capture is taken,
  // and two more are drawn after it.
  constexpr int kCaptured = 3;
  for (int frame = 0; frame < 6; ++frame) {
    crate.transform().setPosition({static_cast<float>(frame) - 3.f, 0.f, 6.f});
    drawFrame(display);
    if (frame == kCaptured) {
      ASSERT_TRUE(host::ScreenCapture::captureScreenshot(world, shot.string()));
    }
  }
  display.finishRecording();
  const host::Texture captured = decodedPng(shot);
  // Reads the PNG from disk at each call, so it may be used only after finishRecording.
  const auto recorded = [&](int frame) {
    return decodedPng(*recording.record / frontend::record::PngRecorder::fileName(frame));
  };
  expectSamePicture(captured, recorded(kCaptured));
  // At the captured frame the crate stands at x = 3 - 3 = 0; in frames 1, 2 and 4 it stands at -2,
  // -1 and 1.
  const core::Vec3 crateThen =
      host::Camera::main(world)->worldToScreenPoint({static_cast<float>(kCaptured) - 3.f, 0.f, 6.f});
  const int x = static_cast<int>(crateThen.x), y = kHeight - 1 - static_cast<int>(crateThen.y);
  EXPECT_GT(captured.getPixel(x, y).r, 2 * captured.getPixel(x, y).g) << "the crate where it stood then";
  for (const int other : {kCaptured - 2, kCaptured - 1, kCaptured + 1}) {
    const core::Rgba32 there = recorded(other).getPixel(x, y);
    EXPECT_FALSE(near(captured.getPixel(x, y), there, 20)) << "frame " << other << " shows the crate elsewhere";
  }
}

// The driver variable has to be set before the Frontend is built with a window, since SDL reads it
// when its video part starts.
TEST_F(FrontendTest, AClickInTheWindowOnAButtonsRectangleFiresIt) {
  // No display is needed: the window system's dummy driver shows nothing.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  frontend::FrontendOptions windowed = options();
  windowed.window = true;
  frontend::Frontend display(world, windowed);
  world.createObject("EventSystem").addComponent<host::ui::EventSystem>();
  int clicks = 0;
  const host::Rect rect{100.f, 60.f, 120.f, 40.f};
  onCanvas("Play", rect).addComponent<host::ui::Button>().addClickListener([&] { ++clicks; });
  // One whole frame passes before any click, so the canvas and button have been through a step
  // when the first event comes.
  ASSERT_TRUE(display.beforeFrame());
  step();
  display.afterFrame();

  // Only queues the press and the release, in that order. The next beforeFrame and step have to
  // run before the button can react.
  const auto click = [](float x, float y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = static_cast<Sint32>(x);
      event.button.y = static_cast<Sint32>(y);
      SDL_PushEvent(&event);
    }
  };
  // The point is (240, 80), 20 pixels right of the button's edge at 220 and level with its middle.
  click(rect.x + rect.width + 20.f, rect.y + rect.height / 2);
  ASSERT_TRUE(display.beforeFrame());
  step();
  EXPECT_EQ(clicks, 0) << "a click beside the button";
  // The middle of the button, (160, 80). The counter is never reset, so a final 1 means this click
  // fired exactly once and the earlier one not at all.
  click(rect.x + rect.width / 2, rect.y + rect.height / 2);
  ASSERT_TRUE(display.beforeFrame());
  step();
  EXPECT_EQ(clicks, 1);
}

TEST(HostKeyName, WindowKeyNamesBecomeTheHostsNames) {
  // Pairs of the window system's key name and the host's name for it. Letters, Escape and Return
  // stay as they are; digits, arrows and the left-hand modifiers are renamed.
  const std::pair<const char*, const char*> cases[] = {
      {"A", "A"},         {"7", "Alpha7"},        {"Up", "UpArrow"},   {"Left", "LeftArrow"},
      {"Escape", "Escape"}, {"Left Shift", "LeftShift"}, {"Left Ctrl", "LeftControl"}, {"Return", "Return"},
  };
  for (const auto& [window, host] : cases) EXPECT_EQ(frontend::hostKeyName(window), host) << window;
}

}  // namespace
