#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RgbaF.hpp"
#include "host/ui/Selectable.hpp"
#include "host/ui/TextLayout.hpp"

namespace host::ui {

// A one-line text entry widget. A click (or submit) focuses it for editing
// with its whole text selected, so the first text typed replaces it and later
// text is appended. Submit while focused, or the selection moving elsewhere,
// ends the edit: the end-edit listeners hear the final text. Every change of
// the text, typed or set, reaches the value-changed listeners. It is drawn as
// a light frame holding its text (or, while empty and not edited, its
// placeholder), the selection behind the text and a caret after it while edited.
class InputField : public Selectable {
 public:
  using Listener = std::function<void(const std::string&)>;

  std::string placeholder;
  TextStyle textStyle{20, TextAnchor::MiddleLeft, false, true};

  const std::string& text() const { return text_; }
  void setText(std::string text);
  bool isFocused() const { return focused_; }

  void addValueChangedListener(Listener listener) { valueChanged_.push_back(std::move(listener)); }
  void addEndEditListener(Listener listener) { endEdit_.push_back(std::move(listener)); }

  void onPointerClick() override { activate(); }
  void onSubmit() override;
  void onTextTyped(std::string_view typed) override;
  void onDeselect() override { endEdit(); }
  void paint(UiPainter& painter, const Rect& rect) const override;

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
