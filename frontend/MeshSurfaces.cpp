/*
 * Turns a renderer into world-space triangles on the CPU. A sprite goes to spriteSurface; for a
 * mesh the vertices are copied into a Shape, moved by blend shapes and bones or by the object's
 * transform, then split into one MeshDraw per submesh. The submeshes share that one Shape, and the
 * mesh itself is only read.
 */
#include "frontend/MeshSurfaces.hpp"

#include <algorithm>

#include "frontend/Projection.hpp"
#include "frontend/SpriteSurface.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "host/render/SpriteRenderer.hpp"

namespace frontend {
namespace {

// A skinned renderer answers with its own mesh even when that is null; the object's mesh filter is
// not asked then.
const host::Mesh* meshOf(const host::Renderer& renderer) {
  if (const auto* skinned = dynamic_cast<const host::SkinnedMeshRenderer*>(&renderer)) return skinned->sharedMesh.get();
  const auto* filter = renderer.gameObject().getComponent<host::MeshFilter>();
  return filter != nullptr ? filter->sharedMesh.get() : nullptr;
}

// Positions and normals of the mesh, before they are placed.
struct Shape {
  std::vector<core::Vec3> positions;
  // Either empty or one per position; worldShape sees to this and surfaceOf indexes by it.
  std::vector<core::Vec3> normals;
};

// The blend shape's delta at `weight`: the frames' deltas interpolated between
// the two frames around it (from nothing below the first frame).
core::Vec3 blendShapeDelta(const host::Mesh& mesh, std::size_t shape, float weight, std::size_t vertex) {
  const std::size_t frames = mesh.blendShapeFrameCount(shape);
  float lowerWeight = 0.f;
  core::Vec3 lower = core::Vec3::zero();
  for (std::size_t f = 0; f < frames; ++f) {
    const host::BlendShapeFrame& frame = mesh.blendShapeFrame(shape, f);
    const core::Vec3 delta = frame.deltaVertices.at(vertex);
    // The last frame takes every weight above it too, so the delta is extrapolated there. With
    // frames at 50 and 100, weight 75 gives t = 25 / 50 = 0.5 and weight 120 gives t = 70 / 50 =
    // 1.4.
    if (weight <= frame.weight || f + 1 == frames) {
      const float span = frame.weight - lowerWeight;
      // A first frame at weight 0 has no span to divide by and counts in full.
      const float t = span > 0.f ? (weight - lowerWeight) / span : 1.f;
      return lower + (delta - lower) * t;
    }
    lowerWeight = frame.weight;
    lower = delta;
  }
  return core::Vec3::zero();
}

void applyBlendShapes(const host::SkinnedMeshRenderer& renderer, const host::Mesh& mesh, Shape& shape) {
  for (std::size_t s = 0; s < mesh.blendShapeCount(); ++s) {
    const float weight = renderer.blendShapeWeight(s);
    // Skipping weight 0 saves a walk over all vertices for a shape that is switched off.
    if (weight == 0.f || mesh.blendShapeFrameCount(s) == 0) continue;
    for (std::size_t v = 0; v < shape.positions.size(); ++v) shape.positions[v] += blendShapeDelta(mesh, s, weight, v);
  }
}

host::Matrix4x4 scaled(const host::Matrix4x4& matrix, float factor) {
  host::Matrix4x4 result = matrix;
  for (float& value : result.m) value *= factor;
  return result;
}

host::Matrix4x4 sum(const host::Matrix4x4& a, const host::Matrix4x4& b) {
  host::Matrix4x4 result = a;
  for (std::size_t i = 0; i < result.m.size(); ++i) result.m[i] += b.m[i];
  return result;
}

// Each bone's pose in the world relative to its bind pose; a missing bone
// keeps its vertices where the renderer's object puts them.
std::vector<host::Matrix4x4> skinningMatrices(const host::SkinnedMeshRenderer& renderer, const host::Mesh& mesh) {
  std::vector<host::Matrix4x4> matrices;
  const host::Matrix4x4 object = placementOf(renderer.transform());
  for (std::size_t b = 0; b < renderer.bones.size(); ++b) {
    const host::GameObject* bone = renderer.bones[b].get();
    const host::Matrix4x4 bind = b < mesh.bindposes().size() ? mesh.bindposes()[b] : host::Matrix4x4::identity();
    // The bind pose applies first, taking the vertex from mesh space into the bone's space, and
    // the bone's placement then takes it into the world. Swapping the factors would break both
    // steps.
    matrices.push_back(bone != nullptr ? placementOf(bone->transform()) * bind : object);
  }
  return matrices;
}

// Moves the vertices into the world along their bones (or by the object when
// the mesh has no bone weights).
void skin(const host::SkinnedMeshRenderer& renderer, const host::Mesh& mesh, Shape& shape) {
  const std::vector<host::Matrix4x4> bones = skinningMatrices(renderer, mesh);
  const host::Matrix4x4 object = placementOf(renderer.transform());
  const auto& weights = mesh.boneWeights();
  // An index outside the bone list falls back to the object's matrix, as a missing bone does.
  const auto boneMatrix = [&](int index) { return index >= 0 && static_cast<std::size_t>(index) < bones.size() ? bones[static_cast<std::size_t>(index)] : object; };
  for (std::size_t v = 0; v < shape.positions.size(); ++v) {
    host::Matrix4x4 matrix = object;
    // Vertices beyond the end of the weight list keep the object's matrix.
    if (v < weights.size()) {
      const host::BoneWeight& w = weights[v];
      // Blends the four bone matrices linearly, so weights of 0.75 and 0.25 place the vertex three
      // quarters of the way towards the first bone's result. The weights are used as stored and
      // are not normalised to a sum of 1.
      matrix = sum(sum(scaled(boneMatrix(w.boneIndex0), w.weight0), scaled(boneMatrix(w.boneIndex1), w.weight1)),
                   sum(scaled(boneMatrix(w.boneIndex2), w.weight2), scaled(boneMatrix(w.boneIndex3), w.weight3)));
    }
    shape.positions[v] = transformPoint(matrix, shape.positions[v]);
    // The blended matrix can carry scale, so the normal is brought back to unit length.
    if (v < shape.normals.size()) shape.normals[v] = transformDirection(matrix, shape.normals[v]).normalized();
  }
}

void place(const host::Transform& transform, Shape& shape) {
  const host::Matrix4x4 matrix = placementOf(transform);
  for (core::Vec3& position : shape.positions) position = transformPoint(matrix, position);
  const core::Quat rotation = transform.rotation();
  for (core::Vec3& normal : shape.normals) normal = (rotation * normal).normalized();
}

Shape worldShape(const host::Renderer& renderer, const host::Mesh& mesh) {
  // Normals whose count differs from the vertex count are dropped, which makes surfaceOf shade by
  // faces instead of reading past their end.
  Shape shape{mesh.vertices(), mesh.normals().size() == mesh.vertexCount() ? mesh.normals() : std::vector<core::Vec3>{}};
  if (const auto* skinned = dynamic_cast<const host::SkinnedMeshRenderer*>(&renderer)) {
    // The blend shape deltas are in mesh space, so they must be added before skinning moves the
    // vertices into the world.
    applyBlendShapes(*skinned, mesh, shape);
    skin(*skinned, mesh, shape);
  } else {
    place(renderer.transform(), shape);
  }
  return shape;
}

const host::Material* slotMaterial(const host::Renderer& renderer, std::size_t slot) {
  // Walks down from the wanted slot to 0 and takes the first material found: for slot 3, if 3 and
  // 2 have none, slot 1's is used. Testing before the decrement keeps the unsigned counter from
  // wrapping.
  for (std::size_t s = slot + 1; s-- > 0;) {
    if (const host::Material* material = renderer.drawnMaterial(s)) return material;
  }
  return nullptr;
}

MeshDraw surfaceOf(const host::Mesh& mesh, const Shape& shape, std::size_t submesh, const host::Material* material) {
  MeshDraw surface;
  // Without a material the surface keeps MeshDraw's default colour and texture settings.
  if (material != nullptr) {
    surface.colour = material->color();
    surface.texture = material->getTexture(host::Material::kMainTexture);
    surface.textureOffset = material->mainTextureOffset();
    surface.textureScale = material->mainTextureScale();
  }
  const std::vector<host::Mesh::Index>& indices = mesh.triangles(submesh);
  const auto& uv = mesh.uv();
  surface.triangles.reserve(indices.size());
  // Takes whole triples only, so 7 indices give two triangles and the last index is ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const host::Mesh::Index corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
    // One corner out of range drops the whole triangle, which keeps the output a multiple of three
    // and the lookups below in bounds.
    if (std::any_of(std::begin(corner), std::end(corner), [&](auto c) { return c >= shape.positions.size(); })) continue;
    const core::Vec3& a = shape.positions[corner[0]];
    // The corner order decides which way this normal points; a triangle without area gets a zero
    // normal.
    const core::Vec3 face = core::Vec3::cross(shape.positions[corner[1]] - a, shape.positions[corner[2]] - a).normalized();
    for (const host::Mesh::Index c : corner) {
      // Corners are written out per triangle rather than shared, so neighbouring faces can each
      // keep their own flat normal.
      surface.triangles.push_back({shape.positions[c], shape.normals.empty() ? face : shape.normals[c],
                                   c < uv.size() ? uv[c] : core::Vec2::zero()});
    }
  }
  return surface;
}

}  // namespace

bool drawsItsOwnShape(const host::Renderer& renderer) {
  // A sprite renderer counts even when its picture turns out empty, in which case meshSurfaces
  // returns nothing for it.
  return dynamic_cast<const host::SpriteRenderer*>(&renderer) != nullptr || meshOf(renderer) != nullptr;
}

std::vector<MeshDraw> meshSurfaces(const host::Renderer& renderer) {
  if (const auto* sprite = dynamic_cast<const host::SpriteRenderer*>(&renderer)) {
    MeshDraw picture = spriteSurface(*sprite);
    if (picture.triangles.empty()) return {};
    return {std::move(picture)};
  }
  const host::Mesh* mesh = meshOf(renderer);
  if (mesh == nullptr) return {};
  const Shape shape = worldShape(renderer, *mesh);
  std::vector<MeshDraw> surfaces;
  // The submesh number doubles as the material slot.
  for (std::size_t s = 0; s < mesh->subMeshCount(); ++s) surfaces.push_back(surfaceOf(*mesh, shape, s, slotMaterial(renderer, s)));
  return surfaces;
}

}  // namespace frontend
