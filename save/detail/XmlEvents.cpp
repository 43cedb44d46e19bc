#include "save/detail/XmlEvents.hpp"

#include <array>
#include <cstdint>
#include <vector>

#include "save/detail/SlotDocument.hpp"

namespace tlk2 {

namespace {

// What each byte may be in the plain form, looked up per byte: the reading
// is the one pass over a long slot.
enum : std::uint8_t { kSpace = 1, kNameStart = 2, kNameChar = 4, kEndsText = 8 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (const char c : {' ', '\t', '\n', '\r'}) classes[static_cast<unsigned char>(c)] = kSpace;
  for (int c = 0; c < 256; ++c) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
    if (letter) classes[c] |= kNameStart | kNameChar;
    if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= kNameChar;
  }
  for (const char c : {'<', '&', '\0'}) classes[static_cast<unsigned char>(c)] |= kEndsText;
  return classes;
}();

bool is(char c, std::uint8_t kind) { return (kClasses[static_cast<unsigned char>(c)] & kind) != 0; }

// Reads the plain form over a text; every method answers false when the text
// leaves it.
class PlainReader {
 public:
  PlainReader(std::string_view text, XmlHandler& handler) : text_(text), handler_(handler) {}

  bool read() {
    skipSpace();
    if (!startTag()) return false;
    while (!open_.empty()) {
      if (at_ >= text_.size()) return false;
      if (text_[at_] != '<') {
        if (!text()) return false;
      } else if (at_ + 1 < text_.size() && text_[at_ + 1] == '/') {
        if (!endTag()) return false;
      } else if (!startTag()) {
        return false;
      }
    }
    skipSpace();
    return at_ == text_.size();
  }

 private:
  void skipSpace() {
    while (at_ < text_.size() && is(text_[at_], kSpace)) ++at_;
  }

  std::string_view name() {
    const std::size_t begin = at_;
    if (at_ < text_.size() && is(text_[at_], kNameStart)) {
      ++at_;
      while (at_ < text_.size() && is(text_[at_], kNameChar)) ++at_;
    }
    return text_.substr(begin, at_ - begin);
  }

  // "<name>", "<name/>", white space allowed before the end.
  bool startTag() {
    if (at_ >= text_.size() || text_[at_] != '<') return false;
    ++at_;
    const std::string_view tag = name();
    if (tag.empty() || open_.size() >= static_cast<std::size_t>(SlotDocument::kDeepestNesting)) return false;
    skipSpace();
    if (at_ < text_.size() && text_[at_] == '>') {
      at_ += 1;
      open_.push_back(tag);
      handler_.start(tag);
    } else if (at_ + 1 < text_.size() && text_[at_] == '/' && text_[at_ + 1] == '>') {
      at_ += 2;
      handler_.start(tag);
      handler_.end();
    } else {
      return false;
    }
    return true;
  }

  // "</name>" closing the innermost open element.
  bool endTag() {
    at_ += 2;
    const std::string_view tag = open_.back();
    if (text_.size() - at_ <= tag.size() || text_.compare(at_, tag.size(), tag) != 0 ||
        text_[at_ + tag.size()] != '>')
      return false;
    at_ += tag.size() + 1;
    open_.pop_back();
    handler_.end();
    return true;
  }

  // Character data up to the next "<"; white space alone is left out.
  bool text() {
    const std::size_t begin = at_;
    skipSpace();
    if (at_ >= text_.size() || text_[at_] == '<') return true;
    while (at_ < text_.size() && !is(text_[at_], kEndsText)) ++at_;
    if (at_ < text_.size() && text_[at_] == '\0') return false;
    const bool escaped = at_ < text_.size() && text_[at_] == '&';
    if (escaped) {
      const std::size_t end = text_.find('<', at_);
      if (end == std::string_view::npos || text_.find('\0', at_) < end) return false;
      at_ = end;
    }
    // A text is a node one level below its element.
    if (open_.size() >= static_cast<std::size_t>(SlotDocument::kDeepestNesting)) return false;
    const std::string_view run = text_.substr(begin, at_ - begin);
    if (!escaped) {
      handler_.text(run);
      return true;
    }
    if (!unescape(run)) return false;
    handler_.text(unescaped_);
    return true;
  }

  bool unescape(std::string_view run) {
    unescaped_.clear();
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (run[i] != '&') {
        unescaped_ += run[i];
        continue;
      }
      const std::size_t semicolon = run.find(';', i);
      if (semicolon == std::string_view::npos) return false;
      const int character = escapedCharacter(run.substr(i + 1, semicolon - i - 1));
      if (character < 0) return false;
      unescaped_ += static_cast<char>(character);
      i = semicolon;
    }
    return true;
  }

  // The character of the escape between "&" and ";", or -1 outside the plain form.
  static int escapedCharacter(std::string_view escape) {
    if (escape == "amp") return '&';
    if (escape == "lt") return '<';
    if (escape == "gt") return '>';
    if (escape == "quot") return '"';
    if (escape == "apos") return '\'';
    if (!escape.starts_with('#')) return -1;
    escape.remove_prefix(1);
    const bool hex = escape.starts_with('x');
    if (hex) escape.remove_prefix(1);
    if (escape.empty() || escape.size() > 3) return -1;
    int value = 0;
    for (const char c : escape) {
      const int digit = c >= '0' && c <= '9'                 ? c - '0'
                        : hex && c >= 'a' && c <= 'f'        ? c - 'a' + 10
                        : hex && c >= 'A' && c <= 'F'        ? c - 'A' + 10
                                                             : -1;
      if (digit < 0) return -1;
      value = value * (hex ? 16 : 10) + digit;
    }
    return value >= 1 && value < 128 ? value : -1;
  }

  std::string_view text_;
  XmlHandler& handler_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
  std::string unescaped_;
};

}  // namespace

bool XmlEvents::readPlain(std::string_view text, XmlHandler& handler) { return PlainReader(text, handler).read(); }

void XmlEvents::walk(pugi::xml_node element, XmlHandler& handler) {
  handler.start(element.name());
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element)
      walk(child, handler);
    else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
      handler.text(child.value());
  }
  handler.end();
}

}  // namespace tlk2
