// The handlers of the match states that TeamManager::Update dispatches to.
//
// Placeholders: the intro, line-up and goal handlers below only move the match through
// its states in a plausible order (stand still, resume play) so that matches run from
// the first tick to full time.
#include "app/Random.h"
#include "game/ai/AiGeometry.h"
#include "game/ai/CBall.h"
#include "game/ai/CMatchController.h"
#include "game/ai/PitchGeometry.h"
#include "game/ai/TeamManager.h"
#include "match/CMatchCamera.h"
#include "match/CMatchView.h"
#include <algorithm>

namespace
{
constexpr int kPlaceholderIntroTicks = 10;
constexpr int kLineupTicks = 350;
constexpr int kKickoffWaitTicks = 300;
constexpr int kKickoffBase = 10000;
constexpr int kPlaceholderKickTick = 10046;

// Sets the sixteenth-turn direction and the angle together so that they agree. The mask wraps the
// input: 17 gives 1, -1 gives 15.
void Face(Player& p, int direction)
{
    p.m_uDir = static_cast<uint16_t>(direction & 15);
    p.m_uAngle = static_cast<uint16_t>(Direction16ToAngle(direction & 15));
}

void Place(Player* p, int x, int y, int z, int direction)
{
    if (!p)
        return;
    p->m_Pos = Vec3{x, y, z};
    Face(*p, direction);
}
} // namespace

// Makes an outfield holder let go once the state has lasted fromTick ticks. Slot 0, the
// goalkeeper, keeps the ball, and so does a holder in the shoot-out.
void TeamManager::ReleaseHolder(int fromTick)
{
    const MatchContext& c = m_Context;
    if (c.m_nStateTicks >= fromTick && c.m_pHolder && c.m_pHolder->m_nIndex != 0 &&
        c.m_nPeriod != 5)
        c.m_pHolder->LoseBall();
}

int TeamManager::HandleIntro()
{
    MatchContext& c = m_Context;
    const bool training = GetMatchMode() == MODE_TRAINING;
    if (c.m_nStateTicks == 1)
    {
        // Training goes straight to the kick-off, without intro or line-up.
        if (training)
        {
            SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
            return 1;
        }
        m_nIntroShot = -1;
        c.m_nCaption = 24;
    }
    if (c.m_nStateTicks > kPlaceholderIntroTicks)
    {
        m_nIntroShot = 0;
        m_nIntroProgress = 0;
        SetMatchState(MATCH_LINEUP, &m_aTeams[0], 0, 0);
        c.m_nCaption = 25;
    }
    return training ? 1 : 0;
}

int TeamManager::HandleLineup()
{
    MatchContext& c = m_Context;
    if (c.m_nStateTicks == 1)
    {
        ResetPlayers();
        if (c.m_pBall)
            c.m_pBall->PlaceAt(0, 0, 0);
        for (int j = 0; j < kTeamPlayers; ++j)
            for (int t = 0; t < 2; ++t)
            {
                // Slot j stands 10 * j + 13 to 15 units of 256 from the centre: slot 0 at 3328 to
                // 3840, slot 10 at 28928 to 29440. Team 0 takes the negative half, and the random
                // part keeps the row from being evenly spaced.
                const int x = (10 * j + 13 + GameRand() % 3) * 256;
                m_aTeams[t].m_aPlayers[j].m_Pos = Vec3{t == 0 ? -x : x, 0, 28672};
            }
    }
    if (c.m_nStateTicks > kLineupTicks)
    {
        SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
        CMatchCamera* camera = c.m_pCamera;
        // Only these camera types are reset; another type stays as it is.
        if (camera && ((camera->m_nType >= CAMERA_NEAR && camera->m_nType <= CAMERA_FOCUS_REPLAY) ||
                       (camera->m_nType >= CAMERA_LOOKAT && camera->m_nType <= CAMERA_RETURN)))
            camera->SetType(CAMERA_NORMAL);
    }
    return 0;
}

