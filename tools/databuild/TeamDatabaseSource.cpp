/*
 * Turns the four text sources of the database into checked structures and stops at the first
 * error, logged with its file and line. Each parser splits its text into lines, skips blank ones
 * and # comments, and appends to a vector whose positions serve as the ids used elsewhere.
 * ParseDatabaseSources runs them in order, colours before the teams that name them, and then
 * checks the totals and the references between files. After a failure the output may be half
 * filled and is not to be used.
 */
#include "databuild/TeamDatabaseSource.h"

#include "app/Log.h"
#include "databuild/LanguageFile.h"
#include "databuild/Utf8.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace
{
bool Fail(const char* file, int line, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
bool Fail(const char* file, int line, const char* fmt, ...)
{
    char msg[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(msg, sizeof msg, fmt, args);
    va_end(args);
    LogError("databuild: data/db/%s:%d: %s", file, line, msg);
    return false;
}

std::string Trim(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    // A blank string must leave here, because substr throws when it starts at npos.
    if (a == std::string::npos)
        return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(Trim(part));
    // getline yields nothing after a final separator, so the empty last column is added by hand:
    // "a|b|" gives three parts. This keeps the column counts exact. An empty string gives no
    // parts.
    if (!s.empty() && s.back() == sep)
        parts.push_back("");
    return parts;
}

std::vector<std::string> Words(const std::string& s)
{
    std::vector<std::string> words;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Takes the whole string or fails, leaving out untouched. Base 0 accepts 0x10 as 16 and reads a
// leading zero as octal, so 010 is 8 and 08 is refused. The range check also catches the clamped
// value strtol returns on overflow.
bool ToInt(const std::string& s, int& out)
{
    if (s.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end != '\0' || v < -100000 || v > 100000)
        return false;
    out = int(v);
    return true;
}

// Blank lines count as comments too, so callers may look at the first character of the lines that
// remain.
bool IsComment(const std::string& line)
{
    const std::string t = Trim(line);
    return t.empty() || t[0] == '#';
}

// Keeps every line, blank ones included, so that index + 1 is the line number shown in errors.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

// Looks up three colour names, matched exactly, and stores their positions in the colour list. A
// wrong count or an unknown name fails and leaves out unchanged.
bool ParseKit(const std::string& s, const std::vector<std::string>& colours, KitSource& out)
{
    const auto w = Words(s);
    if (w.size() != 3)
        return false;
    int idx[3];
    for (int k = 0; k < 3; ++k)
    {
        idx[k] = -1;
        for (size_t c = 0; c < colours.size(); ++c)
            if (colours[c] == w[k])
                idx[k] = int(c);
        if (idx[k] < 0)
            return false;
    }
    out = {idx[0], idx[1], idx[2]};
    return true;
}

int LanguageIndex(const std::string& code)
{
    for (int k = 0; k < kLanguageCount; ++k)
        if (code == kLanguageCodes[k])
            return k;
    return -1;
}

// A word of a name list as Latin-1 bytes; false when it holds another character.
bool ToLatin1(const std::string& utf8, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();)
    {
        uint32_t cp = 0;
        const size_t length = DecodeUtf8(utf8, i, cp);
        // A length of 0 means the bytes could not be decoded, and going on would loop forever.
        // Code points up to 0xFF become one byte each, so the result's size is its number of
        // characters.
        if (length == 0 || cp > 0xFF)
            return false;
        out += char(cp);
        i += length;
    }
    return true;
}
} // namespace

// Each colour's number must equal its position, because kits store the position. rgbOut may be
// null when the RGB values are not wanted; otherwise it stays parallel to out.
bool ParseKitColours(const std::string& text, const char* file, std::vector<std::string>& out,
                     std::vector<uint32_t>* rgbOut)
{
    out.clear();
    if (rgbOut)
        rgbOut->clear();
    const auto lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsComment(lines[i]))
            continue;
        const auto w = Words(lines[i]);
        int idx = 0;
        char* end = nullptr;
        const unsigned long rgb = w.size() == 3 ? std::strtoul(w[2].c_str(), &end, 16) : 0;
        // The word count has to be tested first: with any other count strtoul was not called and
        // end is still null.
        if (w.size() != 3 || !ToInt(w[0], idx) || idx != int(out.size()) || *end != '\0' ||
            rgb > 0xFFFFFF)
            return Fail(file, int(i + 1), "expected \"%d <name> 0xRRGGBB\"", int(out.size()));
        out.push_back(w[1]);
        if (rgbOut)
            rgbOut->push_back(uint32_t(rgb));
    }
    // An index must fit in the four bits EncodeTeam gives it, hence the limit of 16.
    if (out.empty() || out.size() > 16)
        return Fail(file, int(lines.size()), "%d colours; the kit nibbles take 1..16",
                    int(out.size()));
    return true;
}

