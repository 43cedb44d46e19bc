#pragma once

#include <cstdlib>
#include <string>

#include "core/Rgba32.hpp"
#include "core/Vec3.hpp"
#include "frontend/Frontend.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Rendering.hpp"
#include "host/render/Screen.hpp"
#include "host/render/Texture.hpp"
#include "tests/support/WorldFixture.hpp"

namespace testing_support {

// A world on a small screen that the front end draws; pixels are compared
// with a tolerance that software GL's rounding keeps within.
class FrontendFixture : public WorldTest {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  FrontendFixture() { world.service<host::Screen>().setResolution(kWidth, kHeight); }

  // The main camera at `position`, looking at `target`.
  host::Camera& addCamera(core::Vec3 position = core::Vec3::zero(), core::Vec3 target = {0.f, 0.f, 1.f}) {
    host::GameObject& eye = world.createObject("Main Camera");
    eye.setTag(std::string(host::Camera::kMainCameraTag));
    eye.transform().setPosition(position);
    eye.transform().lookAt(target);
    return eye.addComponent<host::Camera>();
  }

  // The last drawn frame, as a capture reads it.
  const host::Texture& screen() { return world.service<host::Framebuffer>().capture(); }

  // One frame as the runner plays it: the world's step, then the front end
  // finishes the picture into the framebuffer.
  void drawFrame(frontend::Frontend& display) {
    step();
    display.afterFrame();
  }

  // The drawn pixel where the main camera sees a world position.
  core::Rgba32 seen(const core::Vec3& position) {
    const core::Vec3 point = world.service<host::Rendering>().mainCamera()->worldToScreenPoint(position);
    return screen().getPixel(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
  }

  static int brightness(core::Rgba32 colour) { return colour.r + colour.g + colour.b; }
  static bool near(core::Rgba32 a, core::Rgba32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
};

}  // namespace testing_support
