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
} // namespace

TEST_F(FrontendFixture, EveryMenuTextFitsItsPlaceInEveryLanguage)
{
    Start();
    CApp& app = App();
    const struct
    {
        CFont* pFont;
        std::vector<int> texts;
        int width;
        const char* place;
    } places[] = {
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
        for (const auto& place : places)
            for (int id : place.texts)
            {
                EXPECT_GT(Width(place.pFont, id), 0) << "language " << language << " text " << id;
                EXPECT_LE(Width(place.pFont, id), place.width)
                    << place.place << ", language " << language << " text " << id;
            }
        // The partner line and the placeholder's message wrap into their boxes.
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(941), 225), 2) << language;
        EXPECT_LE(app.m_pFontMedium->WrapText(StringInGame::GetText(843), 170), 7) << language;
    }
}
