/*
 * Holds one side of the match: its squad, line-up, cards, morale and kit, its players and the
 * three coaches that plan for them. Init must come first, as it ties players and coaches to the
 * shared context; LoadTeamData then fills the squad and links it to the slots. On each tick Update
 * measures the last line, lets a coach re-plan if one is due, and then moves control, thinking and
 * the coaches' orders on to the players. A man's slot and his squad index are different things:
 * play works by slot, while cards and records stay with the squad index. A control value of 0
 * means off the pitch in all searches.
 */
#include "game/team/Team.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/data/CGameDatabase.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "game/team/PlayCoach.h"
#include "game/team/SetPieceCoach.h"
#include "game/team/SituationCoach.h"
#include <cstdio>
#include <cstring>

namespace
{
// Byte positions inside PlayerInfo. Their order here is also the layout of m_aBaseAttributes, so
// saving and restoring must both go through this list.
constexpr int kAdjustedBytes[6] = {22, 25, 26, 27, 28, 30};
// All three are in the list above too, so RestoreAttributes covers them.
constexpr int kHandicapBytes[3] = {22, 30, 25};
constexpr int kHandicap = 10;
constexpr int kSentOffZ = 0x34400;
constexpr int kMinPlayersOnPitch = 7;
constexpr int kGoalMouthLimit = 10240;
// A team in possession plans 20 ticks after the kick-off, a defending one 3 ticks after
// the re-plan was raised.
constexpr int kKickoffPlanTicks = 20;
constexpr int kDefencePlanTicks = 3;

// Lowers the easy computer team's handicap bytes, never below 0.
void LowerHandicapBytes(PlayerInfo* info)
{
    uint8_t* bytes = info->Bytes();
    // Comparing before subtracting keeps the unsigned byte from wrapping: 7 becomes 0, not 253.
    for (int b : kHandicapBytes)
        bytes[b] = static_cast<uint8_t>(bytes[b] > kHandicap ? bytes[b] - kHandicap : 0);
}
} // namespace

// The coaches exist from here on but have no context or team until Init binds them.
Team::Team()
    : m_pPlayCoach(std::make_unique<PlayCoach>()),
      m_pSetPieceCoach(std::make_unique<SetPieceCoach>()),
      m_pSituationCoach(std::make_unique<SituationCoach>())
{
}

// Defined here, where the coach classes are complete, as unique_ptr needs to delete them.
Team::~Team() = default;

// Players receive pointers into this team's own arrays, so a Team must stay where it is in memory
// once this has run.
void Team::Init(MatchContext* context, int index)
{
    m_pContext = context;
    m_nIndex = index;
    // Flipping the lowest bit turns 0 into 1 and 1 into 0.
    m_pOpponent = &context->m_pManager->m_aTeams[index ^ 1];
    m_nSide = index == 0 ? 1 : 0;
    m_pInputList = context->m_pManager->m_Links.m_pInputList;
    m_pPlayCoach->Bind(context, this, context->m_pManager);
    m_pSetPieceCoach->Bind(context, this, context->m_pManager);
    m_pSituationCoach->Bind(context, this, context->m_pManager);
    for (int n = 0; n < kTeamPlayers; ++n)
    {
        Player& p = m_aPlayers[n];
        p.Init(context, context->m_pView);
        p.m_nIndex = static_cast<int16_t>(n);
        p.m_pTeam = this;
        p.m_pOpponent = m_pOpponent;
        // Slot and squad index are equal only to begin with; SetupLineup and LinkSquadMember point
        // the slot at other men.
        p.m_pInfo = &m_aSquad[n];
        p.m_pBaseAttributes = m_aBaseAttributes[n];
        p.m_pMatchRec = &m_aMatchRecords[n];
    }
}

// ---- loading, line-up and kit --------------------------------------------------------

