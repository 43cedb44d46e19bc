/*
 * Runs the visual behaviours one by one in a small test world and checks what they leave behind:
 * framebuffer pixels, material values, rotations and log lines. A test builds its objects, sets
 * the behaviour's fields, steps the world and reads the result, because the behaviours do their
 * work during a frame. The base fixture supplies a main camera, a renderer with its own material
 * and a brightness shader; a derived fixture adds a projector with three caustic images. The
 * billboard keeps its camera in a static member, so that one is also checked across two worlds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/Brightness.hpp"
#include "behaviours/FPSParticleSystemScaler.hpp"
#include "behaviours/UVAnim.hpp"
#include "behaviours/WindZoneRot.hpp"
#include "behaviours/ZRK_StandInGeo_Fade.hpp"
#include "behaviours/causticsProjector.hpp"
#include "behaviours/vr_billboard.hpp"
#include "core/Euler.hpp"
#include "host/render/Camera.hpp"
#include "host/render/Framebuffer.hpp"
#include "host/render/Graphics.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Screen.hpp"
#include "host/render/ShaderGlobals.hpp"
#include "host/render/Shaders.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

using core::Vec3;

class VisualEffectsTest : public testing_support::WorldTest {
 protected:
  // A frame of 1/32 s is exact in binary, so adding frame times brings no rounding: 32 frames make
  // exactly one second and eight make exactly the 0.25 s that the caustics delay test counts in
  // frames. The 4 x 2 screen is just large enough for the pixels (0, 0) and (2, 1) read below.
  VisualEffectsTest() {
    frameTime = 1.f / 32.f;
    world.service<host::Screen>().setResolution(4, 2);
  }

  // The object carries the main camera tag as well as the name. The billboard and fade tests get
  // their camera here; the Brightness cases further down manage with an untagged one.
  host::Camera& addMainCamera(Vec3 position) {
    host::GameObject& object = world.createObject("Main Camera");
    object.setTag(std::string(host::Camera::kMainCameraTag));
    object.transform().setPosition(position);
    return object.addComponent<host::Camera>();
  }

  // An object drawn with its own copy of a plain material.
  host::Renderer& addRenderer(const std::string& name) {
    host::Renderer& renderer = world.createObject(name).addComponent<host::Renderer>();
    renderer.sharedMaterials = {std::make_shared<host::Material>(name + " material")};
    return renderer;
  }

  // A per-pixel function that multiplies red, green and blue by the material's _Brightness and
  // leaves alpha alone. It reads the factor when it is run, so the effect has to write _Brightness
  // before drawing. Each call makes a new shader, which lets one case mark its shader unsupported
  // without touching another's.
  static std::shared_ptr<host::Shader> brightnessShader() {
    return std::make_shared<host::Shader>("Hidden/Brightness",
                                          [](const core::RgbaF& p, const host::Material& m) {
                                            const float k = m.getFloat("_Brightness");
                                            return core::RgbaF{p.r * k, p.g * k, p.b * k, p.a};
                                          });
  }
};

TEST_F(VisualEffectsTest, BrightnessScalesTheCameraImageThroughItsHiddenMaterial) {
  host::Camera& camera = addMainCamera({0.f, 0.f, 0.f});
  auto& effect = camera.gameObject().addComponent<behaviours::Brightness>();
  effect.shaderDerp = brightnessShader();
  effect.brightness = 1.5f;
  host::Framebuffer& framebuffer = world.service<host::Framebuffer>();
  // In eight bits 0.4 of red is 102, and 102 * 1.5 = 153. Blue stays 0, and alpha stays 255
  // because the shader does not scale it.
  framebuffer.clear({0.4f, 0.2f, 0.f, 1.f});
  step();
  EXPECT_TRUE(effect.enabled());
  EXPECT_EQ(framebuffer.pixels().getPixel(2, 1),
            (core::Rgba32{153, 76, 0, 255}));  // 51 / 255 * 1.5 is 76.5, to even
  EXPECT_EQ(framebuffer.pixels().getPixel(0, 0), (core::Rgba32{153, 76, 0, 255}));
  ASSERT_NE(effect.m_Material, nullptr);
  // Asking for the material again must return the one already held, not build a second one.
  EXPECT_EQ(&effect.material(), effect.m_Material.get());
  EXPECT_EQ(effect.material().shader(), effect.shaderDerp);
  EXPECT_EQ(effect.material().getFloat("_Brightness"), 1.5f);
  EXPECT_EQ(effect.material().hideFlags, host::Material::HideFlags::HideAndDontSave);
}

TEST_F(VisualEffectsTest, BrightnessSwitchesItselfOffWithoutImageEffectsOrItsShader) {
  struct Case {
    const char* name;
    bool imageEffects;
    bool hasShader;
    bool shaderSupported;
    bool staysEnabled;
  };
  // The first row is the control; each later row takes away one condition. With no shader there is
  // nothing to mark as unsupported, so the last flag has no effect in that row.
  const Case cases[] = {
      {"everything supported", true, true, true, true},
      {"no image effects", false, true, true, false},
      {"no shader", true, false, true, false},
      {"shader not supported", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A world for each case keeps the graphics switch, the framebuffer and the disabled effect of
    // one case out of the next.
    host::World fresh;
    fresh.service<host::Screen>().setResolution(2, 2);
    fresh.service<host::Graphics>().setSupportsImageEffects(c.imageEffects);
    host::GameObject& eye = fresh.createObject("Eye");
    eye.addComponent<host::Camera>();
    auto& effect = eye.addComponent<behaviours::Brightness>();
    if (c.hasShader) effect.shaderDerp = brightnessShader();
    if (effect.shaderDerp) effect.shaderDerp->setSupported(c.shaderSupported);
    effect.brightness = 2.f;
    // 0.25 of 255 is 63.75, stored as 64. Brightness 2 doubles that to 128, while an effect that
    // has switched itself off must leave the 64 untouched.
    fresh.service<host::Framebuffer>().clear({0.25f, 0.25f, 0.25f, 1.f});
    fresh.step(frameTime);
    EXPECT_EQ(effect.enabled(), c.staysEnabled);
    EXPECT_EQ(fresh.service<host::Framebuffer>().pixels().getPixel(0, 0).r, c.staysEnabled ? 128 : 64);
  }
}

TEST_F(VisualEffectsTest, BrightnessDestroysItsMaterialWhenDisabledAndMakesANewOneOnNextUse) {
  host::Camera& camera = addMainCamera({0.f, 0.f, 0.f});
  auto& effect = camera.gameObject().addComponent<behaviours::Brightness>();
  effect.shaderDerp = brightnessShader();
  step();
  // A weak pointer does not keep the material alive, so its expiry proves that the effect let go
  // of it and that no other owner was left.
  const std::weak_ptr<host::Material> first = effect.m_Material;
  ASSERT_FALSE(first.expired());
  effect.setEnabled(false);
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(effect.m_Material, nullptr);
  effect.setEnabled(true);
  step();
  ASSERT_NE(effect.m_Material, nullptr);
  // The brightness field was not set in this test, so the new material shows that the default of 1
  // is written again after the old one is gone.
  EXPECT_EQ(effect.material().getFloat("_Brightness"), 1.f);
}

TEST_F(VisualEffectsTest, UvAnimScrollsTheMainTextureFromWhereItStood) {
  host::Renderer& river = addRenderer("River");
  river.sharedMaterials[0]->setMainTextureOffset({0.25f, 0.5f});
  auto& scroll = river.gameObject().addComponent<behaviours::UVAnim>();
  // One second moves both coordinates by 0.1, from 0.25 to 0.35 and from 0.5 to 0.6. Starting from
  // zero instead of the material's offset would give 0.1 for both.
  runFor(1.f);
  EXPECT_NEAR(scroll.curx, 0.35f, 1e-5f);
  EXPECT_NEAR(scroll.cury, 0.6f, 1e-5f);
  EXPECT_TRUE(core::approxEqual(river.material()->getTextureOffset("_MainTex"), {0.35f, 0.6f}));
  EXPECT_EQ(river.sharedMaterials[0]->mainTextureOffset(), (core::Vec2{0.25f, 0.5f}));  // only its own copy
}

TEST_F(VisualEffectsTest, UvAnimWithoutARendererWarnsAndSwitchesOff) {
  auto& scroll = world.createObject("Bare").addComponent<behaviours::UVAnim>();
  step();
  EXPECT_FALSE(scroll.enabled());
  EXPECT_EQ(logTexts(),
            (std::vector<std::string>{"UVAnim on Bare has no renderer with a material; it is disabled"}));
}

TEST_F(VisualEffectsTest, BillboardsFaceTheSharedCameraKeepingWorldUp) {
  host::GameObject& first = world.createObject("Tree");
  first.addComponent<behaviours::vr_billboard>();
  host::GameObject& second = world.createObject("Bush");
  second.transform().setPosition({10.f, 0.f, 0.f});
  second.addComponent<behaviours::vr_billboard>();
  step();
  // Without a camera the frame has to pass quietly: the shared handle stays empty and the board
  // keeps its rotation.
  EXPECT_FALSE(behaviours::vr_billboard::tCam);
  EXPECT_EQ(first.transform().rotation(), core::Quat::identity());

  // The camera arrives after the boards have already run a frame, so they must go on looking for
  // one and not give up after the first try.
  host::Camera& camera = addMainCamera({0.f, 5.f, 10.f});
  step();
  EXPECT_EQ(behaviours::vr_billboard::tCam.get(), &camera.gameObject());
  for (host::GameObject* board : {&first, &second}) {
    SCOPED_TRACE(board->name());
    // The board's forward axis points at the camera, up or down included. For the bush at (10, 0,
    // 0) the way to the camera is (-10, 5, 10), of length 15, which gives about (-0.67, 0.33,
    // 0.67).
    const Vec3 towards = (camera.transform().position() - board->transform().position()).normalized();
    EXPECT_TRUE(core::approxEqual(board->transform().forward(), towards, 1e-5f));
    // A right axis without a y part means the board does not roll, even though it tilts up towards
    // the camera.
    EXPECT_NEAR(board->transform().right().y, 0.f, 1e-5f);
  }
  // The static handle would otherwise carry a camera over from one world to another. Creating a
  // second world empties it, even while the first world still exists.
  auto next = std::make_unique<host::World>();
  EXPECT_FALSE(behaviours::vr_billboard::tCam);
}

class CausticsTest : public VisualEffectsTest {
 protected:
  // The shader member is initialised before this body runs, although it is declared further down,
  // so it can be registered here. Registration comes before the first frame because the behaviour
  // is given no shader directly and has to find it by name.
  CausticsTest() {
    world.service<host::Shaders>().add(shader);
    host::GameObject& object = world.createObject("Caustics");
    projector = &object.addComponent<host::Projector>();
    caustics = &object.addComponent<behaviours::causticsProjector>();
    for (int i = 0; i < 3; ++i) caustics->images.push_back(std::make_shared<host::Texture>(1, 1));
  }

  // Which of the images the material shows; -1 for none.
  int shownImage() const {
    if (!projector->material) return -1;
    // Images are told apart by pointer, not by content: all three are blank 1 x 1 textures. A
    // texture that is not in the list also gives -1.
    const auto shown = projector->material->getTexture("_Caustic");
    for (std::size_t i = 0; i < caustics->images.size(); ++i) {
      if (caustics->images[i] == shown) return static_cast<int>(i);
    }
    return -1;
  }

  std::shared_ptr<host::Shader> shader =
      std::make_shared<host::Shader>(std::string(behaviours::causticsProjector::kShaderName));
  host::Projector* projector = nullptr;
  behaviours::causticsProjector* caustics = nullptr;
};

TEST_F(CausticsTest, WithNoDelayTheImageChangesEveryFrameFromTheFrameAfterTheProjectorIsFound) {
  std::vector<int> shown;
  for (int frame = 0; frame < 7; ++frame) {
    step();
    shown.push_back(shownImage());
  }
  // The first frame only finds the projector, so there is no material yet. The second builds it
  // and shows image 0, and from then on the index moves by one a frame and wraps from 2 to 0.
  EXPECT_EQ(shown, (std::vector<int>{-1, 0, 1, 2, 0, 1, 2}));
  EXPECT_EQ(caustics->p.get(), projector);
}

TEST_F(CausticsTest, TheMaterialGetsItsNameShaderAndBothIntensityNames) {
  caustics->CausticIntensity = 0.7f;
  caustics->HeightCut = 1.5f;
  caustics->UnderWaterCut = -2.f;
  caustics->CausticsSize = 0.5f;
  // Two frames are needed: one to find the projector and one to build the material from the fields
  // set above.
  step(2);
  ASSERT_NE(projector->material, nullptr);
  const host::Material& material = *projector->material;
  EXPECT_EQ(material.name(), "Caustics Material");
  EXPECT_EQ(material.shader(), shader);
  EXPECT_EQ(material.getFloat("_CausticIntensity"), 0.7f);
  EXPECT_EQ(material.getFloat("_CausticsIntensity"), 0.7f);
  EXPECT_EQ(material.getFloat("_CausticsScale"), 0.5f);
  EXPECT_EQ(material.getFloat("_HeightCut"), 1.5f);
  EXPECT_EQ(material.getFloat("_UnderwaterCut"), -2.f);
  EXPECT_EQ(material.getColor("_CausticColor"), core::RgbaF::white());

  caustics->CausticIntensity = 0.2f;  // only the per-frame name follows the field
  step();
  EXPECT_EQ(material.getFloat("_CausticsIntensity"), 0.2f);
  EXPECT_EQ(material.getFloat("_CausticIntensity"), 0.7f);
  // With setParameters off, later field changes stay out of the material, so _HeightCut keeps 1.5
  // although the field now holds 9.
  caustics->setParameters = false;
  caustics->HeightCut = 9.f;
  step();
  EXPECT_EQ(material.getFloat("_HeightCut"), 1.5f);
}

TEST_F(CausticsTest, UpdateProjectorBuildsANewMaterialAndSaysSo) {
  step(2);
  // Held weakly, so that the rebuild can be seen to release the old material; a shared pointer
  // here would keep it alive and the expiry check would fail.
  const std::weak_ptr<host::Material> first = projector->material;
  caustics->UpdateProjector = true;
  step();
  // The flag works as a one-time request: the behaviour clears it once the rebuild is done,
  // otherwise each frame would build another material.
  EXPECT_FALSE(caustics->UpdateProjector);
  EXPECT_TRUE(first.expired());
  ASSERT_NE(projector->material, nullptr);
  EXPECT_EQ(projector->material->getFloat("_CausticIntensity"), 0.f);
  EXPECT_EQ(logTexts(), (std::vector<std::string>{"Projector updated !"}));
}

TEST_F(CausticsTest, ADelayHoldsEachImageThatLong) {
  caustics->Delay = 0.25f;  // eight frames of 1/32 s
  // The material starts on the first image, and the count towards the next
  // change starts there too, so the first image also shows on the first change.
  std::vector<int> shown;
  for (int frame = 0; frame < 20; ++frame) {
    step();
    shown.push_back(shownImage());
  }
  // Counting frames from 0, the material appears at frame 1. The first change falls at frame 8 and
  // shows image 0 again, the second at frame 16 brings image 1. Eight frames later, at frame 24,
  // comes image 2, still shown when the extra frames below end at frame 27.
  EXPECT_EQ(shown, (std::vector<int>{-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
  for (int frame = 0; frame < 8; ++frame) step();
  EXPECT_EQ(shownImage(), 2);
}

TEST_F(CausticsTest, NoImagesOrAnImageIndexOutOfRange) {
  caustics->curImage = 7;
  step(2);
  EXPECT_EQ(shownImage(), 0);  // an index out of range starts over
  // Emptying the list after the material exists shows that the check is made while running, not
  // only at the start.
  caustics->images.clear();
  step();
  EXPECT_FALSE(caustics->enabled());
  EXPECT_EQ(
      logTexts(),
      (std::vector<std::string>{"causticsProjector on Caustics has no caustics images; it is disabled"}));
}

TEST_F(VisualEffectsTest, WindZoneRotFacesTheWaterFlowTurnedFortyDegreesLeft) {
  host::GameObject& wind = world.createObject("Wind Zone");
  auto& rot = wind.addComponent<behaviours::WindZoneRot>();
  // The transform is already stored when addComponent returns, before any frame has run.
  EXPECT_EQ(rot.tr, &wind.transform());
  struct Case {
    const char* name;
    float nx, nz;
    float yaw;  // of the expected forward axis, degrees from +z towards +x
  };
  // Each yaw is the direction of the flow less forty degrees. Flow along +x lies at 90 and gives
  // 50, flow along -z lies at 180 and gives 140, and flow along +z lies at 0 and gives -40.
  const Case cases[] = {{"flow along +x", 1.f, 0.f, 50.f},
                        {"flow along -z", 0.f, -1.f, 140.f},
                        {"flow along +z", 0.f, 1.f, -40.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.service<host::ShaderGlobals>().setFloat("_WaterLocalUvNX", c.nx);
    world.service<host::ShaderGlobals>().setFloat("_WaterLocalUvNZ", c.nz);
    step();
    const float yaw = c.yaw * 3.14159265f / 180.f;
    EXPECT_TRUE(core::approxEqual(wind.transform().forward(), {std::sin(yaw), 0.f, std::cos(yaw)}, 1e-5f));
  }
}

TEST_F(VisualEffectsTest, StandInFadeFollowsSquaredDistancesBetweenItsBounds) {
  host::Camera& camera = addMainCamera({0.f, 0.f, 0.f});
  host::Renderer& standIn = addRenderer("Stand-in");
  auto& fade = standIn.gameObject().addComponent<behaviours::ZRK_StandInGeo_Fade>();
  struct Case {
    const char* name;
    float distance;
    float fadeDist;
    bool invert;
    float expected;
  };
  // With a fade distance of 10 the bounds are 100 and 110. The blend runs on squares: 105 gives
  // 11025, the bounds give 10000 and 12100, so (11025 - 10000) / (12100 - 10000) = 1025 / 2100,
  // about 0.488. On plain distances it would be 0.5. A fade distance of zero or less means no
  // fading at any distance, and inverting turns the result into one minus itself.
  const Case cases[] = {
      {"near", 50.f, 10.f, false, 1.f},
      {"at the near bound", 100.f, 10.f, false, 1.f},
      {"half way, on squares", 105.f, 10.f, false, 1.f - 1025.f / 2100.f},
      {"at the far bound", 110.f, 10.f, false, 0.f},
      {"beyond", 500.f, 10.f, false, 0.f},
      {"inverted half way", 105.f, 10.f, true, 1025.f / 2100.f},
      {"no fade distance", 105.f, 0.f, false, 1.f},
      {"negative fade distance, far", 400.f, -5.f, false, 1.f},
      {"negative fade distance, inverted", 400.f, -5.f, true, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fade.FadeDist = c.fadeDist;
    fade.Invert = c.invert;
    standIn.transform().setPosition({0.f, 0.f, c.distance});
    step();
    EXPECT_NEAR(standIn.material()->getFloat("_Fade"), c.expected, 1e-5f);
  }
  // The last case left _Fade at 0. With Invert now off, a frame that still computed the fade would
  // write 1, so a remaining 0 proves that nothing was written.
  camera.setEnabled(false);
  fade.Invert = false;
  step();
  EXPECT_EQ(standIn.material()->getFloat("_Fade"), 0.f);  // no main camera: left as it was
}

TEST_F(VisualEffectsTest, ParticleScalerOnlyRemembersItsStartingScale) {
  auto& scaler = world.createObject("Sparks").addComponent<behaviours::FPSParticleSystemScaler>();
  scaler.particlesScale = 2.5f;
  step();
  EXPECT_EQ(scaler.oldScale, 2.5f);
  // The scale is taken in the first frame only; a later change of the field does not reach
  // oldScale, and the object's own scale is not touched either.
  scaler.particlesScale = 4.f;
  step();
  EXPECT_EQ(scaler.oldScale, 2.5f);
  EXPECT_EQ(scaler.gameObject().transform().localScale(), Vec3::one());
}

}  // namespace
