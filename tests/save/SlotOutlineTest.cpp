// The outline of a slot's text: found for exactly the texts the serialiser
// writes, with the sections, the entries of "maps" and their map names where
// they lie, whatever look-alike text the values hold.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/SaveError.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/SlotOutline.hpp"
#include "tests/save/HandwrittenSlot.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using tlk2::SlotDocument;
using tlk2::SlotOutline;
using Strings = std::vector<std::string>;

// The reference the outline is measured against: what a text becomes after one trip through the
// parser and serialiser. A text the parser refuses leaves here as a DocumentError, which the
// NotWellFormed cases rely on.
std::string reserialised(const std::string& text) {
  pugi::xml_document document;
  SlotDocument::parse(document, text);
  return SlotDocument::serialise(document);
}

// Lines is a half-open range of offsets into the text, so end is the first character after the
// last line's newline.
std::string linesOf(const std::string& text, SlotOutline::Lines lines) {
  return text.substr(lines.begin, lines.end - lines.begin);
}

// The whole text copied through its outline, section by section.
std::string copiedThrough(const std::string& text, const SlotOutline& outline) {
  // Anything lying between two sections but belonging to neither would be missing from the copy,
  // so comparing the copy with a reserialised text also checks that the ranges leave no gap. The
  // copy need not equal the input, because appendLines writes elements with dropped text as empty
  // ones.
  std::string copy;
  outline.appendLines(copy, text, outline.rootStart());
  for (const SlotOutline::Section& section : outline.sections())
    outline.appendLines(copy, text, section.lines);
  outline.appendLines(copy, text, outline.rootEnd());
  return copy;
}

// A slot built as nodes and serialised: values, entries and names that look
// like the markup the outline looks for.
std::string lookAlikeSlot() {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("TLK2");
  SlotDocument::makeEmptySlot(root);
  SlotDocument::appendValue(root.child("CustomValuesGL"), {"string", "MapName", "<MapName>Farm</MapName>"});
  // Unescaped, this value would start a line exactly as a map entry does. The serialiser escapes
  // its angle brackets, and that is what lets the outline tell it from a real entry line.
  const std::vector<tlk2::TLK2_CustomValue> values{{"string", "maps", "\t\t<Map>\n&amp;"}};
  const std::vector<tlk2::TLK2_GameObject> objects(1);
  const std::vector<tlk2::TLK2_Transform> none;
  SlotDocument::addMapEntry(root, "Farm", "MapName", {values, objects, none});
  // The name needs both entity escapes and a numeric reference for the control character, so the
  // outline must decode it to report the name as given. The scene of this entry is Farm and that
  // of the first is MapName, which catches a search that takes names from the wrong child.
  SlotDocument::addMapEntry(root, "a<b>&\x01", "Farm", {values, objects, none});
  SlotDocument::addMapEntry(root, "", "", {values, objects, none});
  SlotDocument::setLastMap(root, "Farm");
  return SlotDocument::serialise(document);
}

TEST(SlotOutline, FindsSectionsEntriesAndMapNamesWhereTheyLie) {
  const std::string text = lookAlikeSlot();
  const std::optional<SlotOutline> outline = SlotOutline::find(text);
  // Fatal on failure, because the checks below dereference the optional.
  ASSERT_TRUE(outline) << text;
  EXPECT_TRUE(outline->hasSlotSections());
  EXPECT_EQ(linesOf(text, outline->rootStart()), "<TLK2>\n");
  EXPECT_EQ(linesOf(text, outline->rootEnd()), "</TLK2>\n");
  Strings sections;
  for (const SlotOutline::Section& section : outline->sections())
    sections.push_back(std::string(section.name));
  ASSERT_EQ(sections, (Strings{"CustomValuesGL", "LastMap", "maps"}));
  EXPECT_EQ(linesOf(text, outline->sections()[1].lines), "\t<LastMap>Farm</LastMap>\n");
  EXPECT_TRUE(outline->sections()[0].entries.empty());

  const auto& entries = outline->sections()[2].entries;
  ASSERT_EQ(entries.size(), 3u);
  // The third entry has an empty name, which must be reported as one empty string and not as an
  // entry without a name.
  const Strings names[] = {{"Farm"}, {"a<b>&\x01"}, {""}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].name, "Map");
    EXPECT_EQ(entries[i].mapNames, names[i]);
    const std::string lines = linesOf(text, entries[i].lines);
    // An entry's range starts at the indentation of its opening line and runs through the newline
    // of its closing line, so entries can be cut or copied as whole lines.
    EXPECT_TRUE(lines.starts_with("\t\t<Map>\n") && lines.ends_with("\t\t</Map>\n")) << lines;
  }
  // The entries and sections cover the text between them, nothing more.
  EXPECT_EQ(entries.back().lines.end + std::string("\t</maps>\n").size(), outline->sections()[2].lines.end);
  EXPECT_EQ(outline->sections()[2].lines.end, outline->rootEnd().begin);
  EXPECT_EQ(copiedThrough(text, *outline), reserialised(text));
}

