/*
 * Runs a match from set-up to full time on top of the team manager, ball, players and referee
 * reached through m_Links. StartMatch clears what the last match left, assigns inputs and
 * formations and enters the first state; Update then advances one tick, and NextPeriod moves to
 * the next period or ends the match as IsMatchOver decides. Most match state lives in the
 * manager's context, which these steps share, so their order matters. The tutorial methods keep a
 * small step record of their own, and the animation methods advance figures without moving them.
 */
#include "game/CMatchController.h"
#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/CMatchPresentation.h"
#include "game/ball/CBall.h"
#include "game/data/FormationTable.h"
#include "game/human/CInputControllerList.h"
#include "game/player/PlayerCollisionGrid.h"
#include "game/rules/TeamManager.h"
#include <algorithm>
#include <iterator>

namespace
{
constexpr int kOffPitchZ = 132096;
// Slightly more than a minute of the clock, which counts 6000 a minute; one to three units are
// drawn per match.
constexpr int kAddedTimeUnit = 6300;
constexpr int kClockPerMinute = 6000;

bool IsPracticeMode(int mode)
{
    return (mode >= 1 && mode <= 4) || mode == MODE_PRACTICE_BOTH;
}
} // namespace

CMatchController::CMatchController()
{
    m_CupLeague.SetDefaults(this);
    LoadFormations();
}

void CMatchController::LoadFormations()
{
    LoadFormationTable(m_aFormations);
}

const FormationRecord* CMatchController::GetFormationRecord(int index) const
{
    // An index out of range falls back to record 0, so the result is never null. It points into
    // this controller and lives as long as it does.
    return &m_aFormations[index >= 0 && index < kFormationCount ? index : 0];
}

void CMatchController::SetExtraTimeRule(int rule)
{
    // IsMatchOver reads the rule: 0 means no extra time, and 2 or 3 let the match end after period
    // 3 if a team leads. In a competition StartMatch replaces it with the competition's own.
    if (m_Links.m_pManager)
        m_Links.m_pManager->m_Context.m_nExtraTimeRule = rule;
}

// Sets the step and returns the mode for the caller to use; m_nMatchMode itself is not touched.
int CMatchController::SetupTutorialMode(int mode, int type)
{
    if (type == MATCH_TYPE_SECOND_DRILL)
    {
        m_nTutorialStep = kSecondDrillStep;
        return MODE_TRAINING;
    }
    m_nTutorialStep = 1;
    return mode;
}

bool CMatchController::RecordTutorialAction(int step)
{
    // An action counts only for the current step and while that step is open. StartMatch sets the
    // done flag, so nothing is recorded until it is cleared.
    if (m_nTutorialStep != step || m_bTutorialDone != 0)
        return false;
    m_nTutorialAction = step;
    m_nTutorialCount += 1;
    return true;
}

bool CMatchController::TakeTutorialStep(int step)
{
    // Besides the right step this needs an action already noted by RecordTutorialAction, and the
    // done flag lets it succeed once per step.
    if (m_nTutorialStep != step || m_nTutorialAction != step || m_bTutorialDone != 0)
        return false;
    m_bTutorialDone = 1;
    return true;
}

bool CMatchController::CompleteTutorialStep(int step, int next, bool log)
{
    // Needs no recorded action, unlike TakeTutorialStep, but works in training mode alone.
    if (m_nMatchMode != MODE_TRAINING || m_nTutorialStep != step || m_bTutorialDone != 0)
        return false;
    // Printed before the count is cleared below.
    if (log)
        DebugPrint("m_uStateElapse:%d\n", m_nTutorialCount);
    m_bTutorialDone = 1;
    m_nTutorialNext = next;
    m_nTutorialAction = 0;
    m_nTutorialCount = 0;
    return true;
}

// ---- set-up --------------------------------------------------------------------------

