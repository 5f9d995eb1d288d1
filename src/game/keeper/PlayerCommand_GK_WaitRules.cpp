// The geometry the goalkeeper's behaviours share: his home and cover points and the
// tests on the ball and on his team-mates.
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/keeper/KeeperTools.h"
#include "game/keeper/PlayerCommand_GK_Wait.h"
#include "game/player/Player.h"
#include "game/player/PlayerParams.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int kPenaltyHomeX = kGoalLineX - 256;
constexpr int kOwnHalfFar = 67584; // the ball beyond this in his own half draws him back
constexpr int kHomeNear = 113664;
constexpr int kHomeMaxZ = 10240;
constexpr int kRushAheadTicks = 20; // a runner further off than this is met where he will be
constexpr int kHolderAhead = 10240; // where an opponent with the ball is heading
constexpr int kAreaLineBand = 2560;
constexpr int kShotWidthZ = 22784; // a shot crossing the line within this is on goal
constexpr int kInterceptMaxY = 6400;
constexpr int kInterceptMaxX = 133120;
constexpr KeyBits kRushKeys = kKickCodeLongPass | kKickCodeShortPass;
constexpr int kClearancePower = 100;
} // namespace

// Works on the intercept if one is given, otherwise on the ball. The x is mirrored for side 1 so
// that one set of formulas serves both ends, and the sign is put back at the end.
Vec3 PlayerCommand_GK_Wait::HomePoint(const BallPathPoint* intercept) const
{
    const Player& k = Keeper();
    const int side = Side();
    if (k.m_pContext->m_nState == MATCH_PENALTY)
        return Vec3{side == 1 ? -kPenaltyHomeX : kPenaltyHomeX, 0, 0};
    const int x = intercept ? intercept->x : Ball().m_vPos.x;
    int z = intercept ? intercept->z : Ball().m_vPos.z;
    const int c = side == 1 ? -x : x; // towards his own goal
    // A ball behind his own goal line gives no useful line to stand on, so he keeps his present
    // place.
    if (c > kGoalLineX)
        return k.m_Pos;
    int d;
    // d is a reference depth, larger meaning nearer his own goal. It is fixed at the area line
    // while the ball is in the outer part of his half; from 67584 on it is at least 113664 and
    // then follows the ball.
    if (c > 0 && c < kOwnHalfFar)
        d = kPenaltyAreaNearX;
    else if (c >= kOwnHalfFar)
        d = std::max(c, kHomeNear);
    else
    {
        // With the ball on the halfway line or in the other half, d grows by about 0.3 for each
        // unit the ball comes nearer, starting from 51200 when it is on the far goal line. He
        // stays central whatever the ball's z.
        d = ((c + kGoalLineX) * 77 >> 8) + 51200;
        z = 0;
    }
    // Puts him two thirds of the way from d to the goal line, less 256, and never behind the line.
    // Sideways he moves a third as far as the ball: z 24000 gives 8000, while z 60000 gives 20000
    // and is cut to 10240.
    int hx = std::min((d + 2 * kGoalLineX) / 3 - 256, kGoalLineX);
    const int hz = std::clamp(z / 3, -kHomeMaxZ, kHomeMaxZ);
    if (side == 1)
        hx = -hx;
    return Vec3{hx, 0, hz};
}

