#pragma once

#include <memory>
#include <optional>

#include "core/RgbaF.hpp"
#include "frontend/SceneDrawList.hpp"

namespace frontend::gl {

class GlProgram;

// The sky's gradient, painted once into a picture of the target's size and
// copied into a viewport of the target for each frame that shows it: on a
// software GL a copy costs a fraction of shading every pixel again. The
// picture is painted anew only when the target's size, the viewport or the
// colours change. Needs a current context for its whole life.
class GlSky {
 public:
  GlSky();
  ~GlSky();
  GlSky(const GlSky&) = delete;
  GlSky& operator=(const GlSky&) = delete;

  // Fills the scene's viewport of `target` (a framebuffer of `width` x
  // `height` pixels) with its sky. Leaves `target` bound, without a scissor.
  void paint(const SceneDrawList& scene, unsigned target, int width, int height);

 private:
  // What the picture shows.
  struct Painted {
    int width = 0;
    int height = 0;
    DrawViewport viewport;
    core::RgbaF top;
    core::RgbaF bottom;
    bool operator==(const Painted& other) const;
  };
  void repaint(const Painted& wanted);

  unsigned framebuffer_ = 0;
  unsigned picture_ = 0;
  unsigned vertexArray_ = 0;
  std::unique_ptr<GlProgram> gradient_;
  std::optional<Painted> painted_;
};

}  // namespace frontend::gl
