/*
 * Turns script text into a list of ScriptItem, all or nothing. ParseHeadlessScript cuts the text
 * into lines and drops comments and blanks; ParseItem splits one line into tokens, reads the time
 * with ParseWhen, then matches verb, token count and argument ranges. Every number, in times, key
 * codes and coordinates, goes through ParseHeadlessNumber, so all share one syntax. No state is
 * kept between calls.
 */
#include "platform/headless/HeadlessScript.h"

#include "platform/KeyCodes.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace
{
struct KeyName
{
    const char* name;
    int code;
};

constexpr KeyName kKeyNames[] = {
    {"up", kKeyCodeUp},       {"down", kKeyCodeDown},     {"left", kKeyCodeLeft},
    {"right", kKeyCodeRight}, {"return", kKeyCodeReturn}, {"action", kKeyCodeAction},
    {"f1", kKeyCodeF1},       {"f2", kKeyCodeF2},         {"clear", kKeyCodeClear},
    {"shift", kKeyCodeShift}, {"slash", kKeyCodeSlash},
};

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Tries a single character first, then the names, then 0x codes. So 7 is the key '7' and not code
// 7, f gives 'F' while f1 gives the function key, and 65 fails because a code needs its 0x.
bool ParseKey(const std::string& token, int& code)
{
    if (token.size() == 1 && std::isalnum(static_cast<unsigned char>(token[0])))
    {
        code = std::toupper(static_cast<unsigned char>(token[0]));
        return true;
    }
    const std::string name = Lower(token);
    for (const KeyName& key : kKeyNames)
    {
        if (name == key.name)
        {
            code = key.code;
            return true;
        }
    }
    long long v = 0;
    if (name.rfind("0x", 0) == 0 && ParseHeadlessNumber(name, 0, 0xFF, v))
    {
        code = int(v);
        return true;
    }
    return false;
}

// f12 gives frame 12 and 12 gives 12 ms; a lone f leaves an empty string, which
// ParseHeadlessNumber refuses.
bool ParseWhen(const std::string& token, ScriptItem& item)
{
    long long v = 0;
    item.atFrame = !token.empty() && (token[0] == 'f' || token[0] == 'F');
    if (!ParseHeadlessNumber(item.atFrame ? token.substr(1) : token, 0, 0xFFFFFFFFLL, v))
        return false;
    item.when = uint64_t(v);
    return true;
}

// Each verb demands an exact token count, so a surplus or absent argument fails the line. On false
// the item may be half filled; ParseHeadlessScript throws it away.
bool ParseItem(std::istringstream& in, ScriptItem& item)
{
    std::vector<std::string> t;
    for (std::string token; in >> token;)
        t.push_back(token);
    if (t.size() < 2 || !ParseWhen(t[0], item))
        return false;
    const std::string verb = Lower(t[1]);
    const std::string what = t.size() > 2 ? Lower(t[2]) : "";
    long long x = 0, y = 0;
    item.a = item.b = 0;
    if (verb == "key" && t.size() == 4 && (what == "down" || what == "up"))
    {
        item.action = what == "down" ? ScriptAction::KEY_DOWN : ScriptAction::KEY_UP;
        return ParseKey(t[3], item.a);
    }
    if (verb == "pen" && t.size() == 5 && ParseHeadlessNumber(t[3], 0, 0xFFFF, x) &&
        ParseHeadlessNumber(t[4], 0, 0xFFFF, y))
    {
        item.a = int(x);
        item.b = int(y);
        if (what == "down")
            item.action = ScriptAction::PEN_DOWN;
        else if (what == "move")
            item.action = ScriptAction::PEN_MOVE;
        else if (what == "up")
            item.action = ScriptAction::PEN_UP;
        else
            return false;
        return true;
    }
    if (verb == "orientation" && t.size() == 3 && ParseHeadlessNumber(t[2], 0, 0xFFFF, x))
    {
        item.action = ScriptAction::ORIENTATION;
        item.a = int(x);
        return true;
    }
    if (verb == "focus" && t.size() == 3 && (what == "lost" || what == "gained"))
    {
        item.action = what == "lost" ? ScriptAction::FOCUS_LOST : ScriptAction::FOCUS_GAINED;
        return true;
    }
    // The limit keeps the value within int, which is what ScriptItem holds.
    if (verb == "stall" && t.size() == 3 && ParseHeadlessNumber(t[2], 0, 0x7FFFFFFF, x))
    {
        item.action = ScriptAction::STALL;
        item.a = int(x);
        return true;
    }
    return false;
}
} // namespace

bool ParseHeadlessNumber(const std::string& token, long long lo, long long hi, long long& value)
{
    // An empty token has to be refused here: strtoll would give 0 with end on the terminator,
    // which passes the end check below.
    if (token.empty() || token[0] == '+' || (token[0] == '-' && lo >= 0))
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would fail
    // a good number.
    errno = 0;
    char* end = nullptr;
    // Base 0 also reads a leading 0 as octal, as strtoll does.
    const long long v = std::strtoll(token.c_str(), &end, 0);
    // The end test catches trailing text such as 12x. value is written on success only.
    if (errno != 0 || *end != '\0' || v < lo || v > hi)
        return false;
    value = v;
    return true;
}

bool ParseHeadlessScript(const std::string& text, std::vector<ScriptItem>& items,
                         std::string& error)
{
    items.clear();
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);)
    {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the script, from 1.
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        // This stream only tells whether the line is blank; the test uses up a token, so ParseItem
        // gets a fresh one.
        std::istringstream in(line);
        std::string first;
        if (!(in >> first))
            continue;
        std::istringstream whole(line);
        ScriptItem item{};
        if (!ParseItem(whole, item))
        {
            error = "script line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            items.clear();
            return false;
        }
        items.push_back(item);
    }
    return true;
}
