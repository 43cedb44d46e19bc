/*
 * Writes records as indented XML text appended to a caller's string, and computes upper bounds for
 * the length of that text. Both sides walk a record through visitFields(), so a field added there
 * is written and counted alike. The bounds mirror the append functions piece by piece: a change to
 * the tabs, tags or escapes on one side has to be made on the other, or a reservation may fall
 * short.
 */
#include "save/detail/RecordText.hpp"

#include <array>

#include "save/detail/RecordFields.hpp"

namespace tlk2 {

namespace {

// The longest reference a byte of text can become ("&amp;", "&#27;").
constexpr std::size_t kLongestReference = 5;
// The longest text of each kind of field value: "-2147483648", "-1.234568E+38"
// (or "-0.0001234568"), "False", "RRGGBBAA".
constexpr std::size_t kLongestInteger = 11;
constexpr std::size_t kLongestFloat = 13;
constexpr std::size_t kLongestFlag = 5;
constexpr std::size_t kColourDigits = 8;

// A string is bounded as if each byte became a reference; the other kinds take their longest form
// whatever the value, so that bounding formats nothing.
std::size_t valueBound(const std::string& text) { return kLongestReference * text.size(); }
std::size_t valueBound(std::int32_t) { return kLongestInteger; }
std::size_t valueBound(float) { return kLongestFloat; }
std::size_t valueBound(bool) { return kLongestFlag; }
std::size_t valueBound(const core::RgbaF&) { return kColourDigits; }

// The characters the serialiser writes as references, and NUL, where it stops.
constexpr std::array<bool, 256> kWrittenAsReference = [] {
  std::array<bool, 256> written{};
  for (int code = 0; code < 32; ++code) written[static_cast<std::size_t>(code)] = true;
  written['\t'] = written['\n'] = written['\r'] = false;
  written['&'] = written['<'] = written['>'] = true;
  return written;
}();

void appendIndent(std::string& out, int depth) { out.append(static_cast<std::size_t>(depth), '\t'); }

// A text element's line less its text: the tabs, both tags and the line end.
std::size_t textElementLine(int depth, std::string_view name) {
  // The 6 is "<", ">", "</", ">" and the line feed: "PosX" at depth 3 takes 3 + 8 + 6 = 17 bytes.
  return static_cast<std::size_t>(depth) + 2 * name.size() + 6;
}

}  // namespace

void RecordText::appendEscaped(std::string& out, std::string_view text) {
  // Runs of plain characters are appended whole: most texts are numbers and names.
  std::size_t plainFrom = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (!kWrittenAsReference[code]) continue;
    out.append(text.data() + plainFrom, i - plainFrom);
    plainFrom = i + 1;
    // The characters before the NUL are already appended by now, so returning drops only the NUL
    // and what follows it.
    if (code == 0) return;
    if (code == '&') {
      out += "&amp;";
    } else if (code == '<') {
      out += "&lt;";
    } else if (code == '>') {
      out += "&gt;";
    } else {
      // Only codes below 32 get here, so two digits are enough; a smaller one is padded, 5
      // becoming "&#05;", which keeps the length at kLongestReference.
      const char reference[] = {'&', '#', static_cast<char>('0' + code / 10),
                                static_cast<char>('0' + code % 10), ';'};
      out.append(reference, sizeof reference);
    }
  }
  out.append(text.data() + plainFrom, text.size() - plainFrom);
}

void RecordText::appendTextElement(std::string& out, int depth, std::string_view name,
                                   std::string_view text) {
  appendIndent(out, depth);
  out.append("<").append(name).append(">");
  appendEscaped(out, text);
  out.append("</").append(name).append(">\n");
}

void RecordText::appendEmptyElement(std::string& out, int depth, std::string_view name) {
  appendIndent(out, depth);
  out.append("<").append(name).append(" />\n");
}

void RecordText::appendStartTag(std::string& out, int depth, std::string_view name) {
  appendIndent(out, depth);
  out.append("<").append(name).append(">\n");
}

void RecordText::appendEndTag(std::string& out, int depth, std::string_view name) {
  appendIndent(out, depth);
  out.append("</").append(name).append(">\n");
}

template <class Record>
void RecordText::appendRecord(std::string& out, int depth, const Record& record) {
  const std::string_view name = recordName(record);
  appendStartTag(out, depth, name);
  visitFields(record, [&](std::string_view field, const auto& value) {
    // For numbers, flags and colours fieldText() makes a temporary string, which lives until this
    // call has returned; the view taken of it must not be kept longer.
    appendTextElement(out, depth + 1, field, fieldText(value));
  });
  appendEndTag(out, depth, name);
}

// Takes the worst case without looking at the text: "a&b" in "ID" at depth 1 is bounded by 1 + 4 +
// 6 + 15 = 26 bytes, where 18 are written.
std::size_t RecordText::textElementBound(int depth, std::string_view name, std::string_view text) {
  return textElementLine(depth, name) + kLongestReference * text.size();
}

std::size_t RecordText::tagLineBound(int depth, std::string_view name) {
  // The 5 is for the empty element, the longest form: "<", " />" and the line feed. An end tag
  // needs 4 and a start tag 3.
  return static_cast<std::size_t>(depth) + name.size() + 5;
}

template <class Record>
std::size_t RecordText::recordBound(int depth, const Record& record) {
  std::size_t bound = 2 * tagLineBound(depth, recordName(record));
  visitFields(record, [&](std::string_view field, const auto& value) {
    bound += textElementLine(depth + 1, field) + valueBound(value);
  });
  return bound;
}

// The templates are defined in this source file while the header's section templates call them, so
// each record type needs its pair of instantiations here to link.
template void RecordText::appendRecord(std::string&, int, const TLK2_CustomValue&);
template void RecordText::appendRecord(std::string&, int, const TLK2_GameObject&);
template void RecordText::appendRecord(std::string&, int, const TLK2_Transform&);
template std::size_t RecordText::recordBound(int, const TLK2_CustomValue&);
template std::size_t RecordText::recordBound(int, const TLK2_GameObject&);
template std::size_t RecordText::recordBound(int, const TLK2_Transform&);

}  // namespace tlk2
