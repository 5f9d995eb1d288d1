/*
 * Owns the match state and sends each tick to the handler of the current one. SetMatchState
 * filters and rewrites a requested state, stores it with its restart team and point, zeroes the
 * step counters and then triggers captions and sounds. Update compares the state with the one it
 * saw last, counts the tick and calls the handler, which moves on through m_nSubStep and
 * m_nStateTicks. Both teams and the referee share the one MatchContext, so Init fills its links
 * before passing its address on. The remaining methods reset players, run the referee's card and
 * answer small queries.
 */
#include "game/rules/TeamManager.h"
#include "app/CApp.h"
#include "app/CKeyInput.h"
#include "app/CSoundManager.h"
#include "app/Log.h"
#include "game/CMatchController.h"
#include "game/CMatchPresentation.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/data/ClockSteps.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/CardOrder.h"
#include <algorithm>

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\TeamManager";
constexpr int kResetLine = 824;
} // namespace

TeamManager::TeamManager()
{
    m_Referee.m_nIndex = -1;
}

int TeamManager::GetMatchMode() const
{
    return m_Links.m_pController ? m_Links.m_pController->m_nMatchMode : MODE_NORMAL;
}

void TeamManager::Init(CBall* ball, const CAnimTable* view)
{
    m_Context.m_pManager = this;
    m_Context.m_pLinks = m_Links.m_pLinkRecord;
    m_Context.m_pBall = ball;
    m_Context.m_pView = view;
    m_aTeams[0].Init(&m_Context, 0);
    m_aTeams[1].Init(&m_Context, 1);
    m_Context.m_pRestartTeam = &m_aTeams[0];
    ClearOffsideList();
    InitReferee();
}

void TeamManager::InitReferee()
{
    m_Referee.Init(&m_Context, m_Context.m_pView);
    m_Referee.m_nIndex = -1;
    m_Referee.m_nControl = 2;
    m_Referee.m_Pos = Vec3{0, 0, 0};
    // Also cancels whatever command the referee has and leaves him with the wait command.
    SetRefereeActive(false, nullptr, 0, nullptr);
}

// ---- the match state -----------------------------------------------------------------

void TeamManager::SetMatchState(int state, Team* team, int x, int z)
{
    MatchContext& c = m_Context;
    // Period 5 is the shoot-out, where a goal, goal kick or corner must not start its usual
    // restart. The request is dropped with nothing changed.
    if (c.m_nPeriod == 5 &&
        (state == MATCH_GOAL || state == MATCH_GOALKICK || state == MATCH_CORNER))
        return;
    // A repeated request must not zero the counters of a state already under way. The intro is
    // exempt and may be started afresh.
    if (state == c.m_nState && state != MATCH_INTRO)
    {
        DebugPrint("Matchstate %d set twice\n", state);
        return;
    }
    if (state != 0 && c.m_nState != 0)
        DebugPrint("------------>Old match state %d, new state %d\n", c.m_nState, state);

    const int mode = GetMatchMode();
    if (mode == MODE_TRAINING && m_Links.m_pController)
        m_Links.m_pController->m_nTutorialAction = 0;
    // m_nState still holds the old state here, so the kicker is kept only when a penalty is being
    // left.
    if (c.m_nState != MATCH_PENALTY)
        c.m_pKicker = nullptr;
    c.m_ComputerShot = {};
    // Modes other than normal and training know no stoppages: whatever was asked for, the state
    // becomes play, and the restart data and counters below stay untouched.
    if (mode != MODE_NORMAL && mode != MODE_TRAINING)
    {
        c.m_nState = MATCH_PLAY;
        return;
    }
    // Under extra-time rule 2 a goal in period 3 or 4 ends the period at once. The rewrite comes
    // before anything is stored, so the period-end effects run in place of the goal's.
    if (state == MATCH_GOAL && (c.m_nPeriod == 3 || c.m_nPeriod == 4) && c.m_nExtraTimeRule == 2)
    {
        state = MATCH_PERIODEND;
        team = &m_aTeams[0];
        x = -1;
        z = -1;
    }

    c.m_nPrevState = c.m_nState;
    c.m_nState = state;
    c.m_pRestartTeam = team;
    c.m_pRestartTaker = nullptr;
    c.m_nRestartX = x;
    c.m_nRestartZ = z;
    c.m_apPassTarget[0] = nullptr;
    c.m_apPassTarget[1] = nullptr;

    // Possession time goes to the first team if its phase is 1, otherwise to the second.
    Team& t = m_aTeams[m_aTeams[0].m_nPhase == 1 ? 0 : 1];
    if (state == MATCH_PLAY)
    {
        t.m_nPossessionStart = c.m_nClock;
        c.m_nRestartKickCount = c.m_pBall ? c.m_pBall->m_nKickCount : 0;
    }
    else if (state != MATCH_FULLTIME)
    {
        // Adds the stretch since the start mark, then moves the mark up so that it is not counted
        // twice. Play from clock 100 to a foul at 160 adds 60; a further stoppage state at 160
        // adds 0 for the same team.
        t.m_nPossessionTime += c.m_nClock - t.m_nPossessionStart;
        t.m_nPossessionStart = c.m_nClock;
    }
    c.m_nStateTicks = 0;
    c.m_nSubStep = 0;
    // No real sub-step is -1, so the next Update reports a change even when the state number is
    // the same as before, as with a repeated intro.
    c.m_nPrevSubStep = -1;
    ApplyStateEffects(state, team, z);
}

