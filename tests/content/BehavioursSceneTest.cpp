/*
 * Plays the whole "Behaviours" scene from its recorded input and checks, at chosen moments, what
 * the behaviours have done to objects, materials, services and the log. The fixture loads the
 * scene and the script, and playUntil advances both together, one thirtieth of a second at a time.
 * Moments within a test therefore have to rise, since a played frame cannot be taken back. The
 * lookup helpers turn an absent object, component or material into a failure that names it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "behaviours/FPSParticleSystemScaler.hpp"
#include "behaviours/StFPS.hpp"
#include "behaviours/causticsProjector.hpp"
#include "content/Catalogue.hpp"
#include "host/core/Time.hpp"
#include "host/input/Cursor.hpp"
#include "host/input/InputScript.hpp"
#include "host/packages/InputUtility.hpp"
#include "host/physics/BoxCollider.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Gui.hpp"
#include "host/render/Projector.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Screen.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

// The scene played by its input script, frame by frame as the game runner plays it.
class BehavioursSceneTest : public testing_support::WorldTest {
 protected:
  BehavioursSceneTest() {
    frameTime = 1.f / 30.f;
    content::registerAll(world);
    world.loadScene("Behaviours");
  }

  // The argument is a moment since the start, not a duration: playUntil(1.1f) after playUntil(1.f)
  // plays only frames 31 to 33, and an earlier moment plays nothing. Rounding matters because the
  // division can land just below a whole number. Input is applied before the step so that the
  // frame sees it, and its time is computed from the frame number so that errors do not add up.
  void playUntil(float seconds) {
    while (frame < static_cast<int>(std::lround(seconds / frameTime))) {
      ++frame;
      script.apply(world.input(), static_cast<double>(frame) * frameTime);
      step();
    }
  }

  // The named object; a missing one fails the test.
  host::GameObject& object(const char* name) const {
    host::GameObject* found = world.find(name);
    // An exception ends the test and is reported as a failure. GoogleTest's ASSERT macros cannot
    // be used here, as they need a function that returns void.
    if (found == nullptr) throw std::runtime_error(std::string("no object named ") + name);
    return *found;
  }
  template <class T>
  T& component(const char* objectName) const {
    T* found = object(objectName).getComponent<T>();
    if (found == nullptr) throw std::runtime_error(std::string("missing component on ") + objectName);
    return *found;
  }
  host::Material& materialOf(const char* objectName) const {
    host::Material* found = component<host::Renderer>(objectName).material();
    if (found == nullptr) throw std::runtime_error(std::string("no material on ") + objectName);
    return *found;
  }
  Vec3 positionOf(const char* name) const { return object(name).transform().position(); }

  // The world belongs to the base class and so already exists when this initialiser asks it for
  // the content path.
  host::InputScript script = host::InputScript::load(world.paths().content / "scripts" / "Behaviours.input");
  int frame = 0;
};

TEST_F(BehavioursSceneTest, ThePlayedSceneShowsEveryBehaviourWithoutAWarning) {
  playUntil(1.f);
  EXPECT_FALSE(world.cursor().visible());
  EXPECT_EQ(world.service<host::Screen>().width(), 800);
  EXPECT_FALSE(world.service<host::Screen>().fullScreen());
  // The backdrop's 102 of red, brightened by 1.25.
  EXPECT_EQ(world.service<host::Framebuffer>().pixels().getPixel(400, 300).r, 128);
  EXPECT_EQ(object("Main Camera").transform().position().z, -10.f);
  EXPECT_EQ(world.service<host::Gui>().drawn().front().text, "FPS:30");
  EXPECT_NE(world.find("Spark"), nullptr);  // its first frame came at 1/30 s

  // The spark is there at 1.0 s and gone at 1.1 s, so its end must fall within these three frames.
  playUntil(1.1f);
  EXPECT_EQ(world.find("Spark"), nullptr);
  playUntil(2.5f);
  EXPECT_FALSE(component<host::BoxCollider>("Climb Volume").enabled());
  EXPECT_NE(host::packages::InputUtility::instance(), nullptr);
  EXPECT_NEAR(positionOf("Simple Cube").x, 2.f, 1e-3f);  // moved right by the input utility
  // Copied now, because playing on changes the material. The value is checked further down,
  // together with the finished fade.
  const float fadeMidway = materialOf("Stand-in").getFloat("_Fade");

  playUntil(6.f);
  EXPECT_TRUE(component<host::BoxCollider>("Climb Volume").enabled());
  EXPECT_EQ(host::packages::InputUtility::instance(), nullptr);
  EXPECT_NEAR(positionOf("Simple Cube").x, 0.f, 1e-3f);  // and back left by the host's axis
  EXPECT_TRUE(core::approxEqual(positionOf("WASD Cube"), {1.f, 0.f, 6.4f}, 1e-3f));
  // Compared as a difference, so the follower's offset is checked wherever the cube has been
  // driven.
  EXPECT_TRUE(core::approxEqual(positionOf("Follower") - positionOf("WASD Cube"), {1.5f, 0.f, 0.f}, 1e-4f));
  EXPECT_EQ(behaviours::StFPS::fps, 30);
  EXPECT_GT(fadeMidway, 0.f);
  EXPECT_LT(fadeMidway, 1.f);
  EXPECT_EQ(materialOf("Stand-in").getFloat("_Fade"), 0.f);
  // The offset is not wrapped into the range 0 to 1: y has passed 1 and stands at 1.1.
  const core::Vec2 offset = materialOf("River").mainTextureOffset();
  EXPECT_NEAR(offset.x, 0.85f, 1e-4f);
  EXPECT_NEAR(offset.y, 1.1f, 1e-4f);
  ASSERT_NE(component<host::Projector>("Caustics").material, nullptr);
  EXPECT_EQ(component<host::Projector>("Caustics").material->name(), "Caustics Material");
  EXPECT_EQ(component<behaviours::FPSParticleSystemScaler>("Particles").oldScale, 2.f);

  // The report is written once, at 5.5 s. That is why it gives the cube at x = 2 although the cube
  // is back at 0 by the sixth second.
  EXPECT_EQ(log.count("Behaviours at 5.50 s:"), 1u);
  EXPECT_TRUE(logged("  SelfDestroy: spark gone, input utility gone"));
  EXPECT_TRUE(logged("  EdgeClimbTriggerActivate: climb volume enabled"));
  EXPECT_TRUE(logged("  SimpleCube: cube at (2.00, 0.00, 3.00), driven by the host's axes"));
  // One warning or error anywhere in the six seconds is enough to fail the test, and its text is
  // printed.
  for (const auto& entry : log.entries()) {
    EXPECT_EQ(entry.level, host::LogLevel::Info) << entry.text;
  }
}

TEST_F(BehavioursSceneTest, TheCausticsStepThroughTheirThreeImagesEveryHalfSecond) {
  playUntil(0.1f);
  const host::Projector& projector = component<host::Projector>("Caustics");
  const behaviours::causticsProjector& caustics = component<behaviours::causticsProjector>("Caustics");
  std::vector<int> shown;
  // The samples at 0.25, 0.75 and so on up to 2.75 s lie between the half-second changes, so a
  // change that comes a frame early or late does not alter the result.
  for (float moment = 0.25f; moment < 3.f; moment += 0.5f) {
    playUntil(moment);
    ASSERT_NE(projector.material, nullptr);
    const auto texture = projector.material->getTexture("_Caustic");
    for (std::size_t i = 0; i < caustics.images.size(); ++i) {
      // A texture that matches no image adds nothing, which leaves the list too short and fails
      // the comparison below.
      if (caustics.images[i] == texture) shown.push_back(static_cast<int>(i));
    }
  }
  // The first image stays a step longer: the material starts on it.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 0, 1}));
}

}  // namespace
