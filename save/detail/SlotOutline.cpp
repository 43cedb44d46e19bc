#include "save/detail/SlotOutline.hpp"

#include <algorithm>
#include <array>
#include <cstring>

#include "save/detail/SlotDocument.hpp"

namespace tlk2 {

namespace {

constexpr std::string_view kRootName = "TLK2";
constexpr std::string_view kMapsName = "maps";
constexpr std::string_view kMapNameName = "MapName";
constexpr std::string_view kSlotSections[] = {"CustomValuesGL", "LastMap", "maps"};

// Element nesting below the root: the root's children are sections, theirs
// entries, theirs an entry's fields.
constexpr std::size_t kSectionDepth = 1;
constexpr std::size_t kEntryDepth = 2;
constexpr std::size_t kFieldDepth = 3;

enum CharacterClass : unsigned char {
  kOther = 0,
  kNameStart = 1,  // may begin a name (the serialiser's names are ASCII)
  kName = 2,       // may follow in a name
  kSpace = 4,      // white space to the parser: space, tab, line feed, carriage return
  kTextMark = 8,   // character data holds it only as a reference ('&' begins one)
};

constexpr std::array<unsigned char, 256> kClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = kNameStart | kName;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = kNameStart | kName;
  classes['_'] = classes[':'] = kNameStart | kName;
  for (int c = '0'; c <= '9'; ++c) classes[c] = kName;
  classes['-'] = classes['.'] = kName;
  for (int c = 0; c < 32; ++c) classes[c] = kTextMark;
  classes['\t'] = classes['\n'] = classes['\r'] = kSpace;
  classes[' '] = kSpace;
  classes['&'] = classes['>'] = kTextMark;
  return classes;
}();

bool hasClass(char c, unsigned char mask) { return (kClasses[static_cast<unsigned char>(c)] & mask) != 0; }

// The character a reference the serialiser writes stands for, and its
// length: "&amp;", "&lt;", "&gt;", or "&#NN;" for a control character it
// does not write as it is. Length 0 for anything else.
struct Reference {
  char character = 0;
  std::size_t length = 0;
};

Reference referenceAt(std::string_view text) {
  for (const auto& [spelled, character] :
       {std::pair{std::string_view("&amp;"), '&'}, {"&lt;", '<'}, {"&gt;", '>'}}) {
    if (text.starts_with(spelled)) return {character, spelled.size()};
  }
  if (text.size() < 5 || text[1] != '#' || text[4] != ';') return {};
  const char tens = text[2];
  const char units = text[3];
  if (tens < '0' || tens > '3' || units < '0' || units > '9') return {};
  const int code = (tens - '0') * 10 + (units - '0');
  if (code == 0 || code >= 32 || hasClass(static_cast<char>(code), kSpace)) return {};
  return {static_cast<char>(code), 5};
}

// Whether `text` is character data as the serialiser writes it, with
// references only where it writes them; text of white space alone, or none,
// is dropped by the parser.
enum class TextForm { Written, Dropped, Other };

TextForm formOf(std::string_view text) {
  bool spaceOnly = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char kind = kClasses[static_cast<unsigned char>(text[i])];
    if (kind & kTextMark) {
      const Reference reference = text[i] == '&' ? referenceAt(text.substr(i)) : Reference{};
      if (reference.length == 0) return TextForm::Other;
      i += reference.length - 1;
    }
    spaceOnly = spaceOnly && (kind & kSpace) != 0;
  }
  return spaceOnly ? TextForm::Dropped : TextForm::Written;
}

std::string resolved(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
      continue;
    }
    const Reference reference = referenceAt(text.substr(i));
    plain += reference.character;
    i += reference.length - 1;
  }
  return plain;
}

}  // namespace

// Reads the text line by line, keeping the names of the open elements; gives
// up at the first thing the serialiser would not have written.
class OutlineReader {
 public:
  explicit OutlineReader(std::string_view text) : text_(text) {}

  std::optional<SlotOutline> read() {
    do {
      if (!readLine()) return std::nullopt;
    } while (!open_.empty());
    if (at_ != text_.size()) return std::nullopt;
    return std::move(outline_);
  }

 private:
  enum class Content { Empty, Text, Elements };