// Captions, counters, whistles and crowd sounds of a new state.
void TeamManager::ApplyStateEffects(int state, Team* team, int z)
{
    CSoundManager* sound = GetMatchSoundManager();
    MatchContext& c = m_Context;
    switch (state)
    {
    case MATCH_GOAL:
        if (c.m_bShotPending)
        {
            c.m_bShotPending = 0;
            // The restart goes to the side that conceded, so its opponent is the one credited. The
            // last goal's record must name a scorer from that side, which keeps own goals out of
            // the shot counts.
            Team* opp = team ? team->m_pOpponent : nullptr;
            // Goals past the last record are counted but not recorded: the last record
            // stands in for them.
            if (opp && opp->m_nGoals > 0 &&
                opp->m_aGoals[std::min(opp->m_nGoals, kMaxGoals) - 1].uScorerTeam == opp->m_nIndex)
            {
                opp->m_anStatistics[STAT_SHOTS] += 1;
                opp->m_anStatistics[STAT_SHOTS_ON_TARGET] += 1;
            }
        }
        PlayMatchEffect(EFFECT_CROWD_SCORE);
        break;
    case MATCH_KICKOFF:
        if (sound)
        {
            sound->StartCrowd();
            sound->StopAll();
        }
        break;
    case MATCH_THROWIN:
        c.m_nCaption = 10;
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
        break;
    case MATCH_GOALKICK:
        c.m_nCaption = 16;
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
        // Out between the two goal-kick spots: the shot went close.
        if (z >= -kGoalKickSpotZ && z <= kGoalKickSpotZ)
            PlayMatchEffect(EFFECT_CROWD_EXCITEMENT);
        break;
    case MATCH_CORNER:
        if (team)
            team->m_anStatistics[STAT_CORNERS] += 1;
        c.m_nCaption = 9;
        PlayMatchEffect(EFFECT_CROWD_BOOING);
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
        break;
    case MATCH_OFFSIDE:
        c.m_nCaption = 7;
        PlayMatchEffect(EFFECT_CROWD_BOOING);
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
        break;
    case MATCH_FREEKICK:
        // m_nSeenState is updated only in Update, so here it is still the state before this one.
        // After a card the whistle and booing have already been given, and they are not repeated.
        if (c.m_nSeenState != MATCH_CARD)
        {
            c.m_nCaption = 8;
            PlayMatchEffect(EFFECT_WHISTLE_SHORT);
            PlayMatchEffect(EFFECT_CROWD_BOOING);
        }
        break;
    case MATCH_PENALTY:
        if (c.m_nPeriod != 5)
        {
            if (team)
                team->m_anStatistics[STAT_PENALTIES] += 1;
            if (c.m_nSeenState != MATCH_CARD)
            {
                c.m_nCaption = 6;
                PlayMatchEffect(EFFECT_WHISTLE_SHORT);
                PlayMatchEffect(EFFECT_CROWD_BOOING);
            }
        }
        else if (c.m_nShootoutKicks == 0)
        {
            if (sound)
            {
                const bool shootoutOnly =
                    m_Links.m_pController && m_Links.m_pController->m_bShootoutOnly;
                if (shootoutOnly)
                    sound->StartCrowd();
                else
                    sound->ResumeCrowdLoop();
            }
            // The shoot-out fixes the sides before its first kick, whatever ends the teams had
            // until then.
            m_aTeams[0].m_nSide = 1;
            m_aTeams[1].m_nSide = 0;
            c.m_nCaption = 20;
        }
        break;
    case MATCH_PERIODEND:
        if (sound)
            sound->StopAll();
        if (m_Links.m_pController && m_Links.m_pController->IsMatchOver())
        {
            c.m_nCaption = 5;
            PlayMatchEffect(EFFECT_WHISTLE_LONG);
        }
        else
        {
            PlayMatchEffect(EFFECT_WHISTLE_MEDIUM);
            // Period 2 gives caption 2, period 4 gives 3 and the others give 1.
            c.m_nCaption = c.m_nPeriod == 2 ? 2 : (c.m_nPeriod == 4 ? 3 : 1);
        }
        break;
    case MATCH_CARD:
        PlayMatchEffect(EFFECT_WHISTLE_SHORT);
        PlayMatchEffect(EFFECT_CROWD_BOOING);
        break;
    case MATCH_INTRO:
        m_nIntroShot = -1;
        break;
    default:
        break;
    }
}

