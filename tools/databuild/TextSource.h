// Text sources: data/text/<code>.txt, one per language, UTF-8.
//   # comment            lines starting with '#' and empty lines are ignored
//   <id><TAB><text>      one text per line; ids 0..1075, each at most once, any order
// Escapes in a text: \\ backslash, \t tab, \n newline. Inside a text '|' breaks the line
// and '^' followed by a digit selects a font palette when the game draws it.
// Team names and short names (ids 426..841) come from the database and are refused here.
#pragma once
#include <map>
#include <string>

constexpr int kFirstTeamNameText = 426;
constexpr int kLastTeamNameText = 841;

// Parses one source; false with a message naming the source and line on any error.
bool ParseTextSource(const std::string& sourceName, const std::string& content,
                     std::map<int, std::string>& texts);
