#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/core/GameObject.hpp"
#include "host/core/Ref.hpp"
#include "host/ui/Selectable.hpp"

namespace host::ui {

// A choice of one option from a list. The value is the index of the chosen
// option, kept within the list (0 while it is empty); a change reaches the
// value-changed listeners with the new index, setting the index it already
// has calls nobody. A click (or submit) opens the list: a child "Dropdown
// List" holding one button per option, named "Item <index>: <label>"; a click
// on an item chooses its option and closes the list, a click on the dropdown
// while it is open closes it unchanged. Disabling it closes the list.
class Dropdown : public Selectable {
 public:
  using Listener = std::function<void(int)>;

  std::vector<std::string> options;

  int value() const { return value_; }
  void setValue(int index);
  // The label of the chosen option; empty without options.
  std::string captionText() const;

  void addValueChangedListener(Listener listener) { listeners_.push_back(std::move(listener)); }

  bool isExpanded() const { return static_cast<bool>(list_); }
  void show();
  void hide();

  void onPointerClick() override { toggle(); }
  void onSubmit() override { toggle(); }

 private:
  void leaveFacilities() final { hide(); }
  void toggle();
  void choose(int index);
  int clamped(int index) const;

  int value_ = 0;
  std::vector<Listener> listeners_;
  Ref<GameObject> list_;
};

}  // namespace host::ui
