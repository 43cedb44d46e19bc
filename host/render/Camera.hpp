#pragma once

#include "core/RgbaF.hpp"
#include "core/Vec3.hpp"
#include "host/core/Component.hpp"
#include "host/render/Ray.hpp"
#include "host/render/Rect.hpp"

namespace host {

// A view of the scene from its object's position, looking along its forward
// axis, in perspective or orthographic, onto its viewport rectangle of the
// screen. Screen points are in pixels from the bottom-left corner of the
// screen, y up (the immediate-mode GUI counts from the top-left instead).
//
// While enabled, a camera takes part in every rendered frame: after the late
// stage the components of its object get onRenderImage, in their order on the
// object, each reading the image the previous one left (see Rendering).
class Camera : public Component {
 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  // What the camera paints before it draws the scene in its viewport.
  enum class ClearFlags {
    Skybox,      // a vertical gradient from skyTopColor to skyBottomColor
    SolidColor,  // backgroundColor
    Depth,       // only the depth: the scene is drawn over what was there
    Nothing,     // neither colour nor depth
  };

  // The sky drawn where no camera sets one.
  static constexpr core::RgbaF kDefaultSkyTop{0.22f, 0.33f, 0.52f, 1.f};
  static constexpr core::RgbaF kDefaultSkyBottom{0.62f, 0.69f, 0.76f, 1.f};

  ClearFlags clearFlags = ClearFlags::Skybox;
  core::RgbaF backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
  core::RgbaF skyTopColor = kDefaultSkyTop;
  core::RgbaF skyBottomColor = kDefaultSkyBottom;
  bool orthographic = false;
  float orthographicSize = 5.f;  // half the view's height in world units, when orthographic
  float fieldOfView = 60.f;      // vertical, in degrees, in perspective
  // The part of the screen drawn to, in fractions of its size: x, y of the
  // bottom-left corner (y up), width and height.
  Rect rect{0.f, 0.f, 1.f, 1.f};
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.f;
  float depth = 0.f;  // cameras render in increasing depth

  // The world's first enabled camera whose object is active and tagged
  // "MainCamera"; nullptr when there is none.
  static Camera* main(const World& world);

  // The viewport's width over its height.
  float aspect() const;
  // `rect` kept within the screen: each edge within 0..1, the size never negative.
  Rect clampedRect() const;
  // The viewport in screen pixels: x, y of its bottom-left corner, width, height.
  Rect pixelRect() const;

  // The ray from the near plane through the screen point (x, y; z ignored).
  Ray screenPointToRay(const core::Vec3& screenPoint) const;
  // The screen point of a world position: x, y in pixels and z the distance in
  // front of the camera along its forward axis. A point behind the camera has a
  // negative z (in perspective its x, y are mirrored, as the perspective divide
  // gives them); one in the camera's own plane comes out at the viewport's
  // centre in perspective.
  core::Vec3 worldToScreenPoint(const core::Vec3& position) const;

 private:
  void joinFacilities() final;
  void leaveFacilities() final;
  // Half the view's width and height at distance 1 in front of the camera
  // (perspective) or at any distance (orthographic).
  float halfViewHeight() const;
};

}  // namespace host
