/*
 * Loads an XML settings file into a tree of records and converts fields when they are asked for.
 * load and loadFile lead to readFile, which fetches the text, and on to parse, which builds the
 * tree through SettingsAssetReader. Errors gain the asset's name and file on the way up, until
 * loadFile logs them and answers nullopt. Structure is checked while loading, but a field's type
 * only when an accessor such as integer() or boolean() reads it.
 */
#include "host/platform/SettingsAsset.hpp"

#include <charconv>
#include <pugixml.hpp>
#include <system_error>

#include "host/platform/Log.hpp"
#include "host/platform/Paths.hpp"
#include "host/platform/RegularFile.hpp"

namespace host {

// Builds records from the XML tree; throws std::runtime_error on malformed input.
class SettingsAssetReader {
 public:
  static SettingsAsset read(const pugi::xml_node& node, std::string name) {
    SettingsAsset record;
    record.name_ = std::move(name);
    for (const pugi::xml_node& child : node.children()) {
      // The default parse drops text made of blanks alone, so indentation between elements does
      // not count as stray text.
      if (child.type() != pugi::node_element) {
        if (child.type() == pugi::node_comment) continue;
        throw std::runtime_error("stray text in <" + std::string(node.name()) + ">");
      }
      const std::string tag = child.name();
      const pugi::xml_attribute nameAttribute = child.attribute("name");
      if (tag != "field" && tag != "list") throw std::runtime_error("unexpected element <" + tag + ">");
      if (!nameAttribute || *nameAttribute.value() == '\0')
        throw std::runtime_error("<" + tag + "> without a name");
      const std::string fieldName = nameAttribute.value();
      // Fields and lists share one set of names, so string() and list() can tell a wrong kind from
      // a missing name.
      if (record.fields_.count(fieldName) != 0 || record.lists_.count(fieldName) != 0)
        throw std::runtime_error("field '" + fieldName + "' appears twice");
      if (tag == "field") {
        for (const pugi::xml_node& part : child.children()) {
          if (part.type() == pugi::node_element)
            throw std::runtime_error("field '" + fieldName + "' holds an element");
        }
        // An element without text is stored as an empty string, which string() returns and the
        // boolean and number readers refuse.
        record.fields_.emplace(fieldName, child.text().get());
      } else {
        std::vector<SettingsAsset> items;
        for (const pugi::xml_node& item : child.children()) {
          if (item.type() == pugi::node_comment) continue;
          if (item.type() != pugi::node_element || std::string_view(item.name()) != "item")
            throw std::runtime_error("list '" + fieldName + "' holds something other than <item>");
          // items.size() is still the index of the item being read: the third item of the list
          // identifiers in store is named store.identifiers[2]. Nested lists extend the name in
          // the same way.
          items.push_back(
              read(item, record.name_ + "." + fieldName + "[" + std::to_string(items.size()) + "]"));
        }
        record.lists_.emplace(fieldName, std::move(items));
      }
    }
    return record;
  }
};

namespace {

// Settings assets are small; a larger file is refused rather than read.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

// The result points into the caller's text, which must outlive it; text of blanks alone gives an
// empty view.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void badField(const std::string& asset, std::string_view field, const std::string& problem) {
  throw SettingsAssetError("Settings asset '" + asset + "': field '" + std::string(field) + "' " + problem);
}

template <typename Number>
Number parseNumber(const std::string& asset, std::string_view field, const std::string& text,
                   std::string_view typeName) {
  const std::string_view digits = trimmed(text);
  Number value{};
  // from_chars skips no blanks and stops at the first character that does not fit, so the text is
  // trimmed first and must then be used up: ' 12 ' gives 12, while '12px' stops at the p and is
  // refused. A number too large for the type is reported through ec.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size())
    badField(asset, field, "is not " + std::string(typeName) + ": '" + text + "'");
  return value;
}

}  // namespace

std::optional<SettingsAsset> SettingsAsset::load(const Paths& paths, std::string_view name) {
  return loadFile(paths.settingsAssetFile(name), name);
}

std::optional<SettingsAsset> SettingsAsset::loadFile(const std::filesystem::path& file,
                                                     std::string_view name) {
  // Only asset errors end here; others, such as running out of memory, pass on to the caller.
  try {
    return readFile(file, name);
  } catch (const SettingsAssetError& error) {
    Log::error(error.what());
    return std::nullopt;
  }
}

SettingsAsset SettingsAsset::readFile(const std::filesystem::path& file, std::string_view name) {
  const std::string label = "Settings asset '" + std::string(name) + "' ";
  const auto refused = [&](const std::string& why) {
    return SettingsAssetError(label + why + ": " + file.string());
  };
  std::string text;
  try {
    text = readRegularFile(file, kLargestFile);
  } catch (const RegularFileError& error) {
    throw refused(describeRefusal(error));
  }
  return parse(text, name, file.string());
}

SettingsAsset SettingsAsset::parse(std::string_view text, std::string_view name, std::string_view where) {
  const std::string malformed =
      "Settings asset '" + std::string(name) + "' is malformed: " + std::string(where) + ": ";
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed)
    throw SettingsAssetError(malformed + parsed.description() + " at offset " +
                             std::to_string(parsed.offset));
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "asset")
    throw SettingsAssetError(malformed + "the root element is not <asset>");
  // The reader's errors tell only what is wrong inside the tree; the asset's name and origin are
  // put in front here.
  try {
    return SettingsAssetReader::read(root, std::string(name));
  } catch (const std::runtime_error& error) {
    throw SettingsAssetError(malformed + error.what());
  }
}

bool SettingsAsset::has(std::string_view field) const {
  return fields_.find(field) != fields_.end() || lists_.find(field) != lists_.end();
}

const std::string& SettingsAsset::string(std::string_view field) const {
  auto it = fields_.find(field);
  if (it == fields_.end()) badField(name_, field, lists_.count(field) != 0 ? "is a list" : "is missing");
  return it->second;
}

// The match is exact apart from blanks around the word: True and 1 both throw.
bool SettingsAsset::boolean(std::string_view field) const {
  const std::string& text = string(field);
  const std::string_view word = trimmed(text);
  if (word == "true") return true;
  if (word == "false") return false;
  badField(name_, field, "is not true or false: '" + text + "'");
}

int SettingsAsset::integer(std::string_view field) const {
  return parseNumber<int>(name_, field, string(field), "an integer");
}

float SettingsAsset::number(std::string_view field) const {
  return parseNumber<float>(name_, field, string(field), "a number");
}

const std::vector<SettingsAsset>& SettingsAsset::list(std::string_view field) const {
  auto it = lists_.find(field);
  if (it == lists_.end()) badField(name_, field, fields_.count(field) != 0 ? "is not a list" : "is missing");
  return it->second;
}

}  // namespace host
