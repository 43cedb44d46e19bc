#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Vec3.hpp"
#include "host/render/Mesh.hpp"

namespace mesh_faces {

// Calls `visit(a, b, c, faceNormal)` for every triangle of every submesh,
// faceNormal being cross(b - a, c - a) (twice the area long).
template <class Visit>
void forEachTriangle(const host::Mesh& mesh, Visit&& visit) {
  const auto& vertices = mesh.vertices();
  for (std::size_t submesh = 0; submesh < mesh.subMeshCount(); ++submesh) {
    const auto& indices = mesh.triangles(submesh);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const core::Vec3 &a = vertices.at(indices[i]), &b = vertices.at(indices[i + 1]),
                       &c = vertices.at(indices[i + 2]);
      visit(indices[i], indices[i + 1], indices[i + 2], core::Vec3::cross(b - a, c - a));
    }
  }
}

// Every channel holds one entry per vertex, every normal is a unit vector, and
// every triangle has an area and winds so that its face normal lies on the
// side its vertices' normals point to.
inline void expectWindingAgreesWithNormals(const host::Mesh& mesh) {
  ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
  ASSERT_EQ(mesh.uv().size(), mesh.vertexCount());
  for (const core::Vec3& normal : mesh.normals()) EXPECT_NEAR(normal.magnitude(), 1.f, 1e-5f);
  int triangles = 0;
  forEachTriangle(mesh, [&](auto a, auto b, auto c, const core::Vec3& face) {
    ++triangles;
    ASSERT_GT(face.magnitude(), 0.f) << "a triangle without area at vertex " << a;
    const core::Vec3 unit = face.normalized();
    for (const auto vertex : {a, b, c}) {
      EXPECT_GT(core::Vec3::dot(unit, mesh.normals()[vertex]), 0.f)
          << "triangle " << a << ", " << b << ", " << c << " winds against the normal of vertex " << vertex;
    }
  });
  EXPECT_GT(triangles, 0);
}

}  // namespace mesh_faces
