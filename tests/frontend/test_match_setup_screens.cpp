// The friendly's set-up screens between the teams and the line-up: the six match settings,
// the kit combinations and the tactics (formation and balance) of the human's team.
#include "ScreenFixture.h"

#include "app/CDevice.h"

#include "frontend/CFormationMiniMap.h"
#include "frontend/CKitSelectScreen.h"
#include "frontend/CMatchSettingsScreen.h"
#include "frontend/CTacticsScreen.h"
#include "frontend/CTeamSlot.h"

#include <set>

namespace
{
// Sets the rows of the settings screen directly or by keys and reads the result from the match
// objects, where a confirmation stores it.
class MatchSettingsTest : public ScreenFixture
{
protected:
    CMatchSettingsScreen& Settings() { return Screen<CMatchSettingsScreen>(SCREEN_MATCH_SETTINGS); }
    // Passes through the teams screen first because the way in matters: entering from there loads
    // the defaults, while coming back from the kits keeps the rows as they were left.
    void Open()
    {
        Manager().SwitchScreen(SCREEN_MATCH_TEAMS);
        Manager().SwitchScreen(SCREEN_MATCH_SETTINGS);
    }
};
} // namespace

TEST_F(MatchSettingsTest, EachChoiceIsStoredInTheMatch)
{
    const struct
    {
        // One value per row, in the order length, difficulty, stadium, weather, time of day,
        // extra-time rule. In the stadium, weather and time rows 0 means random, so the fixed
        // choices start at 1: stadium rows 1 to 4 store 0, 1, 3 and 6, weather row 3 stores 2.
        // Length rows 0, 1 and 2 store clock steps of 90, 45 and 30.
        int values[6];
        int clockStep, difficulty, stadium, weather, night, rule;
    } cases[] = {
        {{0, 0, 1, 1, 1, 0}, 90, 0, 0, 0, 0, 0},
        {{1, 1, 2, 2, 2, 1}, 45, 1, 1, 1, 1, 1},
        {{2, 2, 3, 3, 1, 2}, 30, 2, 3, 2, 0, 2},
        {{0, 1, 4, 1, 2, 3}, 90, 1, 6, 0, 1, 3},
    };
    for (const auto& c : cases)
    {
        Open();
        for (int r = 0; r < 6; ++r)
            Settings().m_anValue[r] = c.values[r];
        Frame(kKeySoftLeft);
        EXPECT_EQ(Current(), SCREEN_KIT_SELECT);
        EXPECT_EQ(Teams().m_nClockStep, c.clockStep);
        EXPECT_EQ(Teams().m_Context.m_nDifficulty, c.difficulty);
        EXPECT_EQ(Controller().m_nStadium, c.stadium);
        EXPECT_EQ(Controller().m_nWeather, c.weather);
        EXPECT_EQ(Controller().m_bNight, c.night);
        EXPECT_EQ(Teams().m_Context.m_nExtraTimeRule, c.rule);
    }
}

// Calls StoreSettings directly, so each pass draws again without leaving the screen. Comparing
// whole sets checks both ways: no value outside the choices turns up, and with anything like even
// odds 200 draws will not miss one.
TEST_F(MatchSettingsTest, RandomRowsAreDrawnAtEachConfirmationAmongTheirChoices)
{
    std::set<int> stadiums, weathers, times;
    Open();
    for (int i = 0; i < 200; ++i)
    {
        Settings().m_anValue[2] = Settings().m_anValue[3] = Settings().m_anValue[4] = 0;
        Settings().StoreSettings();
        stadiums.insert(Controller().m_nStadium);
        weathers.insert(Controller().m_nWeather);
        times.insert(Controller().m_bNight);
    }
    EXPECT_EQ(stadiums, (std::set<int>{0, 1, 3, 6}));
    EXPECT_EQ(weathers, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(times, (std::set<int>{0, 1}));
}

TEST_F(MatchSettingsTest, EnteringStartsFromTheDefaultsAndComingBackFromTheKitsKeepsTheChoices)
{
    App().m_nDefaultHalfLength = 2;
    App().m_nDefaultSetting2 = 1;
    Open();
    // Length and difficulty come from the two application defaults set above; stadium and time
    // start at random (0) and the weather at its first fixed choice.
    const int defaults[6] = {2, 1, 0, 1, 0, 0};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Settings().m_anValue[r], defaults[r]) << r;
    Frame(kKeyRight); // length 2 wraps to 0
    Frame(kKeyDown);
    Frame(kKeyDown);
    Frame(kKeyLeft); // stadium: random wraps to the last
    EXPECT_EQ(Settings().m_anValue[0], 0);
    EXPECT_EQ(Settings().m_anValue[2], 4);
    Frame(kKeyDown);
    Frame(kKeyLeft); // weather: clear back to random
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_KIT_SELECT);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MATCH_SETTINGS);
    // The weather row comes back as 0: the draw at confirmation goes to the match only and leaves
    // the row on random.
    const int kept[6] = {0, 1, 4, 0, 0, 0};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(Settings().m_anValue[r], kept[r]) << r;
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MATCH_TEAMS);
}

