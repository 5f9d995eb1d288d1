// The texts of the start-up scenes and the menus in all seven languages fit the places the
// screens give them.
#include "FrontendFixture.h"

#include "app/StringInGame.h"
#include "graphics/2d/CFont.h"

namespace
{
int Width(CFont* pFont, int textId)
{
    pFont->Measure(StringInGame::GetText(textId));
    return pFont->m_nMeasuredWidth;
}

// Texts of one font that share a place of a given width.
struct Place
{
    CFont* pFont;
    std::vector<int> texts;
    int width;
    const char* place;
};

// Each text of the places is there and fits in the loaded language.
void ExpectFits(const std::vector<Place>& places, int language)
{
    for (const Place& place : places)
        for (int id : place.texts)
        {
            EXPECT_GT(Width(place.pFont, id), 0) << "language " << language << " text " << id;
            EXPECT_LE(Width(place.pFont, id), place.width)
                << place.place << ", language " << language << " text " << id;
        }
}
} // namespace

TEST_F(FrontendFixture, EveryMenuTextFitsItsPlaceInEveryLanguage)
{
    Start();
    CApp& app = App();
    const std::vector<Place> places = {
        {app.m_pFontMedium,
         {103, 43, 1054, 110, 39, 65, 49, 50, 47, 202, 109},
         150 - 18 - 4,
         "item bar"},
        {app.m_pFontLarge, {107, 43, 842}, 228, "title"},
        {app.m_pFontMedium, {192, 946}, 54, "soft key"},
        {app.m_pFontMedium, {271, 272, 273, 274, 275, 277, 278}, 120, "language name bar"},
        {app.m_pFontMedium, {270, 943, 204, 205}, 180, "choice box"},
        {app.m_pFontMedium, {945}, 230, "prompt line"},
        {app.m_pFontSmall, {944}, 230, "splash band"},
        {app.m_pFontSmall, {990}, 200, "ticker"},
    };
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        StringInGame::Load(language);
        ExpectFits(places, language);
        // The partner line and the placeholder's message wrap into their boxes.
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(941), 225), 2) << language;
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(843), 170), 7) << language;
    }
}

namespace
{
// The widths of the lines a text wraps to.
std::vector<int> WrappedWidths(CFont* pFont, int textId, int width)
{
    const std::string text = StringInGame::GetText(textId);
    const int lines = pFont->WrapText(text.c_str(), width);
    std::vector<int> widths;
    int start = 0;
    for (int i = 0; i < lines; ++i)
    {
        const int end = pFont->m_anLineEnds[i];
        pFont->Measure(text.substr(size_t(start), size_t(end - start)).c_str());
        widths.push_back(pFont->m_nMeasuredWidth);
        start = end + 1;
    }
    return widths;
}

// The bottom of the last text of a controls page (texts 83 + 10 a line + 5 a text).
int ControlsPageBottom(CFont* pFont, const std::vector<std::pair<int, int>>& texts)
{
    int lines = 0, i = 0;
    for (const auto& [id, indent] : texts)
    {
        lines += pFont->WrapText(StringInGame::GetText(id), 204 - indent);
        ++i;
    }
    return 83 + 10 * lines + 5 * (i - 1);
}
} // namespace

TEST_F(FrontendFixture, TheSettingsTextAndAchievementsScreensFitTheirTextsInEveryLanguage)
{
    Start();
    CApp& app = App();
    CFont* pSmall = app.m_pFontSmall;
    CFont* pMedium = app.m_pFontMedium;
    const std::vector<Place> places = {
        {app.m_pFontLarge, {110, 994, 1055, 1020, 1021, 39, 989}, 228, "title"},
        {pMedium, {48, 130, 131, 132, 992}, 84, "settings row title"},
        {pMedium,
         {9, 10, 11, 12, 13, 14, 271, 272, 273, 274, 275, 277, 278, 995, 996, 997, 998},
         88,
         "value box"},
        {pMedium, {54, 999, 1000, 1001}, 196, "orientation row"},
        {pMedium, {3, 4}, 200, "controls page header"},
        {pMedium, {1023}, 190, "message box"},
    };
    const std::vector<std::pair<int, int>> attack = {{1062, 0}, {1063, 15}, {1064, 0}, {1065, 15},
                                                     {1066, 0}, {1067, 15}, {1068, 0}, {1069, 15}};
    const std::vector<std::pair<int, int>> defence = {{1062, 0},  {1063, 15}, {1072, 0},
                                                      {1073, 15}, {1074, 15}, {1075, 15}};
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        StringInGame::Load(language);
        ExpectFits(places, language);
        // The controls pages end above the arrow at y 260.
        EXPECT_LE(ControlsPageBottom(pSmall, attack), 256) << language;
        EXPECT_LE(ControlsPageBottom(pSmall, defence), 256) << language;
        // The notices stay inside their box (text from x 30, the box's inside ends at 205;
        // five lines from y 100 reach its foot).
        for (int id : {1022, 1023, 1024})
        {
            const std::vector<int> widths = WrappedWidths(pMedium, id, 190);
            EXPECT_LE(widths.size(), 5u) << language << " text " << id;
            for (int w : widths)
                EXPECT_LE(w, 175) << language << " text " << id;
        }
        // Credit rows are 25 pixels apart: at most two lines of 10.
        for (int id = 313; id <= 425; ++id)
            EXPECT_LE(WrappedWidths(pSmall, id, 190).size(), 2u) << language << " text " << id;
        for (int k = 0; k < 20; ++k)
        {
            // A name in two lines beside its icon, clear of the lock at x 200 (centre 135).
            const std::vector<int> name = WrappedWidths(pMedium, 901 + k, 120);
            EXPECT_GT(Width(pMedium, 901 + k), 0) << language << " text " << 901 + k;
            EXPECT_LE(name.size(), 2u) << language << " text " << 901 + k;
            for (int w : name)
                EXPECT_LE(w, 128) << language << " text " << 901 + k;
            // The description below the band at y 120, centred on y 180 in lines 8 apart.
            const std::vector<int> text = WrappedWidths(pMedium, 921 + k, 160);
            EXPECT_GT(Width(pMedium, 921 + k), 0) << language << " text " << 921 + k;
            EXPECT_LE(text.size(), 6u) << language << " text " << 921 + k;
            for (int w : text)
                EXPECT_LE(w, 200) << language << " text " << 921 + k;
        }
        // The footer: "<points>:" from 60 and a three-digit score up to 180.
        pMedium->Measure((std::string(StringInGame::GetText(948)) + ":").c_str());
        EXPECT_LE(pMedium->m_nMeasuredWidth + 30, 120) << language;
    }
}
