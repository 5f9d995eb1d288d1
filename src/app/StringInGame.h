// The in-game text table: every visible text is addressed by its id in the table of the
// current language, loaded from "text/ce240x320_<code>.lang".
#pragma once
#include <cstdint>
#include <string>

class StringInGame
{
public:
    static constexpr int kMaxTexts = 1076;
    static constexpr int kLanguageCount = 7;
    static constexpr int kVersionText = 314;

    // Replaces the table with the texts of language 0..6. A missing or truncated file is
    // logged and leaves the table empty (false).
    static bool Load(int language);
    // The Latin-1 text of that id; a negative id gives text 0, an id without a text "".
    static const char* GetText(int id);
    static int GetCount();
    static void Free();

    // "text/ce240x320_<code>.lang" of language 0..6.
    static std::string GetFileName(int language);

    // Splits a language file held in pBuffer[0..nSize) in place (pBuffer[nSize] must be 0,
    // it ends a last text that lacks its NUL) into at most kMaxTexts entries of apTable,
    // each converted to Latin-1. nCount gets the number of texts found. False when the
    // data ends before the texts its count announces, or the count is negative.
    static bool Parse(char* pBuffer, int32_t nSize, char** apTable, int& nCount);
    // UTF-8 to Latin-1 in place: U+0080..U+00FF become one byte, any other byte of 0x80
    // or more is dropped together with the byte after it.
    static void ToLatin1(char* szText);
};
