#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Renderer.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// What a scene holds as it starts, and whether its first frame warns that it has no camera.
struct CameraCheckCase {
  const char* name;
  bool renderer;
  bool rendererEnabled;
  bool camera;
  bool warns;
};

class MissingCameraWarning : public testing_support::WorldTest,
                             public testing::WithParamInterface<CameraCheckCase> {
 protected:
  static void build(host::World& world, const CameraCheckCase& scene) {
    if (scene.renderer) world.createObject("Tree").addComponent<host::Renderer>().setEnabled(scene.rendererEnabled);
    if (scene.camera) world.createObject("Eye").addComponent<host::Camera>();
    world.createObject("Counter");
  }

  int warnings() const {
    const std::vector<std::string> texts = logTexts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
      return text.find("no camera") != std::string::npos;
    }));
  }
};

TEST_P(MissingCameraWarning, TheFirstFrameOfASceneWithObjectsToDrawButNoCameraNamesIt) {
  const CameraCheckCase scene = GetParam();
  world.scenes().add("Orchard", [scene](host::World& w) { build(w, scene); });
  world.loadScene("Orchard");
  step(3);
  EXPECT_EQ(warnings(), scene.warns ? 1 : 0) << "once, in the scene's first frame";
  EXPECT_EQ(logged("Scene \"Orchard\" has objects to draw but no camera: nothing of its world is drawn"), scene.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingCameraWarning,
                         testing::Values(CameraCheckCase{"RendererWithoutCamera", true, true, false, true},
                                         CameraCheckCase{"RendererWithCamera", true, true, true, false},
                                         CameraCheckCase{"DisabledRendererOnly", true, false, false, false},
                                         CameraCheckCase{"NothingToDraw", false, false, false, false}),
                         [](const testing::TestParamInfo<CameraCheckCase>& param) { return param.param.name; });

class MissingCameraAcrossLoads : public testing_support::WorldTest {};

TEST_F(MissingCameraAcrossLoads, EachSceneIsCheckedWhenItStarts) {
  world.scenes().add("Lit", [](host::World& w) {
    w.createObject("Rock").addComponent<host::Renderer>();
    w.createObject("Eye").addComponent<host::Camera>();
  });
  world.scenes().add("Dark", [](host::World& w) { w.createObject("Rock").addComponent<host::Renderer>(); });
  world.loadScene("Lit");
  step();
  EXPECT_FALSE(logged("Scene \"Lit\" has objects to draw but no camera: nothing of its world is drawn"));
  world.loadScene("Dark");
  step();
  EXPECT_TRUE(logged("Scene \"Dark\" has objects to draw but no camera: nothing of its world is drawn"));
}

}  // namespace
