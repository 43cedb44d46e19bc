/*
 * Plays scenes through the real front end and judges the pictures it draws. Most checks compare
 * colours as hues, because light and shade change how bright a surface is drawn but should leave
 * the balance of its channels nearly alone. playDrawn runs a scene with scripted input and keeps
 * the last picture; the tests then project objects through the main camera and look at the pixel
 * where each should be. Other tests compare whole pictures, between levels and between a saved
 * thumbnail and the menu.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/Catalogue.hpp"
#include "core/Rgba32.hpp"
#include "core/RgbaF.hpp"
#include "frontend/Frontend.hpp"
#include "host/core/GameObject.hpp"
#include "host/input/InputScript.hpp"
#include "host/platform/Paths.hpp"
#include "host/render/Camera.hpp"
#include "host/render/ImageCodec.hpp"
#include "host/render/Material.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/SpriteRenderer.hpp"
#include "host/render/ScreenCapture.hpp"
#include "host/render/Texture.hpp"
#include "tests/frontend/FrontendFixture.hpp"

namespace {

// A colour's share of each channel: what light and shade leave of its hue.
struct Hue {
  float r, g, b;
};

Hue hueOf(float r, float g, float b) {
  const float sum = std::max(r + g + b, 1e-3f);
  return {r / sum, g / sum, b / sum};
}

// The worst channel decides, so a shift in one channel is not averaged away by two that agree.
float hueDistance(const Hue& a, const Hue& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The colour a renderer draws at its object's position: a sprite's texel at
// its pivot, tinted; another renderer's material colour.
core::RgbaF colourAtTheCentre(const host::Renderer& renderer) {
  const auto* sprite = dynamic_cast<const host::SpriteRenderer*>(&renderer);
  if (sprite == nullptr) return renderer.drawnMaterial()->color();
  const host::Sprite& picture = *sprite->sprite;
  const host::Rect& rect = picture.rect();
  // The pivot is a fraction of the sprite's rectangle with y counted upwards, while texture rows
  // count downwards, hence the flip. In a 32 by 32 rectangle at (0, 0), a pivot of (0.5, 0.25)
  // reads column 16, row 24.
  const core::Rgba32 texel = picture.texture()->getPixel(
      static_cast<int>(rect.x + picture.pivot().x * rect.width),
      static_cast<int>(rect.y + (1.f - picture.pivot().y) * rect.height));
  return {texel.r / 255.f * sprite->color.r, texel.g / 255.f * sprite->color.g, texel.b / 255.f * sprite->color.b, 1.f};
}

// The largest share of the frame that one exact colour covers.
double largestColourShare(const host::Texture& frame) {
  std::map<std::uint32_t, int> counts;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const core::Rgba32 p = frame.getPixel(x, y);
      // Red, green and blue are packed into one 24-bit key and alpha is left out, so pixels that
      // differ only in alpha count as the same colour.
      ++counts[(std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b];
    }
  }
  int most = 0;
  for (const auto& [colour, count] : counts) most = std::max(most, count);
  return static_cast<double>(most) / (frame.width() * frame.height());
}

// The mean of each channel over the frame, 0..255.
core::RgbaF meanColour(const host::Texture& frame) {
  double r = 0, g = 0, b = 0;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const core::Rgba32 p = frame.getPixel(x, y);
      r += p.r;
      g += p.g;
      b += p.b;
    }
  }
  const double n = frame.width() * frame.height();
  return {float(r / n), float(g / n), float(b / n), 1.f};
}

// The result is on the 0..255 scale of the pixels. Two pictures with the same averages give 0
// however different their details are.
float meanDistance(const host::Texture& a, const host::Texture& b) {
  const core::RgbaF ma = meanColour(a), mb = meanColour(b);
  return std::max({std::abs(ma.r - mb.r), std::abs(ma.g - mb.g), std::abs(ma.b - mb.b)});
}

// A scene played from its start (by `script` when given) and drawn; the
// objects (paths of names from a root) a player must see at 2 s.
struct SceneView {
  const char* name;
  const char* scene;
  const char* script;
  std::vector<const char*> mustSee;
};

class SceneFrames : public testing_support::FrontendFixture {
 protected:
  static constexpr float kSeconds = 2.f;
  // How far a drawn pixel's hue may stray from its material's under the scene's lights.
  static constexpr float kHueTolerance = 0.1f;

  // The content must be registered before a test loads a scene by name.
  SceneFrames() { content::registerAll(world); }

  // Plays the scene for `seconds` through the front end, drawing every frame.
  void playDrawn(const char* scene, const char* script, float seconds) {
    // The front end lives only for this call, so the last picture is copied into frame_ before it
    // goes. Calling this again with another scene replaces that picture.
    frontend::Frontend display(world, {});
    world.loadScene(scene);
    host::InputScript input = host::InputScript::parse(script);
    const int frames = static_cast<int>(std::lround(seconds / frameTime));
    for (int i = 1; i <= frames; ++i) {
      // Frame i receives the events due by its end, and the time is computed afresh from the frame
      // number in double, so rounding errors do not pile up over a long run.
      input.apply(world.input(), i * static_cast<double>(frameTime));
      drawFrame(display);
    }
    frame_ = screen();
  }

  // The first name is searched for in the world and each further one below the object found so
  // far. A name that is not found ends the walk with null, which callers must check.
  static host::GameObject* byPath(host::World& w, const std::string& path) {
    std::istringstream parts(path);
    std::string name;
    std::getline(parts, name, '/');
    host::GameObject* object = w.find(name);
    while (object != nullptr && std::getline(parts, name, '/')) object = object->findChild(name);
    return object;
  }

  // A placeholder of one pixel until playDrawn stores a real picture.
  host::Texture frame_{1, 1};
};

class SceneFramesAt2s : public SceneFrames, public testing::WithParamInterface<SceneView> {};

TEST_P(SceneFramesAt2s, NoColourCoversHalfTheFrameAndWhatMustBeSeenIsDrawnWhereItProjects) {
  const SceneView view = GetParam();
  playDrawn(view.scene, view.script, kSeconds);
  // Catches a picture that is mostly background, such as one where the scene was not drawn or the
  // camera looks past it.
  EXPECT_LT(largestColourShare(frame_), 0.5) << "one colour covers half of " << view.scene;
  const host::Camera* camera = host::Camera::main(world);
  ASSERT_NE(camera, nullptr) << view.scene << " has a main camera";
  for (const char* path : view.mustSee) {
    const host::GameObject* object = byPath(world, path);
    ASSERT_NE(object, nullptr) << path;
    const auto* renderer = object->getComponent<host::Renderer>();
    ASSERT_NE(renderer, nullptr) << path << " has a renderer";
    const core::Vec3 point = camera->worldToScreenPoint(object->transform().position());
    // A point behind the camera can still project to coordinates inside the frame, so the depth is
    // checked before x and y are trusted.
    ASSERT_GT(point.z, 0.f) << path << " is in front of the camera";
    ASSERT_TRUE(point.x >= 0 && point.x < kWidth && point.y >= 0 && point.y < kHeight)
        << path << " projects inside the frame";
    // Screen points count y from the bottom and picture rows from the top, so y = 0 is row kHeight
    // - 1. The bounds check above keeps both indices inside the picture.
    const core::Rgba32 drawn = frame_.getPixel(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
    const core::RgbaF colour = colourAtTheCentre(*renderer);
    // Something of another hue in front of the object fails here too, so the test covers
    // visibility as well as position.
    EXPECT_LT(hueDistance(hueOf(drawn.r, drawn.g, drawn.b), hueOf(colour.r, colour.g, colour.b)), kHueTolerance)
        << path << " is drawn at its projected centre in " << view.scene;
  }
}

// The scripts for World and HugeObjects hold a key for a moment and release it well before the
// picture at 2 s is judged. Test names come from the short first field because GoogleTest does not
// allow the spaces and dots found in scene names such as "Level 1.1".
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneFramesAt2s,
    testing::Values(
        SceneView{"World", "TLK2_CompleteGame_GameScene_Learn", "0 key-down S\n0.8 key-up S",
                  {"Tree_01/Tree/Bark", "Tree_02/Tree/Bark", "Tree_02/Tree/Leaves"}},
        SceneView{"RockWorld", "TLK2_CompleteGame_GameScene_RockWorld_Learn", "", {"Rock_01/Tree/Stone"}},
        SceneView{"HugeObjects", "TK_Demo_HugeObjects", "0.5 key-down Z\n0.6 key-up Z", {"TK_Cube"}},
        SceneView{"NarrationSideView", "NarrationDemo2D", "",
                  {"Player/Player", "Generator1/Generator", "Lobster/Body", "Ground/Rock"}},
        SceneView{"Narration3D", "NarrationDemo3D", "", {"Player", "Box1", "Box2", "Box3"}},
        SceneView{"ShootingRange", "ShootingRange", "", {"Character/BodySkin", "Character/Body/Head", "Character/LeftLegSkin"}},
        SceneView{"Village", "Level 1.1", "", {"Player", "Exit", "Prop 1/Wall"}},
        SceneView{"ForestNight", "_ForestNight", "", {"Player", "Prop 2/Pine"}}),
    [](const testing::TestParamInfo<SceneView>& param) { return std::string(param.param.name); });

// The narration demo's side view played by its script: at every moment
// looked at, through the walk, the jump, the ramp and both lifts, the scene is
// seen through an orthographic main camera that keeps the player in the
// middle of the picture, and the player is drawn where that camera projects it.
TEST_F(SceneFrames, TheSideViewFollowsThePlayerThroughAnOrthographicCameraAndDrawsItWhereItProjects) {
  frontend::Frontend display(world, {});
  world.loadScene("NarrationDemo2D");
  host::InputScript input = host::InputScript::load(world.paths().content / "scripts" / "NarrationDemo.input");
  // The moments must rise, because a single run is played on from one to the next and is never
  // restarted.
  const float moments[] = {1.f, 1.8f, 6.f, 11.f, 14.5f, 17.f};
  int frame = 0;
  for (const float moment : moments) {
    SCOPED_TRACE("at " + std::to_string(moment) + " s");
    // The frame counter is kept between moments, so only the frames still missing are played:
    // after the look at 1 s, the next 0.8 s follow.
    for (; static_cast<float>(frame) * frameTime < moment; ++frame) {
      input.apply(world.input(), (frame + 1) * static_cast<double>(frameTime));
      drawFrame(display);
    }
    // Makes sure the script has not led into another scene, where the checks below would judge the
    // wrong picture.
    ASSERT_EQ(world.activeSceneName(), "NarrationDemo2D");
    const host::Camera* camera = host::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->orthographic);
    const host::GameObject* player = byPath(world, "Player/Player");
    ASSERT_NE(player, nullptr);
    const core::Vec3 point = camera->worldToScreenPoint(player->transform().position());
    EXPECT_GT(point.z, 0.f) << "in front of the camera";
    // An eighth of the width to either side keeps the player in the middle quarter of the picture.
    EXPECT_NEAR(point.x, kWidth / 2.f, kWidth / 8.f) << "kept near the middle across";
    EXPECT_GT(point.y, kHeight / 4.f) << "above the picture's lowest quarter";
    // Together with the line above, this holds the player between a quarter and half of the
    // height, counted from the bottom, with two pixels to spare at the top.
    EXPECT_LT(point.y, kHeight / 2.f + 2.f) << "below the picture's middle";
    const core::Rgba32 drawn = screen().getPixel(static_cast<int>(point.x), kHeight - 1 - static_cast<int>(point.y));
    const core::RgbaF colour = colourAtTheCentre(*player->getComponent<host::Renderer>());
    EXPECT_LT(hueDistance(hueOf(drawn.r, drawn.g, drawn.b), hueOf(colour.r, colour.g, colour.b)), kHueTolerance)
        << "the player is drawn at its projected centre";
  }
}

// The game-flow levels, each drawn at 2 s: no two frames alike.
TEST_F(SceneFrames, TheGameFlowLevelsLookDifferent) {
  const char* levels[] = {"Level 1.1", "LVL 1",           "LVL 2",     "LVL 3",          "_ForestNight",
                          "_ForestNightCamp", "RavenHolm", "_SnowFight", "_MountainClimb", "_glide"};
  std::vector<host::Texture> frames;
  for (const char* level : levels) {
    playDrawn(level, "", kSeconds);
    // Stored as a copy, since the next level overwrites frame_.
    frames.push_back(frame_);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Starting at i + 1 compares each pair once and no level with itself: ten levels make 45
    // pairs.
    for (std::size_t j = i + 1; j < frames.size(); ++j) {
      int differing = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const core::Rgba32 a = frames[i].getPixel(x, y), b = frames[j].getPixel(x, y);
          // A pixel counts as different when one channel is more than 24 of 255 apart, so slight
          // shading does not count. More than a tenth of the pixels must differ for two levels to
          // pass as distinct.
          if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24) ++differing;
        }
      }
      EXPECT_GT(differing, kWidth * kHeight / 10) << levels[i] << " and " << levels[j] << " look alike";
    }
  }
}

// Reads the whole file as raw bytes and decodes it. EXPECT is used because GoogleTest's ASSERT
// cannot leave a function that returns a value; a file that fails to load is named, and the
// texture is returned anyway.
host::Texture decoded(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  host::Texture texture(1, 1);
  EXPECT_TRUE(host::ImageCodec::loadImage(texture, bytes.str())) << file;
  return texture;
}

// A new slot saved in the World right after the start: its thumbnail shows the
// world the player saw, nothing like the menu the game started in.
TEST_F(SceneFrames, ASlotsThumbnailShowsTheWorldNotTheMenu) {
  frontend::FrontendOptions capturesOnly;
  capturesOnly.everyFrame = false;
  frontend::Frontend display(world, capturesOnly);
  world.loadScene("TLK2_CompleteGame_Menu_Learn");
  // The script names a slot, starts a new game in it at 0.7 s, and saves at 2.3 s from the escape
  // state, where the pointer is free to click. The run goes on to 3 s, which leaves the save 0.7 s
  // to finish.
  host::InputScript input = host::InputScript::parse(
      "0.50 click NameField\n0.55 type Meadow\n0.60 submit\n0.70 click NewGameButton\n"
      "2.00 key-tap Escape\n2.30 click SaveButton\n");
  const std::filesystem::path menuFrame = dataDir.path() / "menu.png";
  for (int i = 1; i <= static_cast<int>(std::lround(3.f / frameTime)); ++i) {
    input.apply(world.input(), i * static_cast<double>(frameTime));
    drawFrame(display);
    // True for exactly one frame, at 0.4 s, before the script's first click at 0.5 s, so the
    // reference picture shows the untouched menu.
    if (i == static_cast<int>(std::lround(0.4f / frameTime))) {
      ASSERT_TRUE(host::ScreenCapture::captureScreenshot(world, menuFrame));
    }
  }
  std::vector<std::filesystem::path> thumbnails;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir.path())) {
    // The thumbnail is searched for below the data folder rather than at a fixed path. The menu's
    // reference picture lies in the same folder and has to be left out.
    if (entry.path().extension() == ".png" && entry.path() != menuFrame) thumbnails.push_back(entry.path());
  }
  // Exactly one is required: none would mean that the save made no picture, and with several it
  // would be unclear which one to judge.
  ASSERT_EQ(thumbnails.size(), 1u) << "the saved slot's thumbnail";
  // At least one channel's average must be more than 30 of 255 apart, so a thumbnail taken from
  // the menu would fail with a distance near 0.
  EXPECT_GT(meanDistance(decoded(thumbnails.front()), decoded(menuFrame)), 30.f)
      << "the thumbnail differs from a frame of the menu";
}

}  // namespace
