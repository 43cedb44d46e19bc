#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "save/detail/SlotDocument.hpp"
#include "save/detail/XmlEvents.hpp"

namespace {

using tlk2::XmlEvents;

// The events as one line each: "<name", "'text'", ">".
class Recorder : public tlk2::XmlHandler {
 public:
  void start(std::string_view name) override { events.push_back("<" + std::string(name)); }
  void text(std::string_view text) override { events.push_back("'" + std::string(text) + "'"); }
  void end() override { events.push_back(">"); }
  std::vector<std::string> events;
};

std::vector<std::string> treeEvents(std::string text) {
  pugi::xml_document document;
  tlk2::SlotDocument::parseInPlace(document, text);
  Recorder tree;
  XmlEvents::walk(document.document_element(), tree);
  return tree.events;
}

std::string nested(int levels, const std::string& inside) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "<a>";
  text += inside;
  for (int i = 0; i < levels; ++i) text += "</a>";
  return text;
}

// Documents of the form the save system writes are read straight, to the
// events a walk over their parsed tree gives.
TEST(XmlEvents, PlainDocumentsGiveTheEventsOfTheirTree) {
  const std::string documents[] = {
      "<TLK2></TLK2>",
      "<TLK2>\n\t<CustomValuesGL />\n\t<LastMap />\n\t<maps/>\n</TLK2>\n",
      "  \n<TLK2><LastMap>World</LastMap></TLK2>\r\n",
      "<a><b>x &amp; y &lt;z&gt; &quot;q&quot; &apos;s&apos;</b></a>",
      "<a><b>&#38;&#x26;&#x3C;&#65;&#x7f;</b></a>",
      "<a>  leading and trailing  </a>",
      "<a>line\r\nends\rkept</a>",
      "<a>before<b/>between<c>inner</c>after</a>",
      "<a><b>1 > 0</b><c>caf\xC3\xA9</c></a>",
      "<Ab_1:x.y-z><Ab_1:x.y-z/></Ab_1:x.y-z>",
      nested(256, ""),
      nested(255, "deep text"),
  };
  for (const std::string& document : documents) {
    SCOPED_TRACE(testing::PrintToString(document));
    Recorder read;
    ASSERT_TRUE(XmlEvents::readPlain(document, read));
    EXPECT_EQ(read.events, treeEvents(document));
  }
}

// Anything else is left to the full parser: other markup, other escapes,
// text outside the root, a second root, a fault, or deeper nesting than a
// document may have.
TEST(XmlEvents, OtherDocumentsAreLeftToTheParser) {
  const std::string documents[] = {
      "",
      "   ",
      "<?xml version=\"1.0\"?><a/>",
      "\xEF\xBB\xBF<a/>",
      "<!DOCTYPE a><a/>",
      "<a><!-- note --></a>",
      "<a><![CDATA[x]]></a>",
      "<a b=\"1\"/>",
      "<a b='1'></a>",
      "<a>&nbsp;</a>",
      "<a>&#0;</a>",
      "<a>&#128;</a>",
      "<a>&#x;</a>",
      "<a>&amp</a>",
      "<a>x & y</a>",
      "<a>&#X41;</a>",
      std::string("<a>nul\0inside</a>", 17),
      "text<a/>",
      "<a/>text",
      "<a/><b/>",
      "<a></b>",
      "<a></a >",
      "<a><b></a>",
      "<a>",
      "<1a/>",
      "<a / >",
      "<caf\xC3\xA9/>",
      nested(257, ""),
      nested(256, "text below the deepest level"),
  };
  for (const std::string& document : documents) {
    SCOPED_TRACE(testing::PrintToString(document));
    Recorder read;
    EXPECT_FALSE(XmlEvents::readPlain(document, read));
  }
}

}  // namespace