// Every per-match field of the context starts afresh; the links, the camera, the settings
// made before the match and the match state (changed only through SetMatchState) stay.
void CMatchController::ResetMatchRecords()
{
    // Used without a null test, as StartMatch has made sure of the manager.
    TeamManager& manager = *m_Links.m_pManager;
    MatchContext& c = manager.m_Context;
    manager.ClearPassTargets();
    manager.ClearOneTwo();
    manager.ClearOffsideList();
    c.m_pHolder = nullptr;
    c.m_nHolderTicks = 0;
    c.m_pKicker = nullptr;
    c.m_pLastToucher = nullptr;
    c.m_pPassHint = nullptr;
    c.m_pPasser = nullptr;
    // The teams have indices 0 and 1, so 2 stands for neither of them.
    c.m_nPossession = 2;
    c.m_nPrevPossession = 2;
    c.m_bPossessionChanged = 0;
    c.m_nSeenState = -1;
    c.m_bStateChanged = 0;
    c.m_bShotPending = 0;
    c.m_pRestartTeam = &manager.m_aTeams[0];
    c.m_pRestartTaker = nullptr;
    c.m_nWallSize = 0;
    c.m_nShootoutKicks = 0;
    std::fill(std::begin(c.m_anShootout), std::end(c.m_anShootout), 0);
    c.m_nRestartKickCount = 0;
    c.m_pFoulVictim = nullptr;
    c.m_pOffsidePlayer = nullptr;
    c.m_nOffsideLine = 0;
    c.m_pScorer = nullptr;
    c.m_bReplan = 0;
    c.m_nReplanTicks = 0;
    c.m_nTick = 0;
    c.m_bSubstitutionPending = 0;
    c.m_bSubstituted = 0;
    manager.m_vReplanBall = Vec3{0, 0, 0};
    manager.m_vReplanHolder = Vec3{0, 0, 0};
    // Goes with the clock, which StartMatch sets to 0: Update would otherwise see a minute change
    // on the first tick.
    m_nMinute = 0;
}

void CMatchController::ResetTeamsForMatch()
{
    for (Team& t : m_Links.m_pManager->m_aTeams)
    {
        t.m_nGoals = 0;
        t.m_nShootoutFirstGoal = -1;
        t.m_nGoalRecordCounter = 0;
        std::fill(std::begin(t.m_anStatistics), std::end(t.m_anStatistics), int16_t{0});
        t.m_nRedCards = 0;
        t.m_nCardSlot = -1;
        t.m_nCardKind = 0;
        t.m_nPhase = 0;
        t.m_uSwitchRequest = 0;
        t.m_bManualSwitch = 0;
        t.m_pSeenHolder = nullptr;
        t.m_bHolderChanged = 0;
        t.m_bReplan = 0;
        t.m_nReplanTicks = 0;
        t.m_nKickoffTicks = 0;
        for (int s = 0; s < kSquadSize; ++s)
        {
            // The first kTeamPlayers slots of the line-up are the starters, the rest the bench.
            t.m_aLineup[s].nStarter = s < kTeamPlayers ? 1 : 0;
            // Wanting the player already in the slot leaves no exchange open from the last match.
            t.m_aLineup[s].uWantedIndex = t.m_aLineup[s].uSquadIndex;
            t.m_aCards[s] = CardRecord{};
        }
        // A walk to the player's own point goes nowhere the last match left him.
        for (Player& p : t.m_aPlayers)
            p.m_OrderPoint = Vec3{0, 0, 0};
    }
}

// A competition's match plays by the competition's rules and settings, in weather and at a
// time of day drawn for it.
void CMatchController::TakeCompetitionSettings()
{
    TeamManager& manager = *m_Links.m_pManager;
    MatchContext& c = manager.m_Context;
    c.m_nExtraTimeRule = m_CupLeague.m_nExtraTimeRule;
    c.m_nDifficulty = m_CupLeague.m_nDifficulty;
    const int step = m_CupLeague.m_nClockStep;
    // A step the competition does not recognise is ignored, and the manager keeps its own.
    if (CCupLeague::IsClockStep(step))
        manager.m_nClockStep = step;
    const int r = GameRand() % 10;
    // Out of ten equally wide values, 0..5 give weather 0, 6 and 7 give 1, 8 and 9 give 2: about
    // 60, 20 and 20 percent.
    m_nWeather = r < 6 ? 0 : r < 8 ? 1 : 2;
    m_bNight = GameRand() % 2;
}

