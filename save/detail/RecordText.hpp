#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "save/TLK2_CustomValue.hpp"
#include "save/TLK2_GameObject.hpp"
#include "save/TLK2_Transform.hpp"

namespace tlk2 {

// Elements and records written straight as text, byte for byte as the
// document serialiser writes the same nodes: each element on a line of its
// own, `depth` tabs in; a text element's text escaped on the tag's line.
class RecordText {
 public:
  // Text as the serialiser writes character data: up to its first NUL, with
  // "&", "<", ">" and the control characters other than tab, line feed and
  // carriage return as references.
  static void appendEscaped(std::string& out, std::string_view text);
  // "<name>text</name>", the form of an element holding one text node (even
  // an empty one).
  static void appendTextElement(std::string& out, int depth, std::string_view name, std::string_view text);
  // "<name />", an element without children.
  static void appendEmptyElement(std::string& out, int depth, std::string_view name);

  // A "CU", "GO" or "IG_TR" record.
  template <class Record>
  static void appendRecord(std::string& out, int depth, const Record& record);
  // An element named `name` holding `records` (empty when there are none).
  template <class Record>
  static void appendSection(std::string& out, int depth, std::string_view name,
                            const std::vector<Record>& records) {
    if (records.empty()) return appendEmptyElement(out, depth, name);
    appendStartTag(out, depth, name);
    for (const Record& record : records) appendRecord(out, depth + 1, record);
    appendEndTag(out, depth, name);
  }
  static void appendStartTag(std::string& out, int depth, std::string_view name);
  static void appendEndTag(std::string& out, int depth, std::string_view name);

  // At least as many bytes as the same calls append (so one reservation
  // holds the text without moving it).
  static std::size_t textElementBound(int depth, std::string_view name, std::string_view text);
  template <class Record>
  static std::size_t sectionBound(int depth, std::string_view name, const std::vector<Record>& records) {
    std::size_t bound = 2 * tagLineBound(depth, name);
    for (const Record& record : records) bound += recordBound(depth + 1, record);
    return bound;
  }

  // The longest of a start tag's, an end tag's and an empty element's line.
  static std::size_t tagLineBound(int depth, std::string_view name);

 private:
  template <class Record>
  static std::size_t recordBound(int depth, const Record& record);
};

}  // namespace tlk2
