// The line-up screen: exchanges before a match, the substitution rules in a match, the focus
// by keys and the pen, and the walking player's size and dress.
#include "DamagedPack.h"
#include "ScreenFixture.h"

#include "app/CDevice.h"
#include "frontend/CLineupScreen.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/model/CM3DAnimation.h"

#include <filesystem>
#include <fstream>

#include <iterator>
#include <string>
#include <vector>

TEST(LineupPreview, HeightsOutside160To196TakeTheNearestSize)
{
    const struct
    {
        int cm, size;
    } cases[] = {{150, 3248}, {159, 3248}, {160, 3248}, {178, 3539},
                 {196, 3831}, {197, 3831}, {230, 3831}};
    for (const auto& c : cases)
        EXPECT_EQ(CPlayerFigure::HeightScale(c.cm), c.size) << c.cm;
}

namespace
{
class LineupTest : public ScreenFixture
{
protected:
    CLineupScreen& Lineup() { return Screen<CLineupScreen>(SCREEN_LINEUP); }
    int32_t* Order() { return Manager().m_anLineupOrder; }
    Team& Human() { return Teams().m_aTeams[0]; }
    void SetUp() override
    {
        ScreenFixture::SetUp();
        LoadTeams();
    }
    void LoadTeams()
    {
        CGameDatabase& db = CDevice::GetInstance()->GetDatabase();
        Teams().m_aTeams[0].LoadTeamData(3, db);
        Teams().m_aTeams[1].LoadTeamData(10, db);
    }
    // The program started again over the data folder as changed; its log.
    std::string RebootLogged()
    {
        testing::internal::CaptureStderr();
        Reboot("");
        const std::string log = testing::internal::GetCapturedStderr();
        App().m_nSceneId = SCENE_MENU;
        LoadTeams();
        return log;
    }
    // The share (in %) of the figure's render target that the figure covers.
    int FigureCover()
    {
        const CSurfaceImage& target = *Lineup().m_Figure.m_pRenderTarget;
        int covered = 0;
        for (int y = 0; y < target.m_uHeight; ++y)
            for (int x = 0; x < target.m_uWidth; ++x)
                covered += target.GetPixels16()[y * (target.m_nPitch / 2) + x] != 0xF81F;
        return covered * 100 / (target.m_uWidth * target.m_uHeight);
    }
    void Open()
    {
        Manager().SwitchScreen(SCREEN_TACTICS);
        Manager().SwitchScreen(SCREEN_LINEUP);
    }
    // The line-up in a match: squad order in force and wanted, the eleven starters played.
    void OpenInMatch()
    {
        for (int i = 0; i < 21; ++i)
            Human().m_aLineup[i] = {uint8_t(i), i < 11 ? 1 : 0, uint8_t(i)};
        App().m_nSceneId = SCENE_MATCH;
        Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
        Manager().SwitchScreen(SCREEN_PAUSE_MENU);
        Manager().SwitchScreen(SCREEN_LINEUP);
    }
    void Focus(int row) { Lineup().m_nFocusedRow = row; }
    // Marks position a and selects position b, both in view.
    void Exchange(int a, int b)
    {
        Focus(a - Lineup().m_nScroll);
        Lineup().OnSelect();
        Focus(b - Lineup().m_nScroll);
        Lineup().OnSelect();
    }
};
} // namespace

TEST_F(LineupTest, BeforeAMatchABenchPlayerAndAStarterSimplyExchange)
{
    Human().m_aLineup[4].uSquadIndex = 9;
    Open();
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(Order()[i], i);
    EXPECT_EQ(Human().m_aLineup[4].uSquadIndex, 4);
    Lineup().m_nScroll = 10;
    Exchange(15, 13);
    Lineup().m_nScroll = 0;
    Exchange(5, 3);
    Focus(8);
    Lineup().OnSelect();
    Lineup().m_nScroll = 10;
    Focus(3); // position 13, now holding squad member 15
    Lineup().OnSelect();
    EXPECT_EQ(Lineup().m_nMarked, -1);
    EXPECT_EQ(Order()[8], 15);
    EXPECT_EQ(Order()[13], 8);
    EXPECT_EQ(Order()[3], 5);
    Frame(kKeySoftLeft);
    EXPECT_EQ(App().m_nNextSceneId, SCENE_MATCH);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(Human().m_aLineup[i].uSquadIndex, Order()[i]) << i;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(Teams().m_aTeams[1].m_aLineup[i].uSquadIndex, i) << i;
    EXPECT_EQ(Human().m_aPlayers[8].m_pInfo, &Human().m_aSquad[15]);
}