// The serialiser writes an empty text as "<a></a>"; read again, it is gone.
TEST(SlotOutline, ElementsWhoseTextTheParserDropsAreCopiedEmpty) {
  struct Case {
    const char* name;
    std::string element;  // below the root, after the slot's sections
  };
  // Whitespace-only text counts as dropped, line ends and tabs included. In Several, b and d must
  // come out empty while c keeps its x, so the rewrite has to work on single elements inside a
  // section and not on the section as a whole.
  for (const Case& c : {Case{"EmptyText", "\t<a></a>\n"}, Case{"Spaces", "\t<a>  </a>\n"},
                        Case{"LineEnds", "\t<a>\r\n</a>\n"}, Case{"AsIfAChildFollowed", "\t<a>\n\t\t</a>\n"},
                        Case{"Several", "\t<a>\n\t\t<b></b>\n\t\t<c>x</c>\n\t\t<d>\t</d>\n\t</a>\n"},
                        Case{"AMapsSection", "\t<maps></maps>\n"}}) {
    SCOPED_TRACE(c.name);
    const std::string text =
        "<TLK2>\n\t<CustomValuesGL />\n\t<LastMap></LastMap>\n\t<maps />\n" + c.element + "</TLK2>\n";
    const std::optional<SlotOutline> outline = SlotOutline::find(text);
    ASSERT_TRUE(outline);
    EXPECT_EQ(copiedThrough(text, *outline), reserialised(text));
    // The shared LastMap holds an empty text as well and comes back as an empty tag, so the copy
    // differs from the input in each case. The equality above is what checks the case's own
    // element.
    EXPECT_NE(copiedThrough(text, *outline), text);
  }
}

TEST(SlotOutline, EntryNamesComeFromEveryMapNameChildOfAMapsEntryOnly) {
  const std::string text = save_tests::handwrittenSlot();
  const std::optional<SlotOutline> outline = SlotOutline::find(text);
  ASSERT_TRUE(outline);
  EXPECT_EQ(copiedThrough(text, *outline), reserialised(text));
  Strings sections;
  for (const SlotOutline::Section& section : outline->sections()) {
    sections.push_back(std::string(section.name));
    if (section.name != "maps") {
      EXPECT_TRUE(section.entries.empty()) << section.name;
    }
  }
  // Sections are listed in text order, one for each child of the root, with repeated names kept
  // apart and unknown ones such as other included.
  ASSERT_EQ(sections,
            (Strings{"CustomValuesGL", "maps", "LastMap", "CustomValuesGL", "maps", "LastMap", "other"}));
  EXPECT_TRUE(outline->sections()[1].entries.empty());
  const auto& entries = outline->sections()[4].entries;
  ASSERT_EQ(entries.size(), 5u);
  // An entry is whatever element lies directly in maps; its tag does not have to be Map.
  EXPECT_EQ(entries[0].name, "Level");
  // An entry can carry several names or none. Two empty MapName children give two empty strings,
  // whereas entry 3 holds Farm as its own text, without a MapName child, and so has no name.
  const Strings names[] = {{"One", "Farm"}, {}, {"", ""}, {}, {"a<b>&\x01"}};
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].mapNames, names[i]) << "entry " << i;
  EXPECT_EQ(linesOf(text, entries[3].lines), "\t\t<Map>Farm</Map>\n");
}

