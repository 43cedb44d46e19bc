/*
 * Checks the built-in shapes against their geometry: size, surface, texture coordinates, winding
 * and, for solids, closedness and volume. One table of cases drives the parameterized tests, each
 * comparing a freshly built mesh with a formula for its shape instead of stored vertices. The last
 * tests cover how a world shares one mesh per shape among its objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <ostream>
#include <tuple>

#include "host/core/World.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/PrimitiveMesh.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "tests/host/render/MeshFaces.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using core::Vec3;
using host::PrimitiveType;

constexpr float kPi = std::numbers::pi_v<float>;

// How far a point is from the shape's surface (negative inside).
float boxSurface(const Vec3& p) { return std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}) - 0.5f; }
float sphereSurface(const Vec3& p) { return p.magnitude() - 0.5f; }
// Measures from the nearest point of the axis segment between y -0.5 and 0.5. The top (0, 1, 0) is
// 0.5 from the segment's end, so the result is 0.
float capsuleSurface(const Vec3& p) {
  return Vec3::distance(p, {0.f, std::clamp(p.y, -0.5f, 0.5f), 0.f}) - 0.5f;
}
// The larger of the side's and the caps' distances decides. On the side at height 0.3 these are 0
// and -0.7, giving 0; at a cap's center they are -0.5 and 0, again 0.
float cylinderSurface(const Vec3& p) { return std::max(std::hypot(p.x, p.z) - 0.5f, std::abs(p.y) - 1.f); }
// A sheet has no inside, so the result is never negative: it is 0 on the sheet, the height off it
// above or below, and the overhang past an edge.
float planeSurface(const Vec3& p) {
  return std::max(std::abs(p.y), std::max(std::abs(p.x), std::abs(p.z)) - 5.f);
}
float quadSurface(const Vec3& p) {
  return std::max(std::abs(p.z), std::max(std::abs(p.x), std::abs(p.y)) - 0.5f);
}

// One shape with what its mesh must satisfy. The name serves as the test's name and is also the
// name the mesh itself must carry.
struct Case {
  const char* name;
  PrimitiveType type;
  // Full extent along each axis, not half; a flat sheet has 0 across its thickness.
  Vec3 size;
  float (*surface)(const Vec3&);
  // A closed solid's volume; 0 for an open sheet, which faces `facing` instead.
  float volume;
  Vec3 facing;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of Case; otherwise
// failures would print raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The four solids must stay first, because the Solids suite takes the first four entries. The
// capsule's volume is a cylinder of length 1, pi / 4, plus two half spheres, pi / 6.
const Case kCases[] = {
    {"Cube", PrimitiveType::Cube, {1, 1, 1}, boxSurface, 1.f, {}},
    {"Sphere", PrimitiveType::Sphere, {1, 1, 1}, sphereSurface, kPi / 6.f, {}},
    {"Capsule", PrimitiveType::Capsule, {1, 2, 1}, capsuleSurface, kPi / 4.f + kPi / 6.f, {}},
    {"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, cylinderSurface, kPi / 2.f, {}},
    {"Plane", PrimitiveType::Plane, {10, 0, 10}, planeSurface, 0.f, Vec3::up()},
    {"Quad", PrimitiveType::Quad, {1, 1, 0}, quadSurface, 0.f, Vec3::back()},
};

void expectNear(const Vec3& actual, const Vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class PrimitiveMeshTest : public testing::TestWithParam<Case> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used in
  // this initializer.
  std::shared_ptr<host::Mesh> mesh = host::makePrimitiveMesh(GetParam().type);
};

TEST_P(PrimitiveMeshTest, IsNamedAfterItsShapeAndSizedAroundTheOrigin) {
  EXPECT_EQ(mesh->name(), GetParam().name);
  ASSERT_EQ(mesh->subMeshCount(), 1u);
  expectNear(mesh->bounds().center, Vec3::zero());
  expectNear(mesh->bounds().size(), GetParam().size);
}

TEST_P(PrimitiveMeshTest, VerticesLieOnTheSurfaceWithTextureCoordinatesInsideTheTexture) {
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    // Only vertices are tested, since the flat triangles between them cut inside a round surface.
    EXPECT_NEAR(GetParam().surface(mesh->vertices()[i]), 0.f, 1e-5f) << "vertex " << i;
    const core::Vec2 uv = mesh->uv().at(i);
    EXPECT_TRUE(uv.x >= 0.f && uv.x <= 1.f && uv.y >= 0.f && uv.y <= 1.f) << "vertex " << i;
  }
}

TEST_P(PrimitiveMeshTest, EveryTriangleWindsTheWayItsNormalsPoint) {
  mesh_faces::expectWindingAgreesWithNormals(*mesh);
}

TEST_P(PrimitiveMeshTest, FacesPointOutOfTheShape) {
  const Case& shape = GetParam();
  mesh_faces::forEachTriangle(*mesh, [&](auto a, auto b, auto c, const Vec3& face) {
    const Vec3 centroid = (mesh->vertices()[a] + mesh->vertices()[b] + mesh->vertices()[c]) / 3.f;
    // Every shape is convex around the origin, so outwards is away from it.
    if (shape.volume > 0.f)
      EXPECT_GT(Vec3::dot(face, centroid), 0.f) << "triangle at " << a;
    else
      expectNear(face.normalized(), shape.facing);
  });
  // Normals are checked separately from the faces: winding and normals could agree with each other
  // and still both point inwards.
  for (std::size_t i = 0; i < mesh->vertexCount(); ++i) {
    if (shape.volume > 0.f)
      EXPECT_GT(Vec3::dot(mesh->normals()[i], mesh->vertices()[i]), 0.f) << "vertex " << i;
    else
      expectNear(mesh->normals()[i], shape.facing);
  }
}

// A point's position on a fine grid, so that vertices duplicated along seams
// and face edges count as one.
using GridPoint = std::tuple<long, long, long>;
// The grid step is 0.0001, so 0.5 becomes 5000. Rounding noise between two copies of a seam vertex
// would otherwise make one edge look like two.
GridPoint gridPoint(const Vec3& p) {
  return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// The closed shapes: the first four cases.
using SolidMeshTest = PrimitiveMeshTest;

// Runs for the solids only, as the outer edges of an open sheet have a face on one side alone.
TEST_P(SolidMeshTest, IsClosedWithEachEdgeWoundOnceEachWayAndEnclosesItsVolume) {
  const Case& shape = GetParam();
  // Keys are directed, so the same edge walked the other way is a separate entry.
  std::map<std::pair<GridPoint, GridPoint>, int> edges;
  float volume = 0.f;
  mesh_faces::forEachTriangle(*mesh, [&](auto a, auto b, auto c, const Vec3&) {
    const Vec3 &pa = mesh->vertices()[a], &pb = mesh->vertices()[b], &pc = mesh->vertices()[c];
    for (const auto& [from, to] : {std::pair{pa, pb}, std::pair{pb, pc}, std::pair{pc, pa}})
      ++edges[{gridPoint(from), gridPoint(to)}];
    // Adds the signed volume of the tetrahedron between the triangle and the origin. It is
    // positive for a triangle facing outwards, so the sum over a closed surface is the enclosed
    // volume.
    volume += Vec3::dot(pa, Vec3::cross(pb, pc)) / 6.f;
  });
  for (const auto& [edge, count] : edges) {
    // Two neighbors that wind alike walk their common edge in opposite directions; a count of 2
    // means a flipped or doubled triangle.
    EXPECT_EQ(count, 1) << "an edge wound " << count << " times the same way";
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an edge with no face behind it";
  }
  // Tessellation cuts a little off round shapes.
  EXPECT_NEAR(volume, shape.volume, shape.volume * 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PrimitiveMeshTest, testing::ValuesIn(kCases), testing_support::CaseName());
// The 4 must match the number of solids at the head of the table.
INSTANTIATE_TEST_SUITE_P(Solids, SolidMeshTest, testing::ValuesIn(std::begin(kCases), std::begin(kCases) + 4),
                         testing_support::CaseName());

TEST(PrimitiveMeshesTest, AWorldBuildsEachShapeOnceAndHandsEveryoneTheSameMesh) {
  host::World first;
  const auto cube = first.service<host::PrimitiveMeshes>().mesh(PrimitiveType::Cube);
  EXPECT_EQ(first.service<host::PrimitiveMeshes>().mesh(PrimitiveType::Cube), cube);
  const auto sphere = first.service<host::PrimitiveMeshes>().mesh(PrimitiveType::Sphere);
  EXPECT_NE(sphere, cube);
  EXPECT_EQ(sphere->name(), "Sphere");
  host::World second;
  // The first cube is still held here, so a differing pointer cannot be the result of a freed
  // address being reused.
  EXPECT_NE(second.service<host::PrimitiveMeshes>().mesh(PrimitiveType::Cube), cube);
}

TEST(PrimitiveMeshesTest, ObjectsGivenAShapeShareTheirWorldsMeshOfIt) {
  host::World world;
  const auto& crate = host::addPrimitiveMesh(world.createObject("Crate"), PrimitiveType::Cube);
  const auto& box = host::addPrimitiveMesh(world.createObject("Box"), PrimitiveType::Cube);
  const auto& ball = host::addPrimitiveMesh(world.createObject("Ball"), PrimitiveType::Sphere);
  EXPECT_EQ(crate.sharedMesh, world.service<host::PrimitiveMeshes>().mesh(PrimitiveType::Cube));
  EXPECT_EQ(box.sharedMesh, crate.sharedMesh);
  ASSERT_NE(ball.sharedMesh, nullptr);
  EXPECT_EQ(ball.sharedMesh->name(), "Sphere");
  // The returned reference is the very component on the object, not a copy.
  EXPECT_EQ(ball.gameObject().getComponent<host::MeshFilter>(), &ball);
}

}  // namespace