void CMatchController::StartMatch(int type)
{
    TeamManager* manager = m_Links.m_pManager;
    if (!manager)
        return;
    Team& teamA = manager->m_aTeams[0];
    Team& teamB = manager->m_aTeams[1];
    MatchContext& c = manager->m_Context;

    m_bTutorialDone = 1;
    m_nTutorialNext = 0;
    m_nTutorialCount = 0;
    // Both drills run in MODE_TRAINING, but type is kept apart because AssignInputs still receives
    // it.
    int mode = type;
    if (type == MATCH_TYPE_FIRST_DRILL)
    {
        m_nTutorialStep = kFirstDrillStep;
        mode = MODE_TRAINING;
    }
    else if (type == MATCH_TYPE_SECOND_DRILL)
    {
        m_nTutorialStep = kSecondDrillStep;
        mode = MODE_TRAINING;
    }
    else
        m_nTutorialStep = 1;
    m_nMatchMode = mode;
    m_bRefereeOnly = 0;
    // The old records go first, since the steps below fill in parts of the same context and teams.
    ResetMatchRecords();
    ResetTeamsForMatch();

    if (m_Links.m_pBall)
        m_Links.m_pBall->PlaceAt(0, 0, 0);
    teamA.m_nSide = 1;
    teamB.m_nSide = 0;
    for (Team& t : manager->m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            // Old inputs are removed before AssignInputs hands out new ones. A player whose
            // control is 0 keeps it, and Update will not move him.
            p.m_pInput = nullptr;
            if (p.m_nControl != 0)
                p.m_nControl = 2;
        }
    teamA.AssignInputs(type, m_bRefereeOnly);
    teamB.AssignInputs(type, m_bRefereeOnly);
    // Counted once both teams have their inputs.
    if (m_Links.m_pInputList)
        m_Links.m_pInputList->CountPerTeam();

    // The human plays his formation choice (Team B when he plays away in a competition);
    // the other side plays its own.
    Team& human = manager->m_aTeams[m_CupLeague.GetHumanSide()];
    Team& other = manager->m_aTeams[1 - m_CupLeague.GetHumanSide()];
    // A choice outside the table means none was made, and the team's own default is used. The
    // other side has its choice overwritten with its default in any case.
    const int humanFormation = human.m_nDefaultFormation < kFormationCount
                                   ? human.m_nDefaultFormation
                                   : human.m_TeamInfo.m_uDefaultFormation;
    human.LoadFormation(humanFormation);
    other.m_nDefaultFormation = other.m_TeamInfo.m_uDefaultFormation;
    other.LoadFormation(other.m_nDefaultFormation);
    // Comes before the competition settings, which may set another difficulty and clock step.
    manager->ApplyLevelSetting(human);
    if (m_CupLeague.m_bActive != 0)
        TakeCompetitionSettings();

    if (mode == MODE_NORMAL || mode == MODE_TRAINING)
        manager->ResetForKickoff();
    for (Team& t : manager->m_aTeams)
        for (PlayerMatchRecord& r : t.m_aMatchRecords)
        {
            r.m_nExtraFatigue = 0;
            r.m_nTimeFatigue = 0;
            r.m_nEntryClock = 0;
        }
    // Before the attributes are set: fatigue counts from the clock, which still holds the
    // last match's time.
    c.m_nClock = 0;
    for (Team& t : manager->m_aTeams)
        t.ForgetLastMatch();

    // Practice goes straight into play, a shootout straight to the penalties, and the rest begin
    // with the intro.
    if (IsPracticeMode(mode))
        manager->SetMatchState(MATCH_PLAY, nullptr, -1, -1);
    else if (m_bShootoutOnly)
    {
        // A match left in the penalty state would refuse the same state again.
        if (c.m_nState == MATCH_PENALTY)
            manager->SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
        // Set before the state, so that the penalties start with period 5 already in place.
        c.m_nPeriod = 5;
        c.m_nShootoutKicks = 0;
        manager->SetMatchState(MATCH_PENALTY, &teamA, 0, 0);
        c.m_nSubStep = 3;
    }
    else
    {
        manager->SetMatchState(MATCH_INTRO, &teamA, 0, 0);
        for (Team& t : manager->m_aTeams)
            for (Player& p : t.m_aPlayers)
            {
                const int r = GameRand() % 5;
                // r is 0..4, so the first team lines up at x = -4096..-3072 and the second at
                // 3072..4096, on the same z beyond the pitch.
                p.m_Pos.x = (t.m_nIndex == 0 ? r - 16 : r + 12) * 256;
                p.m_Pos.z = kOffPitchZ;
            }
        // A separate pass, so that attributes are worked out with all the players already placed.
        for (Team& t : manager->m_aTeams)
            for (Player& p : t.m_aPlayers)
                p.UpdateAttributes();
    }

    // Period 5 makes IsMatchOver true at once, so a shootout is not followed by another period.
    c.m_nPeriod = m_bShootoutOnly && !IsPracticeMode(mode) ? 5 : 1;
    c.m_bStoppage = 0;
    // Gives 6300, 12600 or 18900 on the clock.
    c.m_nAddedTime = ((GameRand() % 3) + 1) * kAddedTimeUnit;
    // After the first state: setting the state adds the time since the last possession
    // start, which is still the last match's.
    for (Team& t : manager->m_aTeams)
    {
        t.m_nPossessionTime = 1;
        t.m_nPossessionStart = 0;
    }
    c.m_nHudMarker = -1;
    c.m_ComputerShot = {};
    c.m_bSubstituted = 0;
    // A shootout keeps the caption it already has.
    if (!m_bShootoutOnly)
        c.m_nCaption = -1;
    manager->ClearOneTwo();
    c.m_anTail[0] = -1;
    c.m_anTail[1] = -1;
    m_nMatchRandom = GameRand() % 16;
    manager->SetRefereeActive(false, nullptr, 0, nullptr);

    if (m_Links.m_pMatch)
        m_Links.m_pMatch->ClearForNewMatch();
    // Keys pressed before the match must not act in it.
    if (m_pApp && m_pApp->m_pKeyInput)
        m_pApp->m_pKeyInput->Clear();
}

