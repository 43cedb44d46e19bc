// How the GL back end shades a surface: ambient, diffuse and highlight of
// directional and point lights, on either side of a face, and see-through
// surfaces over the sky. Hand-made draw lists of one square seen head-on,
// read back at its centre.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/SceneDrawList.hpp"
#include "frontend/gl/EglContext.hpp"
#include "frontend/gl/GlBackend.hpp"
#include "host/render/Texture.hpp"

namespace {

constexpr int kSize = 32;
// The eye stands far in front of the square, so that it sees every point of
// it along the same way (0, 0, 1).
const core::Vec3 kEye{0.f, 0.f, -1000.f};

// A square filling the target at z = 0 (the view is the identity: world
// positions are clip positions), its normal as given.
frontend::MeshDraw square(core::Vec3 normal, core::RgbaF colour) {
  frontend::MeshDraw mesh;
  mesh.colour = colour;
  for (const auto& [x, y] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}})
    mesh.triangles.push_back({{x, y, 0.f}, normal, core::Vec2::zero()});
  return mesh;
}

frontend::LightDraw sun(core::Vec3 travelling, float intensity = 1.f) {
  return {true, travelling.normalized(), {intensity, intensity, intensity, 1.f}, 0.f};
}

frontend::LightDraw lamp(core::Vec3 at, float range) { return {false, at, core::RgbaF::white(), range}; }

int byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

class SurfaceShadingTest : public ::testing::Test {
 protected:
  SurfaceShadingTest() { backend.resize(kSize, kSize); }

  core::Rgba32 centreOf(const frontend::SceneDrawList& scene) {
    backend.drawScene(scene);
    host::Texture picture(1, 1);
    backend.read(picture);
    return picture.getPixel(kSize / 2, kSize / 2);
  }

  static frontend::SceneDrawList sceneOf(std::vector<frontend::MeshDraw> meshes, std::vector<frontend::LightDraw> lights,
                                         core::RgbaF ambient = core::RgbaF::black()) {
    frontend::SceneDrawList scene;
    scene.eye = kEye;
    scene.viewport = {0, 0, kSize, kSize};
    scene.ambient = ambient;
    scene.lights = std::move(lights);
    scene.meshes = std::move(meshes);
    return scene;
  }

  frontend::gl::EglContext context;
  frontend::gl::GlBackend backend;
};

struct ShadingCase {
  std::string name;
  core::Vec3 normal;
  core::RgbaF colour;
  core::RgbaF ambient;
  std::vector<frontend::LightDraw> lights;
  float specular;
  float shininess;
  core::RgbaF expected;
};

