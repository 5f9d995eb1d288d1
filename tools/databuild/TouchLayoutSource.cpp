/*
 * Compiles the zone list into a binary file of counted records. Zones are first sorted into one
 * bucket for each layout and variant, so source lines may come in any order, while zones of one
 * record keep their source order. Nothing is written to the output until every line has passed, so
 * a fault leaves it untouched.
 */
#include "databuild/TouchLayoutSource.h"

#include "app/Log.h"
#include "databuild/PutBytes.h"
#include "frontend/TouchLayout.h"

#include <sstream>
#include <vector>

namespace
{
bool Fail(const char* szSource, int line, const char* what)
{
    LogError("%s:%d: %s", szSource, line, what);
    return false;
}

bool BuildTouchLayouts(CDataSet& data)
{
    std::string source;
    Bytes file;
    return ReadSource("touch/layouts.txt", source) &&
           BuildTouchLayoutFile(source, "touch/layouts.txt", file) &&
           data.AddFile("touch_240_320.db", std::move(file), true);
}
} // namespace

bool BuildTouchLayoutFile(const std::string& source, const char* szSourceName, Bytes& out)
{
    std::vector<std::vector<TouchZone>> records(kTouchRecords);
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        int layout, variant, x, y, w, h, action, param;
        if (!(words >> layout))
            continue; // empty or comment
        std::string rest;
        // Reading a further word must fail, otherwise the line has trailing text and is refused.
        if (!(words >> variant >> x >> y >> w >> h >> action >> param) || (words >> rest))
            return Fail(szSourceName, number, "expected: layout variant x y w h action param");
        if (layout < 0 || layout >= kTouchLayouts || variant < 0 || variant >= kTouchVariants)
            return Fail(szSourceName, number, "layout 0..38, variant 0..2");
        if (action < 0 || action >= TOUCH_ACTION_COUNT || w <= 0 || h <= 0)
            return Fail(szSourceName, number, "action 0..9 and a rectangle of positive size");
        // The variants of a layout lie next to each other: layout 38, variant 2 gives 38 * 3 + 2 =
        // 116, the last of the 117 records.
        std::vector<TouchZone>& record = records[size_t(layout * kTouchVariants + variant)];
        if (int(record.size()) == kTouchZonesPerLayout)
            return Fail(szSourceName, number, "more than 80 zones in one record");
        record.push_back(
            {int16_t(x), int16_t(y), int16_t(w), int16_t(h), int16_t(action), int16_t(param)});
    }
    out.clear();
    for (const std::vector<TouchZone>& record : records)
    {
        // An empty record still writes its zero count, which keeps later records in their places.
        // Two zones take 4 + 2 * 12 = 28 bytes.
        PutU32(out, uint32_t(record.size()));
        for (const TouchZone& z : record)
            for (int16_t v : {z.x, z.y, z.w, z.h, z.action, z.param})
                PutU16(out, uint16_t(v));
    }
    return true;
}

DATABUILD_STEP(350, "touch layouts", BuildTouchLayouts);
