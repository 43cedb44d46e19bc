// What a camera's settings do to the drawn picture: its clear, its projection
// and its viewport. Runs on EGL without a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "frontend/Frontend.hpp"
#include "host/render/Material.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/PrimitiveMesh.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Renderer.hpp"
#include "tests/frontend/FrontendFixture.hpp"

namespace {

using Clear = host::Camera::ClearFlags;

constexpr core::RgbaF kRed{1.f, 0.f, 0.f, 1.f};
constexpr core::RgbaF kGreen{0.f, 1.f, 0.f, 1.f};
constexpr core::RgbaF kBlack{0.f, 0.f, 0.f, 1.f};

// Adding 0.5 before the cast truncates makes it round to nearest. Channels must lie in 0..1, as
// nothing is clamped here.
core::Rgba32 bytes(core::RgbaF colour) {
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255.f + 0.5f); };
  return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

class CameraDrawingTest : public testing_support::FrontendFixture {
 protected:
  // Built after the base fixture's constructor, so the screen already has its test resolution.
  frontend::Frontend display{world, {}};

  // The cube is one unit wide and takes the world's shared primitive mesh, while its material is
  // its own. The returned reference lets a test move the cube between frames.
  host::GameObject& addCube(core::Vec3 position, core::RgbaF colour) {
    host::GameObject& object = world.createObject("Cube");
    object.transform().setPosition(position);
    object.addComponent<host::MeshFilter>().sharedMesh = world.service<host::PrimitiveMeshes>().mesh(host::PrimitiveType::Cube);
    object.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>("Paint", colour));
    return object;
  }

  // A camera at the origin looking along +z that paints the screen one colour.
  host::Camera& addSolidCamera(core::RgbaF background) {
    host::Camera& camera = addCamera();
    camera.clearFlags = Clear::SolidColor;
    camera.backgroundColor = background;
    return camera;
  }

  core::Rgba32 pixel(int column, int rowFromTop) { return screen().getPixel(column, rowFromTop); }

  // How many pixels of the row through the screen's centre are brighter than a black background.
  int litWidthOfTheCentreRow() {
    int lit = 0;
    // Brightness is the sum of three channels, up to 765, so 40 ignores near-black rounding and
    // still counts a dimly shaded face.
    for (int column = 0; column < kWidth; ++column) lit += brightness(pixel(column, kHeight / 2)) > 40 ? 1 : 0;
    return lit;
  }

  // Compares channels by ratio, so a shaded red still counts, while the first condition rules out
  // near-black.
  static bool reddish(core::Rgba32 c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
};

TEST_F(CameraDrawingTest, EachClearPaintsWhatItAsksOverTheLastFrame) {
  struct Case {
    const char* name;
    Clear clear;
    core::RgbaF expectedTop;
    core::RgbaF expectedBottom;
  };
  // The last two rows expect red although the background is set to green: those clears must leave
  // the previous frame's colour standing.
  const Case cases[] = {
      {"solid colour", Clear::SolidColor, kGreen, kGreen},
      {"sky", Clear::Skybox, host::Camera::kDefaultSkyTop, host::Camera::kDefaultSkyBottom},
      {"depth only", Clear::Depth, kRed, kRed},
      {"nothing", Clear::Nothing, kRed, kRed},
  };
  host::Camera& camera = addSolidCamera(kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from a freshly painted red frame, so nothing left by the case before can
    // pass for its result.
    camera.clearFlags = Clear::SolidColor;
    camera.backgroundColor = kRed;
    drawFrame(display);
    camera.clearFlags = c.clear;
    // Set for every clear, not just the solid one, so a clear that wrongly paints the background
    // shows up as green.
    camera.backgroundColor = kGreen;
    drawFrame(display);
    for (const int column : {0, kWidth / 2, kWidth - 1}) {
      EXPECT_TRUE(near(pixel(column, 0), bytes(c.expectedTop), 8)) << "top row, column " << column;
      EXPECT_TRUE(near(pixel(column, kHeight - 1), bytes(c.expectedBottom), 8)) << "bottom row, column " << column;
    }
  }
}

