// The parsed input script of the headless backend (syntax in Headless.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class ScriptAction : uint8_t
{
    KEY_DOWN,
    KEY_UP,
    PEN_DOWN,
    PEN_MOVE,
    PEN_UP,
    ORIENTATION,
    FOCUS_LOST,
    FOCUS_GAINED,
    STALL,
};

struct ScriptItem
{
    bool atFrame; // when counts presented frames, else milliseconds since the start tick
    uint64_t when;
    ScriptAction action;
    int a; // key code, x, orientation or stall milliseconds
    int b; // y
};

// A whole token as a number in lo..hi, decimal or 0x hexadecimal; a minus sign only when
// lo is negative. Shared by the script and the headless runner's options.
bool ParseHeadlessNumber(const std::string& token, long long lo, long long hi, long long& value);

bool ParseHeadlessScript(const std::string& text, std::vector<ScriptItem>& items,
                         std::string& error);
