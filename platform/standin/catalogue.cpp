#include "catalogue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>

namespace standin {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // Some Windows editors write one.

// Whether a JVM reads the text as it is meant: UTF-8 with no NUL and nothing beyond U+FFFF.
bool isJavaText(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead == 0 || (lead >= 0x80 && lead < 0xC2) || lead > 0xEF) return false;
    if (lead == 0xE0 && text.substr(i, 1) < "\xA0") return false;  // Overlong. Compares unsigned.
    for (int more = (lead >= 0xC2) + (lead >= 0xE0); more > 0; --more) {
      if (i == text.size() || (text[i++] & 0xC0) != 0x80) return false;
    }
  }
  return true;
}

std::string_view trim(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text) {
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  return {word, trim(text.substr(word.size()))};
}

std::optional<NumberedText> parseNumberedText(std::string_view value) {
  const auto [digits, text] = splitFirstWord(value);
  const char* end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return NumberedText{number, std::string(text)};
}

Names* namesFor(std::string_view keyword, Definition& definition) {
  if (keyword == "requires") return &definition.prerequisites;
  if (keyword == "authorizes") return &definition.authorized;
  if (keyword == "option") return &definition.options;
  if (keyword == "workbench") return &definition.workbenches;
  return nullptr;
}

// Takes an indented line. False if it is malformed.
bool addDetail(Definition& definition, std::string_view keyword, std::string_view value) {
  if (Names* names = namesFor(keyword, definition)) {
    names->emplace_back(value);
    return true;
  }
  auto numbered = parseNumberedText(value);
  if (numbered && keyword == "framework") {
    definition.frameworks.push_back(std::move(*numbered));
    return true;
  }
  if (numbered && keyword == "packaging" && !definition.packaging) {
    definition.packaging = std::move(numbered);
    return true;
  }
  return false;
}

// Takes a line that is not indented. Null if it is malformed or its name is taken.
Definition* addComponent(Catalogue& catalogue, std::string_view keyword, std::string_view name) {
  if (keyword != "bundle" && keyword != "product") return nullptr;
  if (!catalogue.indices.emplace(name, catalogue.definitions.size()).second) return nullptr;
  Definition& definition = catalogue.definitions.emplace_back();
  definition.name = name;
  definition.isBundle = keyword == "bundle";
  return &definition;
}

}  // namespace

Catalogue parseCatalogue(std::istream& input, const std::string& fileName) {
  Catalogue catalogue;
  Definition skipped;  // Takes the details under a malformed line, so that no product gets them.
  Definition* current = nullptr;

  std::string line;
  for (unsigned lineNumber = 1; std::getline(input, line); ++lineNumber) {
    if (lineNumber == 1 && line.rfind(kByteOrderMark, 0) == 0) line.erase(0, kByteOrderMark.size());
    const auto [keyword, value] = splitFirstWord(trim(line));
    if (keyword.empty() || keyword.front() == '#') continue;

    bool good = !value.empty() && isJavaText(value);
    if (line.front() == ' ' || line.front() == '\t') {
      good = good && current && addDetail(*current, keyword, value);
    } else {
      current = good ? addComponent(catalogue, keyword, value) : nullptr;
      good = current != nullptr;
      if (!good) current = &(skipped = {});
    }
    if (!good)
      std::fprintf(stderr, "%s:%u: malformed line skipped\n", fileName.c_str(), lineNumber);
  }
  return catalogue;
}

}  // namespace standin