TEST_F(CameraDrawingTest, TheSkyRunsFromTheCamerasTopColourToItsBottomColour) {
  host::Camera& camera = addCamera();
  // Red falls and blue rises down the picture, so a flat fill or an upside-down gradient fails.
  camera.skyTopColor = {0.9f, 0.2f, 0.1f, 1.f};
  camera.skyBottomColor = {0.1f, 0.3f, 0.8f, 1.f};
  drawFrame(display);
  const core::Rgba32 top = pixel(kWidth / 2, 0), middle = pixel(kWidth / 2, kHeight / 2),
                     bottom = pixel(kWidth / 2, kHeight - 1);
  EXPECT_TRUE(near(top, bytes(camera.skyTopColor), 8));
  EXPECT_TRUE(near(bottom, bytes(camera.skyBottomColor), 8));
  EXPECT_TRUE(top.r > middle.r && middle.r > bottom.r) << "the red falls from top to bottom";
  EXPECT_TRUE(top.b < middle.b && middle.b < bottom.b) << "the blue rises from top to bottom";
}

TEST_F(CameraDrawingTest, AnOrthographicCubeKeepsItsSizeAtAnyDistanceAndAPerspectiveOneShrinks) {
  struct Case {
    const char* name;
    bool orthographic;
  };
  host::Camera& camera = addSolidCamera(kBlack);
  // This is half the view's height: the view is four units tall, and a one-unit cube spans 180 / 4
  // = 45 pixels.
  camera.orthographicSize = 2.f;
  host::GameObject& cube = addCube({0.f, 0.f, 4.f}, kRed);
  for (const Case c : {Case{"orthographic", true}, Case{"perspective", false}}) {
    SCOPED_TRACE(c.name);
    camera.orthographic = c.orthographic;
    // The case before left the cube at the far position.
    cube.transform().setPosition({0.f, 0.f, 4.f});
    drawFrame(display);
    const int nearWidth = litWidthOfTheCentreRow();
    cube.transform().setPosition({0.f, 0.f, 12.f});
    drawFrame(display);
    const int farWidth = litWidthOfTheCentreRow();
    // Guards the comparisons below, which two empty pictures with a width of zero could satisfy.
    EXPECT_GT(farWidth, 10) << "the cube is drawn";
    if (c.orthographic) {
      EXPECT_NEAR(nearWidth, kHeight / 4, 3) << "one unit of the view's four";
      EXPECT_NEAR(farWidth, nearWidth, 2);
    } else {
      // The visible front face sits half a unit nearer than the centre, so the true ratio is 11.5
      // / 3.5, about 3.3. The tolerance absorbs that along with pixel rounding.
      EXPECT_NEAR(farWidth * 3, nearWidth, 6) << "three times as far, a third as wide";
    }
  }
}

TEST_F(CameraDrawingTest, AViewportPaintsAndDrawsInsideItselfAlone) {
  host::Camera& camera = addSolidCamera(kRed);
  // Paints the whole screen red first, so that anything the smaller viewport leaves alone can be
  // recognised.
  drawFrame(display);
  camera.rect = {0.f, 0.5f, 0.5f, 0.5f};  // the top-left quarter
  camera.backgroundColor = kGreen;
  drawFrame(display);
  // The viewport's edges lie at column 160 and row 90. Probes three pixels to either side catch an
  // edge that is misplaced or flipped vertically.
  const struct {
    const char* name;
    int column;
    int rowFromTop;
    core::RgbaF colour;
  } probes[] = {
      {"inside, top-left", 2, 2, kGreen},
      {"inside, bottom-right", kWidth / 2 - 3, kHeight / 2 - 3, kGreen},
      {"right of it", kWidth / 2 + 3, 2, kRed},
      {"below it", 2, kHeight / 2 + 3, kRed},
      {"far corner", kWidth - 1, kHeight - 1, kRed},
  };
  for (const auto& probe : probes) {
    EXPECT_TRUE(near(pixel(probe.column, probe.rowFromTop), bytes(probe.colour), 8)) << probe.name;
  }
}

