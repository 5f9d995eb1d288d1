// The texts of the start-up scenes and the menus in all seven languages fit the places the
// screens give them.
#include "FrontendFixture.h"

#include "app/StringInGame.h"
#include "graphics/2d/CFont.h"

#include <cstdio>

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
        {app.m_pFontLarge, {107, 43}, 228, "title"},
        {app.m_pFontMedium, {192, 946}, 54, "soft key"},
        {app.m_pFontMedium, {271, 272, 273, 274, 275, 277, 278}, 120, "language name bar"},
        {app.m_pFontMedium, {270, 943, 204, 205}, 180, "choice box"},
        {app.m_pFontMedium, {945}, 230, "prompt line"},
        {app.m_pFontSmall, {944}, 230, "splash band"},
        {app.m_pFontSmall, {990, 1057}, 200, "ticker"},
        {app.m_pFontMedium, {197, 199, 897}, 150 - 18 - 4, "training item bar"},
        {app.m_pFontLarge, {95, 91, 148, 161, 51, 151, 1027, 109}, 228, "screen title"},
        {app.m_pFontMedium, {67, 68, 125, 126, 122, 123}, 86, "settings row label"},
        {app.m_pFontMedium,
         {9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 22, 25, 118, 119, 120, 121, 127, 1025, 1026, 129},
         88,
         "settings value box"},
        {app.m_pFontMedium, {213, 214, 215, 216, 217}, 120, "tactics name bar"},
        {app.m_pFontMedium, {51, 1056}, 200, "tactics row label"},
        {app.m_pFontMedium, {3, 4}, 100, "tactics gauge label"},
        {app.m_pFontSmall, {149, 150}, 52, "kit label"},
        {app.m_pFontSmall,
         {884, 885, 886, 887, 888, 889, 890, 891, 892, 893, 894, 895, 896, 28},
         118,
         "flag grid title bar"},
        {app.m_pFontSmall, {855, 856, 857, 858, 859, 860}, 20, "rating chart label"},
        {app.m_pFontMedium, {900}, 156, "quit question"},
        {app.m_pFontSmall, {1058}, 60, "line-up page heading"},
        {app.m_pFontSmall, {80, 81, 82, 985}, 50, "player detail label"},
        {app.m_pFontSmall, {986, 224}, 88, "player panel heading"},
        {app.m_pFontSmall, {5, 6, 7, 8}, 19, "position code"},
        {app.m_pFontSmall, {154, 155, 156, 157, 158, 159}, 90, "statistics row label"},
        {app.m_pFontLarge, {46, 108}, 228, "viewer and host game title"},
        // Centred on the screen over the name bar, which starts 85 pixels left of the middle
        // and is 130 wide.
        {app.m_pFontSmall,
         {869, 870, 871, 872, 873, 874, 875, 876, 877, 878, 879, 880},
         2 * (130 - 85 - 4),
         "model name"},
    };
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        StringInGame::Load(language);
        ExpectFits(places, language);
        // The partner line wraps into its box.
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(941), 225), 2) << language;
        // The quit-match question wraps into its box above the answers.
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(305), 170), 2) << language;
        // The team panel's formation line fits the panel's half.
        char szInfo[96];
        std::snprintf(szInfo, sizeof szInfo, "%s 4-4-2-A", StringInGame::GetText(298));
        app.m_pFontSmall->Measure(szInfo);
        EXPECT_LE(app.m_pFontSmall->m_nMeasuredWidth, 108) << language;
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
