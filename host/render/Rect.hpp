#pragma once

namespace host {

// A screen rectangle in pixels: its top-left corner and its size.
struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace host
