#include "host/render/PrimitiveMesh.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "host/render/MeshBuilder.hpp"

namespace host {
namespace {

using core::Vec2;
using core::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRadius = 0.5f;
constexpr int kSegments = 24;        // around the axis of the round shapes
constexpr int kSphereRings = 16;     // pole to pole
constexpr int kHemisphereRings = 8;  // pole to equator of each capsule end
constexpr float kPlaneSize = 10.f;
constexpr int kPlaneCells = 10;

// A flat rectangle of `cells` x `cells` quads facing `normal`, spanning
// `size` along `right` and `up` (cross(up, right) == normal), centred on `centre`.
void addFlat(MeshBuilder& builder, const Vec3& centre, const Vec3& normal, const Vec3& right, const Vec3& up,
             float size, int cells) {
  builder.addGrid(cells + 1, cells + 1, [&](int column, int row) {
    const float s = static_cast<float>(column) / static_cast<float>(cells);
    const float t = static_cast<float>(row) / static_cast<float>(cells);
    return MeshBuilder::Vertex{
        centre + right * ((s - 0.5f) * size) + up * ((t - 0.5f) * size), normal, {s, t}};
  });
}

// A point of the outline that is turned about the y axis: its distance from
// the axis, its height, its normal as (away from the axis, up), and the
// texture's v there.
struct ProfilePoint {
  float radius;
  float height;
  Vec2 normal;
  float v;
};

// The surface swept by turning `profile` (listed top to bottom, so that its
// front faces away from the axis) once about the y axis.
void addRevolution(MeshBuilder& builder, const std::vector<ProfilePoint>& profile) {
  builder.addGrid(static_cast<int>(profile.size()), kSegments + 1, [&](int column, int row) {
    const ProfilePoint& point = profile[static_cast<std::size_t>(column)];
    // The last row closes the seam: the angle of the first, the texture's far edge.
    const float angle = 2.f * kPi * static_cast<float>(row % kSegments) / kSegments;
    const float c = std::cos(angle), s = std::sin(angle);
    return MeshBuilder::Vertex{{point.radius * c, point.height, point.radius * s},
                               {point.normal.x * c, point.normal.y, point.normal.x * s},
                               {static_cast<float>(row) / kSegments, point.v}};
  });
}

// Points of a circle of radius 0.5 about (0, centreHeight), from polar angle
// `from` to `to` (0 at the top), in `rings` steps; v maps heights -extent..extent to 0..1.
void appendArc(std::vector<ProfilePoint>& profile, float centreHeight, float from, float to, int rings,
               float extent) {
  for (int ring = 0; ring <= rings; ++ring) {
    const float polar = from + (to - from) * static_cast<float>(ring) / static_cast<float>(rings);
    // sin(pi) is not quite 0 in floats: the poles must lie on the axis.
    const float across = ring == rings && to == kPi ? 0.f : std::sin(polar);
    const float height = centreHeight + kRadius * std::cos(polar);
    profile.push_back(
        {kRadius * across, height, {across, std::cos(polar)}, (height + extent) / (2.f * extent)});
  }
}

void addCube(MeshBuilder& builder) {
  struct Face {
    Vec3 normal, right, up;
  };
  static constexpr Face kFaces[] = {
      {Vec3::back(), Vec3::right(), Vec3::up()},    {Vec3::forward(), Vec3::left(), Vec3::up()},
      {Vec3::right(), Vec3::forward(), Vec3::up()}, {Vec3::left(), Vec3::back(), Vec3::up()},
      {Vec3::up(), Vec3::right(), Vec3::forward()}, {Vec3::down(), Vec3::right(), Vec3::back()},
  };
  for (const Face& face : kFaces)
    addFlat(builder, face.normal * kRadius, face.normal, face.right, face.up, 1.f, 1);
}

void addSphere(MeshBuilder& builder) {
  std::vector<ProfilePoint> profile;
  appendArc(profile, 0.f, 0.f, kPi, kSphereRings, kRadius);
  addRevolution(builder, profile);
}

void addCapsule(MeshBuilder& builder) {
  constexpr float kHalfHeight = 1.f;
  constexpr float kCentre = kHalfHeight - kRadius;
  std::vector<ProfilePoint> profile;
  appendArc(profile, kCentre, 0.f, kPi / 2.f, kHemisphereRings, kHalfHeight);
  appendArc(profile, -kCentre, kPi / 2.f, kPi, kHemisphereRings, kHalfHeight);
  addRevolution(builder, profile);
}

void addCylinder(MeshBuilder& builder) {
  constexpr float kTop = 1.f;
  constexpr Vec2 kUp{0.f, 1.f}, kDown{0.f, -1.f}, kOut{1.f, 0.f};
  addRevolution(builder, {{0.f, kTop, kUp, 1.f}, {kRadius, kTop, kUp, 0.f}});
  addRevolution(builder, {{kRadius, kTop, kOut, 1.f}, {kRadius, -kTop, kOut, 0.f}});
  addRevolution(builder, {{kRadius, -kTop, kDown, 0.f}, {0.f, -kTop, kDown, 1.f}});
}

void addPlane(MeshBuilder& builder) {
  addFlat(builder, Vec3::zero(), Vec3::up(), Vec3::right(), Vec3::forward(), kPlaneSize, kPlaneCells);
}

void addQuad(MeshBuilder& builder) {
  addFlat(builder, Vec3::zero(), Vec3::back(), Vec3::right(), Vec3::up(), 1.f, 1);
}

struct Shape {
  PrimitiveType type;
  std::string_view name;
  void (*add)(MeshBuilder&);
};

constexpr Shape kShapes[] = {
    {PrimitiveType::Cube, "Cube", addCube},          {PrimitiveType::Sphere, "Sphere", addSphere},
    {PrimitiveType::Capsule, "Capsule", addCapsule}, {PrimitiveType::Cylinder, "Cylinder", addCylinder},
    {PrimitiveType::Plane, "Plane", addPlane},       {PrimitiveType::Quad, "Quad", addQuad},
};

const Shape& shapeOf(PrimitiveType type) {
  for (const Shape& shape : kShapes) {
    if (shape.type == type) return shape;
  }
  throw std::invalid_argument("unknown primitive type");
}

}  // namespace

std::string_view primitiveName(PrimitiveType type) { return shapeOf(type).name; }

std::shared_ptr<Mesh> makePrimitiveMesh(PrimitiveType type) {
  const Shape& shape = shapeOf(type);
  MeshBuilder builder;
  shape.add(builder);
  return builder.build(std::string(shape.name));
}

}  // namespace host
