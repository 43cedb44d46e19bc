// What the GL front end draws, seen in the drawn pixels: light, textures,
// skinning, blend shapes and the sky. Runs on EGL without a display.
#include <gtest/gtest.h>

#include <memory>

#include "core/Quat.hpp"
#include "frontend/Frontend.hpp"
#include "host/render/Light.hpp"
#include "host/render/Material.hpp"
#include "host/render/Mesh.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/PrimitiveMesh.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/SkinnedMeshRenderer.hpp"
#include "tests/frontend/FrontendFixture.hpp"

namespace {

class SceneDrawingTest : public testing_support::FrontendFixture {
 protected:
  // The base class is built before this member, so `world` exists by the time the Frontend takes
  // it.
  frontend::Frontend display{world, {}};

  // Shared, so a test can keep the pointer and change the material between two frames, as the
  // texture test does.
  std::shared_ptr<host::Material> material(core::RgbaF colour) {
    return std::make_shared<host::Material>("Surface", colour);
  }

  host::GameObject& addPrimitive(host::PrimitiveType type, core::Vec3 position, std::shared_ptr<host::Material> paint) {
    host::GameObject& object = world.createObject("Shape");
    object.transform().setPosition(position);
    object.addComponent<host::MeshFilter>().sharedMesh = world.service<host::PrimitiveMeshes>().mesh(type);
    object.addComponent<host::Renderer>().sharedMaterials.push_back(std::move(paint));
    return object;
  }

  // Turns the object so that its forward direction is the way the light travels. The light's type
  // is left at its default; the point light test changes it afterwards.
  host::Light& addSun(core::Vec3 travelling) {
    host::GameObject& object = world.createObject("Sun");
    object.transform().setRotation(core::Quat::lookRotation(travelling));
    return object.addComponent<host::Light>();
  }

