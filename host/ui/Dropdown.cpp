/*
 * Runs a choice list whose open state is simply whether list_ still refers to a built list object.
 * show() creates the layer with one button per option, and both a click on an item and a submit
 * end in choose(), which closes the list and sets the value. Arrow keys move only highlighted_, so
 * value_ and the listeners are left alone until a choice is made. The list's child number i stands
 * for option i, which markHighlighted() relies on.
 */
#include "host/ui/Dropdown.hpp"

#include <algorithm>

#include "host/core/World.hpp"
#include "host/ui/Button.hpp"
#include "host/ui/Canvas.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Listeners.hpp"
#include "host/ui/RectTransform.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {
namespace {

// The open list's layer lies over every canvas a scene draws.
constexpr int kListSortingOrder = 30000;
constexpr float kCaptionInset = 10.f;

}  // namespace

int Dropdown::clamped(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int index) {
  // Clamped before the comparison: with three options and value 2, asking for 9 gives 2 again and
  // calls nobody.
  const int chosen = clamped(index);
  if (chosen == value_) return;
  // Stored before the listeners run, so one that asks value() gets the new index.
  value_ = chosen;
  callListeners(listeners_, value_);
}

std::string Dropdown::captionText() const {
  // Clamped again because `options` is public and may have become shorter since the value was set.
  return options.empty() ? std::string() : options[static_cast<std::size_t>(clamped(value_))];
}

void Dropdown::toggle() {
  if (!acceptsActions()) return;
  if (isExpanded()) {
    hide();
  } else {
    show();
  }
}

void Dropdown::onSubmit() {
  // Submit chooses only while the list is open; on a closed dropdown it opens the list instead.
  if (isExpanded() && acceptsActions()) {
    choose(highlighted_);
  } else {
    toggle();
  }
}

void Dropdown::onMove(MoveDirection direction) {
  if (!isExpanded() || !acceptsActions()) return;
  if (direction == MoveDirection::Down) highlighted_ = clamped(highlighted_ + 1);
  if (direction == MoveDirection::Up) highlighted_ = clamped(highlighted_ - 1);
  markHighlighted();
}

GameObject& Dropdown::makeItem(GameObject& list, std::size_t index) {
  const float rowHeight = rectOf(gameObject()).height;
  GameObject& item = world().createObject("Item " + std::to_string(index) + ": " + options[index], &list);
  auto& place = item.addComponent<RectTransform>();
  place.anchorMin = {0.f, 1.f};
  place.anchorMax = {1.f, 1.f};
  place.pivot = {0.5f, 1.f};
  // Measured downwards from the list's top edge, with y upwards: at a row height of 30, item 2
  // sits at -60.
  place.anchoredPosition = {0.f, -rowHeight * static_cast<float>(index)};
  place.sizeDelta = {0.f, rowHeight};
  const int chosen = static_cast<int>(index);
  // Holds a Ref instead of a bare pointer, so a click does nothing once the dropdown is gone.
  item.addComponent<Button>().addClickListener([dropdown = Ref<Dropdown>(*this), chosen] {
    if (Dropdown* live = dropdown.get()) live->choose(chosen);
  });
  GameObject& label = world().createObject("Item Label", &item);
  label.addComponent<RectTransform>().stretch(kCaptionInset, 0.f, kCaptionInset, 0.f);
  auto& text = label.addComponent<Text>();
  text.style = captionStyle;
  text.setText((chosen == value_ ? "\u2713 " : "   ") + options[index]);
  return item;
}

void Dropdown::show() {
  if (isExpanded()) return;
  GameObject& list = world().createObject("Dropdown List", &gameObject());
  auto& layer = list.addComponent<Canvas>();
  layer.overrideSorting = true;
  layer.sortingOrder = kListSortingOrder;
  const float rowHeight = rectOf(gameObject()).height;
  auto& place = list.addComponent<RectTransform>();
  // Both vertical anchors on the dropdown's lower edge and the pivot at the list's top make the
  // list hang below.
  place.anchorMin = {0.f, 0.f};
  place.anchorMax = {1.f, 0.f};
  place.pivot = {0.5f, 1.f};
  place.sizeDelta = {0.f, rowHeight * static_cast<float>(options.size())};
  const GameObject* root = &gameObject();
  while (root->parent() != nullptr) root = root->parent();
  // y is the lower edge, so this asks whether the list would reach below the root's rectangle. The
  // anchors, pivot and size must be set by now, since rectOf() depends on them.
  if (rectOf(list).y < rectOf(*root).y) {  // no room below: it opens upwards
    place.anchorMin.y = place.anchorMax.y = 1.f;
    place.pivot.y = 0.f;
  }
  list.addComponent<Image>().color = {0.1f, 0.11f, 0.14f, 0.98f};
  for (std::size_t i = 0; i < options.size(); ++i) makeItem(list, i);
  highlighted_ = clamped(value_);
  // Has to come before markHighlighted(), which finds the items through list_.
  list_ = &list;
  markHighlighted();
}

void Dropdown::markHighlighted() const {
  const GameObject* list = list_.get();
  if (list == nullptr) return;
  for (std::size_t i = 0; i < list->childCount(); ++i) {
    if (auto* item = list->child(i)->getComponent<Button>()) item->setSelected(static_cast<int>(i) == highlighted_);
  }
}

void Dropdown::hide() {
  GameObject* list = list_.get();
  if (list == nullptr) return;
  // Cleared first, so the dropdown already counts as closed when destroy() runs.
  list_.reset();
  world().destroy(*list);
}

void Dropdown::choose(int index) {
  // Closing comes first, so the value listeners find the dropdown closed and may open it again.
  hide();
  setValue(index);
}

void Dropdown::paint(UiPainter& painter, const Rect& rect) const {
  Selectable::paint(painter, rect);
  const float inset = kCaptionInset * painter.scale();
  // The arrow gets a square as wide as the dropdown is high, and the caption's width is cut by the
  // same amount.
  const float arrowWidth = rect.height;
  painter.text({rect.x + inset, rect.y, rect.width - inset - arrowWidth, rect.height}, captionText(), captionStyle,
               kWidgetInk);
  TextStyle arrow = captionStyle;
  arrow.alignment = TextAnchor::MiddleCenter;
  painter.text({rect.x + rect.width - arrowWidth, rect.y, arrowWidth, rect.height}, isExpanded() ? "\u25b2" : "\u25bc",
               arrow, kWidgetInk);
}

}  // namespace host::ui
