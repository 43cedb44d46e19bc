/*
 * Checks that a label tied to an object in the world is placed over it on screen and is hidden
 * while the object is behind the camera. The fixture builds a camera, a target and a canvas with a
 * caption, and the test moves the target, steps a frame and compares the caption's position with
 * one computed from the camera's own projection.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ScreenLabel.hpp"
#include "content/UiKit.hpp"
#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/render/Camera.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
#include "tests/support/Required.hpp"
#include "tests/support/WorldFixture.hpp"

namespace {

class ScreenLabelTest : public testing_support::WorldTest {
 protected:
  ScreenLabelTest() {
    host::GameObject& eye = world.createObject("Main Camera");
    // The tag lets Camera::main find this camera when the expected position is computed.
    eye.setTag(std::string(host::Camera::kMainCameraTag));
    eye.addComponent<host::Camera>();
    target = &world.createObject("Crate");
    host::GameObject& canvas = content::ui::canvas(world, "Captions");
    content::ui::Place place;
    // With both anchors at the zero corner, the caption's anchored position is measured from that
    // corner, as the projected point is.
    place.anchorMin = place.anchorMax = {0.f, 0.f};
    text = &content::ui::text(world, canvas, "Caption", "Crate", place);
    // The component sits on the canvas and not on the caption it hides, so its own object stays
    // active and it can show the caption again.
    auto& label = canvas.addComponent<content::ScreenLabel>();
    label.target = *target;
    label.label = text->gameObject();
  }

  // The label belongs one unit above the target. The projection is in screen pixels and the
  // caption in canvas units, hence the division: at a scale of 2, pixel 300 is position 150.
  core::Vec2 expectedPosition() const {
    const core::Vec3 point = host::Camera::main(world)->worldToScreenPoint(target->transform().position() +
                                                                            core::Vec3{0.f, 1.f, 0.f});
    const float scale = testing_support::componentOf<host::ui::Canvas>(
                            testing_support::required(text->gameObject().parent(), "the canvas"))
                            .scale();
    return {point.x / scale, point.y / scale};
  }

  host::GameObject* target = nullptr;
  host::ui::Text* text = nullptr;
};

TEST_F(ScreenLabelTest, TheLabelFollowsItsObjectOnScreenAndHidesBehindTheCamera) {
  for (const core::Vec3 at : {core::Vec3{2.f, 0.f, 8.f}, core::Vec3{-3.f, -1.f, 5.f}}) {
    target->transform().setPosition(at);
    step();
    const core::Vec2 placed =
        testing_support::componentOf<host::ui::RectTransform>(text->gameObject()).anchoredPosition;
    const core::Vec2 expected = expectedPosition();
    EXPECT_NEAR(placed.x, expected.x, 0.5f);
    EXPECT_NEAR(placed.y, expected.y, 0.5f);
    EXPECT_TRUE(text->gameObject().activeSelf());
  }
  target->transform().setPosition({0.f, 0.f, -5.f});
  step();
  EXPECT_FALSE(text->gameObject().activeSelf()) << "behind the camera";
  target->transform().setPosition({0.f, 0.f, 5.f});
  step();
  EXPECT_TRUE(text->gameObject().activeSelf()) << "in view again";
}

}  // namespace
