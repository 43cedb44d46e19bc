#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "save/TLK2_CustomValue.hpp"
#include "save/detail/SavedRecords.hpp"
#include "save/detail/WorkFile.hpp"

namespace tlk2 {

class SlotCipher;

// What a load takes from a slot, read in one pass over its plain text and
// kept without the text or a tree of it: the slot-scope values, the last
// map's name, and for one map the scenes its entries name and the sections
// to restore, in document order (the map's name carried from entry to entry
// as the loads walk them). The text is read straight where it has the form
// the save system writes; any other document is parsed and walked, to the
// same result.
class LoadPlan {
 public:
  // A section of a map entry of the wanted map.
  struct Section {
    enum class Kind { Values, Objects, Transforms };
    Kind kind;
    std::vector<TLK2_CustomValue> values;  // of a Values section
    std::size_t records = 0;               // of the others, next in records()
  };
  // The sections found in one "maps" element.
  using Maps = std::vector<Section>;

  // Reads `file` through the work file for `operation`: the values, the last
  // map, and what belongs to `wantedMap` (to the last map when none is
  // named). Throws SaveFileError naming the operation and the file, as a
  // document that cannot be read or parsed does.
  static LoadPlan read(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                       WorkFile work, std::optional<std::string> wantedMap);
  // Whether any entry of the slot's "maps" is named `mapName`, read the same way.
  static bool holdsMap(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                       WorkFile work, const std::string& mapName);
  // The same, for the slot-scope values alone.
  static LoadPlan readGlobalValues(const std::string& operation, const std::string& file,
                                   const SlotCipher& cipher, WorkFile work);

  const std::string& file() const { return file_; }
  // The text of the first "LastMap" of the root ("" without one).
  const std::string& lastMap() const { return lastMap_; }
  const std::string& wantedMap() const { return wantedMap_; }
  // The "Scene" texts of the wanted map's entries, in order.
  const std::vector<std::string>& scenes() const { return scenes_; }
  // The "CU" records of every "CustomValuesGL" of the root, in order.
  const std::vector<TLK2_CustomValue>& globalValues() const { return globalValues_; }
  const std::vector<Maps>& maps() const { return maps_; }
  SavedRecords::Cursor records() const { return records_.cursor(); }

  void discardWorkFile() { work_.remove(); }

 private:
  class Builder;
  enum class Wanted { LastMap, Named, NameOnly, Nothing };
  LoadPlan(std::string file, WorkFile work) : file_(std::move(file)), work_(std::move(work)) {}
  static LoadPlan readFor(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                          WorkFile work, Wanted wanted, std::string wantedMap);
  void clearContent();

  std::string file_;
  WorkFile work_;
  std::string lastMap_;
  std::string wantedMap_;
  std::vector<std::string> scenes_;
  std::vector<TLK2_CustomValue> globalValues_;
  std::vector<Maps> maps_;
  SavedRecords records_;
  bool wantedMapFound_ = false;  // an entry's "MapName" is the wanted map's
};

}  // namespace tlk2