void Team::LoadTeamData(int teamId, CGameDatabase& db)
{
    // An id out of range is replaced by a random team.
    if (teamId < 0 || teamId >= kTeamCount)
        teamId = GameRand() % kTeamCount;
    m_nTeamId = teamId;
    db.LoadTeamInfo(teamId, &m_TeamInfo);
    m_nDefaultFormation = m_TeamInfo.m_uDefaultFormation;
    for (PlayerMatchRecord& r : m_aMatchRecords)
        r = PlayerMatchRecord{0, 0, 0, 0, 0};
    // A team counts as computer-run when no input list exists or it has no controllers in it.
    const bool computerTeam = !m_pInputList || m_pInputList->m_aTeamCount[m_nIndex] == 0;
    const int difficulty = m_pContext ? m_pContext->m_nDifficulty : 1;
    for (int i = 0; i < kSquadSize; ++i)
    {
        // Squads lie one after another in the database, so the index is the team id times the
        // squad size plus the man's place.
        db.LoadClubNationalInfo(teamId * kSquadSize + i, &m_aSquad[i]);
        if (computerTeam && difficulty == 0)
            LowerHandicapBytes(&m_aSquad[i]);
        const int r = GameRand() % 101;
        // Of the 101 possible values, 51 give form 1, 20 give form 2 and 30 give form 0.
        m_aMatchRecords[i].m_nForm = r <= 50 ? 1 : (r <= 70 ? 2 : 0);
        m_aMatchRecords[i].m_nExtraFatigue = 0;
        m_aMatchRecords[i].m_nEntryClock = 0;
    }
    // The flag is down while the copy is being made. The copy is taken after the handicap, so
    // restoring brings back the lowered values of an easy computer team.
    m_bBaseAttributesSaved = 0;
    for (int i = 0; i < kSquadSize; ++i)
        for (int k = 0; k < 6; ++k)
            m_aBaseAttributes[i][k] = m_aSquad[i].Bytes()[kAdjustedBytes[k]];
    m_bBaseAttributesSaved = 1;
    // A new squad starts in squad order; the menus rearrange it afterwards.
    SetSquadOrder();
    for (int n = 0; n < kSquadSize; ++n)
        m_aLineup[n].nStarter = n < kTeamPlayers ? 1 : 0;
    // Has to come last, because it links the slots to the squad entries and refreshes the players
    // from them.
    SetupLineup();
}

// Clears what planning and ball control remember. Goals, cards, morale and the line-up are not
// touched here.
void Team::ForgetLastMatch()
{
    m_bReplan = 0;
    m_nReplanTicks = 0;
    m_nPhase = 0;
    m_nLastLineColumn = 0;
    m_bHolderPlusZ = 0;
    m_nBallColumn = 0;
    m_nBallRow = 0;
    std::memset(m_aZoneGrid, 0, sizeof m_aZoneGrid);
    m_LastBallDecision = BallDecision{};
    m_nDribbleCredit = 5;
    m_pSeenHolder = nullptr;
    m_bHolderChanged = 0;
    m_uSwitchRequest = 0;
    m_bManualSwitch = 0;
    m_pPlayCoach->m_vBallTarget = Vec3{};
    for (Player& p : m_aPlayers)
        p.ForgetLastMatch();
}

void Team::SetSquadOrder()
{
    for (int n = 0; n < kSquadSize; ++n)
    {
        m_aLineup[n].uSquadIndex = static_cast<uint8_t>(n);
        m_aLineup[n].uWantedIndex = static_cast<uint8_t>(n);
    }
}

void Team::SetupLineup()
{
    for (int n = 0; n < kTeamPlayers; ++n)
    {
        int s = m_aLineup[n].uSquadIndex;
        // An index outside the squad falls back to the man whose number equals the slot.
        if (s >= kSquadSize)
            s = n;
        Player& p = m_aPlayers[n];
        p.m_pInfo = &m_aSquad[s];
        p.m_pBaseAttributes = m_aBaseAttributes[s];
        p.m_pMatchRec = &m_aMatchRecords[s];
        // Called after the three pointers are set, so that it works on the new man's data.
        p.UpdateAttributes();
    }
    // Team 0 draws its variant only while it has no kit; otherwise a team takes the one its
    // opponent does not wear. Set team 0 up first: if it draws 1, team 1 gets 0, and a later call
    // for team 0 gives 0 ^ 1 = 1 again.
    if (m_nIndex == 0 && m_nKitTeam == 0)
    {
        m_nKitTeam = m_TeamInfo.m_uTeamIdPlus1;
        m_nKitVariant = GameRand() % 101 > 50 ? 1 : 0;
    }
    else
    {
        m_nKitTeam = m_TeamInfo.m_uTeamIdPlus1;
        m_nKitVariant = static_cast<int16_t>(m_pOpponent ? m_pOpponent->m_nKitVariant ^ 1 : 0);
    }
}

