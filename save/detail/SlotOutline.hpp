#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlk2 {

// Where the sections of a slot and the entries of its "maps" lie in the
// slot's text, found in one pass that builds no nodes, so that a save can copy
// what it keeps straight from the text it read.
//
// Only a text exactly as the document serialiser writes it has an outline:
// then copying its lines gives the bytes that parsing and serialising it would.
class SlotOutline {
 public:
  // Whole lines of the text, [begin, end).
  struct Lines {
    std::size_t begin = 0;
    std::size_t end = 0;
  };
  // A child of a "maps" section.
  struct Entry {
    std::string_view name;
    Lines lines;
    // The texts of its "MapName" children, references resolved ("" for a
    // child without text).
    std::vector<std::string> mapNames;
  };
  // A child of the root.
  struct Section {
    std::string_view name;
    Lines lines;
    std::vector<Entry> entries;  // of a "maps" section; empty for the others
  };

  // The outline of `text` when it is what the serialiser writes: one root
  // "TLK2" holding elements; every element on a line of its own, one tab
  // deeper than its parent; no attributes, comments, declarations or other
  // markup; each element empty ("<a />"), holding elements only, or holding
  // one text on its tag's line ("<a>text</a>", with exactly the serialiser's
  // references); no "maps" section holding text; nesting that every reader
  // accepts. Nothing for any other text, which the serialiser would write
  // differently.
  //
  // One exception is taken in: the serialiser writes an empty text as
  // "<a></a>", and the parser drops it (and any text of white space alone),
  // so such an element is written again as "<a />".
  static std::optional<SlotOutline> find(std::string_view text);

  // Appends `lines` of the text as the serialiser writes them again (each
  // element whose text the parser drops written as "<a />").
  void appendLines(std::string& out, std::string_view text, Lines lines) const;

  const std::vector<Section>& sections() const { return sections_; }
  // The root's start tag line and end tag line.
  Lines rootStart() const { return rootStart_; }
  Lines rootEnd() const { return rootEnd_; }
  // Whether the root holds "CustomValuesGL", "LastMap" and "maps".
  bool hasSlotSections() const;

 private:
  friend class OutlineReader;
  // From an element's ">" to the end of its end tag, where "<a>  </a>"
  // becomes "<a />"; in the order of the text.
  struct Collapse {
    std::size_t at;
    std::size_t length;
  };
  std::vector<Section> sections_;
  std::vector<Collapse> collapsed_;
  Lines rootStart_;
  Lines rootEnd_;
};

}  // namespace tlk2
