/*
 * Gives the orders that belong to a moment instead of a plan: the start of a restart, a goal, a
 * card, the end of a period, the intro and the line-up. Run first tells the outfield men to stand,
 * and the branch for the match state then replaces that where needed. The result is left in each
 * man's new order, with a target cell or point where he has to walk. Goal scenes also write the
 * scorer and the camera shot into the shared MatchContext, for both teams.
 */
#include "game/team/SituationCoach.h"
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/player/PlayerParams.h"
#include "game/rules/TeamManager.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstring>

namespace
{
constexpr int kTouchLineRow = 11;
constexpr int kBookedWalk = 7680;
constexpr int kKickoffPairZ = 4096;
constexpr int kCelebrationRow = 10;
constexpr int kAttackingPartX = 272;
constexpr int kNoScorer = 255;
} // namespace

void SituationCoach::Run()
{
    Team& t = *m_pTeam;
    MatchContext& c = *m_pContext;
    t.m_bReplan = 0;
    std::memset(t.m_aZoneGrid, 0, sizeof(t.m_aZoneGrid));
    // Slot 0 is not reset, so the keeper's former new order remains unless the branch below sets
    // one.
    for (int s = 1; s < kTeamPlayers; ++s)
        t.m_aPlayers[s].m_nNewOrder = ORDER_STAND;
    const bool restarts = c.m_pRestartTeam == &t;
    // The booked man is looked for only in the team that does not take the restart.
    Player* booked = !restarts ? t.PlayerInSlot(t.m_nCardSlot) : nullptr;
    switch (c.m_nState)
    {
    case MATCH_PLAY:
    {
        Player* p = c.m_pHolder ? c.m_pHolder : c.m_pLastToucher;
        if (p && p->m_pTeam == &t)
            p->m_nNewOrder = ORDER_PLAY_RESUMES;
        break;
    }
    case MATCH_GOAL:
        // The team that restarts after a goal is the one that conceded, so its opponent is the
        // scoring team.
        GoalReaction(c.m_pRestartTeam && c.m_pRestartTeam->m_pOpponent == &t,
                     RandomRange(0, 7) < 2);
        break;
    case MATCH_THROWIN:
    case MATCH_GOALKICK:
    case MATCH_CORNER:
    case MATCH_OFFSIDE:
    case MATCH_FREEKICK:
    case MATCH_CARD:
        if (c.m_nSubStep == 0)
        {
            // Overwrites the stand order for all, the keeper included; the special cases have to
            // follow it.
            SetAll(ORDER_RESTART_BEGINS);
            Player* p = c.m_pHolder ? c.m_pHolder : c.m_pLastToucher;
            if (c.m_nState == MATCH_GOALKICK && p && p->m_pTeam == &t)
            {
                p->m_nNewOrder = ORDER_GOALKICK_TAKER;
                // The goal kick's man is stored in the field that otherwise holds a goal's scorer.
                c.m_pScorer = p;
            }
            // The booked man stays standing while the others begin the restart.
            if (c.m_nState == MATCH_CARD && booked)
                booked->m_nNewOrder = ORDER_STAND;
        }
        else if (c.m_nState == MATCH_CARD && c.m_nSubStep == 2 && booked)
        {
            booked->m_nNewOrder = ORDER_BOOKED;
            Vec3 v;
            // His target lies 7680 units ahead of him along the way he is facing.
            GetDirectionVector16(&v, kBookedWalk, booked->m_uDir);
            booked->m_OrderPoint =
                Vec3{booked->m_Pos.x + v.x, booked->m_Pos.y, booked->m_Pos.z + v.z};
        }
        break;
    case MATCH_PERIODEND:
    {
        const CMatchController* controller = m_pManager->m_Links.m_pController;
        // A decided match ends in the winners' celebration and the losers' dejection; a draw or an
        // earlier period end simply sends the teams off.
        if (controller && controller->IsMatchOver() && t.m_nGoals != t.m_pOpponent->m_nGoals)
            GoalReaction(t.m_nGoals > t.m_pOpponent->m_nGoals, true);
        else
            WalkOff();
        break;
    }
    case MATCH_INTRO:
        SetAll(ORDER_INTRO);
        break;
    case MATCH_LINEUP:
        LineUp();
        break;
    default:
        break;
    }
    // Flags are only raised here; an unchanged order leaves a flag that is already up.
    for (Player& p : t.m_aPlayers)
        if (p.m_nNewOrder != p.m_nOrder)
            p.m_bOrderChanged = 1;
}

void SituationCoach::SetAll(int order)
{
    for (Player& p : m_pTeam->m_aPlayers)
        p.m_nNewOrder = order;
}

void SituationCoach::WalkOff()
{
    SetAll(ORDER_PERIOD_OVER);
    // Rows are in the team's mirrored frame, so 11 for one side and -11 for the other mean the
    // same touch line and both teams leave together.
    const int row = m_pTeam->m_nSide == 1 ? kTouchLineRow : -kTouchLineRow;
    for (Player& p : m_pTeam->m_aPlayers)
    {
        p.m_nOrderColumn = 0;
        p.m_nOrderRow = static_cast<int8_t>(row);
    }
}