TEST_F(SurfaceShadingTest, AmbientDiffuseAndHighlightAddUpAsTheLightFalls) {
  const core::Vec3 towards{0.f, 0.f, -1.f}, away{0.f, 0.f, 1.f};
  const float cos60 = 0.5f, sin60 = std::sqrt(3.f) / 2.f;
  // Light 60 degrees off the normal: the half-way vector is 30 degrees off it.
  const float halfWay = std::cos(std::acos(-1.f) / 6.f);
  // At the square's centre a lamp half a unit in front, of range 2, gives (1 - 0.5 / 2)^2.
  const float lampFade = 0.75f * 0.75f;
  const core::RgbaF grey{0.5f, 0.5f, 0.5f, 1.f}, brown{0.5f, 0.25f, 0.1f, 1.f};
  const std::vector<ShadingCase> cases{
      {"head-on, no highlight", towards, brown, core::RgbaF::black(), {sun(away)}, 0.f, 24.f, brown},
      {"head-on, the highlight adds the light's colour times its strength", towards, brown, core::RgbaF::black(),
       {sun(away)}, 0.4f, 24.f, {0.9f, 0.65f, 0.5f, 1.f}},
      {"seen from its back, a face is lit on the side the eye sees", away, brown, core::RgbaF::black(), {sun(away)}, 0.4f,
       24.f, {0.9f, 0.65f, 0.5f, 1.f}},
      {"at 60 degrees, the diffuse halves and the highlight falls by the shininess", towards, grey,
       core::RgbaF::black(), {sun({-sin60, 0.f, cos60})}, 0.5f, 8.f,
       {0.25f + 0.5f * std::pow(halfWay, 8.f), 0.25f + 0.5f * std::pow(halfWay, 8.f),
        0.25f + 0.5f * std::pow(halfWay, 8.f), 1.f}},
      {"a light behind the face leaves the ambient alone", towards, core::RgbaF::white(), {0.2f, 0.3f, 0.4f, 1.f},
       {sun(towards)}, 0.5f, 8.f, {0.2f, 0.3f, 0.4f, 1.f}},
      {"two suns add up", towards, grey, core::RgbaF::black(), {sun(away, 0.5f), sun(away, 0.25f)}, 0.f, 24.f,
       {0.375f, 0.375f, 0.375f, 1.f}},
      {"a lamp fades with the square of its distance over its range", towards, core::RgbaF::white(),
       core::RgbaF::black(), {lamp({0.f, 0.f, -0.5f}, 2.f)}, 0.f, 24.f, {lampFade, lampFade, lampFade, 1.f}},
      {"a lamp's highlight fades with it, beside a sun", towards, grey, core::RgbaF::black(),
       {sun(away, 0.5f), lamp({0.f, 0.f, -0.5f}, 2.f)}, 0.2f, 24.f,
       {0.25f + 0.5f * lampFade + 0.2f * (0.5f + lampFade), 0.25f + 0.5f * lampFade + 0.2f * (0.5f + lampFade),
        0.25f + 0.5f * lampFade + 0.2f * (0.5f + lampFade), 1.f}},
  };
  for (const ShadingCase& shading : cases) {
    frontend::MeshDraw mesh = square(shading.normal, shading.colour);
    mesh.specular = shading.specular;
    mesh.shininess = shading.shininess;
    const core::Rgba32 seen = centreOf(sceneOf({mesh}, shading.lights, shading.ambient));
    const core::RgbaF& e = shading.expected;
    EXPECT_NEAR(seen.r, byte(e.r), 4) << shading.name;
    EXPECT_NEAR(seen.g, byte(e.g), 4) << shading.name;
    EXPECT_NEAR(seen.b, byte(e.b), 4) << shading.name;
  }
}

TEST_F(SurfaceShadingTest, TheSkyShowsAroundOpaqueSurfacesAndThroughSeeThroughOnes) {
  struct SkyCase {
    std::string name;
    float alpha;
    core::RgbaF expected;
  };
  const core::RgbaF sky{0.f, 0.f, 1.f, 1.f};
  const std::vector<SkyCase> cases{
      {"an opaque square hides the sky", 1.f, {1.f, 0.f, 0.f, 1.f}},
      {"a see-through square blends over it", 0.25f, {0.25f, 0.f, 0.75f, 1.f}},
  };
  for (const SkyCase& skyCase : cases) {
    frontend::MeshDraw mesh = square({0.f, 0.f, -1.f}, {1.f, 0.f, 0.f, skyCase.alpha});
    mesh.specular = 0.f;
    frontend::SceneDrawList scene = sceneOf({mesh}, {}, core::RgbaF::white());
    scene.skyTop = scene.skyBottom = sky;
    const core::Rgba32 seen = centreOf(scene);
    EXPECT_NEAR(seen.r, byte(skyCase.expected.r), 4) << skyCase.name;
    EXPECT_NEAR(seen.b, byte(skyCase.expected.b), 4) << skyCase.name;
  }
  // Where no surface is, the sky is.
  frontend::SceneDrawList empty = sceneOf({}, {});
  empty.skyTop = empty.skyBottom = sky;
  const core::Rgba32 seen = centreOf(empty);
  EXPECT_EQ(seen.b, 255);
  EXPECT_EQ(seen.r, 0);
}

}  // namespace