TEST(SlotOutline, TellsWhetherTheSlotSectionsAreThere) {
  struct Case {
    const char* text;
    bool slot;
  };
  // The order of the three sections does not matter, as the second case shows, but the lack of one
  // is enough to say no: the third case misses only LastMap.
  for (const auto& [text, slot] : {
           Case{"<TLK2>\n\t<CustomValuesGL />\n\t<LastMap />\n\t<maps />\n</TLK2>\n", true},
           Case{"<TLK2>\n\t<maps />\n\t<LastMap>x</LastMap>\n\t<CustomValuesGL />\n</TLK2>\n", true},
           Case{"<TLK2>\n\t<CustomValuesGL />\n\t<maps />\n</TLK2>\n", false},
           Case{"<TLK2>\n\t<Count>1</Count>\n\t<Scene>Game</Scene>\n\t<maps />\n</TLK2>\n", false},
       }) {
    SCOPED_TRACE(text);
    const std::optional<SlotOutline> outline = SlotOutline::find(text);
    // A text without the slot's sections still has an outline; callers have to ask hasSlotSections
    // separately.
    ASSERT_TRUE(outline);
    EXPECT_EQ(outline->hasSlotSections(), slot);
  }
}

// A text without an outline, and why the serialiser would not leave it as it is.
enum class Why {
  WrittenOtherwise,  // parsed and serialised again, it changes
  NotWellFormed,     // the parser refuses it (or every reader does)
  KeptOut,           // written so, but left to the document (rare, and simpler so)
};

struct Refused {
  const char* name;
  std::string text;
  Why why;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Refused& refused, std::ostream* out) { *out << refused.name; }

// The argument goes in verbatim after LastMap, so it must bring its own indentation and line ends.
std::string slotWith(const std::string& maps) {
  return "<TLK2>\n\t<CustomValuesGL />\n\t<LastMap />\n" + maps + "</TLK2>\n";
}

// A document whose deepest node, a text, lies `levels` below the document.
std::string nested(int levels) {
  std::string open = "<TLK2>\n";
  std::string close = "</TLK2>\n";
  // With levels = 5, textDepth is 3 and the loop opens two a elements. The root is then level 1,
  // the a elements levels 2 and 3, b level 4 and its text level 5.
  const int textDepth = levels - 2;
  for (int depth = 1; depth < textDepth; ++depth) {
    open += std::string(static_cast<std::size_t>(depth), '\t') + "<a>\n";
    // Closing tags are put in front of the earlier ones, so the innermost element is closed first.
    close = std::string(static_cast<std::size_t>(depth), '\t') + "</a>\n" + close;
  }
  return open + std::string(static_cast<std::size_t>(textDepth), '\t') + "<b>x</b>\n" + close;
}

class OutlineRefuses : public testing::TestWithParam<Refused> {};

TEST_P(OutlineRefuses, TextsTheSerialiserWouldNotWriteSo) {
  const Refused& refused = GetParam();
  EXPECT_FALSE(SlotOutline::find(refused.text));
  // Besides the missing outline, the stated reason is checked against the real parser and
  // serialiser, so a row cannot claim a reason that does not hold for its text.
  switch (refused.why) {
    case Why::WrittenOtherwise:
      EXPECT_NE(reserialised(refused.text), refused.text);
      break;
    case Why::NotWellFormed:
      EXPECT_THROW(reserialised(refused.text), tlk2::DocumentError);
      break;
    case Why::KeptOut:
      // These texts survive the round trip unchanged, so here the outline is stricter than the
      // serialiser.
      EXPECT_EQ(reserialised(refused.text), refused.text);
      break;
  }
}

