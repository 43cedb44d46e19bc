/*
 * Checks cameras from choosing the main one to post-processing the finished frame. The geometry
 * tests turn screen points into rays and world points back into screen points, for perspective and
 * orthographic cameras and for viewports that cover part of the screen. The later tests attach
 * small components that record or change what they are given, then run frames with step() to see
 * when image effects run, in what order, and how one effect's output reaches the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/Euler.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Gui.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class CameraTest : public testing_support::WorldTest {
 protected:
  // Fixes the screen size that the expected pixel values in these tests are worked out from.
  CameraTest() { world.service<host::Screen>().setResolution(800, 600); }

  // Makes an object with a camera on it; without the tag the camera can still render effects but
  // is never the main one.
  host::Camera& addCamera(const std::string& name, bool tagged = true) {
    host::GameObject& object = world.createObject(name);
    if (tagged) object.setTag(std::string(host::Camera::kMainCameraTag));
    return object.addComponent<host::Camera>();
  }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
  EXPECT_EQ(host::Camera::main(world), nullptr);
  addCamera("Untagged", false);
  EXPECT_EQ(host::Camera::main(world), nullptr);
  host::Camera& first = addCamera("First");
  host::Camera& second = addCamera("Second");
  EXPECT_EQ(host::Camera::main(world), &first);
  first.setEnabled(false);
  EXPECT_EQ(host::Camera::main(world), &second);
  second.gameObject().setActive(false);
  EXPECT_EQ(host::Camera::main(world), nullptr);
  // The second camera is still enabled but its object is inactive, so only the first one qualifies
  // again.
  first.setEnabled(true);
  EXPECT_EQ(host::Camera::main(world), &first);
  world.destroy(first.gameObject());
  // The result is checked after a frame has run, so the test does not depend on whether destroy()
  // acts at once.
  step();
  EXPECT_EQ(host::Camera::main(world), nullptr);
}

TEST_F(CameraTest, RaysThroughTheScreenStartOnTheNearPlaneAndSpanTheFieldOfView) {
  host::Camera& camera = addCamera("Eye");
  camera.transform().setPosition({1.f, 2.f, 3.f});
  // The turn sends forward from +z to +x and right from +x to -z, so the left side of the screen
  // lies towards +z in the expected directions.
  camera.transform().setRotation(core::eulerToQuat(0.f, 90.f, 0.f));  // looks along +x
  struct Case {
    const char* name;
    Vec3 screenPoint;
    Vec3 direction;
  };
  // Half of a vertical field of view of 60 degrees, which the camera has without being set here.
  // tanHalf is about 0.577; the corner's sideways part is scaled by the aspect ratio, 0.577 * 800
  // / 600 = 0.770.
  const float tanHalf = std::tan(30.f * 3.14159265f / 180.f);
  const Case cases[] = {
      {"centre", {400.f, 300.f, 0.f}, {1.f, 0.f, 0.f}},
      {"top edge", {400.f, 600.f, 0.f}, Vec3{1.f, tanHalf, 0.f}.normalized()},
      {"bottom-left corner", {0.f, 0.f, 0.f}, Vec3{1.f, -tanHalf, tanHalf * 800.f / 600.f}.normalized()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const host::Ray ray = camera.screenPointToRay(c.screenPoint);
    EXPECT_TRUE(core::approxEqual(ray.direction, c.direction, 1e-5f));
    const Vec3 fromEye = ray.origin - camera.transform().position();
    // Measures along the camera's axis and not along the ray: all origins lie on one flat plane,
    // though those near the edges are farther from the eye.
    EXPECT_NEAR(Vec3::dot(fromEye, camera.transform().forward()), camera.nearClipPlane, 1e-5f);
  }
}

TEST_F(CameraTest, WorldToScreenUndoesTheRayThroughAScreenPoint) {
  struct Setup {
    const char* name;
    bool orthographic;
    host::Rect rect;
  };
  const Setup setups[] = {
      {"perspective, whole screen", false, {0.f, 0.f, 1.f, 1.f}},
      {"perspective, in a viewport", false, {0.25f, 0.5f, 0.5f, 0.4f}},
      {"orthographic, whole screen", true, {0.f, 0.f, 1.f, 1.f}},
      {"orthographic, in a viewport", true, {0.1f, 0.2f, 0.3f, 0.7f}},
  };
  for (const Setup& setup : setups) {
    SCOPED_TRACE(setup.name);
    host::Camera& camera = addCamera(setup.name);
    camera.fieldOfView = 45.f;
    camera.orthographic = setup.orthographic;
    camera.orthographicSize = 3.f;
    camera.rect = setup.rect;
    camera.transform().setPosition({-2.f, 0.5f, 4.f});
    camera.transform().setRotation(core::eulerToQuat(20.f, -35.f, 10.f));
    const host::Rect viewport = camera.pixelRect();
    // Fractions of the viewport: its centre and two points near opposite corners, where a mistake
    // in aspect ratio or offset shows most.
    for (const Vec3 inViewport : {Vec3{0.5f, 0.5f, 0.f}, Vec3{0.02f, 0.98f, 0.f}, Vec3{0.9f, 0.07f, 0.f}}) {
      // With rect {0.25, 0.5, 0.5, 0.4} the viewport is 400 x 240 pixels from (200, 300), so its
      // centre is screen point (400, 420).
      const Vec3 screenPoint{viewport.x + inViewport.x * viewport.width, viewport.y + inViewport.y * viewport.height,
                             0.f};
      SCOPED_TRACE(std::to_string(screenPoint.x) + ", " + std::to_string(screenPoint.y));
      const Vec3 point = camera.screenPointToRay(screenPoint).getPoint(7.f);
      const Vec3 projected = camera.worldToScreenPoint(point);
      EXPECT_NEAR(projected.x, screenPoint.x, 1e-2f);
      EXPECT_NEAR(projected.y, screenPoint.y, 1e-2f);
      // The z of a projected point is its depth along the forward axis, which is less than its
      // distance from the eye for points off the axis.
      const float depth = Vec3::dot(point - camera.transform().position(), camera.transform().forward());
      EXPECT_NEAR(projected.z, depth, 1e-4f);
    }
    const Vec3 behind = camera.worldToScreenPoint(camera.transform().position() - camera.transform().forward());
    // A negative z is how a caller can tell that a point lies behind the camera.
    EXPECT_LT(behind.z, 0.f);
    const Vec3 viewportCentre{viewport.x + viewport.width / 2.f, viewport.y + viewport.height / 2.f, 0.f};
    // At the eye itself the depth is zero, where a perspective division has no result; the answer
    // is the centre of the viewport with z = 0.
    EXPECT_TRUE(core::approxEqual(camera.worldToScreenPoint(camera.transform().position()), viewportCentre, 1e-3f));
  }
}

TEST_F(CameraTest, AnOrthographicCameraSeesOrthographicSizeAboveItsAxisAtAnyDistance) {
  host::Camera& camera = addCamera("Eye");
  camera.orthographic = true;
  camera.orthographicSize = 2.5f;
  camera.rect = {0.5f, 0.f, 0.5f, 1.f};  // the right half: 400 x 600 pixels
  for (const float distance : {1.f, 10.f, 200.f}) {
    SCOPED_TRACE(distance);
    // The viewport's centre is x = 600, y = 300. Height 2.5 equals orthographicSize and so reaches
    // the top edge at 600, while the half width is 2.5 * 400 / 600 = 1.667, which puts x = -1.667
    // on the left edge at 400. Distance changes only z.
    EXPECT_TRUE(core::approxEqual(camera.worldToScreenPoint({0.f, 2.5f, distance}), Vec3{600.f, 600.f, distance}, 1e-3f));
    EXPECT_TRUE(core::approxEqual(camera.worldToScreenPoint({-2.5f * 400.f / 600.f, 0.f, distance}),
                                  Vec3{400.f, 300.f, distance}, 1e-3f));
  }
  const host::Ray corner = camera.screenPointToRay({800.f, 0.f, 0.f});
  EXPECT_TRUE(core::approxEqual(corner.direction, Vec3{0.f, 0.f, 1.f}, 1e-6f)) << "every ray runs along the axis";
  EXPECT_TRUE(core::approxEqual(corner.origin, Vec3{2.5f * 400.f / 600.f, -2.5f, camera.nearClipPlane}, 1e-4f));
}

TEST_F(CameraTest, TheViewportStaysOnTheScreen) {
  host::Camera& camera = addCamera("Eye");
  struct Case {
    const char* name;
    host::Rect rect;
    host::Rect pixels;
  };
  // The rect is cut to the screen and its size shrinks with it: 0.75 + 0.5 ends at 1, leaving 0.25
  // * 800 = 200 pixels. A start of -0.5 loses its left half, and a negative width becomes zero
  // with x kept.
  const Case cases[] = {
      {"inside", {0.25f, 0.5f, 0.5f, 0.25f}, {200.f, 300.f, 400.f, 150.f}},
      {"past the right and top edges", {0.75f, 0.5f, 0.5f, 1.f}, {600.f, 300.f, 200.f, 300.f}},
      {"from left of the screen", {-0.5f, 0.f, 1.f, 1.f}, {0.f, 0.f, 400.f, 600.f}},
      {"of negative width", {0.5f, 0.25f, -0.25f, 0.5f}, {400.f, 150.f, 0.f, 300.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera.rect = c.rect;
    EXPECT_EQ(camera.pixelRect(), c.pixels);
  }
}

// Records the stage of each of its hooks into a shared journal.
class StageRecorder : public host::Component {
 public:
  // The hooks use this without a check, so it must be set before the first step.
  std::vector<std::string>* journal = nullptr;
  void lateUpdate() override { journal->push_back(name() + " late"); }
  void onRenderImage(host::RenderTexture&, host::RenderTexture&) override {
    journal->push_back(name() + " image");
  }
  void onGUI() override { journal->push_back(name() + " gui"); }
};

TEST_F(CameraTest, ImagePostProcessingRunsOncePerFrameAfterTheLateStageOnlyOnLiveCameraObjects) {
  std::vector<std::string> journal;
  host::Camera& camera = addCamera("Eye");
  camera.gameObject().addComponent<StageRecorder>().journal = &journal;
  world.createObject("Prop").addComponent<StageRecorder>().journal = &journal;
  step();
  // Each stage finishes for all objects before the next begins. Prop has no camera, so it gets no
  // image call.
  EXPECT_EQ(journal, (std::vector<std::string>{"Eye late", "Prop late", "Eye image", "Eye gui", "Prop gui"}));

  journal.clear();
  camera.setEnabled(false);
  step();
  // Disabling the camera stops only the image stage; the recorder on the same object still gets
  // its other calls.
  EXPECT_EQ(journal, (std::vector<std::string>{"Eye late", "Prop late", "Eye gui", "Prop gui"}));
}

TEST_F(CameraTest, CamerasPostProcessInIncreasingDepthThenInTheOrderTheyWereEnabled) {
  std::vector<std::string> journal;
  host::Camera& late = addCamera("Overlay", false);
  // Added first but given a greater depth than the other two, so the order of creation alone would
  // put it in the wrong place.
  late.depth = 1.f;
  late.gameObject().addComponent<StageRecorder>().journal = &journal;
  host::Camera& first = addCamera("First", false);
  first.gameObject().addComponent<StageRecorder>().journal = &journal;
  host::Camera& second = addCamera("Second", false);
  second.gameObject().addComponent<StageRecorder>().journal = &journal;
  step();
  std::vector<std::string> images;
  for (const std::string& entry : journal) {
    if (entry.ends_with(" image")) images.push_back(entry);
  }
  EXPECT_EQ(images, (std::vector<std::string>{"First image", "Second image", "Overlay image"}));
}

// Replaces every pixel with a colour derived from the source pixel.
class Tint : public host::Component {
 public:
  // When false the hook leaves the destination unwritten, which the effect chain has to notice.
  bool draws = true;
  core::Rgba32 add{0, 0, 0, 0};
  void onRenderImage(host::RenderTexture& source, host::RenderTexture& destination) override {
    if (!draws) return;
    for (int y = 0; y < destination.height(); ++y) {
      for (int x = 0; x < destination.width(); ++x) {
        // The sums are narrowed to a byte, so they wrap past 255: 250 + 10 gives 4. Alpha is taken
        // from the source.
        const core::Rgba32 in = source.getPixel(x, y);
        destination.setPixel(
            x, y,
            {static_cast<std::uint8_t>(in.r + add.r), static_cast<std::uint8_t>(in.g + add.g),
             static_cast<std::uint8_t>(in.b + add.b), in.a});
      }
    }
  }
};

TEST_F(CameraTest, EffectsChainInTheirOrderAndOneThatDrawsNothingLeavesTheImage) {
  world.service<host::Screen>().setResolution(4, 3);
  host::Camera& camera = addCamera("Eye");
  Tint& red = camera.gameObject().addComponent<Tint>();
  red.add = {10, 0, 0, 0};
  Tint& idle = camera.gameObject().addComponent<Tint>();
  idle.draws = false;
  Tint& green = camera.gameObject().addComponent<Tint>();
  green.add = {0, 20, 0, 0};
  host::Framebuffer& framebuffer = world.service<host::Framebuffer>();
  framebuffer.clear(core::RgbaF::black());
  step();
  // Both tints are present, so green worked on red's output. The idle effect sits between them and
  // must hand red's image on, not an empty one.
  EXPECT_EQ(framebuffer.pixels().getPixel(3, 2), (core::Rgba32{10, 20, 0, 255}));
  step();  // effects work on what the frame shows, so they pile up while nothing redraws
  EXPECT_EQ(framebuffer.pixels().getPixel(0, 0), (core::Rgba32{20, 40, 0, 255}));

  // The idle effect stays enabled, so this covers a chain in which no effect writes anything.
  red.setEnabled(false);
  green.setEnabled(false);
  step();
  EXPECT_EQ(framebuffer.pixels().getPixel(1, 1), (core::Rgba32{20, 40, 0, 255}));
}

}  // namespace
