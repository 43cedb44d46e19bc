#include "frontend/gl/GlBackend.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <iterator>
#include <cmath>
#include <utility>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <string>

#include "frontend/SceneDrawList.hpp"
#include "frontend/gl/GlProgram.hpp"
#include "frontend/gl/PixelReadRing.hpp"
#include "frontend/gl/ShaderSources.hpp"
#include "host/render/Texture.hpp"
#include "host/ui/UiDrawList.hpp"

namespace frontend::gl {
namespace {

void setColour(GlProgram& program, const char* name, const core::RgbaF& colour) {
  program.set(name, colour.r, colour.g, colour.b, colour.a);
}
void setRgb(GlProgram& program, const char* name, const core::RgbaF& colour) {
  program.set(name, colour.r, colour.g, colour.b);
}
void setVector(GlProgram& program, const char* name, const core::Vec3& v) { program.set(name, v.x, v.y, v.z); }

GLuint makeTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// A corner of a user-interface quad as the shader reads it.
struct UiVertex {
  float x, y, u, v;
  float colour[4];
};

// The most lights a surface is shaded by.
constexpr std::size_t kMaxLights = 8;

bool seeThrough(const MeshDraw& mesh) { return mesh.blended || mesh.colour.a < 1.f; }

float distanceFrom(const core::Vec3& eye, const MeshDraw& mesh) {
  core::Vec3 centre = core::Vec3::zero();
  for (const DrawVertex& vertex : mesh.triangles) centre += vertex.position;
  return (centre * (1.f / static_cast<float>(std::max<std::size_t>(mesh.triangles.size(), 1))) - eye).magnitude();
}

// Opaque surfaces first, from the nearest to the farthest, so hidden pixels
// fail the depth test before they are shaded; then the see-through ones from
// the farthest to the nearest, so each blends over what is behind it.
std::vector<std::size_t> drawingOrder(const SceneDrawList& scene) {
  std::vector<std::size_t> order(scene.meshes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::vector<float> distance(scene.meshes.size(), 0.f);
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) distance[i] = distanceFrom(scene.eye, scene.meshes[i]);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool aThrough = seeThrough(scene.meshes[a]), bThrough = seeThrough(scene.meshes[b]);
    if (aThrough != bThrough) return bThrough;
    return aThrough ? distance[a] > distance[b] : distance[a] < distance[b];
  });
  return order;
}

std::string element(const char* array, std::size_t index) {
  return std::string(array) + "[" + std::to_string(index) + "]";
}

GLuint makeSampler(GLint filter, GLint wrap) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

bool clips(const host::ui::UiQuad& quad) { return quad.clip.width > 0.f || quad.clip.height > 0.f; }

bool sameRect(const host::Rect& a, const host::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool sameBatch(const host::ui::UiQuad& a, const host::ui::UiQuad& b) {
  return a.texture == b.texture && clips(a) == clips(b) && (!clips(a) || sameRect(a.clip, b.clip));
}

// The two triangles of a quad.
void appendCorners(const host::ui::UiQuad& quad, std::vector<UiVertex>& vertices) {
  const host::Rect& at = quad.screen;
  const host::Rect& uv = quad.uv;
  const core::RgbaF& c = quad.colour;
  const auto corner = [&](float fx, float fy) {
    return UiVertex{at.x + fx * at.width, at.y + fy * at.height, uv.x + fx * uv.width, uv.y + fy * uv.height,
                    {c.r, c.g, c.b, c.a}};
  };
  for (const auto& [fx, fy] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
    vertices.push_back(corner(fx, fy));
}

}  // namespace

GlBackend::GlBackend()
    : surfaces_(kMaxLights),
      lines_(std::make_unique<GlProgram>(shaders::lineVertex, shaders::lineFragment)),
      sky_(std::make_unique<GlProgram>(shaders::fullScreenVertex, shaders::skyFragment)),
      ui_(std::make_unique<GlProgram>(shaders::uiVertex, shaders::uiFragment)) {
  glGenFramebuffers(1, &framebuffer_);
  colour_ = makeTexture();
  glGenRenderbuffers(1, &depth_);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                        reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
  repeatingSampler_ = makeSampler(GL_LINEAR, GL_REPEAT);
  edgeSampler_ = makeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE);
  uiSampler_ = makeSampler(GL_NEAREST, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &uiVertexArray_);
  glGenBuffers(1, &uiVertexBuffer_);
  glBindVertexArray(uiVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, colour)));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