namespace
{
// Enters the kit screen with chosen teams, since the pair decides which combination it starts on.
class KitSelectTest : public ScreenFixture
{
protected:
    CKitSelectScreen& Kits() { return Screen<CKitSelectScreen>(SCREEN_KIT_SELECT); }
    // Fills both slots, id and team info together, before the kit screen is entered, because the
    // starting combination is picked on entry.
    void OpenWithTeams(int home, int away, int from = SCREEN_MATCH_SETTINGS)
    {
        for (int n = 0; n < 2; ++n)
        {
            CTeamSlot& slot = Manager().m_aTeamSlots[n];
            slot.m_nTeamId = n == 0 ? home : away;
            CDevice::GetInstance()->LoadTeamInfo(slot.m_nTeamId, &slot.m_Info);
        }
        Manager().SwitchScreen(from);
        Manager().SwitchScreen(SCREEN_KIT_SELECT);
    }
};
} // namespace

// The combination holds two kit choices: its low bit is the home side's kit and the next bit the
// away side's, so 2 is home 0 with away 1 and 3 is both in kit 1. Left from 0 wraps to 3.
TEST_F(KitSelectTest, LeftAndRightStepThroughTheFourCombinationsAndWrap)
{
    OpenWithTeams(3, 10);
    EXPECT_EQ(Kits().m_nKitCombination, 0);
    const struct
    {
        KeyBits key;
        int combination, home, away;
    } steps[] = {{kKeyLeft, 3, 1, 1},  {kKeyRight, 0, 0, 0}, {kKeyRight, 1, 1, 0},
                 {kKeyRight, 2, 0, 1}, {kKeyRight, 3, 1, 1}, {kKeyRight, 0, 0, 0}};
    for (const auto& s : steps)
    {
        Frame(s.key);
        EXPECT_EQ(Kits().m_nKitCombination, s.combination);
        EXPECT_EQ(Kits().m_nHomeKit, s.home);
        EXPECT_EQ(Kits().m_nAwayKit, s.away);
    }
}

// Two equal teams start on combination 2, which leaves the home side in kit 0 and puts the away
// side in kit 1. One step right gives 3, and confirming writes kit 1 to both teams.
TEST_F(KitSelectTest, TheSameTeamTwiceStartsInDifferentKitsAndTheTacticsKeepTheChoice)
{
    OpenWithTeams(10, 10);
    EXPECT_EQ(Kits().m_nKitCombination, 2);
    Frame(kKeyRight);
    Frame(kKeySelect);
    EXPECT_EQ(Current(), SCREEN_TACTICS);
    EXPECT_EQ(Teams().m_aTeams[0].m_nKitOverride, 1);
    EXPECT_EQ(Teams().m_aTeams[1].m_nKitOverride, 1);
    EXPECT_EQ(Teams().m_aTeams[0].m_nKitTeam, 11);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_KIT_SELECT);
    EXPECT_EQ(Kits().m_nKitCombination, 3);
    // Entered from the settings again, the screen drops the kept 3 and picks its start afresh.
    OpenWithTeams(10, 10);
    EXPECT_EQ(Kits().m_nKitCombination, 2);
}

// A clash moves only the away side to its second kit, whichever team is at home. The last two
// pairs do not clash and stay on combination 0.
TEST_F(KitSelectTest, TwoTeamsInLikeHomeKitsStartInHomeAndAwayKits)
{
    const struct
    {
        int home, away, combination;
    } cases[] = {
        {1, 2, 2},  // Germany and Austria, both in white and black
        {2, 1, 2},  // either way round
        {6, 12, 2}, // Turkey and Switzerland, both in red
        {0, 1, 0},  // France in blue, Germany in white
        {3, 15, 0}, // England in white, Spain in red
    };
    for (const auto& c : cases)
    {
        OpenWithTeams(c.home, c.away);
        EXPECT_EQ(Kits().m_nKitCombination, c.combination) << c.home << " " << c.away;
    }
}

TEST_F(KitSelectTest, KitTexturesLiveFromEnterToLeaveAndBackFollowsTheCompetition)
{
    OpenWithTeams(3, 10);
    for (const CTexture* pTexture : Kits().m_apKitTextures)
        EXPECT_NE(pTexture, nullptr);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_MATCH_SETTINGS);
    for (const CTexture* pTexture : Kits().m_apKitTextures)
        EXPECT_EQ(pTexture, nullptr);
    // The screen is again entered from the settings, yet back now leads to the hub: the active
    // competition decides the target, not the screen that came before.
    Competition().SetType(0);
    OpenWithTeams(3, 10);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_COMPETITION_HUB);
}

namespace
{
// Follows a formation through three places: the screen's own choice, the team's current formation,
// which changes with each step, and its default, which only a confirmation outside a match writes.
class TacticsTest : public ScreenFixture
{
protected:
    CTacticsScreen& Tactics() { return Screen<CTacticsScreen>(SCREEN_TACTICS); }
    void Open(int from = SCREEN_KIT_SELECT)
    {
        Manager().SwitchScreen(from);
        Manager().SwitchScreen(SCREEN_TACTICS);
    }
};
} // namespace

