/*
 * Turns scene and user-interface draw lists into OpenGL calls on one framebuffer, and moves whole
 * pictures in and out of it. A scene goes through a fixed path: sky copy, clear, opaque surfaces,
 * see-through surfaces, lines. The interface's quads are then blended over the result in batches.
 * Size the target with resize before drawing, since the viewport, the interface's coordinates and
 * the picture transfers all use the stored width and height. GL state is shared by these steps, so
 * each one undoes the settings that would disturb the next.
 */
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
  // Eight floats without gaps: the attribute pointers set up in the constructor take their offsets
  // and stride from this struct, so a changed field needs a changed pointer.
  float x, y, u, v;
  float colour[4];
};

// The most lights a surface is shaded by: the first of the scene's.
constexpr std::size_t kMaxLights = 8;

// Later lights are dropped, not merged: of 10 lights the first 8 remain. surfaceProgram both
// counts and sets the lights from this one list, so array sizes and uniforms agree.
std::vector<LightDraw> shiningLights(const SceneDrawList& scene) {
  return {scene.lights.begin(), scene.lights.begin() + static_cast<std::ptrdiff_t>(std::min(scene.lights.size(), kMaxLights))};
}

// Each definition ends in a newline because a preprocessor directive takes up its whole line. Two
// directional lights, one point light and a texture give DIRECTIONAL_LIGHTS 2, POINT_LIGHTS 1 and
// TEXTURED.
std::string definitionsOf(const SurfaceKind& kind) {
  return "#define DIRECTIONAL_LIGHTS " + std::to_string(kind.directionalLights) + "\n#define POINT_LIGHTS " +
         std::to_string(kind.pointLights) + "\n" + (kind.textured ? "#define TEXTURED\n" : "");
}

// A mesh marked as blended counts even at full alpha, as its texture may still have see-through
// pixels.
bool seeThrough(const MeshDraw& mesh) { return mesh.blended || mesh.colour.a < 1.f; }

// Measures to the mean of the vertex positions, so a corner shared by several triangles weighs
// more. The max keeps an empty mesh from dividing by zero; its centre is then the origin.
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
  // Meshes at distances 5 (opaque), 2 (see-through), 9 (see-through) and 1 (opaque) come out as
  // indices 3, 0, 2, 1. The sort is stable, so meshes at equal distance keep the scene's order
  // from frame to frame.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const bool aThrough = seeThrough(scene.meshes[a]), bThrough = seeThrough(scene.meshes[b]);
    // When just one of the two is see-through, a goes first exactly when b is that one.
    if (aThrough != bThrough) return bThrough;
    return aThrough ? distance[a] > distance[b] : distance[a] < distance[b];
  });
  return order;
}

std::string element(const char* array, int index) { return std::string(array) + "[" + std::to_string(index) + "]"; }

// Sets the lights' uniforms of the program made for them.
void setLights(GlProgram& program, const std::vector<LightDraw>& lights) {
  // Each kind counts its own array index: directional, point, directional fills directionalWay[0],
  // pointPosition[0], directionalWay[1]. The index moves on only with the last uniform of a light,
  // so a new uniform must be set before that increment.
  int directional = 0, point = 0;
  for (const LightDraw& light : lights) {
    if (light.directional) {
      setVector(program, element("directionalWay", directional).c_str(), light.vector);
      setRgb(program, element("directionalColour", directional++).c_str(), light.colour);
    } else {
      setVector(program, element("pointPosition", point).c_str(), light.vector);
      setRgb(program, element("pointColour", point).c_str(), light.colour);
      program.set(element("pointRange", point++).c_str(), light.range);
    }
  }
}

// While a sampler is bound, its settings replace the texture's own. That matters for GlTextures,
// which uploads level 0 alone and sets no filter: the default minifying filter wants mipmaps, so
// sampling relies on the filter given here having none.
GLuint makeSampler(GLint filter, GLint wrap) {
  GLuint sampler = 0;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  return sampler;
}

// A clip with neither width nor height means the quad is not clipped at all. One positive side is
// enough to clip, so a clip of 0 x 10 hides the whole quad.
bool clips(const host::ui::UiQuad& quad) { return quad.clip.width > 0.f || quad.clip.height > 0.f; }