GlBackend::~GlBackend() {
  const GLuint samplers[] = {repeatingSampler_, edgeSampler_, uiSampler_};
  glDeleteSamplers(static_cast<GLsizei>(std::size(samplers)), samplers);
  glDeleteBuffers(1, &uiVertexBuffer_);
  glDeleteVertexArrays(1, &uiVertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteRenderbuffers(1, &depth_);
  glDeleteTextures(1, &colour_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void GlBackend::resize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the drawing target of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is not complete");
  glViewport(0, 0, width, height);
}

void GlBackend::drawScene(const SceneDrawList& scene) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  const DrawViewport& viewport = scene.viewport;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  clear(scene);
  drawSurfaces(scene);
  drawLines(scene);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width_, height_);
}

void GlBackend::clear(const SceneDrawList& scene) {
  using Clear = host::Camera::ClearFlags;
  switch (scene.clear) {
    case Clear::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT);
      drawSky(scene);
      break;
    case Clear::SolidColor:
      glClearColor(scene.background.r, scene.background.g, scene.background.b, scene.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Clear::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case Clear::Nothing:
      break;
  }
}

void GlBackend::drawLines(const SceneDrawList& scene) {
  if (scene.lines.empty()) return;
  std::vector<DrawVertex> ends;
  ends.reserve(scene.lines.size());
  for (const core::Vec3& end : scene.lines) ends.push_back({end, core::Vec3::zero(), core::Vec2::zero()});
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ends.size() * sizeof(DrawVertex)), ends.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  lines_->use();
  lines_->set("viewProjection", scene.viewProjection);
  setColour(*lines_, "colour", scene.lineColour);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
  glDepthFunc(GL_LESS);
}

void GlBackend::drawSky(const SceneDrawList& scene) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  sky_->use();
  setColour(*sky_, "top", scene.skyTop);
  setColour(*sky_, "bottom", scene.skyBottom);
  sky_->set("firstRow", static_cast<float>(scene.viewport.y));
  sky_->set("height", static_cast<float>(std::max(scene.viewport.height, 1)));
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlBackend::drawSurfaces(const SceneDrawList& scene) {
  std::size_t vertices = 0;
  for (const MeshDraw& mesh : scene.meshes) vertices += mesh.triangles.size();
  if (vertices == 0) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices * sizeof(DrawVertex)), nullptr, GL_STREAM_DRAW);
  GLintptr offset = 0;
  for (const MeshDraw& mesh : scene.meshes) {
    const auto bytes = static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(DrawVertex));
    glBufferSubData(GL_ARRAY_BUFFER, offset, bytes, mesh.triangles.data());
    offset += bytes;
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  GlProgram& program = surfaces(scene.lights.size());
  program.use();
  program.set("viewProjection", scene.viewProjection);
  setVector(program, "eye", scene.eye);
  setRgb(program, "ambient", scene.ambient);
  setLights(program, scene);
  program.set("mainTexture", 0);
  glActiveTexture(GL_TEXTURE0);
  std::vector<int> firsts(scene.meshes.size(), 0);
  for (std::size_t i = 1; i < scene.meshes.size(); ++i)
    firsts[i] = firsts[i - 1] + static_cast<int>(scene.meshes[i - 1].triangles.size());
  for (const std::size_t i : drawingOrder(scene)) drawSurface(program, scene.meshes[i], firsts[i]);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindSampler(0, 0);
  textures_.forgetUnused();
}

