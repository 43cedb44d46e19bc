#pragma once

#include <cstddef>
#include <memory>
#include <vector>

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
  // Paints the viewport as the scene's clear asks: sky, solid colour, depth only or nothing.
  void clear(const SceneDrawList& scene);
  void drawSky(const SceneDrawList& scene);
  void drawSurfaces(const SceneDrawList& scene);
  void drawLines(const SceneDrawList& scene);
  void setLights(GlProgram& program, const SceneDrawList& scene);
  void drawSurface(GlProgram& program, const MeshDraw& mesh, int first);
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
  GlProgram& surfaces(std::size_t lights);

  std::vector<std::unique_ptr<GlProgram>> surfaces_;  // by number of lights less one, made when first used
  std::unique_ptr<GlProgram> lines_;
  std::unique_ptr<GlProgram> sky_;
  std::unique_ptr<GlProgram> ui_;
};

}  // namespace frontend::gl
