/*
 * Tests how a frame is put together from cameras, effects and an overlay, and the warning for a
 * scene that has renderers but no camera. Instead of drawing, a recording drawer and effects write
 * into one shared journal, so a plain list of strings shows the order of the steps. Scenes are
 * registered with builders and need a step after loadScene before their result is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Scenes.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/render/FrameDrawer.hpp"
#include "host/render/RenderTexture.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Rendering.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

// What a scene holds as it starts, and whether its first frame warns that it has no camera.
struct CameraCheckCase {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  bool renderer;
  bool rendererEnabled;
  bool camera;
  bool warns;
};

class MissingCameraWarning : public testing_support::WorldTest,
                             public testing::WithParamInterface<CameraCheckCase> {
 protected:
  // Static, so that the scene's builder can call it without capturing the fixture.
  static void build(host::World& world, const CameraCheckCase& scene) {
    // The renderer is switched off while the scene is still being built, so its first frame
    // already sees it disabled.
    if (scene.renderer) world.createObject("Tree").addComponent<host::Renderer>().setEnabled(scene.rendererEnabled);
    if (scene.camera) world.createObject("Eye").addComponent<host::Camera>();
    // An object with nothing to draw, so the NothingToDraw scene is not empty and still must not
    // warn.
    world.createObject("Counter");
  }

  // Counts by a fragment of the text, so a repeated warning shows up as a number above 1.
  int warnings() const {
    const std::vector<std::string> texts = logTexts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& text) {
      return text.find("no camera") != std::string::npos;
    }));
  }
};

TEST_P(MissingCameraWarning, TheFirstFrameOfASceneWithObjectsToDrawButNoCameraNamesIt) {
  const CameraCheckCase scene = GetParam();
  // The case is captured by value, because the world keeps the builder and runs it later.
  world.scenes().add("Orchard", [scene](host::World& w) { build(w, scene); });
  world.loadScene("Orchard");
  // Three frames, so a warning given in every frame would be counted three times and fail.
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

// The check belongs to each scene and not to the world: a first scene that passed must not silence
// the warning for the second.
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

// Writes down what the frame asks of its drawer, in order.
class JournalDrawer : public host::FrameDrawer {
 public:
  std::vector<std::string> journal;

  void drawScene(const host::Camera* camera) override {
    // A null camera means the frame has no enabled camera and only the sky is drawn.
    journal.push_back("draw " + (camera != nullptr ? camera->gameObject().name() : std::string("sky")));
  }
  void readScene(host::Texture&) override { journal.push_back("read"); }
  void replaceScene(const host::Texture&) override { journal.push_back("replace"); }
  void drawOverlay() override { journal.push_back("overlay"); }
};

// An effect on a camera's object that writes into the picture or not.
class Effect : public host::Component {
 public:
  // Must be set before the next frame, since onRenderImage uses it without a check.
  std::vector<std::string>* journal = nullptr;
  bool draws = true;
  void onRenderImage(host::RenderTexture& source, host::RenderTexture& destination) override {
    journal->push_back(gameObject().name() + " effect");
    // Writing to the destination is what makes the frame put the picture back. The expected
    // journals hold a replace only after an effect that wrote.
    if (draws) destination.setPixel(0, 0, source.getPixel(0, 0));
  }
};

// A behaviour on a camera's object that is no effect (it follows something).
class Follower : public host::Component {
 public:
  // Writes the position back unchanged; the point is a component that has an update but no image
  // effect, for which the scene must not be read back.
  void update() override { transform().setPosition(transform().position()); }
};

// One camera and its extras. The defaults let a case spell out only what matters, but the values
// are positional, so the order of the fields must be kept.
struct CameraSetUp {
  const char* name;
  // Cameras with a lower depth are drawn first.
  float depth;
  bool enabled = true;
  int effects = 0;  // 0 none, 1 one that draws, -1 one that draws nothing
  bool follower = false;
};

struct FrameCase {
  const char* name;
  std::vector<CameraSetUp> cameras;
  std::vector<std::string> expected;
};

// Makes failures name the case instead of printing the bytes of the struct.
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

class CamerasInAFrame : public testing_support::WorldTest, public testing::WithParamInterface<FrameCase> {
 protected:
  JournalDrawer drawer;
  // The service is given a plain pointer to a member of this fixture, so the drawer has to be
  // taken back before it is destroyed.
  CamerasInAFrame() { world.service<host::Rendering>().setFrameDrawer(&drawer); }
  // The drawer is destroyed before the base class with its world, so the pointer is cleared here,
  // while both still exist.
  ~CamerasInAFrame() override { world.service<host::Rendering>().setFrameDrawer(nullptr); }
};

TEST_P(CamerasInAFrame, EachEnabledCameraIsDrawnByDepthAndPostProcessesWhatIsDrawnUpToItself) {
  const FrameCase& frame = GetParam();
  for (const CameraSetUp& setUp : frame.cameras) {
    host::GameObject& object = world.createObject(setUp.name);
    auto& camera = object.addComponent<host::Camera>();
    camera.depth = setUp.depth;
    camera.setEnabled(setUp.enabled);
    if (setUp.follower) object.addComponent<Follower>();
    if (setUp.effects == 0) continue;
    auto& effect = object.addComponent<Effect>();
    // Effects write into the drawer's journal, which places their entries between the drawer's own
    // read and replace.
    effect.journal = &drawer.journal;
    effect.draws = setUp.effects > 0;
  }
  step();
  // The first frame lets the new objects start; its entries are dropped so that exactly one later
  // frame is compared.
  drawer.journal.clear();
  step();
  EXPECT_EQ(drawer.journal, frame.expected);
}

// In the last case Main has depth 0 and comes before Inset with depth 2, although it was created
// later. Its effect draws nothing, so the scene is read but not replaced; Inset's effect draws, so
// a replace follows. The overlay comes last in every case and no effect touches it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CamerasInAFrame,
    testing::Values(
        FrameCase{"NoCamera", {}, {"draw sky", "overlay"}},
        FrameCase{"OnlyADisabledCamera", {{"Off", 0.f, false}}, {"draw sky", "overlay"}},
        FrameCase{"OneCamera", {{"Eye", 0.f}}, {"draw Eye", "overlay"}},
        FrameCase{"ABehaviourThatIsNoEffectReadsNothingBack", {{"Eye", 0.f, true, 0, true}}, {"draw Eye", "overlay"}},
        FrameCase{"AnEffectBesideABehaviour",
                  {{"Eye", 0.f, true, 1, true}},
                  {"draw Eye", "read", "Eye effect", "replace", "overlay"}},
        FrameCase{"ByDepthNotByCreation",
                  {{"Inset", 1.f}, {"Main", -1.f}, {"Off", 0.f, false}},
                  {"draw Main", "draw Inset", "overlay"}},
        FrameCase{"EffectsRunRightAfterTheirCamerasView",
                  {{"Inset", 2.f, true, 1}, {"Main", 0.f, true, -1}},
                  {"draw Main", "read", "Main effect", "draw Inset", "read", "Inset effect", "replace", "overlay"}}),
    testing_support::CaseName());

}  // namespace
