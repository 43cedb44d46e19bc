#pragma once

#include <array>

namespace host {

// A 4x4 transformation matrix of floats, row-major: element (row, column) is
// m[row * 4 + column]. Meshes keep their bind poses in this form.
struct Matrix4x4 {
  std::array<float, 16> m{};

  static constexpr Matrix4x4 identity() {
    return {{1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f}};
  }

  constexpr float operator()(int row, int column) const { return m[static_cast<std::size_t>(row * 4 + column)]; }
  constexpr float& operator()(int row, int column) { return m[static_cast<std::size_t>(row * 4 + column)]; }

  friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

}  // namespace host