bool sameRect(const host::Rect& a, const host::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Clip rectangles are compared only when both quads clip; the position left in an unused clip does
// not split a batch.
bool sameBatch(const host::ui::UiQuad& a, const host::ui::UiQuad& b) {
  return a.texture == b.texture && clips(a) == clips(b) && (!clips(a) || sameRect(a.clip, b.clip));
}

// The two triangles of a quad.
void appendCorners(const host::ui::UiQuad& quad, std::vector<UiVertex>& vertices) {
  const host::Rect& at = quad.screen;
  const host::Rect& uv = quad.uv;
  const core::RgbaF& c = quad.colour;
  // fx and fy are 0 or 1 and pick the same corner of the screen and texture rectangles: a quad at
  // x 10 with width 4 has its corners at 10 and 14.
  const auto corner = [&](float fx, float fy) {
    return UiVertex{at.x + fx * at.width, at.y + fy * at.height, uv.x + fx * uv.width, uv.y + fy * uv.height,
                    {c.r, c.g, c.b, c.a}};
  };
  // The triangles share the diagonal from (1, 0) to (0, 1). drawUi counts on exactly six vertices
  // per quad for its offsets.
  for (const auto& [fx, fy] : {std::pair{0.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
    vertices.push_back(corner(fx, fy));
}

}  // namespace

// The programs are compiled in the initializer list, so the context must be current before
// construction starts. Either interface program comes from the same sources; only the TEXTURED
// definition tells them apart.
GlBackend::GlBackend()
    : lines_(std::make_unique<GlProgram>(shaders::lineVertex, shaders::lineFragment)),
      uiPlain_(std::make_unique<GlProgram>(shaders::uiVertex, shaders::uiFragment)),
      uiTextured_(std::make_unique<GlProgram>(shaders::uiVertex, shaders::uiFragment, "#define TEXTURED\n")) {
  glGenFramebuffers(1, &framebuffer_);
  colour_ = makeTexture();
  glGenRenderbuffers(1, &depth_);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  // A vertex array remembers the buffer that was bound when each attribute pointer was set. Later
  // uploads refill the same buffer name, so these pointers hold for the object's whole life.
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
  // Rows are transferred without padding between them. This is state of the context, not of an
  // object, so it applies to every later upload and read that leaves it alone.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// The programs, the sky and the texture copies are released after this body by their own
// destructors, so the context must stay current until those have run too.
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

// Asking for the present size returns at once and keeps the picture. Otherwise colour and depth
// get new storage of the same size under their old names.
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
  // Completeness can only be judged once both attachments have storage, hence the check at the
  // end.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("the drawing target of " + std::to_string(width) + " x " + std::to_string(height) +
                             " pixels is not complete");
  glViewport(0, 0, width, height);
}

void GlBackend::drawScene(const SceneDrawList& scene) {
  // Counted up before anything is drawn, so the first scene is number 1 and never matches the 0
  // that a new SurfaceProgram starts with.
  ++scenesDrawn_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // First, while nothing else is queued: the copy waits for what is.
  if (scene.clear == host::Camera::ClearFlags::Skybox) sky_.paint(scene, framebuffer_, width_, height_);
  const DrawViewport& viewport = scene.viewport;
  // Set after the sky, whose painting may change the viewport and switches the scissor test off.
  // The scissor is needed besides the viewport because glClear ignores the viewport and would wipe
  // the whole target.
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
  glEnable(GL_SCISSOR_TEST);
  clear(scene);
  drawSurfaces(scene);
  drawLines(scene);
  glDisable(GL_SCISSOR_TEST);
  // The whole target again, as drawUi places its quads in target pixels and sets no viewport
  // itself.
  glViewport(0, 0, width_, height_);
}

// The sky was painted before (see drawScene): here only the depth is cleared for it.
void GlBackend::clear(const SceneDrawList& scene) {
  using Clear = host::Camera::ClearFlags;
  // The depth clear works only while depth writing is on, which drawSurfaces restores when it
  // ends. With Nothing, the earlier depth stays too, so new surfaces can be hidden by those of a
  // scene drawn before.
  switch (scene.clear) {
    case Clear::SolidColor:
      glClearColor(scene.background.r, scene.background.g, scene.background.b, scene.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case Clear::Skybox:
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
  // Lines use the surfaces' vertex layout, so the normal and texture position are filled with
  // zeros. Each two successive points make one line.
  for (const core::Vec3& end : scene.lines) ends.push_back({end, core::Vec3::zero(), core::Vec2::zero()});
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ends.size() * sizeof(DrawVertex)), ends.data(), GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Lets a line lying on a surface show: at equal depths, such as 0.5 against a stored 0.5,
  // GL_LESS would reject it. The function is set back below.
  glDepthFunc(GL_LEQUAL);
  lines_->use();
  lines_->set("viewProjection", scene.viewProjection);
  setColour(*lines_, "colour", scene.lineColour);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
  glDepthFunc(GL_LESS);
}

// The opaque surfaces, then the see-through surfaces over them.
void GlBackend::drawSurfaces(const SceneDrawList& scene) {
  // Also leaves the vertex array bound that every drawSurface call below draws from.
  const std::vector<int> firsts = uploadSurfaces(scene);
  const std::vector<std::size_t> order = drawingOrder(scene);
  // drawingOrder has put all opaque meshes in front, so this one position splits the list in two.
  const auto firstSeeThrough = std::find_if(order.begin(), order.end(), [&](std::size_t i) { return seeThrough(scene.meshes[i]); });
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  for (auto i = order.begin(); i != firstSeeThrough; ++i) drawSurface(scene, scene.meshes[*i], firsts[*i]);
  if (firstSeeThrough != order.end()) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target stays opaque: alpha 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour's factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are still tested against the opaque depth but do not write their own,
    // so none of them can hide another.
    glDepthMask(GL_FALSE);
    for (auto i = firstSeeThrough; i != order.end(); ++i) drawSurface(scene, scene.meshes[*i], firsts[*i]);
    glDisable(GL_BLEND);
    // Must be on again before the next scene, since glClear leaves the depth untouched while
    // writing is off.
    glDepthMask(GL_TRUE);
  }
  glBindSampler(0, 0);
  // Comes after the last draw: it drops the copies that nothing has bound since the previous call.
  // A texture bound by drawUi in between counts as used.
  textures_.forgetUnused();
}

// Every surface's triangles into the vertex buffer, one after the other;
// answers where each surface's first vertex is.
std::vector<int> GlBackend::uploadSurfaces(const SceneDrawList& scene) {
  // Positions count vertices, not bytes: meshes of 6, 3 and 12 vertices start at 0, 6 and 9, with
  // 21 in all.
  std::vector<int> firsts(scene.meshes.size(), 0);
  int vertices = 0;
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    firsts[i] = vertices;
    vertices += static_cast<int>(scene.meshes[i].triangles.size());
  }
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  if (vertices == 0) return firsts;
  // New storage for the whole total, so draws still queued from the old contents are not
  // disturbed; the pieces are then written into it one by one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices) * static_cast<GLsizeiptr>(sizeof(DrawVertex)), nullptr,
               GL_STREAM_DRAW);
  for (std::size_t i = 0; i < scene.meshes.size(); ++i) {
    const std::vector<DrawVertex>& triangles = scene.meshes[i].triangles;
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firsts[i]) * static_cast<GLintptr>(sizeof(DrawVertex)),
                    static_cast<GLsizeiptr>(triangles.size() * sizeof(DrawVertex)), triangles.data());
  }
  return firsts;
}