// Most rows change one detail of a text the serialiser would write, so that a refusal points at
// that detail. NoLastLineEnd cuts the final newline off a valid slot, and SecondRoot appends
// another root after a complete one. The KeptOut rows cover attributes, text beside children,
// CDATA, other or empty roots and names outside ASCII. NestedTooDeep is one level past what the
// parser takes; the test below covers the limit itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, OutlineRefuses,
    testing::Values(
        Refused{"OnOneLine", "<TLK2><CustomValuesGL/><LastMap/><maps/></TLK2>", Why::WrittenOtherwise},
        Refused{"Declaration", "<?xml version=\"1.0\"?>\n" + slotWith("\t<maps />\n"), Why::WrittenOtherwise},
        Refused{"ByteOrderMark", "\xEF\xBB\xBF" + slotWith("\t<maps />\n"), Why::WrittenOtherwise},
        Refused{"Comment", slotWith("\t<!-- note -->\n\t<maps />\n"), Why::WrittenOtherwise},
        Refused{"Attribute", slotWith("\t<maps at=\"1\" />\n"), Why::KeptOut},
        Refused{"SpacesForTabs", slotWith("  <maps />\n"), Why::WrittenOtherwise},
        Refused{"WindowsLineEnds",
                "<TLK2>\r\n\t<CustomValuesGL />\r\n\t<LastMap />\r\n\t<maps />\r\n</TLK2>\r\n",
                Why::WrittenOtherwise},
        Refused{"NoLastLineEnd", slotWith("\t<maps />\n").substr(0, slotWith("\t<maps />\n").size() - 1),
                Why::WrittenOtherwise},
        Refused{"EmptyTagWithoutSpace", slotWith("\t<maps/>\n"), Why::WrittenOtherwise},
        Refused{"ChildOnTheTagLine", slotWith("\t<maps><Map />\n\t</maps>\n"), Why::WrittenOtherwise},
        Refused{"TextAndChildren", slotWith("\t<maps />\n\t<a>x\n\t\t<b />\n\t</a>\n"), Why::KeptOut},
        Refused{"RawGreaterThan", slotWith("\t<maps />\n\t<a>1 > 0</a>\n"), Why::WrittenOtherwise},
        Refused{"QuoteReference", slotWith("\t<maps />\n\t<a>&quot;</a>\n"), Why::WrittenOtherwise},
        Refused{"HexReference", slotWith("\t<maps />\n\t<a>&#x01;</a>\n"), Why::WrittenOtherwise},
        Refused{"ReferenceToAPrintable", slotWith("\t<maps />\n\t<a>&#65;</a>\n"), Why::WrittenOtherwise},
        Refused{"UnknownEntity", slotWith("\t<maps />\n\t<a>&nbsp;</a>\n"), Why::WrittenOtherwise},
        Refused{"RawControlCharacter", slotWith("\t<maps />\n\t<a>\x01</a>\n"), Why::WrittenOtherwise},
        Refused{"Cdata", slotWith("\t<maps />\n\t<a><![CDATA[x]]></a>\n"), Why::KeptOut},
        Refused{"SpaceInEndTag", slotWith("\t<maps />\n\t<a>x</a >\n"), Why::WrittenOtherwise},
        Refused{"SecondRoot", slotWith("\t<maps />\n") + "<TLK2 />\n", Why::KeptOut},
        Refused{"MismatchedEndTag", slotWith("\t<maps>\n\t\t<Map />\n\t</map>\n"), Why::NotWellFormed},
        Refused{"Unclosed", "<TLK2>\n\t<maps />\n", Why::NotWellFormed},
        Refused{"Empty", "", Why::NotWellFormed},
        Refused{"OtherRoot", "<Save>\n\t<maps />\n</Save>\n", Why::KeptOut},
        Refused{"EmptyRoot", "<TLK2 />\n", Why::KeptOut},
        Refused{"MapsHoldingText", slotWith("\t<maps>text</maps>\n"), Why::KeptOut},
        Refused{"NonAsciiName", slotWith("\t<maps />\n\t<\xC3\xA9t\xC3\xA9 />\n"), Why::KeptOut},
        Refused{"NestedTooDeep", nested(SlotDocument::kDeepestNesting + 1), Why::NotWellFormed}),
    testing_support::CaseName());

TEST(SlotOutline, NestingToTheLimitHasAnOutline) {
  const std::string text = nested(SlotDocument::kDeepestNesting);
  // Establishes that this text is stable under the round trip, which is why the copy below can be
  // compared with the text itself.
  ASSERT_EQ(reserialised(text), text);
  const std::optional<SlotOutline> outline = SlotOutline::find(text);
  ASSERT_TRUE(outline);
  EXPECT_EQ(copiedThrough(text, *outline), text);
}

}  // namespace
