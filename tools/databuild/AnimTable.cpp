/*
 * Turns the text of the frame-count table into one byte for each animation id, checking every
 * entry against CAnimTable on the way. A faulty line is logged and skipped rather than ending the
 * parse, so one run reports the problems of the whole text. After the last line a second pass
 * looks for ids that were never seen. When the result is false, out may be partly filled.
 */
#include "databuild/AnimTable.h"
#include "app/Log.h"
#include <sstream>

bool ParseAnimFrameCounts(const std::string& text, const std::string& source,
                          uint8_t out[kAnimCount])
{
    bool seen[kAnimCount] = {};
    bool ok = true;
    std::istringstream in(text);
    std::string line;
    for (int lineNo = 1; std::getline(in, line); ++lineNo)
    {
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.resize(hash);
        std::istringstream fields(line);
        int id = -1, frames = -1;
        std::string name, extra;
        if (!(fields >> id))
            continue; // blank or comment line
        const std::string where = source + ":" + std::to_string(lineNo);
        // The read of extra has to fail: a line with a fourth field, such as "3 name 8 9", is
        // refused.
        if (!(fields >> name >> frames) || (fields >> extra))
        {
            LogError("%s: expected \"id name frames\"", where.c_str());
            ok = false;
            continue;
        }
        // This check comes before seen and out are indexed, so an id unknown to the table never
        // reaches them.
        const char* expected = CAnimTable::GetClipName(id);
        if (!expected)
        {
            LogError("%s: animation id %d is not in the table", where.c_str(), id);
            ok = false;
            continue;
        }
        if (name != expected)
        {
            LogError("%s: animation %d is %s, not %s", where.c_str(), id, expected, name.c_str());
            ok = false;
            continue;
        }
        if (seen[id])
        {
            LogError("%s: clip %s appears twice", where.c_str(), expected);
            ok = false;
            continue;
        }
        // Marked before the count is checked, so a bad count is not reported a second time as a
        // missing clip.
        seen[id] = true;
        if (!CAnimTable::IsFrameCountValid(id, frames, where.c_str()))
        {
            ok = false;
            continue;
        }
        out[id] = static_cast<uint8_t>(frames);
    }
    for (int id = 0; id < kAnimCount; ++id)
        if (!seen[id])
        {
            LogError("%s: clip %s has no frame count", source.c_str(), CAnimTable::GetClipName(id));
            ok = false;
        }
    return ok;
}
