#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/RgbaF.hpp"
#include "core/Vec2.hpp"
#include "host/core/Ref.hpp"
#include "host/render/GuiStyle.hpp"
#include "host/ui/LayoutGroup.hpp"
#include "host/ui/ListLayout.hpp"

namespace host {
class GameObject;
class World;
namespace ui {
class Button;
class Dropdown;
class GridLayout;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace host

// The scene files' user-interface kit: canvases, panels, texts, buttons bound
// to a component's operation, and layouts, in the units of a 1920 × 1080
// reference screen (y up, anchors from the parent's lower-left corner).
namespace content::ui {

// Where an element lies in its parent (see host::ui::RectTransform).
struct Place {
  core::Vec2 anchorMin{0.5f, 0.5f};
  core::Vec2 anchorMax{0.5f, 0.5f};
  core::Vec2 pivot{0.5f, 0.5f};
  core::Vec2 position;
  core::Vec2 size{100.f, 100.f};
  bool overSiblings = false;  // designed to lie over its siblings
};

// The points of a parent an element is pinned to.
namespace at {
inline constexpr core::Vec2 topLeft{0.f, 1.f}, top{0.5f, 1.f}, topRight{1.f, 1.f};
inline constexpr core::Vec2 left{0.f, 0.5f}, centre{0.5f, 0.5f}, right{1.f, 0.5f};
inline constexpr core::Vec2 bottomLeft{0.f, 0.f}, bottom{0.5f, 0.f}, bottomRight{1.f, 0.f};
}  // namespace at

// Pinned to `anchor` (which is also its pivot), `offset` away, at `size`.
Place pinned(core::Vec2 anchor, core::Vec2 offset, core::Vec2 size);
// Over the whole parent, inset on each side.
Place filling(float left = 0.f, float bottom = 0.f, float right = 0.f, float top = 0.f);
// A child of a layout group: only its size counts.
Place sized(core::Vec2 size);
// `place` made to lie over its siblings.
Place over(Place place);

// The look of the kit's elements.
namespace look {
inline constexpr core::RgbaF ink{0.93f, 0.94f, 0.96f, 1.f};
inline constexpr core::RgbaF dimInk{0.70f, 0.73f, 0.80f, 1.f};
inline constexpr core::RgbaF accent{0.96f, 0.78f, 0.38f, 1.f};
inline constexpr core::RgbaF backdrop{0.07f, 0.09f, 0.13f, 1.f};
inline constexpr core::RgbaF panel{0.12f, 0.14f, 0.19f, 0.92f};
inline constexpr core::RgbaF veil{0.f, 0.f, 0.f, 1.f};
inline constexpr int titleSize = 64;
inline constexpr int headingSize = 34;
inline constexpr int bodySize = 26;
inline constexpr int smallSize = 20;
inline constexpr float panelPadding = 24.f;   // between a panel's edge and what it holds
inline constexpr float headingHeight = 56.f;  // a headed panel's heading
}  // namespace look

struct TextLook {
  int size = look::bodySize;
  host::TextAnchor alignment = host::TextAnchor::MiddleLeft;
  core::RgbaF colour = look::ink;
  bool wrap = true;
};

// A root canvas scaled from the reference screen (matching width and height alike).
host::GameObject& canvas(host::World& world, const std::string& name, int sortingOrder = 0);
// Makes the root object `object` such a canvas.
void becomeCanvas(host::GameObject& object, int sortingOrder = 0);
// An element with a rectangle and nothing else (a holder, a layout's row).
host::GameObject& element(host::World& world, host::GameObject& parent, const std::string& name, const Place& place);
host::ui::Image& panel(host::World& world, host::GameObject& parent, const std::string& name, const Place& place,
                       core::RgbaF colour = look::panel);
host::ui::Text& text(host::World& world, host::GameObject& parent, const std::string& name, std::string shown,
                     const Place& place, const TextLook& textLook = {});
// A panel with a heading along its top; answers the panel.
host::GameObject& headedPanel(host::World& world, host::GameObject& parent, const std::string& name,
                              const std::string& heading, const Place& place);
// Where a headed panel of `size` (pinned by its size) holds what it shows, below its heading.
Place panelBody(core::Vec2 size);
// A headed panel holding a column of what it shows, `spacing` apart; answers the column.
host::GameObject& headedColumn(host::World& world, host::GameObject& parent, const std::string& name,
                               const std::string& heading, const Place& place, float spacing);
// A button showing `label` centred, calling `onClick` when clicked (when given).
host::ui::Button& button(host::World& world, host::GameObject& parent, const std::string& name,
                         const std::string& label, const Place& place, std::function<void()> onClick = {});
// A button calling `operation` of `target` for each click, while `target` exists.
template <class T>
host::ui::Button& button(host::World& world, host::GameObject& parent, const std::string& name,
                         const std::string& label, const Place& place, T& target, void (T::*operation)()) {
  return button(world, parent, name, label, place, [live = host::Ref<T>(target), operation] {
    if (T* reached = live.get()) (reached->*operation)();
  });
}
host::ui::Dropdown& dropdown(host::World& world, host::GameObject& parent, const std::string& name,
                             std::vector<std::string> options, const Place& place);
host::ui::Slider& slider(host::World& world, host::GameObject& parent, const std::string& name, const Place& place);
host::ui::Toggle& toggle(host::World& world, host::GameObject& parent, const std::string& name,
                         const std::string& label, const Place& place);
host::ui::InputField& inputField(host::World& world, host::GameObject& parent, const std::string& name,
                                 const std::string& placeholder, const Place& place);
// A row holding a label on the left and an element (made by the caller inside
// the row) on the right: answers the row, whose element place is `controlPlace()`.
host::GameObject& labelledRow(host::World& world, host::GameObject& parent, const std::string& name,
                              const std::string& label, const Place& place);
Place controlPlace();
// A scroll view whose content is a vertical list that grows with its entries; answers the content.
host::GameObject& scrollList(host::World& world, host::GameObject& parent, const std::string& name,
                             const Place& place, float spacing);

// Layouts on an element.
host::ui::ListLayout& column(host::GameObject& object, float spacing, host::TextAnchor alignment,
                             host::ui::Padding padding = {}, bool stretchAcross = false);
host::ui::ListLayout& row(host::GameObject& object, float spacing, host::TextAnchor alignment,
                          host::ui::Padding padding = {});
host::ui::GridLayout& grid(host::GameObject& object, core::Vec2 cell, float spacing, int columns,
                           host::TextAnchor alignment);
// Grows the element with what it holds, vertically.
void growsWithContent(host::GameObject& object);

// A black image over the whole screen on a canvas above every other, clear until faded in.
host::ui::Image& veil(host::World& world, const std::string& name);

}  // namespace content::ui