// Relinks the player only. m_aLineup, which the cards and the scorer search read, is not changed
// here.
void Team::LinkSquadMember(int slot, int squadIndex)
{
    if (slot < 0 || slot >= kTeamPlayers || squadIndex < 0 || squadIndex >= kSquadSize)
        return;
    Player& p = m_aPlayers[slot];
    p.m_pInfo = &m_aSquad[squadIndex];
    p.m_pBaseAttributes = m_aBaseAttributes[squadIndex];
    p.m_pMatchRec = &m_aMatchRecords[squadIndex];
    // A man from beyond the starting places is a substitute, so the clock at his entry is noted.
    if (squadIndex >= kTeamPlayers && m_pContext)
        p.m_pMatchRec->m_nEntryClock = m_pContext->m_nClock;
    p.UpdateAttributes();
}

int Team::GetKitTextureName(char* buffer, int size, int variant) const
{
    if (m_nTeamId >= kTeamCount || !buffer || size <= 0)
        return 0;
    // A variant of -1 means not given: the override is tried first, then the team's index.
    if (variant == -1)
        variant = m_nKitOverride;
    if (variant == -1)
        variant = m_nIndex;
    // Kit team 7 with variant 1 gives Texture_007_B.gtx.
    std::snprintf(buffer, static_cast<size_t>(size), "Texture\\Texture_%03d_%c.gtx", m_nKitTeam,
                  'A' + variant);
    return 1;
}

// ---- finding players -----------------------------------------------------------------

Player* Team::FindActivePlayer(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return nullptr;
    if (m_aPlayers[slot].m_nControl != 0)
        return &m_aPlayers[slot];
    // Lower slots are tried before higher ones: with slot 5 off the pitch, 4 is chosen even if 6
    // is there too.
    for (int s = slot - 1; s >= 0; --s)
        if (m_aPlayers[s].m_nControl != 0)
            return &m_aPlayers[s];
    for (int s = slot + 1; s < kTeamPlayers; ++s)
        if (m_aPlayers[s].m_nControl != 0)
            return &m_aPlayers[s];
    // With nobody on the pitch the man asked for is returned anyway, so null comes back only for a
    // slot out of range.
    return &m_aPlayers[slot];
}

Player* Team::GetActivePlayer(int n)
{
    // Counts from the last slot down. In a full team n is simply the slot; with one man off, 0
    // finds nobody and 1 gives the lowest active slot.
    const int wanted = kTeamPlayers - n;
    int count = 0;
    for (int s = kTeamPlayers - 1; s >= 0 && wanted > 0; --s)
        if (m_aPlayers[s].m_nControl != 0 && ++count == wanted)
            return &m_aPlayers[s];
    return nullptr;
}

Player* Team::GetActivePlayerCycling(int n)
{
    // Without this test the endless loop below would never stop for an empty team.
    if (CountActivePlayers() == 0)
        return nullptr;
    // 0 gives the highest active slot, 1 the next one down, and counting starts again from the top
    // after the lowest.
    for (int s = kTeamPlayers - 1;; s = s == 0 ? kTeamPlayers - 1 : s - 1)
    {
        if (m_aPlayers[s].m_nControl == 0)
            continue;
        if (n-- <= 0)
            return &m_aPlayers[s];
    }
}

int Team::CountActivePlayers() const
{
    int count = 0;
    for (const Player& p : m_aPlayers)
        if (p.m_nControl != 0)
            ++count;
    return count;
}

int Team::IsInOwnPenaltyArea(int x, int z) const
{
    // Mirrored so that the team's own goal is at negative x for either side.
    const int mx = m_nSide == 1 ? x : -x;
    return mx < -kPenaltyAreaNearX && z >= -(kPenaltyAreaHalfWidth - 1) &&
           z <= kPenaltyAreaHalfWidth - 1;
}

