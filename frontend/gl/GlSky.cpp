/*
 * Keeps a painted gradient in a texture and copies it into the target with a blit. Each paint
 * compares what is wanted with what the texture shows, repaints on a difference, then copies the
 * viewport's rectangle.
 */
#include "frontend/gl/GlSky.hpp"

#include <epoxy/gl.h>

#include "frontend/gl/GlProgram.hpp"
#include "frontend/gl/ShaderSources.hpp"

namespace frontend::gl {
namespace {

bool sameColour(const core::RgbaF& a, const core::RgbaF& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool sameViewport(const DrawViewport& a, const DrawViewport& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

// Colours are compared exactly, so the slightest change repaints.
bool GlSky::Painted::operator==(const Painted& other) const {
  return width == other.width && height == other.height && sameViewport(viewport, other.viewport) &&
         sameColour(top, other.top) && sameColour(bottom, other.bottom);
}

GlSky::GlSky() : gradient_(std::make_unique<GlProgram>(shaders::skyVertex, shaders::skyFragment)) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &picture_);
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenVertexArrays(1, &vertexArray_);
}

GlSky::~GlSky() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &picture_);
  glDeleteFramebuffers(1, &framebuffer_);
}

// An empty painted_ differs from any wanted value, so the first call always repaints.
void GlSky::paint(const SceneDrawList& scene, unsigned target, int width, int height) {
  const Painted wanted{width, height, scene.viewport, scene.skyTop, scene.skyBottom};
  if (painted_ != wanted) repaint(wanted);
  const DrawViewport& v = scene.viewport;
  // A blit obeys the scissor of the framebuffer drawn to, so one left on could cut the copy.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Source and destination are the same rectangle, so pixels are copied one to one.
  glBlitFramebuffer(v.x, v.y, v.x + v.width, v.y + v.height, v.x, v.y, v.x + v.width, v.y + v.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlSky::repaint(const Painted& wanted) {
  // Storage is renewed for a new size alone; other colours or another viewport are painted over
  // the old picture.
  if (!painted_ || painted_->width != wanted.width || painted_->height != wanted.height) {
    glBindTexture(GL_TEXTURE_2D, picture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted.width, wanted.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const DrawViewport& v = wanted.viewport;
  glViewport(v.x, v.y, v.width, v.height);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  gradient_->use();
  gradient_->set("top", wanted.top.r, wanted.top.g, wanted.top.b, wanted.top.a);
  gradient_->set("bottom", wanted.bottom.r, wanted.bottom.g, wanted.bottom.b, wanted.bottom.a);
  glBindVertexArray(vertexArray_);
  // No vertex buffer feeds these three vertices, yet a core context still needs a vertex array
  // bound to draw.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  // Recorded last, once the picture has been drawn.
  painted_ = wanted;
}

}  // namespace frontend::gl
