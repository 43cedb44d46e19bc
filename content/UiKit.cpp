/*
 * Builds user-interface objects from a few small layers. A Place describes a rectangle by anchors
 * and offsets; element() creates the object and applies it, and the widget functions add one
 * component on top. Composite pieces such as headed panels, labelled rows and scroll lists combine
 * these, and return the object the caller should fill. Some of them compute from place.size, so
 * they need a Place whose size is a real extent, not the negative insets that filling() produces.
 */
#include "content/UiKit.hpp"

#include "host/core/GameObject.hpp"
#include "host/core/World.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/ContentSizeFitter.hpp"
#include "host/ui/Dropdown.hpp"
#include "host/ui/GridLayout.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/InputField.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/ScrollView.hpp"
#include "host/ui/Slider.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Toggle.hpp"

namespace content::ui {
namespace {

// The veil lies over every canvas but a dropdown's open list.
constexpr int kVeilSortingOrder = 1000;
// Used by both the caption and controlPlace(), so the two halves of a row keep meeting at the same
// point.
constexpr float kLabelShare = 0.4f;  // of a labelled row's width
constexpr float kControlGap = 16.f;

void applyPlace(host::GameObject& object, const Place& place) {
  auto& rect = object.addComponent<host::ui::RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  rect.overlapsSiblings = place.overSiblings;
}

host::ui::Text& label(host::World& world, host::GameObject& parent, const std::string& shown, const TextLook& textLook) {
  return text(world, parent, "Label", shown, filling(), textLook);
}

}  // namespace

// With both anchors on one point the size is absolute, and the offset runs from that point. As y
// goes up, an element pinned to the top needs a negative y offset to move down into its parent.
Place pinned(core::Vec2 anchor, core::Vec2 offset, core::Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

// The anchors span the parent, so the size is what is added to the parent's: negative insets. An
// inset of 42 on the left alone gives position 21 and size -42; in a parent 300 wide that is a
// width of 258 centred at 171, from 42 to 300.
Place filling(float left, float bottom, float right, float top) {
  return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {(left - right) / 2.f, (bottom - top) / 2.f},
          {-(left + right), -(bottom + top)}};
}

Place sized(core::Vec2 size) { return pinned(at::topLeft, {0.f, 0.f}, size); }

Place over(Place place) {
  place.overSiblings = true;
  return place;
}

host::GameObject& canvas(host::World& world, const std::string& name, int sortingOrder) {
  host::GameObject& root = world.createObject(name);
  becomeCanvas(root, sortingOrder);
  return root;
}

void becomeCanvas(host::GameObject& object, int sortingOrder) {
  auto& canvas = object.addComponent<host::ui::Canvas>();
  canvas.scaleMode = host::ui::Canvas::ScaleMode::ScaleWithScreenSize;
  canvas.referenceResolution = {1920.f, 1080.f};
  canvas.matchWidthOrHeight = 0.5f;
  canvas.sortingOrder = sortingOrder;
}

host::GameObject& element(host::World& world, host::GameObject& parent, const std::string& name, const Place& place) {
  host::GameObject& object = world.createObject(name, &parent);
  // The rectangle is added before any widget or layout, so later code can fetch it from the
  // object, as scrollList does.
  applyPlace(object, place);
  return object;
}

host::ui::Image& panel(host::World& world, host::GameObject& parent, const std::string& name, const Place& place,
                       core::RgbaF colour) {
  auto& image = element(world, parent, name, place).addComponent<host::ui::Image>();
  image.color = colour;
  return image;
}

host::ui::Text& text(host::World& world, host::GameObject& parent, const std::string& name, std::string shown,
                     const Place& place, const TextLook& textLook) {
  auto& widget = element(world, parent, name, place).addComponent<host::ui::Text>();
  widget.setText(std::move(shown));
  widget.setFontSize(textLook.size);
  widget.style.alignment = textLook.alignment;
  widget.style.wrap = textLook.wrap;
  widget.color = textLook.colour;
  return widget;
}

host::GameObject& headedPanel(host::World& world, host::GameObject& parent, const std::string& name,
                              const std::string& heading, const Place& place) {
  host::GameObject& holder = panel(world, parent, name, place).gameObject();
  // The heading starts 12 below the panel's top and is 56 high, so it ends at 68. Its width comes
  // from place.size.x: a panel 600 wide leaves 552.
  text(world, holder, name + " Heading", heading,
       pinned(at::topLeft, {look::panelPadding, -look::panelPadding / 2.f}, {place.size.x - 2.f * look::panelPadding, look::headingHeight}),
       {look::headingSize, host::TextAnchor::MiddleLeft, look::accent, false});
  return holder;
}

Place panelBody(core::Vec2 size) {
  // The body begins 80 below the top, 12 under the heading, and stops 24 above the bottom: a panel
  // 400 high leaves 296, from 80 to 376.
  return pinned(at::topLeft, {look::panelPadding, -(look::headingHeight + look::panelPadding)},
                {size.x - 2.f * look::panelPadding, size.y - look::headingHeight - 2.f * look::panelPadding});
}

host::GameObject& headedColumn(host::World& world, host::GameObject& parent, const std::string& name,
                               const std::string& heading, const Place& place, float spacing) {
  host::GameObject& holder = headedPanel(world, parent, name, heading, place);
  // Returns the body and not the panel, so that children added by the caller are laid out by the
  // column and the heading is not.
  host::GameObject& body = element(world, holder, name + " Body", panelBody(place.size));
  column(body, spacing, host::TextAnchor::UpperLeft);
  return body;
}

host::ui::Button& button(host::World& world, host::GameObject& parent, const std::string& name,
                         const std::string& shown, const Place& place, std::function<void()> onClick) {
  host::GameObject& object = element(world, parent, name, place);
  auto& widget = object.addComponent<host::ui::Button>();
  // An empty function is not registered, so a button can be made first and given its listener
  // later.
  if (onClick) widget.addClickListener(std::move(onClick));
  label(world, object, shown, {look::bodySize, host::TextAnchor::MiddleCenter, look::ink, false});
  return widget;
}

host::ui::Dropdown& dropdown(host::World& world, host::GameObject& parent, const std::string& name,
                             std::vector<std::string> options, const Place& place) {
  auto& widget = element(world, parent, name, place).addComponent<host::ui::Dropdown>();
  widget.options = std::move(options);
  widget.captionStyle.fontSize = look::bodySize;
  return widget;
}

host::ui::Slider& slider(host::World& world, host::GameObject& parent, const std::string& name, const Place& place) {
  return element(world, parent, name, place).addComponent<host::ui::Slider>();
}

host::ui::Toggle& toggle(host::World& world, host::GameObject& parent, const std::string& name,
                         const std::string& shown, const Place& place) {
  host::GameObject& object = element(world, parent, name, place);
  auto& widget = object.addComponent<host::ui::Toggle>();
  // The box is taken to be a square as high as the row, so a toggle 40 high starts its label at
  // 56. The label keeps that distance because it is fixed here, not measured.
  const float box = place.size.y;
  text(world, object, "Label", shown, filling(box + kControlGap, 0.f, 0.f, 0.f));
  return widget;
}

host::ui::InputField& inputField(host::World& world, host::GameObject& parent, const std::string& name,
                                 const std::string& placeholder, const Place& place) {
  auto& widget = element(world, parent, name, place).addComponent<host::ui::InputField>();
  widget.placeholder = placeholder;
  widget.textStyle.fontSize = look::bodySize;
  return widget;
}

host::GameObject& labelledRow(host::World& world, host::GameObject& parent, const std::string& name,
                              const std::string& shown, const Place& place) {
  host::GameObject& holder = element(world, parent, name, place);
  // Zero offsets let the caption follow the row's width: in a row 1000 wide it covers 0 to 400.
  const Place captionPlace{{0.f, 0.f}, {kLabelShare, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}};
  text(world, holder, name + " Label", shown, captionPlace, {look::bodySize, host::TextAnchor::MiddleLeft, look::dimInk, false});
  return holder;
}

Place controlPlace() {
  // Shrinking by the gap and shifting by half of it moves only the left edge. In a row 1000 wide
  // the control runs from 416 to 1000; the -8 leaves 4 free above and below.
  return {{kLabelShare, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {kControlGap / 2.f, 0.f}, {-kControlGap, -8.f}};
}

host::GameObject& scrollList(host::World& world, host::GameObject& parent, const std::string& name,
                             const Place& place, float spacing) {
  host::GameObject& viewport = element(world, parent, name, place);
  auto& view = viewport.addComponent<host::ui::ScrollView>();
  // The content starts with no height and gets it from the fitter added below. Pinned at the top
  // left, it grows downward from the viewport's upper edge.
  host::GameObject& content = element(world, viewport, "Content", pinned(at::topLeft, {0.f, 0.f}, {place.size.x, 0.f}));
  column(content, spacing, host::TextAnchor::UpperLeft, {}, true);
  growsWithContent(content);
  view.content = content.getComponent<host::ui::RectTransform>();
  return content;
}

host::ui::ListLayout& column(host::GameObject& object, float spacing, host::TextAnchor alignment,
                             host::ui::Padding padding, bool stretchAcross) {
  auto& layout = object.addComponent<host::ui::ListLayout>();
  layout.direction = host::ui::ListLayout::Direction::Vertical;
  layout.spacing = spacing;
  layout.childAlignment = alignment;
  layout.padding = padding;
  layout.stretchAcross = stretchAcross;
  return layout;
}

host::ui::ListLayout& row(host::GameObject& object, float spacing, host::TextAnchor alignment, host::ui::Padding padding) {
  // Reuses the column's settings and then turns the direction; stretchAcross stays at its default,
  // off.
  auto& layout = column(object, spacing, alignment, padding);
  layout.direction = host::ui::ListLayout::Direction::Horizontal;
  return layout;
}

host::ui::GridLayout& grid(host::GameObject& object, core::Vec2 cell, float spacing, int columns,
                           host::TextAnchor alignment) {
  auto& layout = object.addComponent<host::ui::GridLayout>();
  layout.cellSize = cell;
  layout.spacing = spacing;
  layout.columns = columns;
  layout.childAlignment = alignment;
  return layout;
}

// Only the height is fitted, so the width stays as the element's place set it.
void growsWithContent(host::GameObject& object) { object.addComponent<host::ui::ContentSizeFitter>().fitHeight = true; }

host::ui::Image& veil(host::World& world, const std::string& name) {
  host::GameObject& layer = canvas(world, name + " Canvas", kVeilSortingOrder);
  host::ui::Image& image = panel(world, layer, name, filling(), look::veil);
  // The veil covers the whole screen even while clear, so it must not take pointer presses meant
  // for the widgets below it.
  image.raycastTarget = false;
  // Clearness is set on the renderer while the image's colour stays opaque black, so a fade has to
  // raise the renderer's alpha, not the colour's.
  image.canvasRenderer().setAlpha(0.f);
  return image;
}

}  // namespace content::ui
