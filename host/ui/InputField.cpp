#include "host/ui/InputField.hpp"

#include "host/ui/Listeners.hpp"

namespace host::ui {

void InputField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  callListeners(valueChanged_, text_);
}

void InputField::activate() {
  if (!acceptsActions()) return;
  focused_ = true;
  allSelected_ = true;
}

void InputField::endEdit() {
  if (!focused_) return;
  focused_ = false;
  allSelected_ = false;
  callListeners(endEdit_, text_);
}

void InputField::onSubmit() {
  if (focused_) {
    endEdit();
  } else {
    activate();
  }
}

void InputField::onTextTyped(std::string_view typed) {
  if (!focused_ || typed.empty() || !acceptsActions()) return;
  std::string edited = allSelected_ ? std::string() : text_;
  edited += typed;
  allSelected_ = false;
  setText(std::move(edited));
}

}  // namespace host::ui