// He leaves his home point only in open play, with the ball in his area, not held by his own side,
// and with him judged closest. A loose ball is then met where it is; an opponent's run may be met
// further ahead.
Vec3 PlayerCommand_GK_Wait::CoverPoint() const
{
    const Player& k = Keeper();
    const MatchContext& c = *k.m_pContext;
    const Player* holder = c.m_pHolder;
    const bool opponent = holder && holder->m_pTeam != k.m_pTeam;
    if (c.m_nState != MATCH_PLAY || (holder && !opponent) || !IsKeeperClosest() ||
        !IsBallInOwnArea())
        return HomePoint();
    const Vec3& ball = Ball().m_vPos;
    if (opponent)
    {
        const int t = TicksToReach(ball);
        if (t > kRushAheadTicks)
        {
            // The lead is capped at the keeper's own distance from the ball. At 12000 away with
            // sprint speed 400, t is 31; a holder at speed 300 is then met 9300 ahead along his
            // velocity, as 31 * 300 is below 12000.
            const int length = std::min(t * holder->m_nSpeed, Vec3Length(VecSub(ball, k.m_Pos)));
            Vec3 ahead;
            SetVectorLength(&ahead, length, holder->m_Vel.x, holder->m_Vel.z);
            return VecAdd(holder->m_Pos, ahead);
        }
    }
    return ball;
}

int PlayerCommand_GK_Wait::TicksToReach(const Vec3& point) const
{
    const Player& k = Keeper();
    // The floor of 1 guards the division. The added tick covers the remainder, so the answer is
    // never 0: 1000 at speed 300 gives 3 + 1 = 4.
    const int sprint = std::max<int>(k.m_Motion.m_nSpeedSprint, 1);
    return Vec3Length(VecSub(point, k.m_Pos)) / sprint + 1;
}

bool PlayerCommand_GK_Wait::IsBallWithOwnTeam() const
{
    const Player& k = Keeper();
    const MatchContext& c = *k.m_pContext;
    // A present holder outranks the last toucher. With neither, the answer is false, and so it is
    // when an own player of index 0 holds the ball.
    const Player* p = c.m_pHolder ? c.m_pHolder : c.m_pLastToucher;
    if (!c.m_pHolder && p && p->m_nIndex == 0)
        return true;
    return p && p->m_pTeam == k.m_pTeam && p->m_nIndex != 0;
}

bool PlayerCommand_GK_Wait::IsBallNearAreaLine() const
{
    if (Keeper().m_pContext->m_pHolder)
        return false;
    const Vec3& b = Ball().m_vPos;
    // Absolute values make one test serve both ends and both sides of the pitch.
    return std::abs(std::abs(b.x) - kPenaltyAreaNearX) < kAreaLineBand ||
           std::abs(std::abs(b.z) - kPenaltyAreaHalfWidth) < kAreaLineBand;
}

bool PlayerCommand_GK_Wait::IsShotOnGoal() const
{
    const CBall& ball = Ball();
    if (!IsInOwnArea(Keeper().m_Pos) || !ball.IsPathPlaying())
        return false;
    BallPathPoint crossing;
    ball.FindGoalLineCrossing(Side() == 1 ? 1 : 0, &crossing);
    // The index is tested first because a negative one means the crossing's z is not to be used.
    // The width alone decides; the crossing's height is not looked at.
    return crossing.nIndex >= 0 && std::abs(crossing.z) < kShotWidthZ;
}

// Against an opponent with the ball, distances are measured to a point 10240 ahead of him in the
// direction he faces. Otherwise the stored ball distances are compared, and team-mates whose
// m_nControl is 0 are passed over. Ties go to the keeper in both cases.
bool PlayerCommand_GK_Wait::IsKeeperClosest() const
{
    const Player& k = Keeper();
    const Team& team = *k.m_pTeam;
    const Player* holder = k.m_pContext->m_pHolder;
    if (holder && holder->m_pTeam != k.m_pTeam)
    {
        Vec3 ahead;
        GetAngleVector(&ahead, kHolderAhead, holder->m_uAngle);
        const Vec3 t = VecAdd(holder->m_Pos, ahead);
        const int mine = Vec3Length(VecSub(t, k.m_Pos));
        for (int slot = 1; slot < kTeamPlayers; ++slot)
            if (Vec3Length(VecSub(t, team.m_aPlayers[slot].m_Pos)) < mine)
                return false;
        return true;
    }
    for (int slot = 0; slot < kTeamPlayers; ++slot)
    {
        const Player& p = team.m_aPlayers[slot];
        if (&p != &k && p.m_nControl != 0 && p.m_nBallDist < k.m_nBallDist)
            return false;
    }
    return true;
}