// One program per number of lights (one to the most the shader takes).
GlProgram& GlBackend::surfaces(std::size_t lights) {
  const std::size_t slot = std::clamp<std::size_t>(lights, 1, kMaxLights) - 1;
  if (!surfaces_[slot])
    surfaces_[slot] = std::make_unique<GlProgram>(shaders::sceneVertex, shaders::sceneFragment,
                                                  "#define LIGHT_COUNT " + std::to_string(slot + 1) + "\n");
  return *surfaces_[slot];
}

void GlBackend::setLights(GlProgram& program, const SceneDrawList& scene) {
  const std::size_t count = std::clamp<std::size_t>(scene.lights.size(), 1, kMaxLights);
  for (std::size_t i = 0; i < count; ++i) {
    // A scene without lights (only in hand-made lists) gets one that gives nothing.
    const LightDraw light = i < scene.lights.size() ? scene.lights[i] : LightDraw{true, {0.f, -1.f, 0.f}, core::RgbaF::black(), 0.f};
    const core::Vec3& v = light.vector;
    program.set(element("lightVector", i).c_str(), v.x, v.y, v.z, light.directional ? 0.f : 1.f);
    setRgb(program, element("lightColour", i).c_str(), light.colour);
    program.set(element("lightRange", i).c_str(), light.range);
  }
}

void GlBackend::drawSurface(GlProgram& program, const MeshDraw& mesh, int first) {
  if (seeThrough(mesh)) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  setColour(program, "colour", mesh.colour);
  program.set("textured", mesh.texture ? 1 : 0);
  if (mesh.texture) {
    textures_.bind(*mesh.texture);
    glBindSampler(0, mesh.clampedTexture ? edgeSampler_ : repeatingSampler_);
    program.set("textureOffset", mesh.textureOffset.x, mesh.textureOffset.y);
    program.set("textureScale", mesh.textureScale.x, mesh.textureScale.y);
  }
  glDrawArrays(GL_TRIANGLES, first, static_cast<GLsizei>(mesh.triangles.size()));
}

void GlBackend::drawUi(const host::ui::UiDrawList& list) {
  if (list.quads.empty()) return;
  std::vector<UiVertex> vertices;
  vertices.reserve(list.quads.size() * 6);
  for (const host::ui::UiQuad& quad : list.quads) appendCorners(quad, vertices);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glBindVertexArray(uiVertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui_->use();
  ui_->set("targetSize", static_cast<float>(width_), static_cast<float>(height_));
  ui_->set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, uiSampler_);
  // Quads in a row that share a texture and a clip are drawn by one call.
  for (std::size_t first = 0; first < list.quads.size();) {
    std::size_t end = first + 1;
    while (end < list.quads.size() && sameBatch(list.quads[first], list.quads[end])) ++end;
    drawUiBatch(list.quads[first], static_cast<int>(first * 6), static_cast<int>((end - first) * 6));
    first = end;
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindSampler(0, 0);
}

void GlBackend::drawUiBatch(const host::ui::UiQuad& quad, int firstVertex, int vertexCount) {
  if (clips(quad)) {
    glEnable(GL_SCISSOR_TEST);
    const auto x0 = static_cast<GLint>(std::lround(quad.clip.x)), y0 = static_cast<GLint>(std::lround(quad.clip.y));
    const auto x1 = static_cast<GLint>(std::lround(quad.clip.x + quad.clip.width));
    const auto y1 = static_cast<GLint>(std::lround(quad.clip.y + quad.clip.height));
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  ui_->set("textured", quad.texture != nullptr ? 1 : 0);
  if (quad.texture != nullptr) textures_.bind(*quad.texture);
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void GlBackend::replace(const host::Texture& picture) { upload(colour_, picture); }

void GlBackend::upload(unsigned texture, const host::Texture& picture) {
  if (picture.width() != width_ || picture.height() != height_)
    throw std::invalid_argument("a picture of another size than the drawing target");
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixelData().data());
}

void GlBackend::finish() const { glFinish(); }

void GlBackend::read(host::Texture& into) const {
  if (into.width() != width_ || into.height() != height_) into = host::Texture(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, into.editablePixelData().data());
}

void GlBackend::startRead(PixelReadRing& ring, long number) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  ring.start(number, width_, height_);
}

}  // namespace frontend::gl