// The program for the scene's lights and the mesh's texturing, made when
// first asked for. Its scene-wide uniforms are set when the scene changes.
GlProgram& GlBackend::surfaceProgram(const SceneDrawList& scene, bool textured) {
  const std::vector<LightDraw> lights = shiningLights(scene);
  SurfaceKind kind{0, 0, textured};
  // The conditional yields the counter itself, so the increment lands in kind.
  for (const LightDraw& light : lights) ++(light.directional ? kind.directionalLights : kind.pointLights);
  // Creates an empty entry for a new kind. If building its program throws, the entry stays without
  // one and the next call tries again.
  SurfaceProgram& surface = surfaces_[kind];
  if (!surface.program)
    surface.program = std::make_unique<GlProgram>(shaders::sceneVertex, shaders::sceneFragment,
                                                  definitionsOf(kind) + shaders::sceneLighting);
  GlProgram& program = *surface.program;
  program.use();
  // Uniform values stay with their program, so further meshes of the same scene skip the shared
  // ones. use() comes before this return because the caller sets the mesh's uniforms straight
  // away.
  if (surface.sceneSetFor == scenesDrawn_) return program;
  surface.sceneSetFor = scenesDrawn_;
  program.set("viewProjection", scene.viewProjection);
  setVector(program, "eye", scene.eye);
  setRgb(program, "ambient", scene.ambient);
  setLights(program, lights);
  return program;
}