TEST_F(LineupTest, AfterAnExchangeThePanelDescribesThePlayerNowInTheRow)
{
    Open();
    // Keeper 0 and forward 9 differ in chart, positions and abilities.
    Exchange(9, 0);
    ASSERT_EQ(Order()[0], 9);
    const std::vector<int32_t> chart(std::begin(Lineup().m_Chart.m_anVertex),
                                     std::end(Lineup().m_Chart.m_anVertex));
    const std::vector<int32_t> labels(std::begin(Lineup().m_anLabelCodes),
                                      std::end(Lineup().m_anLabelCodes));
    const std::string abilities = Lineup().m_szAbilityText;
    Focus(1);
    Lineup().PrevItem(); // the same row again, refreshed by a focus change
    ASSERT_EQ(Lineup().m_nFocusedRow, 0);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Lineup().m_Chart.m_anVertex),
                                   std::end(Lineup().m_Chart.m_anVertex)),
              chart);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Lineup().m_anLabelCodes),
                                   std::end(Lineup().m_anLabelCodes)),
              labels);
    EXPECT_EQ(Lineup().m_szAbilityText, abilities);
}

TEST_F(LineupTest, KeysFocusARowScrollAtTheListEndsAndRepeatWhileHeld)
{
    Open();
    EXPECT_EQ(Lineup().m_nFocusedRow, -1);
    Frame(kKeyDown);
    Frame();
    EXPECT_EQ(Lineup().m_nFocusedRow, 0);
    Frame(kKeyUp);
    Frame();
    EXPECT_EQ(Lineup().m_nScroll, 0);
    EXPECT_EQ(Lineup().m_nFocusedRow, 0);
    // Held down: a move at once, then one every fifth frame; the list scrolls to 10 at most.
    App().m_pKeyInput->m_nKeys = kKeyDown;
    for (int i = 0; i < 11; ++i)
        Frame();
    EXPECT_EQ(Lineup().m_nFocusedRow, 3);
    for (int i = 0; i < 200; ++i)
        Frame();
    App().m_pKeyInput->m_nKeys = 0;
    EXPECT_EQ(Lineup().m_nScroll, 10);
    EXPECT_EQ(Lineup().m_nFocusedRow, 10);
    // Without a focused row, up focuses the last row shown.
    Open();
    Frame(kKeyUp);
    Frame();
    EXPECT_EQ(Lineup().m_nFocusedRow, 10);
    EXPECT_EQ(Lineup().m_nScroll, 0);
}

TEST_F(LineupTest, ATapFocusesARowAndASecondTapOnItMarksIt)
{
    Open();
    TapFrame(50, 101 + 15 * 4 + 5);
    EXPECT_EQ(Lineup().m_nFocusedRow, 4);
    EXPECT_EQ(Lineup().m_nMarked, -1);
    TapFrame(50, 101 + 15 * 4 + 5);
    EXPECT_EQ(Lineup().m_nMarked, 4);
    // Back with a mark only unmarks; then it leads to the tactics.
    Frame(kKeySoftRight);
    EXPECT_EQ(Lineup().m_nMarked, -1);
    EXPECT_EQ(Current(), SCREEN_LINEUP);
    Frame(kKeySoftRight);
    EXPECT_EQ(Current(), SCREEN_TACTICS);
}

TEST_F(LineupTest, InAMatchAFourthSubstitutionIsRefusedAndTheOrderRestored)
{
    OpenInMatch();
    Exchange(11, 1);
    Exchange(12, 2);
    Exchange(13, 3);
    EXPECT_EQ(Order()[1], 11);
    EXPECT_EQ(Human().m_aLineup[3].uWantedIndex, 13);
    EXPECT_EQ(Human().m_aLineup[13].uWantedIndex, 3);
    Exchange(14, 4);
    EXPECT_EQ(Order()[4], 4);
    EXPECT_EQ(Order()[14], 14);
    EXPECT_EQ(Lineup().m_nMarked, 14);
    EXPECT_EQ(Human().m_aLineup[4].uWantedIndex, 4);
    // Within the eleven, players still move about.
    Lineup().m_nMarked = -1;
    Exchange(4, 5);
    EXPECT_EQ(Order()[4], 5);
}

