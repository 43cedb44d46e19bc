/*
 * Replays a parsed tree depth first as handler calls, pairing each start with an end and skipping
 * nodes other than elements and character data.
 */
#include "save/detail/XmlEvents.hpp"

namespace tlk2 {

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
