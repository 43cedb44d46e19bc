#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct Paths;

// A designer data asset: serialised fields packed with the application as
// content/assets/<name>.xml:
//
//     <asset>
//       <field name="path">/game.dat</field>
//       <field name="showDebug">true</field>
//       <list name="identifiers">
//         <item><field name="value">a</field><field name="owner">b</field></item>
//       </list>
//     </asset>
//
// Each field holds text, read as the type the reader asks for; each list
// holds records of the same form (items may hold lists too). Field and list
// names are unique within a record.
class SettingsAsset {
 public:
  // Loads the content folder's assets/<name>.xml. A missing or malformed file
  // is logged as an error naming the file and answers nullopt.
  static std::optional<SettingsAsset> load(const Paths& paths, std::string_view name);
  // The same from a given file; `name` is what error messages call it.
  static std::optional<SettingsAsset> loadFile(const std::filesystem::path& file, std::string_view name);
  // The same without logging: a file that is missing, unreadable, not a
  // regular file or malformed throws SettingsAssetError naming it and the cause.
  static SettingsAsset readFile(const std::filesystem::path& file, std::string_view name);
  // An asset from the text of its file; `where` names it in the errors that
  // malformed text throws (SettingsAssetError).
  static SettingsAsset parse(std::string_view text, std::string_view name, std::string_view where);

  // The asset's name; a list item is named like "store.identifiers[2]".
  const std::string& name() const { return name_; }

  bool has(std::string_view field) const;

  // Reading a field that is missing, or whose text is not of the asked type,
  // throws SettingsAssetError naming the asset and the field.
  const std::string& string(std::string_view field) const;
  bool boolean(std::string_view field) const;  // "true" or "false"
  int integer(std::string_view field) const;   // decimal
  float number(std::string_view field) const;  // decimal, '.' as separator in every locale
  const std::vector<SettingsAsset>& list(std::string_view field) const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> fields_;
  std::map<std::string, std::vector<SettingsAsset>, std::less<>> lists_;

  friend class SettingsAssetReader;
};

// A settings asset that lacks a field the code needs, or holds it in the wrong form.
class SettingsAssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace host