// A team is one line of nine columns: id, short name, region, formation, strength, ratings, home
// kit, away kit and names. Ids must run from 0 without gaps, since an id is also the team's place
// in out.
bool ParseTeams(const std::string& text, const char* file, const std::vector<std::string>& colours,
                std::vector<TeamSource>& out)
{
    out.clear();
    const auto lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsComment(lines[i]))
            continue;
        const int ln = int(i + 1);
        const auto col = Split(lines[i], '|');
        if (col.size() != 9)
            return Fail(file, ln, "%d columns, expected 9", int(col.size()));
        TeamSource t;
        if (!ToInt(col[0], t.nId) || t.nId != int(out.size()))
            return Fail(file, ln, "team id \"%s\", expected %d", col[0].c_str(), int(out.size()));
        t.shortName = col[1];
        if (t.shortName.empty() || t.shortName.size() > 3)
            return Fail(file, ln, "short name \"%s\" must have 1..3 characters",
                        t.shortName.c_str());
        t.region = col[2];
        // The formations are parsed after the teams, so the id is checked against the fixed count,
        // which ParseDatabaseSources later makes the formation list match.
        if (!ToInt(col[3], t.nFormation) || t.nFormation < 0 || t.nFormation >= kDbFormationCount)
            return Fail(file, ln, "formation \"%s\" outside 0..%d", col[3].c_str(),
                        kDbFormationCount - 1);
        if (!ToInt(col[4], t.nStrength) || t.nStrength < kDbMinRating || t.nStrength > kDbMaxRating)
            return Fail(file, ln, "strength \"%s\" outside %d..%d", col[4].c_str(), kDbMinRating,
                        kDbMaxRating);
        const auto ratings = Words(col[5]);
        if (ratings.size() != kDbRatingCount)
            return Fail(file, ln, "%d ratings, expected %d", int(ratings.size()), kDbRatingCount);
        for (int k = 0; k < kDbRatingCount; ++k)
            if (!ToInt(ratings[k], t.anRatings[k]) || t.anRatings[k] < kDbMinRating ||
                t.anRatings[k] > kDbMaxRating)
                return Fail(file, ln, "rating \"%s\" outside %d..%d", ratings[k].c_str(),
                            kDbMinRating, kDbMaxRating);
        if (!ParseKit(col[6], colours, t.home) || !ParseKit(col[7], colours, t.away))
            return Fail(file, ln, "a kit is three colour names of kit_colours.txt");
        const auto names = Split(col[8], ';');
        // An = here means that the default name was left out and the list starts with a language's
        // own name.
        if (names.empty() || names[0].empty() || names[0].find('=') != std::string::npos)
            return Fail(file, ln, "the first name is the name in every language");
        // The default goes to all languages first, and the entries after it then replace single
        // ones. If a language is given twice, the last entry wins.
        for (auto& n : t.names)
            n = names[0];
        for (size_t k = 1; k < names.size(); ++k)
        {
            const size_t eq = names[k].find('=');
            const int lang = eq == std::string::npos ? -1 : LanguageIndex(names[k].substr(0, eq));
            // The language test comes first: without an = sign lang is -1, and eq + 1 would wrap
            // round to 0. The second test refuses an empty name.
            if (lang < 0 || eq + 1 >= names[k].size())
                return Fail(file, ln, "\"%s\" is not <language>=<name>", names[k].c_str());
            t.names[lang] = names[k].substr(eq + 1);
        }
        // The check runs on the final names, so the default and the replacements are both covered.
        // The normalised copy is dropped; the team keeps the text as written.
        for (const auto& n : t.names)
        {
            std::string norm;
            size_t bad = 0;
            if (!NormaliseLatin1Utf8(n, norm, &bad))
                return Fail(file, ln, "name \"%s\" has a character outside Latin-1", n.c_str());
        }
        out.push_back(t);
    }
    return true;
}