// Between the world and the picture both ways: a cube's screen point lands on
// the drawn cube, and the ray back through the middle of the pixels where the
// cube is drawn passes through the cube's centre.
TEST_F(CameraDrawingTest, TheScreenPointOfADrawnCubesCentreLandsOnTheCubeAndTheRayBackPassesThroughIt) {
  struct Case {
    const char* name;
    bool orthographic;
    host::Rect rect;
    core::Vec3 cube;
  };
  // The viewports are off-centre and the cubes off-axis, so a dropped offset, a wrong aspect ratio
  // or a flipped axis moves the point off the cube.
  const Case cases[] = {
      {"perspective", false, {0.f, 0.f, 1.f, 1.f}, {1.5f, -0.8f, 6.f}},
      {"perspective, nearer the top", false, {0.f, 0.f, 1.f, 1.f}, {1.2f, 0.7f, 7.f}},
      {"perspective in a viewport", false, {0.5f, 0.f, 0.5f, 0.75f}, {-1.2f, 0.9f, 7.f}},
      {"perspective in a raised viewport", false, {0.f, 0.3f, 0.6f, 0.7f}, {-0.8f, -0.6f, 6.f}},
      {"orthographic", true, {0.f, 0.f, 1.f, 1.f}, {-3.f, 1.f, 9.f}},
      {"orthographic, far off", true, {0.f, 0.f, 1.f, 1.f}, {2.5f, -1.f, 20.f}},
      {"orthographic in a viewport", true, {0.25f, 0.25f, 0.5f, 0.5f}, {2.f, -1.5f, 3.f}},
      {"orthographic in a wide viewport", true, {0.4f, 0.f, 0.6f, 0.6f}, {-1.5f, 1.2f, 4.f}},
  };
  host::Camera& camera = addSolidCamera(kBlack);
  camera.orthographicSize = 3.f;
  host::GameObject& cube = addCube(core::Vec3::zero(), kRed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera.orthographic = c.orthographic;
    camera.rect = c.rect;
    cube.transform().setPosition(c.cube);
    drawFrame(display);
    // The helper projects the position through the main camera and reads the pixel there, which
    // covers the way from world to screen.
    EXPECT_TRUE(reddish(seen(c.cube)));
    // Steps towards x = 0 so the point stays in view: a cube at 1.5 is probed at 0.3, beyond its
    // near side at 1.0.
    const core::Vec3 beside = c.cube + core::Vec3{c.cube.x > 0.f ? -1.2f : 1.2f, 0.f, 0.f};
    EXPECT_FALSE(reddish(seen(beside))) << "a cube's width away is not the cube";
    // Inside the viewport alone: outside it the last case's picture stays.
    const host::Rect viewport = camera.pixelRect();
    // Fetched once for the loops, which would otherwise capture the frame for each pixel.
    const host::Texture& picture = screen();
    float sumX = 0.f, sumY = 0.f;
    int count = 0;
    for (int y = static_cast<int>(viewport.y); y < static_cast<int>(viewport.y + viewport.height); ++y) {
      for (int x = static_cast<int>(viewport.x); x < static_cast<int>(viewport.x + viewport.width); ++x) {
        if (!reddish(picture.getPixel(x, kHeight - 1 - y))) continue;  // screen points count rows from the bottom
        // Half a pixel is added because the middle of pixel x lies at x + 0.5; without it the
        // average would be off by half a pixel.
        sumX += static_cast<float>(x) + 0.5f;
        sumY += static_cast<float>(y) + 0.5f;
        ++count;
      }
    }
    // Also stops the test before the divisions below when no pixel was found.
    ASSERT_GT(count, 20) << "the cube is drawn";
    const host::Ray ray = camera.screenPointToRay({sumX / static_cast<float>(count), sumY / static_cast<float>(count), 0.f});
    // Projects the cube's centre onto the ray to find the ray's nearest point. The dot product is
    // the distance along the ray only for a direction of unit length.
    const core::Vec3 closest = ray.getPoint(core::Vec3::dot(c.cube - ray.origin, ray.direction));
    // In perspective an off-axis cube also shows a side face, so the middle of its pixels is not
    // exactly its projected centre; hence the margin.
    EXPECT_LT((closest - c.cube).magnitude(), 0.15f) << "the ray back passes within a seventh of the cube's width of its centre";
  }
}

// Turns every pixel of the picture into its opposite colour.
class Negative : public host::Component {
 public:
  // Writes every destination pixel from the source pixel at the same place, so both must be the
  // same size. Black becomes white, and alpha is copied so that the result stays as opaque as
  // before.
  void onRenderImage(host::RenderTexture& source, host::RenderTexture& destination) override {
    for (int y = 0; y < destination.height(); ++y) {
      for (int x = 0; x < destination.width(); ++x) {
        const core::Rgba32 in = source.getPixel(x, y);
        destination.setPixel(x, y, {static_cast<std::uint8_t>(255 - in.r), static_cast<std::uint8_t>(255 - in.g),
                                    static_cast<std::uint8_t>(255 - in.b), in.a});
      }
    }
  }
};

