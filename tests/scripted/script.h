#pragma once

#include <optional>
#include <string>
#include <vector>

struct ScriptedList {
  std::vector<std::optional<std::string>> entries;
  std::optional<int> claimedSize = std::nullopt;  // What Size() says, if not the truth.
};

// What the scripted catalogue answers.
//
// A component's description is "about <name>" and its attribute the length of its name, except for
// those named "pathless", "lost", "unloadable", "unpackaged" and "undescribed". A framework's
// attribute is ten times its position.
struct Script {
  ScriptedList view10;
  ScriptedList view6;
  ScriptedList answer;  // To each of the five queries about a product.
  int result = 0;       // Of those queries, of ReadRuntimeView and of UnloadAllComponents.
};

extern Script script;