void SituationCoach::LineUp()
{
    Team& t = *m_pTeam;
    SetAll(ORDER_LINEUP);
    // Each man waits at his kick-off x, level with the row of his zone.
    for (Player& p : t.m_aPlayers)
        p.m_OrderPoint = Vec3{m_pManager->GetKickoffX(&p), 0, t.MirrorX(p.m_aZone[1] * kCellSize)};
    // Only team 0 supplies the pair for the centre.
    if (t.m_nIndex != 0)
        return;
    // The kick-off pair waits on the centre spot.
    int found = 0;
    // Taken from the highest slots, usually the front men, passing over anyone off the pitch. The
    // first stands at z 4096, the second at -4096.
    for (int s = kTeamPlayers - 1; s >= 0 && found < 2; --s)
    {
        Player& p = t.m_aPlayers[s];
        if (p.m_nControl == 0)
            continue;
        p.m_OrderPoint = Vec3{0, 0, found == 0 ? kKickoffPairZ : -kKickoffPairZ};
        ++found;
    }
}

// Both teams call this for the same goal and come to the same scorer, because the goal is looked
// up in the scoring team's records. The conceding team returns early; the scoring team picks a
// celebration cell and sends men there.
void SituationCoach::GoalReaction(bool scored, bool nearSide)
{
    Team& t = *m_pTeam;
    MatchContext& c = *m_pContext;
    Team& scoring = scored ? t : *t.m_pOpponent;
    // The last slot stands in when no scorer is recorded or he is no longer in the line-up.
    int slot = kTeamPlayers - 1;
    Team* scorerTeam = &scoring;
    if (scoring.m_nGoals > 0)
    {
        // The newest record: three goals read entry 2. Beyond kMaxGoals it stays at the last
        // entry.
        const GoalRecord& g = scoring.m_aGoals[std::min(scoring.m_nGoals, kMaxGoals) - 1];
        // The scorer's team is kept in the record because an own goal counts for the other side.
        scorerTeam = &m_pManager->m_aTeams[g.uScorerTeam & 1];
        for (int i = 0; i < kTeamPlayers && g.uScorerSlot != kNoScorer; ++i)
            if (scorerTeam->m_aLineup[i].uSquadIndex == g.uScorerSlot)
            {
                slot = i;
                break;
            }
    }
    Player* scorer = scorerTeam->FindActivePlayer(slot);
    c.m_pScorer = scorer;
    const bool own = scorer && scorer->m_pTeam == &t;
    if (!scored)
    {
        Player& keeper = t.m_aPlayers[0];
        if (own)
        {
            // After an own goal the scorer takes the keeper's part of the scene, and the keeper
            // reacts like the rest.
            scorer->m_nNewOrder = ORDER_CONCEDED_KEEPER;
            if (scorer != &keeper)
                keeper.m_nNewOrder = ORDER_CONCEDED;
        }
        else
            keeper.m_nNewOrder = ORDER_CONCEDED_KEEPER;
        for (int s = 1; s < kTeamPlayers; ++s)
            if (t.m_aPlayers[s].m_nNewOrder == ORDER_STAND)
                t.m_aPlayers[s].m_nNewOrder = ORDER_CONCEDED;
        return;
    }
    int row = GameRand() % 2 == 0 ? kCelebrationRow : -kCelebrationRow;
    if (nearSide)
    {
        const Player* last = c.m_pLastToucher;
        // The near corner is on the side of the pitch where the ball was last touched.
        row = last && t.MirrorX(last->m_Pos.z) < 0 ? -kCelebrationRow : kCelebrationRow;
    }
    // The cell is pulled in from the edge: column 8 - 3 = 5 on the near side, and row 10 becomes
    // 8, -10 becomes -8.
    const int column = (nearSide ? 8 : kCellColumnMax) - 3;
    row = row == kCelebrationRow ? row - 2 : row + 2;
    // After an opponent's own goal nobody gets the celebrating order, but team-mates may still
    // gather at the cell.
    if (own)
    {
        scorer->m_nNewOrder = ORDER_CELEBRATE;
        c.m_nCameraShot = GameRand() % 100 / 50 == 1 ? EMOTION_KNEES : EMOTION_KISS;
        t.PlaceInFreeCell(scorer->m_nIndex, column, row, false);
    }
    const bool periodEnd = c.m_nState == MATCH_PERIODEND;
    int counted = 0;
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        Player& p = t.m_aPlayers[s];
        // The scorer no longer has the stand order, so he is not told to join himself.
        if (p.m_nNewOrder != ORDER_STAND || p.m_nControl == 0)
            continue;
        bool joins = false;
        if (!periodEnd)
            joins = (t.MirrorX(p.m_Pos.x) >> 8) >= kAttackingPartX;
        else if (c.m_nPeriod == 5)
            joins = counted++ % 3 == 0;
        else
            joins = scorer && (p.m_Pos.x < 0) == (scorer->m_Pos.x < 0);
        if (joins)
        {
            p.m_nNewOrder = ORDER_JOIN;
            t.PlaceInFreeCell(s, column, row, false);
        }
    }
}