TEST_F(LineupTest, InAMatchAPlayerTakenOffDoesNotComeBackAndTheSubstitutionsStayCounted)
{
    // Three substitutions carried out: squad members 11..13 came on for 1..3, and the
    // has-played flag stays with each member who was on the pitch.
    for (int i = 0; i < 21; ++i)
        Human().m_aLineup[i] = {uint8_t(i), i < 14 ? 1 : 0, uint8_t(i)};
    for (int k = 1; k <= 3; ++k)
    {
        Human().m_aLineup[k] = {uint8_t(10 + k), 1, uint8_t(10 + k)};
        Human().m_aLineup[10 + k] = {uint8_t(k), 1, uint8_t(k)};
    }
    App().m_nSceneId = SCENE_MATCH;
    Manager().m_nMenuMode = MENU_MODE_IN_MATCH;
    Manager().SwitchScreen(SCREEN_LINEUP);
    EXPECT_EQ(Order()[1], 11);
    EXPECT_EQ(Order()[11], 1);
    Exchange(11, 5); // squad member 1 back on
    EXPECT_EQ(Order()[5], 5);
    EXPECT_EQ(Order()[11], 1);
    Lineup().m_nMarked = -1;
    Exchange(15, 6); // a fourth substitute
    EXPECT_EQ(Order()[6], 6);
    EXPECT_EQ(Order()[15], 15);
    Lineup().m_nMarked = -1;
    Exchange(12, 16); // players who came off stay in their places on the bench
    EXPECT_EQ(Order()[12], 2);
    // Confirming in the match writes no line-up and returns to the pause menu.
    Lineup().m_nMarked = -1;
    Lineup().m_nFocusedRow = -1;
    Frame(kKeySoftLeft);
    EXPECT_EQ(Current(), SCREEN_PAUSE_MENU);
    EXPECT_EQ(Human().m_aLineup[1].uSquadIndex, 11);
}

TEST_F(LineupTest, InAMatchASentOffStarterStaysOnThePitchList)
{
    OpenInMatch();
    Human().m_aCards[5].bSentOff = 1;
    EXPECT_TRUE(Lineup().IsUnavailable(5));
    Exchange(5, 15);
    EXPECT_EQ(Order()[5], 5);
    Lineup().m_nMarked = -1;
    Exchange(15, 5);
    EXPECT_EQ(Order()[15], 15);
    Lineup().m_nMarked = -1;
    Exchange(5, 7); // moving about within the eleven stands
    EXPECT_EQ(Order()[7], 5);
    // Two yellow cards count as a sending-off.
    Human().m_aCards[8].nYellow = 2;
    EXPECT_TRUE(Lineup().IsUnavailable(8));
}

