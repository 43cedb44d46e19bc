// The headers that game code includes stay light: none of them pulls in the
// XML library, which only the save system's own sources use. This file fails
// to compile when one does.
#include "save/SaveError.hpp"
#include "save/TLK2.hpp"
#include "save/TLK2_GameObjectListener.hpp"
#include "save/TLK2_Loader.hpp"
#include "save/TLK2_Manager.hpp"
#include "save/TLK2_TransformListener.hpp"
#include "save/TLK2_ValueTransitor.hpp"
#include "save/TLK2_store.hpp"
#include "save/TLK2_utilities.hpp"
#include "save/Tallykeep2.hpp"

#ifdef PUGIXML_VERSION
#error "a public save header includes the XML library"
#endif
