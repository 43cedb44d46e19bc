#pragma once

namespace host {
class Templates;
}

namespace tlk2 {

// The object template of one row of a value display: three children named
// "typeRes", "idRes" and "valueRes", each with a text widget.
inline constexpr const char* kValueCellTemplate = "ValueCell";

// Registers the save system's object templates: "TLK2_ValueTransitor",
// "TLK2_Loader" and "ValueCell".
void registerTemplates(host::Templates& templates);

}  // namespace tlk2
