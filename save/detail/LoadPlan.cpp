/*
 * Turns a slot file into the lists a load needs, building a tree only when the plain reading
 * cannot take the text. readFor decrypts the file, copies the text to the work file and feeds it
 * as start, text and end events to a Builder, which keeps a stack of roles and fills the plan by
 * them. A tree, when needed, is walked into the same kind of Builder. If the last map is wanted
 * but a "maps" precedes "LastMap", a second pass collects that map by name.
 */
#include "save/detail/LoadPlan.hpp"

#include <pugixml.hpp>
#include <utility>

#include "save/SaveError.hpp"
#include "save/detail/SlotCipher.hpp"
#include "save/detail/SlotDocument.hpp"
#include "save/detail/TextBuffer.hpp"
#include "save/detail/XmlEvents.hpp"

namespace tlk2 {

// Follows the elements by what each is to the loads, from the root down to
// the fields of a record; everything else is passed over.
class LoadPlan::Builder final : public XmlHandler {
 public:
  Builder(LoadPlan& plan, Wanted wanted) : plan_(plan), wanted_(wanted) {}

  // Whether a "maps" came before the "LastMap" that names the map to take.
  bool needsSecondPass() const { return secondPass_; }

  // The role is worked out before it is pushed, as roleOf takes the top of the stack for the
  // parent. Ignored elements are pushed too, so that each end() pops the role of its own element.
  void start(std::string_view name) override {
    const Role role = roleOf(name);
    roles_.push_back(role);
    switch (role) {
      case Role::LastMap:
      case Role::MapName:
      case Role::Scene:
        capture();
        break;
      case Role::ValueField:
        valueField_ = name;
        capture();
        break;
      case Role::RecordField:
        // end() is given no name, so the field is remembered here. It enters the records with its
        // first text, or empty in end() when none came.
        recordField_ = fieldNamed(name);
        fieldAdded_ = false;
        break;
      case Role::Maps:
        plan_.maps_.emplace_back();
        // Sections of this "maps" may go by before the wanted name is known. A pass with
        // Wanted::Named never sets the flag, so two passes are the limit.
        if (wanted_ == Wanted::LastMap && !lastMapSeen_) secondPass_ = true;
        break;
      case Role::GlobalValue:
      case Role::MapValue:
        // end() moved the previous record out of value_, so each record starts from an empty one.
        value_ = {};
        break;
      case Role::Values:
      case Role::Objects:
      case Role::Transforms:
        plan_.maps_.back().push_back({kindOf(role), {}, 0});
        break;
      case Role::Record:
        plan_.records_.beginRecord(true);
        break;
      default:
        break;
    }
  }

  void text(std::string_view text) override {
    switch (roles_.back()) {
      case Role::LastMap:
      case Role::MapName:
      case Role::Scene:
      case Role::ValueField:
        // Only the first text counts: for "ab", a child element and then "cd", the capture stays
        // "ab".
        if (!captured_) captured_.emplace(text);
        break;
      case Role::RecordField:
        // Straight into the records: nothing else is added before the field ends.
        if (!fieldAdded_) plan_.records_.addField(recordField_, text);
        fieldAdded_ = true;
        break;
      case Role::GlobalValues:
        // Bare text between the records still takes a place in the list, as an empty value.
        plan_.globalValues_.emplace_back();
        break;
      case Role::Values:
        section().values.emplace_back();
        break;
      case Role::Objects:
      case Role::Transforms:
        // The flag tells a record element (true, in start) from bare text in its place (false),
        // which the section counts like any record though it has no fields.
        plan_.records_.beginRecord(false);
        plan_.records_.endRecord();
        ++section().records;
        break;
      case Role::Record:
        plan_.records_.addField(FieldName::Other, {});
        break;
      default:
        break;
    }
  }

  void end() override {
    const Role role = roles_.back();
    roles_.pop_back();
    switch (role) {
      case Role::LastMap:
        plan_.lastMap_ = capturedText();
        lastMapSeen_ = true;
        if (wanted_ == Wanted::LastMap) plan_.wantedMap_ = plan_.lastMap_;
        break;
      case Role::MapName:
        currentMap_ = capturedText();
        // Wanted::Nothing leaves wantedMap_ empty, which an entry with an empty name would
        // otherwise match.
        plan_.wantedMapFound_ |= wanted_ != Wanted::Nothing && currentMap_ == plan_.wantedMap_;
        break;
      case Role::Scene:
        if (inWantedMap()) plan_.scenes_.push_back(capturedText());
        break;
      case Role::ValueField:
        SlotDocument::setValueField(value_, valueField_, capturedText());
        break;
      case Role::GlobalValue:
        plan_.globalValues_.push_back(std::move(value_));
        break;
      case Role::MapValue:
        section().values.push_back(std::move(value_));
        break;
      case Role::RecordField:
        if (!fieldAdded_) plan_.records_.addField(recordField_, {});
        break;
      case Role::Record:
        plan_.records_.endRecord();
        ++section().records;
        break;
      default:
        break;
    }
  }

 private:
  enum class Role {
    Ignored,
    Root,
    LastMap,       // the root's first "LastMap"
    GlobalValues,  // a "CustomValuesGL" of the root
    GlobalValue,   // a record in it
    ValueField,    // a field of a value record
    Maps,          // a "maps" of the root
    Entry,         // a "Map" entry (or any child of "maps")
    MapName,
    Scene,
    Values,  // a section of an entry of the wanted map
    Objects,
    Transforms,
    MapValue,     // a record of a Values section
    Record,       // a record of an Objects or Transforms section
    RecordField,  // a field of it
  };

