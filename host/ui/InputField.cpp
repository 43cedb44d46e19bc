/*
 * Holds the edit state of a text field and draws it. Clicks and submits lead to activate, while a
 * second submit or a deselection leads to endEdit; typed text goes through setText, so it notifies
 * listeners just as a set value does. Typing is accepted only while focused.
 */
#include "host/ui/InputField.hpp"

#include <algorithm>

#include "host/ui/Listeners.hpp"
#include "host/ui/UiPainter.hpp"

namespace host::ui {
namespace {

constexpr core::RgbaF kFieldFill{0.93f, 0.94f, 0.96f, 1.f};
constexpr core::RgbaF kFieldText{0.08f, 0.09f, 0.12f, 1.f};
constexpr core::RgbaF kPlaceholder{0.45f, 0.47f, 0.52f, 1.f};
constexpr core::RgbaF kSelection{0.55f, 0.7f, 0.95f, 1.f};
constexpr float kTextInset = 10.f;

}  // namespace

void InputField::paint(UiPainter& painter, const Rect& rect) const {
  painter.fill(rect, acceptsActions() ? kFieldFill : colors.disabled);
  painter.outline(rect, kWidgetEdge, focused_ ? colors.pressed : stateColour());
  const float inset = kTextInset * painter.scale();
  const Rect inside{rect.x + inset, rect.y, rect.width - 2.f * inset, rect.height};
  const bool showsPlaceholder = text_.empty() && !focused_;
  const std::string& shown = showsPlaceholder ? placeholder : text_;
  // The highlight and the caret are both placed from this measurement, so it must use the same
  // rectangle, string and style as the text drawn below.
  const TextLayout measured = painter.measure(inside, shown, textStyle);
  if (focused_ && allSelected_ && !text_.empty()) {
    painter.fill({inside.x, inside.y + (inside.height - measured.height) / 2.f, measured.width, measured.height},
                 kSelection);
  }
  painter.text(inside, shown, textStyle, showsPlaceholder ? kPlaceholder : kFieldText);
  if (focused_) {
    const float caretHeight = static_cast<float>(textStyle.fontSize) * painter.scale() * 1.1f;
    painter.fill({inside.x + measured.width + 1.f, inside.y + (inside.height - caretHeight) / 2.f,
                  std::max(1.f, painter.scale() * 2.f), caretHeight},
                 kFieldText);
  }
}

void InputField::setText(std::string text) {
  // Setting the same text again notifies nobody, which also ends the loop when a listener writes
  // back the value it was given.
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
  // Submitting ends the edit and a later deselection calls this again; the check keeps the
  // listeners from hearing one edit twice.
  if (!focused_) return;
  // State is cleared before the listeners run, so they see the field as no longer focused.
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
  // With "abc" selected, typing "x" gives "x", and typing "y" next gives "xy".
  std::string edited = allSelected_ ? std::string() : text_;
  edited += typed;
  allSelected_ = false;
  setText(std::move(edited));
}

}  // namespace host::ui
