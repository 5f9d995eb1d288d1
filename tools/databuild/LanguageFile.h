// The language file: a signed 32-bit count, then each text NUL-terminated, the next
// text starting at the first multiple of 4 after the NUL. The texts are stored as
// UTF-8 limited to Latin-1 characters, which the game converts to one byte each.
#pragma once
#include "databuild/DataSet.h"

#include <map>
#include <string>

constexpr int kLanguageTextCount = 1076;

// Re-encodes a UTF-8 text so that every character is one or two bytes (U+0000..U+00FF).
// False when the text is not valid UTF-8 or holds a character outside Latin-1; the
// offending character's position goes to *pBadOffset.
bool NormaliseLatin1Utf8(const std::string& utf8, std::string& out, size_t* pBadOffset);

// The file of one language: kLanguageTextCount texts, ids the map does not give are
// empty. False with a message naming the language, id and text when a text has a
// character outside Latin-1 or an id is out of range.
bool BuildLanguageFile(const char* szLanguage, const std::map<int, std::string>& texts, Bytes& out);
