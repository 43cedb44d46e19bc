#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Selectable.hpp"
#include "host/ui/TextLayout.hpp"

namespace host::ui {

// A choice of one option from a list. The value is the index of the chosen
// option, kept within the list (0 while it is empty); a change reaches the
// value-changed listeners with the new index, setting the index it already
// has calls nobody. A click (or submit) opens the list: a child "Dropdown
// List" on a canvas layer over everything, right below the dropdown (above it
// when there is no room below), holding
// one button per option, named "Item <index>: <label>"; a click on an item
// chooses its option and closes the list, a click on the dropdown while it is
// open closes it unchanged. While open, the arrow keys up and down move the
// highlight among the items, submit chooses the highlighted one and cancel
// (Escape) closes the list. Disabling it closes the list. It is drawn as a
// panel showing the chosen option's label and an arrow.
class Dropdown : public Selectable {
 public:
  using Listener = std::function<void(int)>;

  std::vector<std::string> options;
  TextStyle captionStyle{18, TextAnchor::MiddleLeft, false, true};

  int value() const { return value_; }
  void setValue(int index);
  // The label of the chosen option; empty without options.
  std::string captionText() const;

  void addValueChangedListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  bool isExpanded() const { return static_cast<bool>(list_); }
  // The item the arrow keys have moved to while the list is open.
  int highlighted() const { return highlighted_; }
  void show();
  void hide();

  void onPointerClick() override { toggle(); }
  void onSubmit() override;
  void onMove(MoveDirection direction) override;
  void onCancel() override { hide(); }
  void paint(UiPainter& painter, const Rect& rect) const override;

 private:
  void leaveFacilities() final { hide(); }
  void toggle();
  void choose(int index);
  int clamped(int index) const;
  GameObject& makeItem(GameObject& list, std::size_t index);
  // The highlighted item is drawn as selected.
  void markHighlighted() const;

  int value_ = 0;
  int highlighted_ = 0;
  std::vector<Listener> listeners_;
  Ref<GameObject> list_;
};

}  // namespace host::ui