// Compares straight distances to the first bounce point, without regard to m_nControl or speed. A
// tie counts for the keeper.
bool PlayerCommand_GK_Wait::IsKeeperNearestToBounce() const
{
    const Player& k = Keeper();
    Vec3 p;
    Ball().GetBouncePoint(0, &p);
    const int mine = Vec3Length(VecSub(p, k.m_Pos));
    for (int slot = 1; slot < kTeamPlayers; ++slot)
        if (Vec3Length(VecSub(p, k.m_pTeam->m_aPlayers[slot].m_Pos)) < mine)
            return false;
    return true;
}

// Refreshes m_Intercept in up to three steps: the ordinary search, a second search if that point
// is too high, then a walk back along the path out of the goal line strip.
void PlayerCommand_GK_Wait::ClampIntercept()
{
    const CBall& ball = Ball();
    ball.FindInterceptPoint(&Keeper(), &m_Intercept);
    if (m_Intercept.y > kInterceptMaxY)
        ball.FindKeeperAreaPoint(&Keeper(), &m_Intercept);
    // Back along the path while the point lies on or beyond the goal line's last strip;
    // the path's first entry ends the search.
    while (std::abs(m_Intercept.x) >= kInterceptMaxX && m_Intercept.nIndex > 0 &&
           m_Intercept.nIndex <= ball.m_nPathLength)
    {
        const Vec3& p = ball.m_aPath[m_Intercept.nIndex - 1];
        m_Intercept = BallPathPoint{m_Intercept.nIndex - 1, p.x, p.y, p.z};
    }
}

// Any controller of his team can ask, not just one steering the keeper. No manager or no input
// list means no request, and empty entries are skipped.
bool PlayerCommand_GK_Wait::HumanRushRequest() const
{
    const Player& k = Keeper();
    const TeamManager* manager = k.m_pContext->m_pManager;
    const CInputControllerList* list = manager ? manager->m_Links.m_pInputList : nullptr;
    if (!list)
        return false;
    for (int i = list->m_nCount - 1; i >= 0; --i)
    {
        const CInputController* controller = list->m_apControllers[i];
        if (controller && controller->m_nTeam == k.GetTeamIndex() &&
            controller->IsKeyDown(kRushKeys))
            return true;
    }
    return false;
}

void PlayerCommand_GK_Wait::LongClearance()
{
    Player& k = Keeper();
    if (k.m_nStateId == STATE_LONGPASS)
        return;
    const int d = Side() == 1 ? 4 : 12; // towards the goal his team attacks
    Vec3 point;
    Player* receiver = nullptr;
    k.FindPassTarget(d, PASS_LONG, kClearancePower, &point, &receiver);
    KickOrder order;
    order.uPower = kClearancePower;
    KickSelection kick;
    // The running state is marked finished only after an animation has been found; a failed
    // selection leaves the keeper in the state he was in.
    if (!k.SelectKickAnimation(SELECT_LONG_PASS, d, &order, &kick))
        return;
    k.m_pState->SetFinished(true);
    k.EnterLongPass(&kick, &point, receiver, 0);
}

void PlayerCommand_GK_Wait::PassOut()
{
    Player& k = Keeper();
    // Unlike the long clearance, this one also does nothing while any player holds the ball.
    if (k.m_nStateId == STATE_SHORTPASS || k.m_pContext->m_pHolder)
        return;
    const int d = Side() == 1 ? 4 : 12;
    Vec3 point;
    Player* receiver = nullptr;
    k.FindPassTarget(d, PASS_SHORT, kClearancePower, &point, &receiver);
    KickSelection kick;
    if (!k.SelectKickAnimation(SELECT_PASS, d, 0, &kick))
        return;
    k.m_pState->SetFinished(true);
    k.EnterShortPass(&kick, 0, &point, nullptr, false);
}