// Goal and kick-off share the sub-steps. A goal waits in step 0 until tick 300 and then enters the
// kick-off state, which starts again at step 0. A kick-off passes step 0 in one tick, sets up in
// step 3 and waits in step 4, preceded by step 5 if a substitution is pending.
int TeamManager::HandleGoalOrKickoff()
{
    MatchContext& c = m_Context;
    const int mode = GetMatchMode();
    const bool goal = c.m_nState == MATCH_GOAL;
    switch (c.m_nSubStep)
    {
    case 0:
        if (goal)
        {
            if (mode == MODE_NORMAL && c.m_nStateTicks == 80 && c.m_pCamera)
                c.m_pCamera->StartGoalView();
            if (mode == MODE_NORMAL && c.m_nStateTicks == 20)
                c.m_nCaption = 4;
            if (mode == MODE_TRAINING && c.m_nStateTicks > 20)
            {
                SetMatchState(MATCH_KICKOFF, &m_aTeams[0], 0, 0);
                // Has to follow SetMatchState, which zeroes the count.
                c.m_nStateTicks = kKickoffWaitTicks;
                return 0;
            }
            ReleaseHolder(6);
        }
        else
        {
            for (Team& t : m_aTeams)
                t.ResetMorale();
            c.m_nCaption = 17;
            // Lets the test below pass at once, so a kick-off does not wait out the 300 ticks.
            c.m_nStateTicks = kKickoffWaitTicks;
            ReleaseHolder(0);
        }
        if (c.m_nStateTicks >= kKickoffWaitTicks)
        {
            if (goal)
            {
                if (c.m_pCamera && c.m_pCamera->m_nType == CAMERA_GOAL)
                    c.m_pCamera->SetType(c.m_pCamera->m_nPrevType);
                SetMatchState(MATCH_KICKOFF, c.m_pRestartTeam ? c.m_pRestartTeam : &m_aTeams[0], 0,
                              0);
            }
            else
                c.m_nSubStep = 3;
        }
        return 0;
    case 3:
        SetupKickoff();
        return 0;
    case 5:
        // A substitution from the bench gets 90 more ticks.
        if (c.m_nStateTicks >= kKickoffBase + 91)
        {
            // Winds the count back to 10000 so that step 4 runs its full length and meets its
            // first tick, 10001.
            c.m_nSubStep = 4;
            c.m_nStateTicks = kKickoffBase;
        }
        return 0;
    case 4:
        if (c.m_nStateTicks == kKickoffBase + 1)
        {
            if (mode == MODE_NORMAL && m_Links.m_pView)
                m_Links.m_pView->ResetReplay();
            if (c.m_bSubstituted)
            {
                c.m_nCaption = 23;
                c.m_bSubstituted = 0;
                c.m_bSubstitutionPending = 0;
            }
        }
        // Pins a ball nobody holds to the restart spot until play resumes at 10046.
        if (c.m_nStateTicks < kPlaceholderKickTick && c.m_pBall && !c.m_pHolder)
            c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
        if (c.m_nStateTicks >= kPlaceholderKickTick)
            SetMatchState(MATCH_PLAY, c.m_pRestartTeam, -1, -1);
        return 0;
    default:
        return 0;
    }
}

// The order matters: ResetForKickoff moves every player and takes the ball from its holder, so the
// taker, his partner and the two opponents are placed, and the ball handed over, only afterwards.
void TeamManager::SetupKickoff()
{
    MatchContext& c = m_Context;
    Team* team = c.m_pRestartTeam ? c.m_pRestartTeam : &m_aTeams[0];
    const int s = team->m_nSide;
    c.m_pScorer = nullptr;
    if (c.m_pBall)
    {
        c.m_pBall->m_bHeld = 0;
        c.m_pBall->PlaceAt(c.m_nRestartX, c.m_nRestartZ, 0);
    }
    ApplySubstitutions();
    ResetForKickoff();
    UpdatePlay();
    for (Team& t : m_aTeams)
        for (Player& p : t.m_aPlayers)
            Face(p, p.m_uWantDir);
    const int rx = c.m_nRestartX;
    const int rz = c.m_nRestartZ;
    Player* taker = team->GetActivePlayer(10);
    // Side 0 gets the mirror image of side 1: both offsets change sign and the direction turns by
    // 8 of 16 steps, from 2 to 10.
    Place(taker, s == 1 ? rx - 1024 : rx + 1024, -1, s == 1 ? rz + 2048 : rz - 2048,
          s == 1 ? 2 : 10);
    Place(team->GetActivePlayer(9), rx, -1, s == 1 ? rz - 2560 : rz + 2560, s == 1 ? 8 : 0);
    if (GetMatchMode() == MODE_NORMAL)
    {
        Team* opp = team->m_pOpponent;
        Player& o10 = opp->m_aPlayers[10];
        Place(&o10, s == 1 ? 15360 : -15360, -1, s == 1 ? -15360 : 15360, o10.m_uWantDir);
        Player& o9 = opp->m_aPlayers[9];
        const int x9 = s == 1 ? 2560 : -2560;
        const int z9 = s == 1 ? -23040 : 23040;
        // Needs the taker's new position, so the taker is placed first.
        const int toTaker = taker ? GetDirection16(taker->m_Pos.x - x9, taker->m_Pos.z - z9) : 0;
        Place(&o9, x9, -1, z9, toTaker);
    }
    c.m_pRestartTaker = taker;
    if (taker)
        taker->TakeBall();
    ResetPlayers();
    // Counting from 10000 keeps the ticks of steps 4 and 5 apart from the waits of step 0.
    c.m_nStateTicks = kKickoffBase;
    c.m_nSubStep = c.m_bSubstitutionPending ? 5 : 4;
    if (c.m_pCamera && c.m_pCamera->m_nType != CAMERA_RETURN)
        c.m_pCamera->StartReturn();
}
