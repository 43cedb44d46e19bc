// A label kept over an object by a screen label is drawn over the object as
// the front end draws it, whatever the camera's projection and viewport.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "content/ScreenLabel.hpp"
#include "content/UiKit.hpp"
#include "frontend/Frontend.hpp"
#include "host/render/Material.hpp"
#include "host/render/MeshFilter.hpp"
#include "host/render/PrimitiveMesh.hpp"
#include "host/render/PrimitiveMeshes.hpp"
#include "host/render/Renderer.hpp"
#include "host/ui/Image.hpp"
#include "tests/frontend/FrontendFixture.hpp"
#include "tests/support/CaseName.hpp"

namespace {

struct LabelCase {
  const char* name;
  bool orthographic;
  host::Rect rect;
  core::Vec3 cube;
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.name; }

class ScreenLabelDrawing : public testing_support::FrontendFixture, public testing::WithParamInterface<LabelCase> {
 protected:
  static constexpr core::RgbaF kRed{1.f, 0.f, 0.f, 1.f};
  static constexpr core::RgbaF kWhite{1.f, 1.f, 1.f, 1.f};
  // 60 reference units: 10 pixels on the fixture's screen, a sixth of the reference's width.
  static constexpr float kLabelSize = 60.f;

  frontend::Frontend display{world, {}};

  host::GameObject& addCube(const core::Vec3& position) {
    host::GameObject& cube = world.createObject("Crate");
    cube.transform().setPosition(position);
    cube.transform().setLocalScale({2.f, 2.f, 2.f});
    cube.addComponent<host::MeshFilter>().sharedMesh =
        world.service<host::PrimitiveMeshes>().mesh(host::PrimitiveType::Cube);
    cube.addComponent<host::Renderer>().sharedMaterials.push_back(std::make_shared<host::Material>("Paint", kRed));
    return cube;
  }

  // A white square label over the centre of `target`.
  void label(host::GameObject& target) {
    host::GameObject& canvas = content::ui::canvas(world, "Captions");
    content::ui::Place place;
    place.anchorMin = place.anchorMax = {0.f, 0.f};
    place.size = {kLabelSize, kLabelSize};
    host::GameObject& square = content::ui::panel(world, canvas, "Caption", place, kWhite).gameObject();
    auto& keeper = canvas.addComponent<content::ScreenLabel>();
    keeper.target = target;
    keeper.label = square;
    keeper.offset = core::Vec3::zero();
  }

  core::Rgba32 drawnAt(const core::Vec3& screenPoint) {
    return screen().getPixel(static_cast<int>(screenPoint.x), kHeight - 1 - static_cast<int>(screenPoint.y));
  }

  static bool white(core::Rgba32 c) { return c.r > 230 && c.g > 230 && c.b > 230; }
  static bool reddish(core::Rgba32 c) { return c.r > 60 && c.r > 2 * c.g && c.r > 2 * c.b; }
};

TEST_P(ScreenLabelDrawing, TheLabelIsDrawnOverTheDrawnObject) {
  const LabelCase& c = GetParam();
  host::Camera& camera = addCamera();
  camera.orthographic = c.orthographic;
  camera.orthographicSize = 4.f;
  camera.rect = c.rect;
  camera.clearFlags = host::Camera::ClearFlags::SolidColor;
  camera.backgroundColor = core::RgbaF::black();
  host::GameObject& cube = addCube(c.cube);
  label(cube);
  drawFrame(display);
  drawFrame(display);  // the label follows in the late stage; the first frame drew the canvas where it stood
  const core::Vec3 centre = camera.worldToScreenPoint(c.cube);
  EXPECT_TRUE(white(drawnAt(centre))) << "the label at the cube's centre";
  // Seven pixels to the side: off the 10-pixel label, still on the cube.
  const float side = c.cube.x > 0.f ? -7.f : 7.f;
  EXPECT_TRUE(reddish(drawnAt(centre + core::Vec3{side, 0.f, 0.f}))) << "the cube beside the label";
  EXPECT_TRUE(reddish(drawnAt(centre + core::Vec3{0.f, side, 0.f}))) << "the cube above or below the label";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenLabelDrawing,
    testing::Values(LabelCase{"Perspective", false, {0.f, 0.f, 1.f, 1.f}, {1.5f, -0.5f, 8.f}},
                    LabelCase{"PerspectiveInAViewport", false, {0.5f, 0.f, 0.5f, 1.f}, {-1.f, 0.8f, 8.f}},
                    LabelCase{"Orthographic", true, {0.f, 0.f, 1.f, 1.f}, {-2.5f, 1.f, 6.f}},
                    LabelCase{"OrthographicInAViewport", true, {0.f, 0.25f, 0.6f, 0.75f}, {1.f, -1.f, 6.f}}),
    testing_support::CaseName());

}  // namespace
