#include "host/ui/InputField.hpp"

namespace host::ui {

void InputField::notify(const std::vector<Listener>& listeners, const std::string& text) {
  // A listener may add listeners; those hear the next change.
  const std::vector<Listener> listening = listeners;
  for (const auto& listener : listening) listener(text);
}

void InputField::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  notify(valueChanged_, text_);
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
  notify(endEdit_, text_);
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
