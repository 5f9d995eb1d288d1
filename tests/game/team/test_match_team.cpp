// The team: loading, kit, finding players on the pitch, cards, the sending-off rule and
// the 0:3 loss of a team reduced to six players.
#include "game/MatchFixture.h"

#include "app/Random.h"
#include "game/human/CInputController.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Each test gets a started match of type 0 between teams 12 and 34. Tests that need another match
// type or a human player build a second world of their own.
class MatchTeam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp ends it at once and the test body is not run, so no test works
        // on a missing world.
        ASSERT_TRUE(m_Pack.bOpen);
        m_World = MakeMatch();
        m_World->LoadTeams(12, 34);
        m_World->controller.StartMatch(0);
    }

    // The three steps belong together: the card is recorded, m_nCardSlot names the player, and
    // HandleSendingOff then takes him off.
    void SendOff(Team& t, int slot)
    {
        t.GiveRedCard(slot);
        t.m_nCardSlot = slot;
        t.HandleSendingOff(slot);
    }

    // Declared before the world, so it is built first and destroyed last.
    BuiltPack m_Pack;
    std::unique_ptr<MatchWorld> m_World;
};

TEST_F(MatchTeam, LoadsTheSquadAndAnOutOfRangeIdGivesARandomTeam)
{
    Team& a = m_World->A();
    EXPECT_EQ(a.m_nTeamId, 12);
    EXPECT_EQ(a.m_TeamInfo.m_uTeamIdPlus1, 13);
    EXPECT_EQ(a.m_aSquad[20].m_uTeamId, 12);
    EXPECT_EQ(a.m_aSquad[20].m_uSquadSlot, 20);
    EXPECT_EQ(a.m_aPlayers[7].m_pInfo, &a.m_aSquad[7]);
    EXPECT_EQ(a.m_nDefaultFormation, a.m_TeamInfo.m_uDefaultFormation);
    CGameDatabase db;
    // Ids below and above the range must be replaced by a valid one, and the squad must belong to
    // that same replacement id.
    for (int id : {-1, 208, 100000})
    {
        a.LoadTeamData(id, db);
        EXPECT_GE(a.m_nTeamId, 0);
        EXPECT_LT(a.m_nTeamId, kTeamCount);
        EXPECT_EQ(a.m_aSquad[0].m_uTeamId, a.m_nTeamId);
    }
}

TEST_F(MatchTeam, EasyComputerTeamsPlayWithAHandicap)
{
    CGameDatabase db;
    PlayerInfo plain{};
    // A squad has 21 records, so member 3 of team 40 is record 40 * 21 + 3 = 843. It is read
    // without a team as the unchanged reference.
    db.LoadClubNationalInfo(40 * 21 + 3, &plain);
    Team& b = m_World->B();
    m_World->Context().m_nDifficulty = 0;
    b.LoadTeamData(40, db);
    const uint8_t* loaded = b.m_aBaseAttributes[3]; // bytes 22, 25, 26, 27, 28, 30
    const uint8_t* base = plain.Bytes();
    // On difficulty 0 bytes 22, 25 and 30 are loaded 10 lower, while byte 26 stays as it is. On
    // difficulty 1 byte 22 is not lowered.
    EXPECT_EQ(loaded[0] + 10, base[22]);
    EXPECT_EQ(loaded[1] + 10, base[25]);
    EXPECT_EQ(loaded[5] + 10, base[30]);
    EXPECT_EQ(loaded[2], base[26]);
    m_World->Context().m_nDifficulty = 1;
    b.LoadTeamData(40, db);
    EXPECT_EQ(b.m_aBaseAttributes[3][0], base[22]);
}

TEST_F(MatchTeam, KitsDifferAndNameTheTexture)
{
    Team& a = m_World->A();
    Team& b = m_World->B();
    EXPECT_EQ(a.m_nKitTeam, 13);
    EXPECT_EQ(b.m_nKitTeam, 35);
    EXPECT_NE(a.m_nKitVariant, b.m_nKitVariant);
    char name[64] = "untouched";
    // The last argument picks the variant, 0 for A. With -1 the team decides: m_nKitOverride if
    // one is set, otherwise the team index, which is 1 for Team B and gives B.
    ASSERT_EQ(b.GetKitTextureName(name, sizeof(name), 0), 1);
    EXPECT_EQ(std::string(name), "Texture\\Texture_035_A.gtx");
    ASSERT_EQ(b.GetKitTextureName(name, sizeof(name), -1), 1);
    EXPECT_EQ(std::string(name), "Texture\\Texture_035_B.gtx") << "the team index without a choice";
    b.m_nKitOverride = 0;
    b.GetKitTextureName(name, sizeof(name), -1);
    EXPECT_EQ(std::string(name), "Texture\\Texture_035_A.gtx");
    // For an id outside the range the call returns 0 and must leave the caller's buffer untouched.
    b.m_nTeamId = 208;
    std::string before = "keep";
    char kept[8] = "keep";
    EXPECT_EQ(b.GetKitTextureName(kept, sizeof(kept), 0), 0);
    EXPECT_EQ(std::string(kept), before);
}

