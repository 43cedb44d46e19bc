#include "behaviours/FpsDisplay.hpp"

#include <string>

#include "host/core/Time.hpp"
#include "host/core/World.hpp"
#include "host/render/Gui.hpp"
#include "host/render/Screen.hpp"

namespace behaviours {
namespace {

// Frame times such as 1/60 s are not exact in binary, so a steady 60 frames a
// second measures a hair below 60; truncating that must not show 59.
constexpr float kRateSlack = 1e-3f;

}  // namespace

void FpsDisplay::lateUpdate() {
  const float now = world().time().time();
  dt = now - startTime;
  flameCnt += 1;
  // No refresh while no game time has passed, even for an interval of 0.
  if (dt >= interval && dt > 0.f) {
    fps = static_cast<std::int32_t>(static_cast<float>(flameCnt) / dt + kRateSlack);
    flameCnt = 0;
    startTime = now;
  }
}

void FpsDisplay::onGUI() {
  const host::Screen& screen = world().service<host::Screen>();
  const int h = screen.height() / 10;
  const host::GuiStyle style{host::TextAnchor::UpperLeft, h, core::RgbaF::white()};
  world().service<host::Gui>().label({0.f, static_cast<float>(screen.height() - h),
                                      static_cast<float>(screen.width()), static_cast<float>(h)},
                                     "FPS:" + std::to_string(fps), style);
}

}  // namespace behaviours
