/*
 * Samples a terrain's surface at evenly spread vertices and builds a mesh from them. Each vertex
 * takes its height from Terrain::heightAt and its normal from height differences along x and z.
 * Both are worked out in corner-relative coordinates.
 */
#include "host/physics/TerrainMesh.hpp"

#include <algorithm>
#include <stdexcept>

#include "host/core/Transform.hpp"
#include "host/physics/Terrain.hpp"
#include "host/render/MeshBuilder.hpp"

namespace host {

std::shared_ptr<Mesh> makeTerrainMesh(const Terrain& terrain, int columns, int rows) {
  // The width stays 0 until setHeights has succeeded, so this detects a terrain without samples.
  if (terrain.width() <= 0.f) throw std::invalid_argument("terrain mesh: the terrain has no heights");
  if (columns < 2 || rows < 2)
    throw std::invalid_argument("terrain mesh: at least 2 by 2 vertices are needed");
  const core::Vec3 corner = terrain.transform().position();
  const float stepX = terrain.width() / static_cast<float>(columns - 1);
  const float stepZ = terrain.length() / static_cast<float>(rows - 1);
  const auto heightAt = [&](float x, float z) {
    // heightAt takes and returns world values, so the corner is added going in and its height
    // removed coming out.
    return terrain.heightAt(corner + core::Vec3{x, 0.f, z}) - corner.y;
  };
  // The rise per unit between the neighbouring samples inside the rectangle
  // (one-sided at its edges); the normal leans away from rising ground.
  const auto slope = [](float at, float step, float extent, const auto& height) {
    // Inside, the two points lie two steps apart; at an edge the clamp leaves one step, and the
    // division uses the distance that remains.
    const float low = std::max(at - step, 0.f), high = std::min(at + step, extent);
    return (height(high) - height(low)) / (high - low);
  };
  MeshBuilder builder;
  builder.addGrid(columns, rows, [&](int column, int row) {
    const float x = stepX * static_cast<float>(column);
    const float z = stepZ * static_cast<float>(row);
    const float slopeX = slope(x, stepX, terrain.width(), [&](float at) { return heightAt(at, z); });
    const float slopeZ = slope(z, stepZ, terrain.length(), [&](float at) { return heightAt(x, at); });
    // Ground rising 1 per unit along x gives (-1, 1, 0) before normalizing.
    return MeshBuilder::Vertex{{x, heightAt(x, z), z},
                               core::Vec3{-slopeX, 1.f, -slopeZ}.normalized(),
                               {static_cast<float>(column) / static_cast<float>(columns - 1),
                                static_cast<float>(row) / static_cast<float>(rows - 1)}};
  });
  return builder.build(terrain.name() + " surface");
}

}  // namespace host