// A formation is a header line followed by ten indented zone lines. The counter zone holds how
// many the current formation has; it starts at 10, as if one had just been completed, so the first
// header is accepted and a zone line before it is not.
bool ParseFormations(const std::string& text, const char* file, std::vector<FormationSource>& out)
{
    out.clear();
    const auto lines = Lines(text);
    int zone = 10;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsComment(lines[i]))
            continue;
        const int ln = int(i + 1);
        // Only the indentation tells the two kinds of line apart, so the untrimmed line is
        // examined.
        const bool bZone = lines[i][0] == ' ' || lines[i][0] == '\t';
        if (!bZone)
        {
            // A new header is the first chance to see that the formation before it is short of
            // zones.
            if (zone != 10)
                return Fail(file, ln, "formation %d has %d zones, expected 10", int(out.size()) - 1,
                            zone);
            const auto col = Split(lines[i], '|');
            FormationSource f;
            int idx = 0;
            if (col.size() != 4 || !ToInt(col[0], idx) || idx != int(out.size()))
                return Fail(file, ln, "expected \"%d | name | attack | defence\"", int(out.size()));
            f.name = col[1];
            // The digits are the outfield players per line: 442 passes as 4 + 4 + 2 = 10. The
            // length of four is what EncodeFormation copies.
            if (f.name.size() != 4 || f.name[0] < '0' || f.name[0] > '9' || f.name[1] < '0' ||
                f.name[1] > '9' || f.name[2] < '0' || f.name[2] > '9' ||
                (f.name[0] - '0') + (f.name[1] - '0') + (f.name[2] - '0') != 10)
                return Fail(file, ln, "name \"%s\": three digits adding up to 10, then a letter",
                            f.name.c_str());
            if (!ToInt(col[2], f.nAttack) || !ToInt(col[3], f.nDefence) || f.nAttack < -15 ||
                f.nAttack > 15 || f.nDefence < -15 || f.nDefence > 15)
                return Fail(file, ln, "attack and defence levels lie in -15..15");
            out.push_back(f);
            zone = 0;
            continue;
        }
        // This also protects the call of back() below, as zone is 10 as long as there is no
        // formation.
        if (zone >= 10)
            return Fail(file, ln, "zone line outside a formation or an eleventh zone");
        const auto w = Words(lines[i]);
        // Points into the formation just added, so the numbers are stored in place.
        int* z = out.back().anZones[zone];
        bool bOk = w.size() == 6;
        // bOk stops the loop at the first bad number, and keeps it from reading w at all when the
        // word count is wrong.
        for (int k = 0; bOk && k < 6; ++k)
            bOk = ToInt(w[k], z[k]);
        if (!bOk || z[0] < -16 || z[0] > 16 || z[1] < -10 || z[1] > 10)
            return Fail(file, ln, "a zone is six numbers, its home cell on the pitch grid");
        for (int k = 2; k < 6; ++k)
            if (z[k] < 0 || z[k] > 32)
                return Fail(file, ln, "zone extents lie in 0..32");
        ++zone;
    }
    // No header follows the last formation, so it is checked here. A file without formations
    // passes and is caught by the count in ParseDatabaseSources.
    if (zone != 10)
        return Fail(file, int(lines.size()), "the last formation has %d zones, expected 10", zone);
    return true;
}

