#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "save/detail/PlainXmlReader.hpp"

namespace tlk2 {

// A document's elements and texts in document order, as a parsed tree holds
// them: a text is one run of character data, escapes replaced, runs of white
// space alone left out.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;
  virtual void start(std::string_view name) = 0;
  virtual void text(std::string_view text) = 0;
  virtual void end() = 0;
};

class XmlEvents {
 public:
  // Reads the plain XML the save system writes straight from `text`, without
  // building a tree: one root element, elements without attributes, text with
  // the five named escapes and character references below 128, no comments,
  // declarations or CDATA, nesting up to SlotDocument::kDeepestNesting.
  // Answers false as soon as the text steps outside that form (a document
  // only a full parser can judge), having handed over what came before.
  // `Handler` has the methods of an XmlHandler, called without a virtual call
  // where it is a final class.
  template <class Handler>
  static bool readPlain(std::string_view text, Handler& handler) {
    return PlainXmlReader<Handler>(text, handler).read();
  }
  // The same events from a parsed element and everything below it.
  static void walk(pugi::xml_node element, XmlHandler& handler);
};

}  // namespace tlk2