// first is the mesh's entry from uploadSurfaces, whose buffer must still be bound through the
// vertex array. An empty mesh draws nothing.
void GlBackend::drawSurface(const SceneDrawList& scene, const MeshDraw& mesh, int first) {
  const bool textured = mesh.texture != nullptr;
  GlProgram& program = surfaceProgram(scene, textured);
  setColour(program, "colour", mesh.colour);
  program.set("specular", mesh.specular);
  program.set("shininess", mesh.shininess);
  if (textured) {
    // A sampler uniform takes the number of a texture unit; the 0 here, GL_TEXTURE0 and the unit
    // given to glBindSampler must agree.
    program.set("mainTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, mesh.clampedTexture ? edgeSampler_ : repeatingSampler_);
    textures_.bind(*mesh.texture);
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
  // The interface lies over the scene whatever its depth; with the test off, no depth is written
  // either.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Uniforms belong to one program each, so both need the target size, whichever the batches turn
  // out to use.
  for (const auto& program : {uiPlain_.get(), uiTextured_.get()}) {
    program->use();
    program->set("targetSize", static_cast<float>(width_), static_cast<float>(height_));
  }
  uiTextured_->set("picture", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, uiSampler_);
  // Quads in a row that share a texture and a clip are drawn by one call.
  for (std::size_t first = 0; first < list.quads.size();) {
    // Only neighbours are joined, because blending depends on the order. Unclipped quads with
    // textures A, A, B, A become three draws: 12 vertices from 0, 6 from 12 and 6 from 18.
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
    // The edges are rounded, not the size, so clips that share an edge meet without gap or
    // overlap. From x 10.4 with width 5.2 the edges are 10 and 16, giving 6 pixels, where a
    // rounded width would give 5.
    const auto x0 = static_cast<GLint>(std::lround(quad.clip.x)), y0 = static_cast<GLint>(std::lround(quad.clip.y));
    const auto x1 = static_cast<GLint>(std::lround(quad.clip.x + quad.clip.width));
    const auto y1 = static_cast<GLint>(std::lround(quad.clip.y + quad.clip.height));
    // GL refuses a negative size and would keep the former scissor, so such a clip becomes empty.
    glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  } else {
    // The batch before may have left the test on.
    glDisable(GL_SCISSOR_TEST);
  }
  if (quad.texture != nullptr) {
    uiTextured_->use();
    textures_.bind(*quad.texture);
  } else {
    uiPlain_->use();
  }
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void GlBackend::replace(const host::Texture& picture) { upload(colour_, picture); }

// The size check also guards the memory read: GL takes width_ x height_ pixels of four bytes from
// the picture, whatever it holds. Rows are copied in their order, without a flip.
void GlBackend::upload(unsigned texture, const host::Texture& picture) {
  if (picture.width() != width_ || picture.height() != height_)
    throw std::invalid_argument("a picture of another size than the drawing target");
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixelData().data());
}

void GlBackend::finish() const { glFinish(); }

void GlBackend::read(host::Texture& into) const {
  // A texture of the right size is reused, so repeated reads need no new one; otherwise its former
  // contents are lost.
  if (into.width() != width_ || into.height() != height_) into = host::Texture(width_, height_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, into.editablePixelData().data());
}

void GlBackend::startRead(PixelReadRing& ring, long number) const {
  // GL reads pixels from the framebuffer bound for reading, so this has to come before the ring
  // starts.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  ring.start(number, width_, height_);
}

}  // namespace frontend::gl
