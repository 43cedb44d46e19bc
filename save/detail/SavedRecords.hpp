#pragma once

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tlk2 {

// The names of the fields that saved records hold; any other name is Other.
enum class FieldName : std::uint8_t {
  Other,
  ID,
  RscName,
  PosX,
  PosY,
  PosZ,
  RotX,
  RotY,
  RotZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  ObjName,
  MaterialColor,
  LocPos,
  LocRot,
  LocScale,
};

FieldName fieldNamed(std::string_view name);

// One child node of a saved record: an element, by its name and its first run
// of text; a run of text standing among the fields is a field named Other
// without text.
struct SavedField {
  FieldName name;
  std::string_view text;
};

// A saved object or placement record ("GO", "IG_TR") as its child nodes, in
// order. A run of text that stands where a record would is a record too, not
// an element, with no fields.
struct SavedRecord {
  bool element;
  std::span<const SavedField> fields;
};

// Saved records kept compactly, without the document they were read from:
// per record and per field a 32-bit word, the fields' texts back to back.
class SavedRecords {
 public:
  // Room for the records of a text of `textBytes` bytes, so that they are
  // never moved while they grow (only what they fill becomes resident).
  void reserveFor(std::size_t textBytes);
  void beginRecord(bool element);
  // Adds a field to the record begun last.
  void addField(FieldName name, std::string_view text);
  void endRecord();
  // The record that `record` (an element or a text node) is.
  void add(pugi::xml_node record);

  // Reads the records in the order they were added.
  class Cursor {
   public:
    explicit Cursor(const SavedRecords& records) : records_(&records) {}
    // The next record; valid until the following call.
    SavedRecord next();

   private:
    const SavedRecords* records_;
    std::size_t word_ = 0;
    std::size_t text_ = 0;
    std::vector<SavedField> fields_;
  };
  Cursor cursor() const { return Cursor(*this); }

 private:
  std::vector<std::uint32_t> words_;
  std::string texts_;
  std::size_t begun_ = 0;  // the word of the record begun last
};

}  // namespace tlk2