int Team::IsBallGoingIn() const
{
    if (!m_pContext || m_pContext->m_nPeriod == 5 || !m_pContext->m_pBall)
        return 0;
    BallPathPoint crossing;
    m_pContext->m_pBall->FindGoalLineCrossing(m_nSide == 1 ? 0 : 1, &crossing);
    // The path must cross between the posts, above the ground and below the height limit; a
    // negative index means no crossing was found. Values exactly on a limit do not count.
    return crossing.nIndex >= 0 && crossing.z > -kGoalMouthLimit && crossing.z < kGoalMouthLimit &&
           crossing.y > 0 && crossing.y < kGoalMouthLimit;
}

// ---- cards, morale and attributes ----------------------------------------------------

void Team::GiveYellowCard(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return;
    // Booked by squad index, so the card stays with the man and not with the slot.
    m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].nYellow += 1;
    m_nCardKind = 0;
    m_anStatistics[STAT_YELLOW_CARDS] += 1;
}

void Team::GiveRedCard(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return;
    m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].bSentOff = 1;
    m_nCardKind = 1;
    m_nRedCards += 1;
}

int Team::GetYellowCards(int slot) const
{
    if (slot < 0 || slot >= kTeamPlayers)
        return 0;
    return m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].nYellow;
}

bool Team::IsRedCarded(int slot) const
{
    if (slot < 0 || slot >= kTeamPlayers)
        return false;
    // Looks only at a direct sending-off; two yellow cards are counted by IsSquadMemberSentOff.
    return m_aCards[m_aLineup[slot].uSquadIndex % kSquadSize].bSentOff != 0;
}

bool Team::IsSquadMemberSentOff(int squadIndex) const
{
    if (squadIndex < 0 || squadIndex >= kSquadSize)
        return false;
    const CardRecord& c = m_aCards[squadIndex];
    return c.bSentOff != 0 || c.nYellow >= 2;
}

bool Team::IsCardedPlayerSentOff() const
{
    if (m_nCardSlot < 0 || m_nCardSlot >= kTeamPlayers)
        return false;
    return IsSquadMemberSentOff(m_aLineup[m_nCardSlot].uSquadIndex);
}

void Team::TakeOffPitch(Player& p)
{
    // Clearing the control value takes him out of the searches and plans; his place is then moved
    // away from play.
    p.m_nControl = 0;
    p.m_Pos.x = 0;
    p.m_Pos.z = kSentOffZ;
    p.m_RenderPos.x = 0;
    // The render position uses a scale 16 times smaller than the match position.
    p.m_RenderPos.z = kSentOffZ >> 4;
}

void Team::HandleSendingOff(int slot)
{
    TeamManager* manager = m_pContext ? m_pContext->m_pManager : nullptr;
    if (!manager || manager->GetMatchMode() != MODE_NORMAL || slot < 0 || slot >= kTeamPlayers)
        return;
    // The decision is taken from m_nCardSlot while the man removed is the one in slot, so a caller
    // has to pass the same slot, before it is cleared below.
    if (IsCardedPlayerSentOff())
    {
        Player& p = m_aPlayers[slot];
        TakeOffPitch(p);
        if (p.m_pInput)
        {
            // The human is given a player still on the pitch.
            ReleaseLostControllers();
            SelectControlledPlayer();
            // Dropped after the new man is chosen, so that an old request does not switch again at
            // once.
            m_uSwitchRequest = 0;
        }
    }
    m_nCardSlot = -1;
    // With six men or fewer the match is lost 0-3; seven may play on.
    if (CountActivePlayers() < kMinPlayersOnPitch)
    {
        m_nGoals = 0;
        m_pOpponent->m_nGoals = 3;
        // GoalReaction reads the record of the newest goal, which for three goals is entry 2, so
        // that entry is marked as having no scorer.
        m_pOpponent->m_aGoals[2].uScorerSlot = 255;
        m_pOpponent->m_aGoals[2].uScorerTeam = static_cast<uint8_t>(m_pOpponent->m_nIndex);
        m_pContext->m_nPeriod = 2;
        manager->SetMatchState(MATCH_PERIODEND, this, -1, -1);
    }
}

void Team::AddMorale(int delta)
{
    // The change may be negative, so both ends are checked.
    m_nMorale += delta;
    if (m_nMorale > kMoraleMax)
        m_nMorale = kMoraleMax;
    if (m_nMorale < 0)
        m_nMorale = 0;
}