int TeamManager::Update()
{
    const int mode = GetMatchMode();
    if (mode != MODE_NORMAL && mode != MODE_TRAINING)
        return 0;
    MatchContext& c = m_Context;
    // Has to be worked out before the two seen values are overwritten below. Handlers read it as
    // the sign that a state or sub-step has just begun.
    c.m_bStateChanged = c.m_nState != c.m_nSeenState || c.m_nPrevSubStep != c.m_nSubStep;
    c.m_nSeenState = c.m_nState;
    c.m_nPrevSubStep = c.m_nSubStep;
    // The count is still 0 only when SetMatchState has just run and nobody has moved it on. The
    // increment must follow this test.
    if (c.m_nStateTicks == 0 && c.m_nState != MATCH_PLAY)
        ClearControllerInputs();
    c.m_nStateTicks += 1;
    switch (c.m_nState)
    {
    case MATCH_PLAY:
        if (c.m_nPeriod == 5)
            RunShootout();
        return 0;
    case MATCH_GOAL:
    case MATCH_KICKOFF:
        return HandleGoalOrKickoff();
    case MATCH_THROWIN:
    case MATCH_GOALKICK:
    case MATCH_CORNER:
    case MATCH_OFFSIDE:
    case MATCH_FREEKICK:
        return HandleRestart();
    case MATCH_PENALTY:
        return HandlePenalty();
    case MATCH_PERIODEND:
        // The period end is handled in sub-step 0; once the sub-step has moved on, Update answers
        // 1 instead.
        if (c.m_nSubStep != 0)
            return 1;
        HandlePeriodEnd();
        return 0;
    case MATCH_CARD:
        return HandleCard();
    case MATCH_FULLTIME:
        return 0;
    case MATCH_INTRO:
        return HandleIntro();
    case MATCH_LINEUP:
        return HandleLineup();
    default:
        return 1;
    }
}

// On entering a stoppage no key press of play carries over into it.
void TeamManager::ClearControllerInputs()
{
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
        {
            if (CInputController* input = p.m_pInput)
            {
                if (input->m_pAim)
                    input->m_pAim->ClearOrder();
                if (input->m_pKeys)
                {
                    input->m_pKeys->m_nDoublePressed = 0;
                    input->m_pKeys->m_nDirection = -1;
                }
                input->m_nLastDir = -1;
            }
            // The pending event is dropped for players without a controller too.
            p.m_Event = PlayerEvent{};
        }
}

// ---- players and the referee ---------------------------------------------------------

Player* TeamManager::GetNearestPlayer(int team)
{
    if (team < 0 || team > 1)
        return nullptr;
    Player* best = nullptr;
    // Players with control 0 are passed over. The stored m_nBallDist is compared, not a fresh
    // distance, and on a tie the earlier player in the array wins.
    for (Player& p : m_aTeams[team].m_aPlayers)
        if (p.m_nControl != 0 && (!best || p.m_nBallDist < best->m_nBallDist))
            best = &p;
    return best;
}

// Puts a player back to standing whatever he was doing. The old command is cancelled before the
// wait command is set, and the old state is marked finished before WAIT is entered.
void TeamManager::ResetPlayer(Player& p)
{
    p.SetAnimation(0);
    p.CancelCommand(kResetLine, kSourceFile);
    p.SetCommand(COMMAND_WAIT, nullptr);
    if (p.m_pState)
        p.m_pState->SetFinished(true);
    p.ChangeState(STATE_WAIT, nullptr);
    p.m_Vel = Vec3{0, 0, 0};
    p.m_nSpeed = 0;
}

void TeamManager::ResetPlayers()
{
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
            ResetPlayer(p);
}

void TeamManager::SetRefereeActive(bool active, Player* booked, int yellow, Player* victim)
{
    m_bRefereeActive = active ? 1 : 0;
    if (m_Referee.m_pCommand)
        m_Referee.m_pCommand->SetFinished(true);
    // The card state does not finish by itself, so this is what ends it when the referee is
    // switched off.
    if (m_Referee.m_pState)
        m_Referee.m_pState->SetFinished(true);
    if (active)
    {
        if (m_Links.m_pMatch)
            m_Links.m_pMatch->CreateCard(yellow);
        m_Referee.CancelCommand(__LINE__, kSourceFile);
        // The flag is turned round here: yellow 1 gives bRed 0, yellow 0 gives bRed 1. The order
        // is a local that dies on return, and the command's Start copies it instead of keeping the
        // pointer.
        const CardOrder order{booked, yellow == 0 ? 1 : 0, victim};
        m_Referee.SetCommand(COMMAND_REFEREE_RAISECARD, &order);
        return;
    }
    m_Referee.CancelCommand(__LINE__, kSourceFile);
    m_Referee.SetCommand(COMMAND_WAIT, nullptr);
}