TEST_F(MatchTeam, FindsPlayersOnThePitch)
{
    Team& a = m_World->A();
    for (int n = 0; n < kTeamPlayers; ++n)
    {
        EXPECT_EQ(a.GetActivePlayer(n), &a.m_aPlayers[n]);
        EXPECT_EQ(a.FindActivePlayer(n), &a.m_aPlayers[n]);
    }
    EXPECT_EQ(a.GetActivePlayerCycling(0), &a.m_aPlayers[10]);
    EXPECT_EQ(a.GetActivePlayerCycling(11), &a.m_aPlayers[10]) << "wraps after slot 0";
    // The results fit a count of active players from slot 10 downward. Without slot 10, number 10
    // is slot 9, and number 0 would be an eleventh man who is not there. The cycling form starts
    // with 0 at the top and wraps.
    a.m_aPlayers[10].m_nControl = 0;
    EXPECT_EQ(a.GetActivePlayer(10), &a.m_aPlayers[9]);
    EXPECT_EQ(a.GetActivePlayer(0), nullptr);
    EXPECT_EQ(a.GetActivePlayerCycling(0), &a.m_aPlayers[9]);
    a.m_aPlayers[5].m_nControl = 0;
    EXPECT_EQ(a.FindActivePlayer(5), &a.m_aPlayers[4]);
    // FindActivePlayer looks downward first, which gave slot 4 above. With slots 0 to 5 empty it
    // turns upward and finds 6.
    for (int s = 0; s <= 5; ++s)
        a.m_aPlayers[s].m_nControl = 0;
    EXPECT_EQ(a.FindActivePlayer(5), &a.m_aPlayers[6]);
    for (Player& p : a.m_aPlayers)
        p.m_nControl = 0;
    // With nobody left it still returns the slot asked for, unlike the calls below, which return
    // null. A caller cannot use it to learn whether anyone is on the pitch.
    EXPECT_EQ(a.FindActivePlayer(3), &a.m_aPlayers[3]);
    EXPECT_EQ(a.GetActivePlayerCycling(2), nullptr);
    EXPECT_EQ(a.NearestToBall(), nullptr);
    EXPECT_EQ(m_World->manager.GetNearestPlayer(0), nullptr);
}

TEST_F(MatchTeam, SecondYellowSendsThePlayerOff)
{
    Team& a = m_World->A();
    a.GiveYellowCard(6);
    a.m_nCardSlot = 6;
    EXPECT_FALSE(a.IsCardedPlayerSentOff());
    // After one yellow card this only clears m_nCardSlot and leaves him on, so the slot has to be
    // set again for the second card.
    a.HandleSendingOff(6);
    EXPECT_NE(a.m_aPlayers[6].m_nControl, 0);
    EXPECT_EQ(a.m_nCardSlot, -1);
    a.GiveYellowCard(6);
    a.m_nCardSlot = 6;
    EXPECT_TRUE(a.IsCardedPlayerSentOff());
    EXPECT_EQ(a.GetYellowCards(6), 2);
    EXPECT_EQ(a.m_anStatistics[STAT_YELLOW_CARDS], 2);
    a.HandleSendingOff(6);
    EXPECT_EQ(a.m_aPlayers[6].m_nControl, 0);
    // He is parked at a fixed z. The render position is the same value divided by 16.
    EXPECT_EQ(a.m_aPlayers[6].m_Pos.z, 0x34400);
    EXPECT_EQ(a.m_aPlayers[6].m_RenderPos.z, 0x3440);
    EXPECT_EQ(a.CountActivePlayers(), 10);
}

