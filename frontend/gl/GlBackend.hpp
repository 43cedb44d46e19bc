#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "frontend/gl/GlSky.hpp"
#include "frontend/gl/GlTextures.hpp"

namespace host {
class Texture;
namespace ui {
struct UiDrawList;
struct UiQuad;
}  // namespace ui
}  // namespace host

namespace frontend {
struct MeshDraw;
struct SceneDrawList;
}  // namespace frontend

namespace frontend::gl {

class GlProgram;
class PixelReadRing;

// What a surface's program is built for: how many lights of each kind shine
// on it, and whether it is textured.
struct SurfaceKind {
  int directionalLights = 0;
  int pointLights = 0;
  bool textured = false;
  auto operator<=>(const SurfaceKind&) const = default;
};

// Draws draw lists with OpenGL 3.3 into a target of its own (a framebuffer
// object of colour and depth), whose first row is the picture's top, and reads
// the picture back. Needs a current context for its whole life.
class GlBackend {
 public:
  GlBackend();
  ~GlBackend();
  GlBackend(const GlBackend&) = delete;
  GlBackend& operator=(const GlBackend&) = delete;

  // Makes the target `width` x `height` pixels (its content is lost when the size changes).
  void resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // In the scene's viewport alone: paints its clear, draws its surfaces, then its lines.
  void drawScene(const SceneDrawList& scene);
  // Blends the user interface's quads over the target in their order, each
  // inside its clip.
  void drawUi(const host::ui::UiDrawList& list);
  // Replaces the target's picture by `picture` (of the target's size).
  void replace(const host::Texture& picture);
  // Waits until everything asked of GL so far is drawn.
  void finish() const;
  // Reads the target's picture into `into` (resized to the target's size first when it differs).
  void read(host::Texture& into) const;
  // Starts reading the target's picture into `ring` under `number`, without
  // waiting for GL to have drawn it (see PixelReadRing).
  void startRead(PixelReadRing& ring, long number) const;

 private:
  // Clears the viewport as the scene's clear asks: to a solid colour, its depth alone (under a sky too) or nothing.
  void clear(const SceneDrawList& scene);
  void drawSurfaces(const SceneDrawList& scene);
  void drawLines(const SceneDrawList& scene);
  std::vector<int> uploadSurfaces(const SceneDrawList& scene);
  GlProgram& surfaceProgram(const SceneDrawList& scene, bool textured);
  void drawSurface(const SceneDrawList& scene, const MeshDraw& mesh, int first);
  void drawUiBatch(const host::ui::UiQuad& quad, int firstVertex, int vertexCount);
  void upload(unsigned texture, const host::Texture& picture);

  int width_ = 0;
  int height_ = 0;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned repeatingSampler_ = 0;
  unsigned edgeSampler_ = 0;  // for textures shown once, not repeated
  unsigned uiVertexArray_ = 0;
  unsigned uiVertexBuffer_ = 0;
  unsigned uiSampler_ = 0;
  GlTextures textures_;
  GlSky sky_;

  // A surface program and the scene whose view and lights it was last given.
  struct SurfaceProgram {
    std::unique_ptr<GlProgram> program;
    std::uint64_t sceneSetFor = 0;
  };
  std::map<SurfaceKind, SurfaceProgram> surfaces_;  // made when first used
  std::uint64_t scenesDrawn_ = 0;
  std::unique_ptr<GlProgram> lines_;
  std::unique_ptr<GlProgram> uiPlain_;     // quads in their colour alone
  std::unique_ptr<GlProgram> uiTextured_;  // quads of a texture tinted by their colour
};

}  // namespace frontend::gl