  // The parent's role decides first, the name second: children of "maps", of a value list and of a
  // record section are taken whatever they are called. Below an ignored or captured element
  // everything is Ignored, so a "Scene" counts only directly in an entry.
  Role roleOf(std::string_view name) const {
    const Role parent = roles_.empty() ? Role::Ignored : roles_.back();
    if (roles_.empty()) return name == "TLK2" ? Role::Root : Role::Ignored;
    switch (parent) {
      case Role::Root:
        if (name == "LastMap" && !lastMapSeen_) return Role::LastMap;
        if (name == "CustomValuesGL") return Role::GlobalValues;
        if (name == "maps") return Role::Maps;
        return Role::Ignored;
      case Role::GlobalValues:
        return Role::GlobalValue;
      case Role::GlobalValue:
      case Role::MapValue:
        return Role::ValueField;
      case Role::Maps:
        return Role::Entry;
      case Role::Entry:
        if (name == "MapName") return Role::MapName;
        if (name == "Scene") return Role::Scene;
        if (!inWantedMap()) return Role::Ignored;
        if (name == "CustomValues") return Role::Values;
        if (name == "GameObjects") return Role::Objects;
        if (name == "Transforms") return Role::Transforms;
        return Role::Ignored;
      case Role::Values:
        return Role::MapValue;
      case Role::Objects:
      case Role::Transforms:
        return Role::Record;
      case Role::Record:
        return Role::RecordField;
      default:
        return Role::Ignored;
    }
  }

  static Section::Kind kindOf(Role role) {
    return role == Role::Values    ? Section::Kind::Values
           : role == Role::Objects ? Section::Kind::Objects
                                   : Section::Kind::Transforms;
  }

  // Until "LastMap" is seen both names may still be empty and would compare equal, so that case is
  // refused first. NameOnly is refused too, as holdsMap needs only wantedMapFound_.
  bool inWantedMap() const {
    if (wanted_ == Wanted::Nothing || wanted_ == Wanted::NameOnly || (wanted_ == Wanted::LastMap && !lastMapSeen_))
      return false;
    return currentMap_ == plan_.wantedMap_;
  }

  // Valid only inside a Values, Objects or Transforms element, whose start added the section to
  // the newest "maps".
  Section& section() { return plan_.maps_.back().back(); }
  void capture() { captured_.reset(); }
  std::string capturedText() const { return captured_ ? *captured_ : std::string(); }

  LoadPlan& plan_;
  const Wanted wanted_;
  std::vector<Role> roles_;
  bool lastMapSeen_ = false;
  bool secondPass_ = false;
  std::string currentMap_;
  std::optional<std::string> captured_;  // the first text of the element captured
  std::string valueField_;
  FieldName recordField_ = FieldName::Other;
  bool fieldAdded_ = false;  // whether the record field begun last has its text
  TLK2_CustomValue value_;
};

// Only a missing wantedMap means the slot's last map; an empty string is taken as a name.
LoadPlan LoadPlan::read(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                        WorkFile work, std::optional<std::string> wantedMap) {
  if (!wantedMap) return readFor(operation, file, cipher, std::move(work), Wanted::LastMap, {});
  return readFor(operation, file, cipher, std::move(work), Wanted::Named, std::move(*wantedMap));
}

LoadPlan LoadPlan::readGlobalValues(const std::string& operation, const std::string& file,
                                    const SlotCipher& cipher, WorkFile work) {
  return readFor(operation, file, cipher, std::move(work), Wanted::Nothing, {});
}

// Runs a full reading, global values included, but collects no sections or scenes, and takes one
// flag from the plan.
bool LoadPlan::holdsMap(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                        WorkFile work, const std::string& mapName) {
  return readFor(operation, file, cipher, std::move(work), Wanted::NameOnly, mapName).wantedMapFound_;
}

// Leaves wantedMap_ alone: the second pass looks for the name that the first one put there.
void LoadPlan::clearContent() {
  wantedMapFound_ = false;
  lastMap_.clear();
  scenes_.clear();
  globalValues_.clear();
  maps_.clear();
  records_ = SavedRecords();
}

LoadPlan LoadPlan::readFor(const std::string& operation, const std::string& file, const SlotCipher& cipher,
                           WorkFile work, Wanted wanted, std::string wantedMap) {
  LoadPlan plan(file, std::move(work));
  plan.wantedMap_ = std::move(wantedMap);
  asFileOperation(operation, file, [&] {
    TextBuffer text;
    cipher.decryptFile(file, text);
    // Written before any parse, so the work file gets the text as decrypted.
    plan.work_.write(text.view());
    pugi::xml_document tree;  // only for a document the plain reading cannot take
    bool parsed = false;
    // One pass over the document; answers whether another is needed.
    const auto pass = [&](Wanted taking) {
      plan.clearContent();
      plan.records_.reserveFor(text.size());
      if (!parsed) {
        Builder builder(plan, taking);
        if (XmlEvents::readPlain(text.view(), builder)) return builder.needsSecondPass();
        // The Builder may have filled part of the plan before readPlain gave up; that part is
        // dropped, and a new Builder walks the tree from its start.
        plan.clearContent();
        SlotDocument::parseInPlace(tree, text.data(), text.size());
        // A second pass walks the same tree again instead of going back to the text.
        parsed = true;
      }
      Builder builder(plan, taking);
      if (const pugi::xml_node root = SlotDocument::rootOf(tree)) XmlEvents::walk(root, builder);
      return builder.needsSecondPass();
    };
    if (pass(wanted)) pass(Wanted::Named);  // the last map is known by now
  });
  return plan;
}

}  // namespace tlk2
