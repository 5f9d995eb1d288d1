// Golden frames of the options, orientation, controls, message, notice, credits,
// achievements, model viewer and host game screens in portrait, and of the options in each of
// the seven languages.
#include "ScreenTest.h"

#include "app/StringInGame.h"
#include "game/CAchievements.h"

namespace
{
class ScreenGoldens : public ScreenTest
{
protected:
    void Show(int id, int frames)
    {
        Manager().SwitchScreen(id);
        for (int i = 0; i < frames; ++i)
            Frame();
    }
};
} // namespace

TEST_F(ScreenGoldens, SettingsTextAndAchievementsScreens)
{
    Show(SCREEN_OPTIONS, 3);
    Frame(kKeyDown);
    Frame();
    ExpectGolden("options");
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Show(SCREEN_OPTIONS, 3);
    ExpectGolden("options_in_match");
    Manager().m_nMenuMode = MENU_MODE_NONE;
    Show(SCREEN_ORIENTATION, 3);
    ExpectGolden("orientation");
    Show(SCREEN_CONTROLS, 3);
    ExpectGolden("controls_attack");
    Frame(kKeyDown);
    ExpectGolden("controls_defence");
    Show(SCREEN_MESSAGE, 2);
    ExpectGolden("message");
    Show(SCREEN_NOTICE, 2);
    ExpectGolden("notice");
    Show(SCREEN_CREDITS, 120);
    ExpectGolden("credits");
    App().m_pAchievements->Unlock(0);
    App().m_pAchievements->Unlock(2);
    Show(SCREEN_ACHIEVEMENTS, 2);
    Frame(kKeyDown);
    ExpectGolden("achievements");
    Frame(kKeySelect);
    ExpectGolden("achievements_detail");
}

TEST_F(ScreenGoldens, ModelViewerAndHostGame)
{
    // The first model, turned three frames on from the front, then the corner flag.
    Show(SCREEN_MODEL_VIEWER, 3);
    ExpectGolden("model_viewer");
    Frame(kKeyLeft);
    Frame(kKeyLeft);
    Frame(kKeyLeft);
    Frame(kKeyLeft);
    ExpectGolden("model_viewer_flag");
    Show(SCREEN_HOST_GAME, 2);
    Frame(kKeyDown);
    ExpectGolden("host_game");
}

TEST_F(ScreenGoldens, OptionsInEachLanguage)
{
    const char* const codes[StringInGame::kLanguageCount] = {"en", "fr", "de", "it",
                                                             "sp", "pt", "br"};
    for (int language = 0; language < StringInGame::kLanguageCount; ++language)
    {
        App().m_nLanguage = language;
        StringInGame::Load(language);
        Show(SCREEN_OPTIONS, 3);
        ExpectGolden(std::string("options_") + codes[language]);
    }
}
