#pragma once

namespace host {
class Templates;
}

namespace tlk2 {

// Registers the save system's object templates: "TLK2_ValueTransitor",
// "TLK2_Loader" and "ValueCell".
void registerTemplates(host::Templates& templates);

}  // namespace tlk2