// ---- the tick ------------------------------------------------------------------------

int CMatchController::Update()
{
    TeamManager* manager = m_Links.m_pManager;
    if (!manager)
        return 0;
    Team& teamA = manager->m_aTeams[0];
    Team& teamB = manager->m_aTeams[1];
    if (m_Links.m_pBall)
        m_Links.m_pBall->Update();
    teamA.UpdateZones();
    if (m_nMatchMode == MODE_NORMAL)
        teamB.UpdateZones();
    // A non-zero result ends the tick here: the ball and the zones have been updated, but no
    // player or referee moves.
    if (const int r = manager->Update())
        return r;
    manager->UpdatePlay();

    // Whole minutes: a clock of 5999 is still minute 0, 6000 is minute 1.
    const int minute = manager->m_Context.m_nClock / kClockPerMinute;
    const bool newMinute = minute != m_nMinute;
    if (newMinute)
        m_nMinute = minute;
    const auto updatePlayer = [&](Player& p)
    {
        // Runs for players with control 0 too, but they neither move nor tire.
        p.Update();
        if (p.m_nControl == 0)
            return;
        p.Move();
        // newMinute was fixed before the loops, so each moving player tires once per minute,
        // whatever his place in the order.
        if (m_nMatchMode == MODE_NORMAL && newMinute)
            p.UpdateFatigue();
    };
    // The keepers move after every outfield player, so that both see each kick of the tick,
    // and the team that moves first changes every tick.
    const int first = manager->m_Context.m_nTick & 1;
    // With first = 1, t ^ first visits team 1 and then team 0; with first = 0 the order is plain.
    // Slot 0 is the keeper and waits for the second loop.
    for (int t = 0; t < 2; ++t)
        for (int s = 1; s < kTeamPlayers; ++s)
            updatePlayer(manager->m_aTeams[t ^ first].m_aPlayers[s]);
    for (int t = 0; t < 2; ++t)
        updatePlayer(manager->m_aTeams[t ^ first].m_aPlayers[0]);
    UpdateReferee();
    teamA.Update();
    if (m_nMatchMode == MODE_NORMAL || m_nMatchMode == MODE_PRACTICE_BOTH)
        teamB.Update();
    // Players are pushed apart after both teams have moved, so that the grid sees final positions;
    // its result becomes that of the tick.
    const int pushed = m_Links.m_pGrid ? m_Links.m_pGrid->Update() : 0;
    if (m_CupLeague.m_bActive != 0)
    {
        // A check on the computer's side, which should have no human input; it only logs.
        int inputs = 0;
        for (const Player& p : manager->m_aTeams[1 - m_CupLeague.GetHumanSide()].m_aPlayers)
            inputs += p.m_pInput != nullptr ? 1 : 0;
        if (inputs > 0)
            DebugPrint("CPU Team Input Count Error\n");
    }
    return pushed;
}