TEST_F(LineupTest, ThePreviewDressesTheFocusedPlayer)
{
    // A bench keeper wears the keeper's kit; the outfield kit otherwise.
    Human().m_aSquad[12].m_uPosition = 8;
    Human().m_aSquad[13].m_uPosition = 2;
    Open();
    auto texel = [this] { return Lineup().m_Figure.m_pComposition->GetPixels16()[10 * 64 + 10]; };
    auto kitTexel = [](const CPalettedImage& kit)
    { return kit.GetPalette(0)[kit.m_pPixels[10 * kit.m_nPitch + 10]]; };
    Lineup().m_nScroll = 10;
    Focus(2);
    Lineup().RefreshPlayers();
    EXPECT_EQ(texel(), kitTexel(*Lineup().m_pKeeperKit));
    Focus(3);
    Lineup().RefreshPlayers();
    EXPECT_EQ(texel(), kitTexel(*Lineup().m_pKit));
    // A player of hair style 2 keeps his skin picture's own hair colours.
    PlayerInfo& info = Human().m_aSquad[14];
    info.m_uHairStyle = 2;
    info.m_uHairColor = 3;
    Focus(4);
    Lineup().RefreshPlayers();
    EXPECT_EQ(Lineup().m_Figure.m_pSkinHair->GetPalette(0)[6],
              Lineup().m_Figure.m_aauSkinPalettes[info.m_uSkin][6]);
    EXPECT_NE(Lineup().m_Figure.m_aauHairRamps[3][0],
              Lineup().m_Figure.m_aauSkinPalettes[info.m_uSkin][6]);
    info.m_uHairStyle = 0;
    Lineup().RefreshPlayers();
    EXPECT_EQ(Lineup().m_Figure.m_pSkinHair->GetPalette(0)[6],
              Lineup().m_Figure.m_aauHairRamps[3][0]);
    // The figure is drawn over the menu, its background keyed out.
    ClearScreen(0xFF123456);
    Frame();
    EXPECT_NE(Lineup().m_Figure.m_pRenderTarget, nullptr);
    EXPECT_EQ(Lineup().m_Figure.m_pRenderTarget->GetPixels16()[0], 0xF81F);
    Manager().SwitchScreen(SCREEN_TACTICS);
    EXPECT_EQ(Lineup().m_Figure.m_pComposition, nullptr);
    EXPECT_EQ(Lineup().m_pKit, nullptr);
}

// A walk clip that does not read: the figure stands in the standing clip instead of filling
// half the screen unposed, and the log names the file.
TEST_F(LineupTest, AWalkClipThatDoesNotReadLeavesAStandingFigure)
{
    Open();
    Frame();
    const int walking = FigureCover();
    std::filesystem::remove(m_root / "Data" / "res.pak");
    ASSERT_TRUE(WritePackWithEmptyEntry(m_root, "Act\\walk.anim"));
    const std::string log = RebootLogged();
    EXPECT_NE(log.find("Act\\walk.anim"), std::string::npos) << log;
    Open();
    ASSERT_NE(Lineup().m_pWalk, nullptr);
    EXPECT_STREQ(Lineup().m_pWalk->m_szName, "Act\\WAIT.anim");
    ClearScreen(0xFF000000);
    Frame();
    SaveScreen("lineup_standing.png");
    EXPECT_GT(FigureCover(), 0);
    EXPECT_LE(FigureCover(), walking * 2) << "as large as the walking figure, near enough";
}

// Neither the walk nor the standing clip reads: the figure is left out.
TEST_F(LineupTest, WithoutAClipThePreviewLeavesTheFigureOut)
{
    std::filesystem::remove(m_root / "Data" / "res.pak");
    ASSERT_TRUE(WritePackWithEmptyEntries(m_root, {"Act\\walk.anim", "Act\\WAIT.anim"}));
    RebootLogged();
    Open();
    EXPECT_EQ(Lineup().m_pWalk, nullptr);
    CSurfaceImage& target = *Lineup().m_Figure.m_pRenderTarget;
    for (int y = 0; y < target.m_uHeight; ++y)
        for (int x = 0; x < target.m_uWidth; ++x)
            target.GetPixels16()[y * (target.m_nPitch / 2) + x] = 0xF81F;
    Frame();
    EXPECT_EQ(FigureCover(), 0);
}

// Every clip is asked for by the name the data builder gives it: a data folder without the
// pack's entry serves the walk clip from Data/Act/walk.anim.
TEST_F(LineupTest, TheWalkClipIsReadFromTheDataFolder)
{
    const std::vector<uint8_t> clip = ReadBuiltEntry("Act\\walk.anim");
    ASSERT_FALSE(clip.empty());
    std::filesystem::remove(m_root / "Data" / "res.pak");
    ASSERT_TRUE(WritePackWithoutEntry(m_root, "Act\\walk.anim"));
    std::filesystem::create_directories(m_root / "Data" / "Act");
    std::ofstream(m_root / "Data" / "Act" / "walk.anim", std::ios::binary)
        .write(reinterpret_cast<const char*>(clip.data()), std::streamsize(clip.size()));
    RebootLogged();
    Open();
    ASSERT_NE(Lineup().m_pWalk, nullptr);
    EXPECT_STREQ(Lineup().m_pWalk->m_szName, "Act\\walk.anim");
}