  // Needs a clear lead over both other channels and more than 60, so dark pixels never count.
  // (100, 40, 40) is reddish; (100, 50, 40) is not, as 100 is not more than twice 50.
  static bool reddish(core::Rgba32 c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
  static bool bluish(core::Rgba32 c) { return c.b > 60 && c.b > 2 * c.g && c.b > 2 * c.r; }
};

TEST_F(SceneDrawingTest, ALitCubeIsBrightestOnTheFaceTurnedToTheLight) {
  // The camera stands above and in front of the cube, so that it sees the top and the front face
  // at once.
  addCamera({0.f, 2.5f, -3.f}, core::Vec3::zero());
  addPrimitive(host::PrimitiveType::Cube, core::Vec3::zero(), material(core::RgbaF::white()));
  // Almost straight down: after normalizing, the top face gets a cosine of about 0.995 and the
  // front face about 0.1. The second direction swaps the two.
  host::Light& sun = addSun({0.f, -1.f, 0.1f});
  const core::Vec3 top{0.f, 0.5f, 0.f}, front{0.f, 0.f, -0.5f};
  drawFrame(display);
  EXPECT_GT(brightness(seen(top)), brightness(seen(front)) + 60) << "lit from above";
  sun.transform().setRotation(core::Quat::lookRotation({0.f, -0.1f, 1.f}));
  drawFrame(display);
  EXPECT_GT(brightness(seen(front)), brightness(seen(top)) + 60) << "lit from the front";
}

TEST_F(SceneDrawingTest, AColouredLightTintsWhatItLightsAndAPointLightFadesWithDistance) {
  addCamera({0.f, 0.f, -3.f}, core::Vec3::zero());
  // The unit quad becomes 4 wide and reaches from x = -2 to 2, so both sampled points at -1.5 and
  // 1.5 lie on it.
  addPrimitive(host::PrimitiveType::Quad, core::Vec3::zero(), material(core::RgbaF::white()))
      .transform()
      .setLocalScale({4.f, 2.f, 1.f});
  host::Light& lamp = addSun({0.f, 0.f, 1.f});
  lamp.type = host::Light::Type::Point;
  lamp.color = {0.f, 1.f, 0.f, 1.f};
  // The near point is 0.5 from the lamp. The far one is about 3.04 away, the root of 3 squared
  // plus 0.5 squared, and so beyond the range.
  lamp.range = 2.f;
  lamp.transform().setPosition({-1.5f, 0.f, -0.5f});
  drawFrame(display);
  const core::Rgba32 underTheLamp = seen({-1.5f, 0.f, 0.f}), farAway = seen({1.5f, 0.f, 0.f});
  EXPECT_GT(underTheLamp.g, underTheLamp.r + 60) << "green light on a white surface";
  EXPECT_GT(underTheLamp.g, farAway.g + 60) << "out of the lamp's range";
}

TEST_F(SceneDrawingTest, ATexturedQuadShowsItsTexelsWhereExpectedAndTheOffsetMovesThem) {
  addCamera({0.f, 0.f, -2.f}, core::Vec3::zero());
  auto picture = std::make_shared<host::Texture>(2, 1);
  picture->setPixel(0, 0, {255, 0, 0, 255});
  picture->setPixel(1, 0, {0, 0, 255, 255});
  picture->apply();
  auto paint = material(core::RgbaF::white());
  paint->setTexture(host::Material::kMainTexture, picture);
  addPrimitive(host::PrimitiveType::Quad, core::Vec3::zero(), paint);
  addSun({0.f, 0.f, 1.f});
  // The middles of the two texels, at u = 0.25 and 0.75, as far as possible from the border
  // between the colours.
  const core::Vec3 left{-0.25f, 0.f, 0.f}, right{0.25f, 0.f, 0.f};
  drawFrame(display);
  EXPECT_TRUE(reddish(seen(left)));
  EXPECT_TRUE(bluish(seen(right)));
  // The left point now reads u = 0.25 + 0.5 = 0.75, the blue texel. The right one reads 1.25,
  // which wraps round to 0.25, the red one.
  paint->setMainTextureOffset({0.5f, 0.f});
  drawFrame(display);
  EXPECT_TRUE(bluish(seen(left))) << "half a texture further on";
  EXPECT_TRUE(reddish(seen(right))) << "the texture repeats";
  // The offset goes back to zero first, so that the next picture shows the scale alone.
  paint->setMainTextureOffset(core::Vec2::zero());
  // The point at x = -0.125 has u = 0.375, doubled to 0.75: blue. The point at 0.125 has u =
  // 0.625, doubled to 1.25 and wrapped to 0.25: red.
  paint->setMainTextureScale({2.f, 1.f});
  drawFrame(display);
  EXPECT_TRUE(bluish(seen({-0.125f, 0.f, 0.f}))) << "twice across: the first copy's blue half";
  EXPECT_TRUE(reddish(seen({0.125f, 0.f, 0.f}))) << "the second copy's red half";
}

TEST_F(SceneDrawingTest, ASeeThroughSurfaceShowsWhatIsBehindIt) {
  addCamera({0.f, 0.f, -3.f}, core::Vec3::zero());
  addPrimitive(host::PrimitiveType::Quad, {0.f, 0.f, 1.f}, material({1.f, 0.f, 0.f, 1.f}));
  // Alpha 0.5 and nearer to the camera than the red quad, on the same line of sight, so both
  // colours must reach the centre pixel.
  addPrimitive(host::PrimitiveType::Quad, core::Vec3::zero(), material({0.f, 0.f, 1.f, 0.5f}));
  addSun({0.f, 0.f, 1.f});
  drawFrame(display);
  const core::Rgba32 mixed = seen(core::Vec3::zero());
  EXPECT_GT(mixed.r, 40) << "the red quad behind";
  EXPECT_GT(mixed.b, 40) << "the blue glass in front";
}

// A strip from the origin up to y = 1: its bottom follows the first bone, its
// top the second. Bind poses are identities: both bones start at the origin.
std::shared_ptr<host::Mesh> skinnedStrip() {
  auto strip = std::make_shared<host::Mesh>("Strip");
  strip->setVertices({{-0.15f, 0.f, 0.f}, {0.15f, 0.f, 0.f}, {-0.15f, 1.f, 0.f}, {0.15f, 1.f, 0.f}});
  strip->setSubMeshCount(1);
  // Two triangles that share the edge between vertices 1 and 2, both wound the same way, so that
  // they face the same side.
  strip->setTriangles({0, 2, 1, 1, 2, 3}, 0);
  // `bottom` sets no index and so relies on the default being the first bone, while `top` names
  // the second.
  host::BoneWeight bottom, top;
  bottom.weight0 = 1.f;
  top.boneIndex0 = 1;
  top.weight0 = 1.f;
  // One entry per vertex, in the order of setVertices: the two bottom corners, then the two top
  // ones.
  strip->setBoneWeights({bottom, bottom, top, top});
  strip->setBindposes({host::Matrix4x4::identity(), host::Matrix4x4::identity()});
  return strip;
}

TEST_F(SceneDrawingTest, ASkinnedMeshBendsWithItsBone) {
  addCamera({0.f, 0.5f, -4.f}, {0.f, 0.5f, 0.f});
  host::GameObject& body = world.createObject("Body");
  auto& skin = body.addComponent<host::SkinnedMeshRenderer>();
  skin.sharedMesh = skinnedStrip();
  skin.sharedMaterials.push_back(material({1.f, 0.f, 0.f, 1.f}));
  host::GameObject& root = world.createObject("Root");
  host::GameObject& tip = world.createObject("Tip");
  // The order matters: the mesh's bone indices 0 and 1 point into this list.
  skin.bones = {root, tip};
  const core::Vec3 nearTheTop{0.f, 0.9f, 0.f};
  drawFrame(display);
  ASSERT_TRUE(reddish(seen(nearTheTop))) << "straight";

  // About z by 30 degrees, the point (0, 0.9) goes to about (-0.45, 0.78), well clear of a strip
  // that reaches only 0.15 to either side.
  tip.transform().setRotation(core::Quat::angleAxis(30.f, {0.f, 0.f, 1.f}));
  drawFrame(display);
  EXPECT_FALSE(reddish(seen(nearTheTop))) << "the top has turned away";
  // The bone's transform can be used on a mesh point directly because its bind pose is the
  // identity.
  EXPECT_TRUE(reddish(seen(tip.transform().transformPoint(nearTheTop)))) << "to where the bone took it";
  // So near the bottom the strip's middle shifts by only about 0.025, much less than its half
  // width.
  EXPECT_TRUE(reddish(seen({0.f, 0.05f, 0.f}))) << "the bottom stays with the first bone";
}

TEST_F(SceneDrawingTest, ABlendShapeAtFullWeightMovesItsVerticesOnScreen) {
  addCamera({0.f, 0.f, -4.f}, core::Vec3::zero());
  std::shared_ptr<host::Mesh> quad = host::makePrimitiveMesh(host::PrimitiveType::Quad);
  // One delta for each vertex, all alike, so the quad moves without changing shape. The 1.2 is
  // more than its width of 1: at full weight it covers x = 0.7 to 1.7 and leaves the origin free.
  const std::vector<core::Vec3> shift(quad->vertexCount(), core::Vec3{1.2f, 0.f, 0.f});
  quad->addBlendShapeFrame("Shift", 1.f, host::VertexDeltas(shift));
  host::GameObject& face = world.createObject("Face");
  auto& skin = face.addComponent<host::SkinnedMeshRenderer>();
  skin.sharedMesh = quad;
  skin.sharedMaterials.push_back(material({1.f, 0.f, 0.f, 1.f}));
  drawFrame(display);
  EXPECT_TRUE(reddish(seen(core::Vec3::zero())));
  EXPECT_FALSE(reddish(seen({1.2f, 0.f, 0.f})));
  skin.setBlendShapeWeight(0, 1.f);
  drawFrame(display);
  EXPECT_FALSE(reddish(seen(core::Vec3::zero()))) << "moved away";
  EXPECT_TRUE(reddish(seen({1.2f, 0.f, 0.f}))) << "moved here";
  // Half of 1.2 is 0.6, so the quad covers x = 0.1 to 1.1. The point at -0.45, which the unmoved
  // quad would cover, must be empty.
  skin.setBlendShapeWeight(0, 0.5f);
  drawFrame(display);
  EXPECT_TRUE(reddish(seen({0.6f, 0.f, 0.f}))) << "half way at half the weight";
  EXPECT_FALSE(reddish(seen({-0.45f, 0.f, 0.f})));
}

TEST_F(SceneDrawingTest, TheSkysTopAndBottomRowsDiffer) {
  // No object is added, so the pixels read below show nothing but sky.
  addCamera();
  drawFrame(display);
  const core::Rgba32 top = screen().getPixel(kWidth / 2, 0), bottom = screen().getPixel(kWidth / 2, kHeight - 1);
  EXPECT_FALSE(near(top, bottom, 20));
  EXPECT_TRUE(near(screen().getPixel(0, 0), top)) << "one colour along a row";
}

}  // namespace