  // One start tag with what follows it on its line, or one end tag.
  bool readLine() {
    const std::size_t lineStart = at_;
    const std::size_t depth = open_.size();
    while (at_ < text_.size() && text_[at_] == '\t') ++at_;
    const std::size_t tabs = at_ - lineStart;
    if (!take("<")) return false;
    if (take("/")) return tabs + 1 == depth && closeElement(lineStart);
    if (tabs != depth || depth + 2 > SlotDocument::kDeepestNesting) return false;
    const std::string_view name = takeName();
    if (name.empty() || !begin(name, lineStart)) return false;
    if (take(" />\n")) return end(Content::Empty, name, {});
    if (!take(">")) return false;
    const std::size_t textEnd = text_.find('<', at_);
    if (textEnd == std::string_view::npos) return false;
    const std::string_view text = text_.substr(at_, textEnd - at_);
    if (isChildIndent(text, depth + 1) && !startsEndTag(textEnd)) {
      open_.push_back(name);
      at_ += 1;  // the line end; the child's line follows
      return true;
    }
    const TextForm form = formOf(text);
    if (form == TextForm::Other) return false;
    const std::size_t tagEnd = at_ - 1;
    at_ = textEnd;
    if (!take("</") || !take(name) || !take(">\n")) return false;
    if (form == TextForm::Written) return end(Content::Text, name, text);
    outline_.collapsed_.push_back({tagEnd, at_ - 1 - tagEnd});
    return end(Content::Empty, name, {});
  }

  bool closeElement(std::size_t lineStart) {
    const std::string_view name = open_.back();
    if (!take(name) || !take(">\n")) return false;
    open_.pop_back();
    if (!open_.empty()) return end(Content::Elements, name, {});
    outline_.rootEnd_ = {lineStart, at_};
    return true;
  }

  // "\n" and `depth` tabs, the indentation of a first child.
  static bool isChildIndent(std::string_view text, std::size_t depth) {
    return text.size() == depth + 1 && text[0] == '\n' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) { return c == '\t'; });
  }

  // Notes a section or an entry as its start tag is read.
  bool begin(std::string_view name, std::size_t lineStart) {
    const std::size_t depth = open_.size();
    if (depth == 0) {
      outline_.rootStart_ = {lineStart, lineStart + name.size() + 3};  // "<TLK2>\n"
      return name == kRootName;
    }
    if (depth == kSectionDepth) {
      outline_.sections_.push_back({name, {lineStart, 0}, {}});
      inMaps_ = name == kMapsName;
    }
    if (depth == kEntryDepth && inMaps_)
      outline_.sections_.back().entries.push_back({name, {lineStart, 0}, {}});
    return true;
  }

  // Notes where an element below the root ends (`text` is its text, when it
  // holds one); the root itself must hold elements.
  bool end(Content content, std::string_view name, std::string_view text) {
    const std::size_t depth = open_.size();
    if (depth == 0) return false;
    if (depth == kSectionDepth) {
      SlotOutline::Section& section = outline_.sections_.back();
      section.lines.end = at_;
      return !(content == Content::Text && section.name == kMapsName);
    }
    if (!inMaps_) return true;
    SlotOutline::Entry& entry = outline_.sections_.back().entries.back();
    if (depth == kEntryDepth) entry.lines.end = at_;
    if (depth == kFieldDepth && name == kMapNameName) entry.mapNames.push_back(resolved(text));
    return true;
  }

  // Compared here rather than by the library: tags and names are a few bytes.
  bool take(std::string_view expected) {
    if (text_.size() - at_ < expected.size()) return false;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      if (text_[at_ + i] != expected[i]) return false;
    }
    at_ += expected.size();
    return true;
  }

  bool startsEndTag(std::size_t at) const { return at + 1 < text_.size() && text_[at + 1] == '/'; }

  std::string_view takeName() {
    const std::size_t start = at_;
    if (at_ >= text_.size() || !hasClass(text_[at_], kNameStart)) return {};
    while (at_ < text_.size() && hasClass(text_[at_], kName)) ++at_;
    return text_.substr(start, at_ - start);
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::vector<std::string_view> open_;
  bool inMaps_ = false;  // within a "maps" section
  SlotOutline outline_;
};

std::optional<SlotOutline> SlotOutline::find(std::string_view text) { return OutlineReader(text).read(); }

void SlotOutline::appendLines(std::string& out, std::string_view text, Lines lines) const {
  auto collapse = std::lower_bound(collapsed_.begin(), collapsed_.end(), lines.begin,
                                   [](const Collapse& c, std::size_t at) { return c.at < at; });
  std::size_t from = lines.begin;
  for (; collapse != collapsed_.end() && collapse->at < lines.end; ++collapse) {
    out.append(text.substr(from, collapse->at - from)).append(" />");
    from = collapse->at + collapse->length;
  }
  out.append(text.substr(from, lines.end - from));
}

bool SlotOutline::hasSlotSections() const {
  return std::all_of(std::begin(kSlotSections), std::end(kSlotSections), [&](std::string_view required) {
    return std::any_of(sections_.begin(), sections_.end(),
                       [&](const Section& section) { return section.name == required; });
  });
}

}  // namespace tlk2