// Judges the period just played. At 1-0 after period 3, rule 2 ends the match but rule 1 goes on
// to period 4; a tie after period 2 ends it only under rule 0. Without a manager there is no match
// to continue, so it counts as over.
bool CMatchController::IsMatchOver() const
{
    const TeamManager* manager = m_Links.m_pManager;
    if (!manager)
        return true;
    const MatchContext& c = manager->m_Context;
    const bool tied = manager->m_aTeams[0].m_nGoals == manager->m_aTeams[1].m_nGoals;
    switch (c.m_nPeriod)
    {
    case 2:
        return !(c.m_nExtraTimeRule != 0 && tied);
    case 3:
        return (c.m_nExtraTimeRule == 2 || c.m_nExtraTimeRule == 3) && !tied;
    case 4:
        return !tied;
    case 5:
        return true;
    default:
        return false;
    }
}

void CMatchController::NextPeriod()
{
    TeamManager* manager = m_Links.m_pManager;
    if (!manager)
        return;
    MatchContext& c = manager->m_Context;
    if (IsMatchOver())
    {
        manager->SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
        return;
    }
    Team& teamA = manager->m_aTeams[0];
    Team& teamB = manager->m_aTeams[1];
    // Must be picked before the sides flip below. Its opponent kicks off, so the kick-off
    // alternates: team A starts on side 1, team B opens period 2, and then A opens period 3.
    Team* attacking = teamA.m_nSide == 1 ? &teamA : &teamB;
    // Reached only with a tie, since IsMatchOver has ended the match otherwise. The sides stay as
    // they are for the shootout.
    if (c.m_nPeriod == 4)
    {
        c.m_nShootoutKicks = 0;
        c.m_nPeriod = 5;
        manager->SetMatchState(MATCH_PENALTY, &teamA, -1, -1);
        return;
    }
    teamA.m_nSide ^= 1;
    teamB.m_nSide ^= 1;
    manager->SetMatchState(MATCH_KICKOFF, attacking->m_pOpponent, 0, 0);
    // Raised after the state change, so SetMatchState still sees the old period here, unlike in
    // the shootout branch.
    c.m_nPeriod += 1;
}

void CMatchController::EndMatch()
{
    if (m_Links.m_pManager)
        m_Links.m_pManager->SetMatchState(MATCH_FULLTIME, nullptr, -1, -1);
}

int CMatchController::GetGoals(int side) const
{
    const TeamManager* manager = m_Links.m_pManager;
    return manager && (side == 0 || side == 1) ? manager->m_aTeams[side].m_nGoals : 0;
}

int CMatchController::GetGoalScorerSlot(int side, int goal) const
{
    // Goals past kMaxGoals have no record. With no manager or a wrong side GetGoals gives 0, so
    // the line after next returns before the manager is used.
    const int records = std::clamp(GetGoals(side), 0, kMaxGoals);
    if (goal < 0 || goal >= records)
        return -1;
    const GoalRecord& g = m_Links.m_pManager->m_aTeams[side].m_aGoals[goal];
    // An own goal carries the other team's index and gives -1, as does a slot outside the squad.
    return g.uScorerTeam == side && g.uScorerSlot < CCupLeague::kSquadSlots ? g.uScorerSlot : -1;
}

void CMatchController::AnimatePlayers()
{
    TeamManager* manager = m_Links.m_pManager;
    if (!manager)
        return;
    // Covers both whole teams, including players whose control is 0.
    for (Team& t : manager->m_aTeams)
        for (Player& p : t.m_aPlayers)
            p.AdvanceAnimation();
    AnimateReferee();
}

void CMatchController::AnimateReferee()
{
    TeamManager* manager = m_Links.m_pManager;
    // An inactive referee is left as he is, neither animated here nor moved in UpdateReferee.
    if (manager && manager->IsRefereeActive())
        manager->m_Referee.AdvanceAnimation();
}

void CMatchController::UpdateReferee()
{
    TeamManager* manager = m_Links.m_pManager;
    if (manager && manager->IsRefereeActive())
    {
        // Update comes before Move, the same order as for the players.
        manager->m_Referee.Update();
        manager->m_Referee.Move();
    }
}
