#include "save/detail/SavedRecords.hpp"

#include <array>
#include <cassert>
#include <utility>

namespace tlk2 {

namespace {

constexpr std::array<std::pair<std::string_view, FieldName>, 16> kNames{{
    {"ID", FieldName::ID},
    {"RscName", FieldName::RscName},
    {"PosX", FieldName::PosX},
    {"PosY", FieldName::PosY},
    {"PosZ", FieldName::PosZ},
    {"RotX", FieldName::RotX},
    {"RotY", FieldName::RotY},
    {"RotZ", FieldName::RotZ},
    {"ScaleX", FieldName::ScaleX},
    {"ScaleY", FieldName::ScaleY},
    {"ScaleZ", FieldName::ScaleZ},
    {"ObjName", FieldName::ObjName},
    {"MaterialColor", FieldName::MaterialColor},
    {"LocPos", FieldName::LocPos},
    {"LocRot", FieldName::LocRot},
    {"LocScale", FieldName::LocScale},
}};

// A field's word: its name in the low bits, the length of its text above.
constexpr unsigned kNameBits = 5;
// A record's word: whether it is an element in the low bit, its number of fields above.
constexpr unsigned kElementBit = 1;

}  // namespace

FieldName fieldNamed(std::string_view name) {
  for (const auto& [text, field] : kNames)
    if (text == name) return field;
  return FieldName::Other;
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