// A main camera over the whole screen looking at a red cube, and an inset
// camera in the top-right quarter looking at a green cube far off to the side.
class TwoCameras : public CameraDrawingTest {
 protected:
  // Forty units to the side puts each camera's cube outside the other's view, so a colour tells
  // which camera drew it.
  static constexpr core::Vec3 kInsetEye{40.f, 0.f, 0.f};
  static constexpr core::Vec3 kMainCube{-1.f, -0.5f, 6.f};
  static constexpr core::Vec3 kInsetCube{40.5f, 0.3f, 5.f};
  static constexpr int kInsetLeft = kWidth / 2, kInsetBottom = kHeight / 2;

  // Members are initialised in this order, before the constructor body adds the cubes. Only this
  // camera gets the main camera tag, as the helper below leaves the inset's object untagged.
  host::Camera& main = addSolidCamera(kBlack);
  host::Camera& inset = addInset();

  TwoCameras() {
    addCube(kMainCube, kRed);
    addCube(kInsetCube, kGreen);
  }

  host::Camera& addInset() {
    host::GameObject& eye = world.createObject("Inset Camera");
    eye.transform().setPosition(kInsetEye);
    host::Camera& camera = eye.addComponent<host::Camera>();
    camera.clearFlags = Clear::SolidColor;
    camera.backgroundColor = {0.f, 0.f, 1.f, 1.f};
    camera.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    // Cameras are drawn in rising depth, so this one comes after the main camera and paints over
    // it.
    camera.depth = 1.f;
    return camera;
  }

  // The drawn pixel at a screen point (pixels from the bottom-left).
  core::Rgba32 at(const core::Vec3& point) {
    // Screen points count rows from the bottom and getPixel from the top, so y = 0 reads row 179.
    return pixel(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
  }

  static bool greenish(core::Rgba32 c) { return c.g > 60 && c.g > 2 * c.r && c.g > 2 * c.b; }
  // Tighter than the checks for the cubes, since it looks for a flat background colour and not a
  // shaded surface.
  static bool blueish(core::Rgba32 c) { return c.b > 150 && c.r < 40 && c.g < 40; }
};

TEST_F(TwoCameras, TheDeeperCameraPaintsItsViewportOverTheOtherAndEachShowsWhatItSees) {
  drawFrame(display);
  const core::Vec3 insetCube = inset.worldToScreenPoint(kInsetCube);
  // The point is in pixels of the whole screen, not of the viewport, so it must fall in the
  // top-right quarter before it can be used for probing.
  ASSERT_GT(insetCube.x, kInsetLeft);
  ASSERT_GT(insetCube.y, kInsetBottom);
  EXPECT_TRUE(greenish(at(insetCube))) << "the inset camera's cube in its viewport";
  EXPECT_TRUE(blueish(pixel(kWidth - 3, 2))) << "the inset's background in its corner";
  EXPECT_TRUE(reddish(at(main.worldToScreenPoint(kMainCube)))) << "the main camera's cube outside the inset";
  EXPECT_TRUE(near(pixel(2, kHeight - 3), bytes(kBlack), 8)) << "the main camera's background";
  EXPECT_TRUE(near(pixel(kInsetLeft - 3, 2), bytes(kBlack), 8)) << "left of the inset";

  inset.depth = -1.f;  // drawn first now, then painted over by the main camera
  drawFrame(display);
  // The earlier point is still valid, since depth changes the drawing order and not the
  // projection.
  EXPECT_FALSE(greenish(at(insetCube)));
  EXPECT_TRUE(near(pixel(kWidth - 3, 2), bytes(kBlack), 8)) << "the main camera's background covers it all";

  // Back on top, so that only being disabled can explain the inset's absence.
  inset.depth = 1.f;
  inset.setEnabled(false);
  drawFrame(display);
  EXPECT_TRUE(near(pixel(kWidth - 3, 2), bytes(kBlack), 8)) << "a disabled camera is not drawn";
}

TEST_F(TwoCameras, ACamerasPostProcessingSeesWhatWasDrawnUpToItsOwnViewAndNoLaterCamera) {
  // The component sits on the main camera's own object, which ties the effect to that camera's
  // turn in the drawing order.
  main.gameObject().addComponent<Negative>();
  drawFrame(display);
  EXPECT_TRUE(near(pixel(2, kHeight - 3), bytes(core::RgbaF::white()), 8)) << "the main camera's black, negated";
  // Had the effect run after the inset was drawn, its blue of 0, 0, 255 would read as yellow, 255,
  // 255, 0.
  EXPECT_TRUE(blueish(pixel(kWidth - 3, 2))) << "the inset, drawn after the main camera's effect, stays as drawn";
  EXPECT_TRUE(greenish(at(inset.worldToScreenPoint(kInsetCube))));
}

}  // namespace
