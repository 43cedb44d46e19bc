#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "save/detail/SlotDocument.hpp"

namespace tlk2 {

// `run` with its escapes replaced, into `out`: the five named escapes and
// character references below 128. Answers false for any other escape.
bool unescapePlainXml(std::string_view run, std::string& out);

// Reads the plain XML the save system writes (see XmlEvents::readPlain) and
// hands its events to a `Handler` with start(name), text(text) and end(),
// called directly: the reading is the one pass over a long slot. Every
// method answers false when the text leaves the plain form.
template <class Handler>
class PlainXmlReader {
 public:
  PlainXmlReader(std::string_view text, Handler& handler) : text_(text), handler_(handler) {
    open_.reserve(16);
  }

  bool read() {
    skipSpace();
    if (!startTag()) return false;
    while (!open_.empty()) {
      if (at_ >= text_.size()) return false;
      if (text_[at_] != '<') {
        // Indentation between tags is passed over here, without a text.
        const std::size_t begin = at_;
        skipSpace();
        if (at_ < text_.size() && text_[at_] == '<') continue;
        at_ = begin;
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
  // What each byte may be in the plain form, looked up per byte.
  enum : std::uint8_t { kSpace = 1, kNameStart = 2, kNameChar = 4, kInText = 8 };

  static constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (const char c : {' ', '\t', '\n', '\r'}) classes[static_cast<unsigned char>(c)] = kSpace;
    for (int c = 0; c < 256; ++c) {
      const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
      if (letter) classes[c] |= kNameStart | kNameChar;
      if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= kNameChar;
    }
    for (auto& kind : classes) kind |= kInText;
    for (const char c : {'<', '&', '\0'}) classes[static_cast<unsigned char>(c)] &= ~kInText;
    return classes;
  }();

  static bool is(char c, std::uint8_t kind) { return (kClasses[static_cast<unsigned char>(c)] & kind) != 0; }

  // The first position from `from` on whose byte is not of `kind`. Read
  // through locals: a byte read may alias the reader's own members.
  std::size_t skipping(std::size_t from, std::uint8_t kind) const {
    const char* const bytes = text_.data();
    const std::size_t size = text_.size();
    std::size_t at = from;
    while (at < size && is(bytes[at], kind)) ++at;
    return at;
  }

  void skipSpace() { at_ = skipping(at_, kSpace); }

  std::string_view name() {
    const std::size_t begin = at_;
    if (at_ < text_.size() && is(text_[at_], kNameStart)) at_ = skipping(at_ + 1, kNameChar);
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
    if (text_.size() - at_ <= tag.size() || !std::equal(tag.begin(), tag.end(), text_.begin() + at_) ||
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
    at_ = skipping(at_, kInText);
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
    if (!unescapePlainXml(run, unescaped_)) return false;
    handler_.text(std::string_view(unescaped_));
    return true;
  }

  std::string_view text_;
  Handler& handler_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
  std::string unescaped_;
};

}  // namespace tlk2
