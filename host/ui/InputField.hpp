#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/ui/Selectable.hpp"

namespace host::ui {

// A one-line text entry widget. A click (or submit) focuses it for editing
// with its whole text selected, so the first text typed replaces it and later
// text is appended. Submit while focused, or the selection moving elsewhere,
// ends the edit: the end-edit listeners hear the final text. Every change of
// the text, typed or set, reaches the value-changed listeners.
class InputField : public Selectable {
 public:
  using Listener = std::function<void(const std::string&)>;

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isFocused() const { return focused_; }

  void addValueChangedListener(Listener listener) { valueChanged_.push_back(std::move(listener)); }
  void addEndEditListener(Listener listener) { endEdit_.push_back(std::move(listener)); }

  void onPointerClick() override { activate(); }
  void onSubmit() override;
  void onTextTyped(std::string_view typed) override;
  void onDeselect() override { endEdit(); }

 private:
  void leaveFacilities() final { focused_ = false; }
  void activate();
  void endEdit();

  std::string text_;
  bool focused_ = false;
  bool allSelected_ = false;
  std::vector<Listener> valueChanged_;
  std::vector<Listener> endEdit_;
};

}  // namespace host::ui