// ---- settings and small queries ------------------------------------------------------

void TeamManager::SetLevelSetting(int v)
{
    // Values outside the scale are pulled to its ends: 130 is stored as 100.
    m_nLevelSetting = std::clamp(v, 0, 100);
}

void TeamManager::ApplyLevelSetting(Team& team) const
{
    // m_nLevelSetting is public and may have been set without SetLevelSetting.
    const int setting = std::clamp(m_nLevelSetting, 0, 100);
    // Exactly 50 leaves the team's own levels as they are, which differs from setting them to 0.
    if (setting == 50)
        return;
    // The division drops the units, so levels move in steps of 2 from 10 down to -10. Setting 0
    // gives 10, 49 gives 2, 55 gives 0 and 100 gives -10.
    const int level = (5 - setting / 10) * 2;
    team.m_nAttackLevel = static_cast<int8_t>(level);
    team.m_nDefenceLevel = static_cast<int8_t>(level);
}

void TeamManager::SetHalfLength(int choice)
{
    // A choice outside the table leaves the present clock step in force.
    if (choice >= 0 && choice < kClockStepChoices)
        m_nClockStep = kClockSteps[choice];
}

int TeamManager::PossessionPercent(int team) const
{
    // Held in 64 bits so that the multiplication by 100 cannot overflow. Any team number other
    // than 1 reads the first team.
    const int64_t a = m_aTeams[team == 1 ? 1 : 0].m_nPossessionTime;
    int64_t sum = int64_t(m_aTeams[0].m_nPossessionTime) + m_aTeams[1].m_nPossessionTime;
    // Before any possession is recorded both shares come out as 0. Otherwise the result is cut
    // down, not rounded: times 1 and 2 give 33 and 66, which do not add up to 100.
    if (sum == 0)
        sum = 1;
    return static_cast<int>(a * 100 / sum);
}

int TeamManager::FindLineupIndex(int team, int squadIndex) const
{
    if (team < 0 || team > 1)
        return -1;
    // Searches by squad number and returns the line-up slot, or -1 when that squad member is not
    // in the line-up.
    for (int s = 0; s < kTeamPlayers; ++s)
        if (m_aTeams[team].m_aLineup[s].uSquadIndex == squadIndex)
            return s;
    return -1;
}

void TeamManager::ClearPassTargets()
{
    m_Context.m_apPassTarget[0] = nullptr;
    m_Context.m_apPassTarget[1] = nullptr;
}

void TeamManager::ClearOneTwo()
{
    MatchContext& c = m_Context;
    for (int t = 0; t < 2; ++t)
    {
        Player* passer = c.m_apOneTwoPasser[t];
        // The passer's aim control keeps its own record of the one-two, so it is cleared while the
        // pointer to him is still known.
        if (passer && passer->m_pInput && passer->m_pInput->m_pAim)
            passer->m_pInput->m_pAim->ClearOneTwo();
        c.m_apOneTwoPasser[t] = nullptr;
        c.m_apOneTwoPartner[t] = nullptr;
        c.m_apOneTwoInput[t] = nullptr;
    }
}

void TeamManager::RememberHolderPoint()
{
    // Without a holder the last remembered point stays.
    if (m_Context.m_pHolder)
        m_vReplanHolder = m_Context.m_pHolder->m_Pos;
}

void TeamManager::ClearOffsideList()
{
    // The loop variable is a reference to the pointer, so the assignment empties the list itself
    // and not a copy.
    for (Player*& p : m_Context.m_apOffside)
        p = nullptr;
}

bool TeamManager::IsInOffsideList(const Player* player) const
{
    // Empty slots are skipped first, so a null player is never reported as listed.
    for (const Player* p : m_Context.m_apOffside)
        if (p && p == player)
            return true;
    return false;
}

CKeyInput* TeamManager::MatchKeys() const
{
    // The reset and clear helpers below rely on the null result and do nothing without an input
    // list.
    return m_Links.m_pInputList ? m_Links.m_pInputList->GetKeys() : nullptr;
}

void TeamManager::ResetMatchKeys()
{
    if (CKeyInput* keys = MatchKeys())
        keys->Reset();
}

void TeamManager::ClearMatchKeys()
{
    if (CKeyInput* keys = MatchKeys())
        keys->Clear();
}
