/*
 * Projects a point above the target through the main camera and moves the label there, doing
 * nothing in a frame where a needed object or component is missing.
 */
#include "content/ScreenLabel.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/Transform.hpp"
#include "host/core/World.hpp"
#include "host/render/Camera.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/RectTransform.hpp"

namespace content {

void ScreenLabel::lateUpdate() {
  const host::Camera* camera = host::Camera::main(world());
  host::GameObject* shown = label.get();
  const host::GameObject* object = target.get();
  if (camera == nullptr || shown == nullptr || object == nullptr) return;
  auto* rect = shown->getComponent<host::ui::RectTransform>();
  const auto* canvas = shown->getComponentInParent<host::ui::Canvas>();
  if (rect == nullptr || canvas == nullptr) return;
  const core::Vec3 point = camera->worldToScreenPoint(object->transform().position() + offset);
  shown->setActive(point.z > 0.f);
  const float scale = canvas->scale();
  // Screen pixels become canvas units by dividing by the scale: x = 960 at scale 1.5 gives 640.
  rect->anchoredPosition = {point.x / scale, point.y / scale};
}

}  // namespace content