void Team::SubMorale(int delta)
{
    m_nMorale -= delta;
    if (m_nMorale < 0)
        m_nMorale = 0;
}

void Team::AdjustAttributes(int slot, int delta)
{
    if (slot < 0 || slot >= kTeamPlayers || !m_aPlayers[slot].m_pInfo)
        return;
    // Writes into the squad entry itself, so the change goes with the man until RestoreAttributes.
    uint8_t* bytes = m_aPlayers[slot].m_pInfo->Bytes();
    for (int b : kAdjustedBytes)
    {
        int v = bytes[b] + delta;
        if (v < 0)
            v = 0;
        // Limited to 0 to 99: 95 with a change of 8 becomes 99.
        bytes[b] = static_cast<uint8_t>(v > 99 ? 99 : v);
    }
}

void Team::RestoreAttributes(int slot)
{
    if (slot < 0 || slot >= kTeamPlayers)
        return;
    Player& p = m_aPlayers[slot];
    if (!p.m_pInfo || !p.m_pBaseAttributes)
        return;
    for (int k = 0; k < 6; ++k)
        p.m_pInfo->Bytes()[kAdjustedBytes[k]] = p.m_pBaseAttributes[k];
}

void Team::ApplyHandicap(PlayerInfo* info) const
{
    const bool computerTeam = !m_pInputList || m_pInputList->m_aTeamCount[m_nIndex] == 0;
    // Each call lowers the values again, 60 to 50 and then to 40, so it belongs once on freshly
    // loaded data.
    if (info && computerTeam && m_pContext && m_pContext->m_nDifficulty == 0)
        LowerHandicapBytes(info);
}

// ---- per tick ------------------------------------------------------------------------

void Team::Update()
{
    const int state = m_pContext->m_nState;
    if (state == MATCH_KICKOFF)
        m_nKickoffTicks = 0;
    // Measured before the coaches run, because they place support runs and marks by it.
    m_nLastLineColumn = static_cast<int16_t>(ComputeLastLineColumn());
    RunCoaches();
    // Control does not change hands during a penalty, the intro or the line-up.
    if (state != MATCH_PENALTY && state != MATCH_INTRO && state != MATCH_LINEUP)
        UpdateControl();
    ThinkAll();
    for (int s = kTeamPlayers - 1; s >= 0; --s)
        RunCoachOrders(&m_aPlayers[s]);
}

void Team::RunCoaches()
{
    const MatchContext& c = *m_pContext;
    // The context's flag is copied into the team's own, which stays up over later ticks until a
    // coach's Run clears it. A fresh request starts the waiting count again.
    if (c.m_bReplan)
    {
        m_bReplan = 1;
        m_nReplanTicks = 0;
    }
    if (!m_bReplan)
        return;
    switch (c.m_nState)
    {
    case MATCH_PLAY:
        if (m_nPhase == 1)
        {
            // The count moves only on ticks with a plan pending. Once it reaches 20, the attack
            // plans without waiting until the next kick-off.
            if (m_nKickoffTicks >= kKickoffPlanTicks)
                m_pPlayCoach->Run();
            else
                m_nKickoffTicks += 1;
        }
        else if (m_nPhase == -1 && m_nReplanTicks >= kDefencePlanTicks)
            m_pPlayCoach->Run();
        m_nReplanTicks += 1;
        break;
    case MATCH_THROWIN:
    case MATCH_GOALKICK:
    case MATCH_CORNER:
    case MATCH_OFFSIDE:
    case MATCH_FREEKICK:
    case MATCH_PENALTY:
        // The first step of a restart belongs to the situation coach, the later ones to the
        // set-piece coach.
        if (c.m_nSubStep != 0)
            m_pSetPieceCoach->Run();
        else
            m_pSituationCoach->Run();
        break;
    case MATCH_GOAL:
    case MATCH_PERIODEND:
    case MATCH_CARD:
    case MATCH_INTRO:
    case MATCH_LINEUP:
        // These scenes are ordered once at their start, and a card again in step 2, when the
        // booked man walks. In other steps the request simply waits.
        if (c.m_nSubStep == 0 || (c.m_nState == MATCH_CARD && c.m_nSubStep == 2))
            m_pSituationCoach->Run();
        break;
    default:
        break;
    }
}