// Formation 23 is the last, so a step right gives 0 and reaches the team at once. Balance 0 steps
// left to 4, the last of five, which is stored as level 100 on confirmation.
TEST_F(TacticsTest, FormationAndBalanceWrapAroundTheirChoices)
{
    Teams().m_aTeams[0].m_nDefaultFormation = 23;
    Teams().m_nLevelSetting = 0;
    Open();
    EXPECT_EQ(Tactics().m_nFormation, 23);
    Frame(kKeyRight);
    EXPECT_EQ(Tactics().m_nFormation, 0);
    EXPECT_EQ(Teams().m_aTeams[0].m_nFormation, 0);
    Frame(kKeyDown);
    Frame(kKeyLeft);
    EXPECT_EQ(Tactics().m_nBalance, 4);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_LINEUP);
    EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation, 0);
    EXPECT_EQ(Teams().m_nLevelSetting, 100);
}

// Level 40 matches no balance and 255 is no formation, so both show as 0. Confirming then replaces
// the 40 with the first balance's level, 0.
TEST_F(TacticsTest, ABalanceOutsideTheChoicesShowsAndStoresAsTheFirst)
{
    Teams().m_nLevelSetting = 40;
    Teams().m_aTeams[0].m_nDefaultFormation = 255;
    Open();
    EXPECT_EQ(Tactics().m_nBalance, 0);
    EXPECT_EQ(Tactics().m_nFormation, 0);
    Frame(kKeySelect);
    EXPECT_EQ(Teams().m_nLevelSetting, 0);
}

TEST_F(TacticsTest, ComingBackFromTheLineupShowsTheLastChoiceNotTheStoredOne)
{
    Teams().m_aTeams[0].m_nDefaultFormation = 5;
    Teams().m_nLevelSetting = 50;
    Open();
    Frame(kKeyRight);
    Frame(kKeyDown);
    Frame(kKeyRight);
    // Switches directly instead of confirming, so the team's default stays 5 while the screen
    // holds 6. Seeing 6 on return proves that the screen kept its own choice; balance likewise
    // went from 2 (level 50) to 3.
    Manager().SwitchScreen(SCREEN_LINEUP);
    Manager().SwitchScreen(SCREEN_TACTICS);
    EXPECT_EQ(Tactics().m_nFormation, 6);
    EXPECT_EQ(Tactics().m_nBalance, 3);
    EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation, 5);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_KIT_SELECT);
}

// Both rows are stepped and confirmed with soft left, but in a match only the current formation
// moves to 3; the default 2 and level 30 stay for later matches.
TEST_F(TacticsTest, InAMatchTheFormationChangesButNothingIsStored)
{
    Teams().m_aTeams[0].m_nDefaultFormation = 2;
    Teams().m_nLevelSetting = 30;
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Open(SCREEN_PAUSE_MENU);
    Frame(kKeyRight);
    EXPECT_EQ(Teams().m_aTeams[0].m_nFormation, 3);
    Frame(kKeyDown);
    Frame(kKeyRight);
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_LINEUP);
    EXPECT_EQ(Teams().m_aTeams[0].m_nDefaultFormation, 2);
    EXPECT_EQ(Teams().m_nLevelSetting, 30);
    EXPECT_EQ(Teams().m_aTeams[0].m_nFormation, 3);
}

TEST_F(TacticsTest, AwayInACompetitionTheFormationsLoadIntoTeamBAndBackRestoresIt)
{
    Competition().SetType(0);
    Competition().m_bHumanHome = 0;
    Team& home = Teams().m_aTeams[0];
    Team& away = Teams().m_aTeams[1];
    // Different formations for the two teams show which one the screen touches: only the away team
    // may move from 9, and the home team must stay at 7.
    home.LoadFormation(7);
    away.LoadFormation(9);
    away.m_nDefaultFormation = 9;
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Open(SCREEN_PAUSE_MENU);
    EXPECT_EQ(Manager().GetFormationMiniMap()->m_nTeam, 1);
    Frame(kKeyRight);
    Frame(kKeyRight);
    EXPECT_EQ(away.m_nFormation, 11);
    EXPECT_EQ(home.m_nFormation, 7);
    // Back undoes both steps: the away team went from 9 to 11 as the keys were pressed and returns
    // to the 9 it had on entry.
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_PAUSE_MENU);
    EXPECT_EQ(away.m_nFormation, 9);
    EXPECT_EQ(home.m_nFormation, 7);
    // Confirmed in the match, the formation stays with the team.
    Open(SCREEN_PAUSE_MENU);
    // From the restored 9 a step left gives 8, which survives the confirmation while the default
    // stays 9.
    Frame(kKeyLeft);
    Frame(kKeySoftLeft);
    EXPECT_EQ(away.m_nFormation, 8);
    EXPECT_EQ(away.m_nDefaultFormation, 9);
}
