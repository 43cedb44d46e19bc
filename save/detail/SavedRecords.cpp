#include "save/detail/SavedRecords.hpp"

#include <cassert>

namespace tlk2 {

namespace {

// Whether `name` begins with `prefix`, compared character by character: the
// names are short and every record field is looked up.
template <std::size_t N>
bool beginsWith(std::string_view name, const char (&prefix)[N]) {
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (name[i] != prefix[i]) return false;
  return true;
}

// The field of an axis, `x` and the two after it, named prefix + "X", "Y" or
// "Z"; `name` is one longer than the prefix.
template <std::size_t N>
FieldName axisField(std::string_view name, const char (&prefix)[N], FieldName x) {
  const char axis = name[N - 1];
  if (axis < 'X' || axis > 'Z' || !beginsWith(name, prefix)) return FieldName::Other;
  return static_cast<FieldName>(static_cast<int>(x) + (axis - 'X'));
}

// A field's word: its name in the low bits, the length of its text above.
constexpr unsigned kNameBits = 5;
// A record's word: whether it is an element in the low bit, its number of fields above.
constexpr unsigned kElementBit = 1;

}  // namespace

// Told apart by length and first letter: every record field is looked up by name.
FieldName fieldNamed(std::string_view name) {
  switch (name.size()) {
    case 2:
      return name[0] == 'I' && name[1] == 'D' ? FieldName::ID : FieldName::Other;
    case 4:
      return name[0] == 'P' ? axisField(name, "Pos", FieldName::PosX) : axisField(name, "Rot", FieldName::RotX);
    case 6:
      if (name[0] == 'S') return axisField(name, "Scale", FieldName::ScaleX);
      if (!beginsWith(name, "Loc")) return FieldName::Other;
      if (beginsWith(name, "LocPos")) return FieldName::LocPos;
      return beginsWith(name, "LocRot") ? FieldName::LocRot : FieldName::Other;
    case 7:
      if (beginsWith(name, "RscName")) return FieldName::RscName;
      return beginsWith(name, "ObjName") ? FieldName::ObjName : FieldName::Other;
    case 8:
      return beginsWith(name, "LocScale") ? FieldName::LocScale : FieldName::Other;
    case 13:
      return beginsWith(name, "MaterialColor") ? FieldName::MaterialColor : FieldName::Other;
    default:
      return FieldName::Other;
  }
}

void SavedRecords::reserveFor(std::size_t textBytes) {
  // The fields' texts are shorter than the text they stand in; there is a
  // word for every eight bytes of it (fields written by the save take more).
  texts_.reserve(textBytes);
  words_.reserve(textBytes / 8);
}

void SavedRecords::beginRecord(bool element) {
  begun_ = words_.size();
  words_.push_back(element ? kElementBit : 0);
}

void SavedRecords::addField(FieldName name, std::string_view text) {
  words_.push_back(static_cast<std::uint32_t>(text.size() << kNameBits) | static_cast<std::uint32_t>(name));
  texts_.append(text);
}

void SavedRecords::endRecord() {
  const auto fields = static_cast<std::uint32_t>(words_.size() - begun_ - 1);
  words_[begun_] |= fields << 1;
}

void SavedRecords::add(pugi::xml_node record) {
  beginRecord(record.type() == pugi::node_element);
  for (pugi::xml_node child : record.children()) {
    if (child.type() == pugi::node_element)
      addField(fieldNamed(child.name()), child.text().get());
    else
      addField(FieldName::Other, {});
  }
  endRecord();
}

SavedRecord SavedRecords::Cursor::next() {
  assert(word_ < records_->words_.size());
  const std::uint32_t head = records_->words_[word_++];
  fields_.clear();
  for (std::uint32_t i = 0; i < head >> 1; ++i) {
    const std::uint32_t word = records_->words_[word_++];
    const std::size_t length = word >> kNameBits;
    fields_.push_back({static_cast<FieldName>(word & ((1u << kNameBits) - 1)),
                       std::string_view(records_->texts_).substr(text_, length)});
    text_ += length;
  }
  return {(head & kElementBit) != 0, fields_};
}

}  // namespace tlk2
