// The contents of a catalogue file. The README shows the format.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace standin {

using Names = std::vector<std::string>;

struct NumberedText {
  int number = 0;
  std::string text;
};

struct Definition {
  std::string name;
  bool isBundle = false;
  std::optional<NumberedText> packaging;  // The attribute and the description.
  Names prerequisites;
  Names authorized;
  Names options;
  Names workbenches;
  std::vector<NumberedText> frameworks;  // Each one's attribute and name.
};

struct Catalogue {
  std::vector<Definition> definitions;                   // In the file's order.
  std::unordered_map<std::string, std::size_t> indices;  // Of the definitions, by name.
};

// Skips each malformed line, with a message on standard error that names `fileName`.
Catalogue parseCatalogue(std::istream& input, const std::string& fileName);

}  // namespace standin