// A [name] line opens a region, and the lines after it fill that region: a key, then its words.
// Repeated list lines add to the list, while repeated skin or hair lines replace the weights.
bool ParseNameRegions(const std::string& text, const char* file, std::vector<NameRegion>& out)
{
    out.clear();
    const auto lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        if (IsComment(lines[i]))
            continue;
        const int ln = int(i + 1);
        const std::string t = Trim(lines[i]);
        if (t[0] == '[')
        {
            if (t.back() != ']' || t.size() < 3)
                return Fail(file, ln, "a section is [name]");
            NameRegion r;
            r.name = t.substr(1, t.size() - 2);
            out.push_back(r);
            continue;
        }
        if (out.empty())
            return Fail(file, ln, "line before the first section");
        NameRegion& r = out.back();
        auto w = Words(t);
        const std::string key = w[0];
        w.erase(w.begin());
        if (key == "skin" || key == "hair")
        {
            const size_t n = key == "skin" ? 3 : 4;
            int* dst = key == "skin" ? r.anSkin : r.anHair;
            int sum = 0;
            if (w.size() != n)
                return Fail(file, ln, "%s takes %d weights", key.c_str(), int(n));
            // The sum is built up inside the condition, so the running total is held to 1000 as
            // each weight is read. Single weights may be 0, but the check below refuses a line of
            // nothing but zeros.
            for (size_t k = 0; k < n; ++k)
                if (!ToInt(w[k], dst[k]) || dst[k] < 0 || (sum += dst[k]) > 1000)
                    return Fail(file, ln, "weights are numbers of 0 or more");
            if (sum == 0)
                return Fail(file, ln, "the %s weights are all 0", key.c_str());
            continue;
        }
        std::vector<std::string>* list = key == "initials" ? &r.initials
                                         : key == "start"  ? &r.starts
                                         : key == "middle" ? &r.middles
                                         : key == "end"    ? &r.ends
                                                           : nullptr;
        if (!list)
            return Fail(file, ln, "unknown key \"%s\"", key.c_str());
        for (const auto& word : w)
        {
            std::string latin1;
            // The limit is tested after the conversion, so an accented letter counts once although
            // it takes two bytes in UTF-8.
            if (!ToLatin1(word, latin1) || latin1.size() > 8)
                return Fail(file, ln, "\"%s\": up to 8 Latin-1 characters", word.c_str());
            list->push_back(latin1);
        }
    }
    // Completeness can be judged only once all lines are read, as keys may come in any order. The
    // middle and end lists may stay empty.
    for (const NameRegion& r : out)
        if (r.initials.empty() || r.starts.empty() || r.anSkin[0] + r.anSkin[1] + r.anSkin[2] == 0)
            return Fail(file, int(lines.size()), "[%s] needs skin, hair, initials and start",
                        r.name.c_str());
    return true;
}

bool ParseDatabaseSources(const std::string& colours, const std::string& teams,
                          const std::string& formations, const std::string& names,
                          DatabaseSources& out)
{
    // The order matters: ParseTeams looks its kits up in the colours parsed just before.
    if (!ParseKitColours(colours, "kit_colours.txt", out.colours, &out.colourRgb) ||
        !ParseTeams(teams, "teams.txt", out.colours, out.teams) ||
        !ParseFormations(formations, "formations.txt", out.formations) ||
        !ParseNameRegions(names, "names.txt", out.regions))
        return false;
    if (out.teams.size() != kDbTeamCount)
        return Fail("teams.txt", 0, "%d teams, expected %d", int(out.teams.size()), kDbTeamCount);
    if (out.formations.size() != kDbFormationCount)
        return Fail("formations.txt", 0, "%d formations, expected %d", int(out.formations.size()),
                    kDbFormationCount);
    if (out.regions.empty())
        return Fail("names.txt", 0, "no name flavour");
    // Regions are compared last because the name file is parsed after the teams. kWorldRegion is
    // accepted without a section of its own.
    for (const TeamSource& t : out.teams)
        if (t.region != kWorldRegion && !FindNameRegion(out, t.region))
            return Fail("teams.txt", 0, "team %d: unknown name flavour \"%s\"", t.nId,
                        t.region.c_str());
    return true;
}

bool LoadDatabaseSources(DatabaseSources& out)
{
    std::string colours, teams, formations, names;
    // All four files are read before any is parsed, and the first that cannot be read ends the
    // load.
    return ReadSource("db/kit_colours.txt", colours) && ReadSource("db/teams.txt", teams) &&
           ReadSource("db/formations.txt", formations) && ReadSource("db/names.txt", names) &&
           ParseDatabaseSources(colours, teams, formations, names, out);
}

const NameRegion* FindNameRegion(const DatabaseSources& sources, const std::string& name)
{
    for (const NameRegion& r : sources.regions)
        if (r.name == name)
            return &r;
    return nullptr;
}
