#include "databuild/TextCheck.h"

#include "app/Log.h"
#include "databuild/LanguageFile.h"

namespace
{
struct IdRange
{
    int nFirst;
    int nLast;
};

// Ids the game may leave empty, in ascending order.
constexpr IdRange kOptionalTexts[] = {
    // Text 0: what an empty team slot and a bad id show.
    {0, 0},
    // Ids no screen, scene or HUD reads.
    {2, 2},
    {40, 42},
    {52, 53},
    {55, 55},
    {61, 61},
    {66, 66},
    {71, 74},
    {79, 79},
    {83, 83},
    {85, 85},
    {89, 90},
    {93, 94},
    {96, 102},
    {104, 105},
    {111, 117},
    {128, 128},
    {136, 137},
    {140, 147},
    {152, 153},
    {160, 160},
    {162, 175},
    {183, 183},
    {191, 191},
    {198, 198},
    {200, 201},
    {203, 203},
    {206, 212},
    {219, 223},
    {234, 236},
    {243, 255},
    {257, 269},
    {276, 276},
    {279, 291},
    {294, 297},
    {303, 303},
    {306, 312},
    // The credits roll: its blank rows space the headings.
    {313, 425},
    // More ids no screen, scene or HUD reads.
    {842, 854},
    {861, 867},
    {881, 883},
    {898, 899},
    {949, 974},
    {976, 984},
    {987, 988},
    {993, 993},
    {1061, 1061},
    {1070, 1071},
};

bool IsWritten(const std::map<int, std::string>& texts, int id)
{
    const auto it = texts.find(id);
    return it != texts.end() && !it->second.empty();
}
} // namespace

bool IsOptionalText(int id)
{
    for (const IdRange& r : kOptionalTexts)
        if (id >= r.nFirst && id <= r.nLast)
            return true;
    return false;
}

bool CheckTextsComplete(const CDataSet& data)
{
    bool bComplete = true;
    for (int id = 0; id < kLanguageTextCount; ++id)
    {
        std::string missing;
        int written = 0;
        for (int language = 0; language < kLanguageCount; ++language)
        {
            if (IsWritten(data.GetTexts(language), id))
                ++written;
            else
                missing += std::string(missing.empty() ? "" : " ") + kLanguageCodes[language];
        }
        if (written == kLanguageCount || (written == 0 && IsOptionalText(id)))
            continue;
        LogError("databuild: text %d is empty in: %s", id, missing.c_str());
        bComplete = false;
    }
    return bComplete;
}
