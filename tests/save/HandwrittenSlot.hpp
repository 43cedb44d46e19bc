#pragma once

#include <string>

namespace save_tests {

// A slot text written as the serialiser writes one, by hand: its sections
// twice and out of order, entries of other names, entries emptied, holding
// text, or with several "MapName" children (one empty, one holding an
// element), a "MapName" deeper in an entry, map names with references, empty
// texts the serialiser writes as "<a></a>", and "Map" entries outside "maps".
std::string handwrittenSlot();

}  // namespace save_tests