TEST_F(MatchTeam, HumanControllerMovesOnWhenHisPlayerIsSentOff)
{
    auto w = MakeMatch(0);
    w->LoadTeams(1, 2);
    w->controller.StartMatch(0);
    Team& a = w->A();
    ASSERT_EQ(a.m_aPlayers[10].m_pInput, w->inputs.GetController(0));
    a.GiveRedCard(10);
    a.m_nCardSlot = 10;
    a.HandleSendingOff(10);
    EXPECT_EQ(a.m_aPlayers[10].m_pInput, nullptr);
    // The link runs both ways, from player to controller and back, and both ends have to move to
    // the new man.
    const Player* now = w->inputs.GetController(0)->GetPlayer();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, &a.m_aPlayers[10]);
    EXPECT_EQ(now->m_pTeam, &a);
    EXPECT_EQ(now->m_nControl, 1);
    EXPECT_EQ(now->m_pInput, w->inputs.GetController(0));
    EXPECT_EQ(a.m_uSwitchRequest, 0u);
}

TEST_F(MatchTeam, ATeamReducedToSixPlayersLosesNilThree)
{
    Team& b = m_World->B();
    // The goals are there to show that the awarded result replaces the score and is not added to
    // it.
    b.m_nGoals = 2;
    for (int slot = 1; slot <= 4; ++slot)
        SendOff(b, slot);
    EXPECT_EQ(b.CountActivePlayers(), 7);
    EXPECT_NE(m_World->Context().m_nState, MATCH_PERIODEND);
    // Seven players may go on; the fifth sending-off leaves six and ends the match at once.
    SendOff(b, 5);
    EXPECT_EQ(b.CountActivePlayers(), 6);
    EXPECT_EQ(b.m_nGoals, 0);
    EXPECT_EQ(m_World->A().m_nGoals, 3);
    // An awarded goal has no scorer, which the record shows as 255.
    EXPECT_EQ(m_World->A().m_aGoals[2].uScorerSlot, 255);
    EXPECT_EQ(m_World->Context().m_nPeriod, 2);
    EXPECT_EQ(m_World->Context().m_nState, MATCH_PERIODEND);
    EXPECT_TRUE(m_World->controller.IsMatchOver());
    // The limit of 400 ticks keeps the test from hanging if full time is not reached.
    for (int tick = 0; tick < 400 && m_World->Context().m_nState != MATCH_FULLTIME; ++tick)
        m_World->Frame();
    EXPECT_EQ(m_World->Context().m_nState, MATCH_FULLTIME);
    EXPECT_EQ(m_World->A().m_nGoals, 3);
    EXPECT_EQ(b.m_nGoals, 0);
}

TEST_F(MatchTeam, SendingOffsCountOnlyInNormalMatches)
{
    auto w = MakeMatch();
    w->LoadTeams(1, 2);
    // In match type 6 the same three steps leave the player on the pitch.
    w->controller.StartMatch(6);
    Team& a = w->A();
    a.GiveRedCard(3);
    a.m_nCardSlot = 3;
    a.HandleSendingOff(3);
    EXPECT_NE(a.m_aPlayers[3].m_nControl, 0);
}

TEST_F(MatchTeam, AttributesAreCappedAndRestored)
{
    Team& a = m_World->A();
    uint8_t* bytes = a.m_aPlayers[2].m_pInfo->Bytes();
    bytes[22] = 97;
    // 97 + 5 would be 102 and is cut to 99. Restoring goes from lineup slot to squad index to the
    // base row, whose entry 0 is byte 22.
    a.AdjustAttributes(2, 5);
    EXPECT_EQ(bytes[22], 99);
    a.RestoreAttributes(2);
    EXPECT_EQ(bytes[22], a.m_aBaseAttributes[a.m_aLineup[2].uSquadIndex][0]);
    a.m_nMorale = 100;
    // 100 + 20 is cut to 110, and 110 - 200 stops at 0.
    a.AddMorale(20);
    EXPECT_EQ(a.m_nMorale, 110);
    a.SubMorale(200);
    EXPECT_EQ(a.m_nMorale, 0);
}

TEST_F(MatchTeam, SubstituteComesOnWithTheClock)
{
    Team& a = m_World->A();
    m_World->Context().m_nClock = 123450;
    a.LinkSquadMember(4, 15);
    EXPECT_EQ(a.m_aPlayers[4].m_pInfo, &a.m_aSquad[15]);
    EXPECT_EQ(a.m_aMatchRecords[15].m_nEntryClock, 123450);
    // Squad member 6 started the match, so his entry clock stays 0 although the clock is running.
    a.LinkSquadMember(5, 6);
    EXPECT_EQ(a.m_aMatchRecords[6].m_nEntryClock, 0);
}
} // namespace
