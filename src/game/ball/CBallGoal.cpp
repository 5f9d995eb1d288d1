// CBall: the goal test and the goal records, the collisions with the goal frame and the
// boards, out of play and taking the ball in hands.
#include "app/CApp.h"
#include "game/AiGeometry.h"
#include "game/CAchievements.h"
#include "game/CMatchController.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
// A goal counts inside this volume: past the goal line, short of the net, under the bar.
constexpr int kGoalVolumeNearX = kGoalLineX + 1;
constexpr int kGoalVolumeFarX = kGoalBackX - 1;
constexpr int kGoalVolumeTopY = kCrossbarY - 1;
// A ball above 512 is out of play only once it is this far past the goal line.
constexpr int kHighBallOutX = kGoalLineX + 1024;
// Corners are placed 512 inside both lines.
constexpr int kCornerSpotX = kGoalLineX - 512;
constexpr int kCornerSpotZ = kTouchLineZ - 512;
constexpr int kBoardZ = 96768;
constexpr int kBoardX = 145920;
constexpr int kBoardHeight = 3072;
} // namespace

// Each tick shifts one bit into m_uGoalHistory, newest lowest: 1 inside the goal volume, 0
// outside. OnGoal runs when the last five bits are 01111, so on the fourth tick in a row inside.
// The fifth gives 11111 and no longer matches, so one entry into the goal counts once. If the
// match is not in play on that fourth tick, the entry never counts.
void CBall::CheckGoal()
{
    const int ax = std::abs(m_vPos.x);
    const bool inside = ax >= kGoalVolumeNearX && ax <= kGoalVolumeFarX &&
                        std::abs(m_vPos.z) <= kGoalMouthHalfWidth && m_vPos.y <= kGoalVolumeTopY;
    if (inside)
    {
        m_uGoalHistory = (m_uGoalHistory << 1) | 1;
        if ((m_uGoalHistory & 0x1F) == 0x0F && GetMatchState() == MATCH_PLAY)
            OnGoal();
    }
    else
        m_uGoalHistory <<= 1;
    // The drawn position is the ball's position divided by 16, refreshed on every call whether or
    // not the ball is inside.
    m_vRenderPos = Vec3{m_vPos.x >> 4, m_vPos.y >> 4, m_vPos.z >> 4};
}

// Chooses the scoring team by the end the ball is in, writes the goal record and then switches the
// match state. CheckGoal calls it with the ball inside a goal, so the sign of x settles the end.
void CBall::OnGoal()
{
    MatchContext* c = GetContext();
    if (!c)
        return;
    // A shoot-out kick that has already gone in counts once, whatever the ball does after.
    if (c->m_nPeriod == 5 && c->m_anShootout[c->m_nShootoutKicks % 10] == 1)
        return;
    TeamManager& m = *m_Links.m_pManager;
    // Side 1 scores at the plus end and side 0 at the minus end, whoever touched the ball. An own
    // goal therefore goes to the other team, and only uScorerTeam in the record tells it apart.
    const int scoringSide = m_vPos.x >= kGoalLineX ? 1 : 0;
    Team& scoring = m.m_aTeams[0].m_nSide == scoringSide ? m.m_aTeams[0] : m.m_aTeams[1];
    Team& conceding = &scoring == &m.m_aTeams[0] ? m.m_aTeams[1] : m.m_aTeams[0];

    // The holder comes first. Without one, the last toucher gets the goal, but a touch by the
    // player with index 0 is passed over in favour of the kicker when there is one. The result can
    // be null, which the record below allows for.
    Player* scorer;
    if (c->m_pHolder)
        scorer = c->m_pHolder;
    else if (c->m_pKicker)
        scorer = c->m_pLastToucher && c->m_pLastToucher->m_nIndex != 0 ? c->m_pLastToucher
                                                                       : c->m_pKicker;
    else
        scorer = c->m_pLastToucher;

    // Only the record is limited by the array's size. m_nGoals goes on counting past kMaxGoals, so
    // it must not be used as the number of valid records without a limit.
    if (scoring.m_nGoals < kMaxGoals)
    {
        GoalRecord& g = scoring.m_aGoals[scoring.m_nGoals];
        g.nClock = c->m_nClock;
        // 255 means that no squad slot is known. The team then falls back to the scoring side.
        g.uScorerSlot = scorer && scorer->m_pInfo ? scorer->m_pInfo->m_uSquadSlot : 255;
        g.uScorerTeam = static_cast<uint8_t>(scorer && scorer->m_pTeam ? scorer->m_pTeam->m_nIndex
                                                                       : scoring.m_nIndex);
        // A pass counts as an assist only when the passer belongs to the team that gets the goal,
        // so an opponent's pass before an own goal is not recorded.
        g.uAssistSlot = c->m_pPasser && c->m_pPasser->m_pTeam == &scoring && c->m_pPasser->m_pInfo
                            ? c->m_pPasser->m_pInfo->m_uSquadSlot
                            : 255;
    }
    scoring.m_nGoals += 1;

    if (c->m_nPeriod == 5)
    {
        // Set once, after the count was raised: with two goals from open play, the first shoot-out
        // goal stores 3. -1 marks that there has been none yet.
        if (scoring.m_nShootoutFirstGoal == -1)
            scoring.m_nShootoutFirstGoal = scoring.m_nGoals;
        // This 1 is what the test at the top looks for, and it also stops CheckOutOfPlay from
        // turning the kick into a miss.
        c->m_anShootout[c->m_nShootoutKicks % 10] = 1;
        PlayMatchEffect(EFFECT_CROWD_EXCITEMENT);
    }
    scoring.AddMorale(20);
    conceding.AddMorale(-30);

    CMatchController* controller = m_Links.m_pController;
    // In training, a goal completes step 8 or 16, and only while that step's own action is the one
    // awaited. The next step becomes 9 or 17.
    if (controller && controller->m_nMatchMode == MODE_TRAINING &&
        controller->m_bTutorialDone == 0 &&
        controller->m_nTutorialStep == controller->m_nTutorialAction &&
        (controller->m_nTutorialStep == 8 || controller->m_nTutorialStep == 16))
    {
        controller->m_bTutorialDone = 1;
        controller->m_nTutorialCount = 0;
        controller->m_nTutorialAction = 0;
        controller->m_nTutorialNext = controller->m_nTutorialStep + 1;
    }
    // The conceding team restarts, with the ball at the centre of the pitch.
    SetMatchState(MATCH_GOAL, &conceding, 0, 0);
    CApp* app = controller ? controller->m_pApp : nullptr;
    // The controller needs no test of its own here, because app is non-null only when the
    // controller was.
    if (app && app->m_pAchievements && scoring.m_nIndex == controller->m_CupLeague.GetHumanSide())
        app->m_pAchievements->OnGoal(scorer);
}

// Gives the restart to the opponents of whoever had the ball last. The goal line is judged before
// the touch line, so a ball beyond both ends in a corner or goal kick and not a throw-in.
void CBall::CheckOutOfPlay()
{
    MatchContext* c = GetContext();
    if (!c)
        return;
    TeamManager& m = *m_Links.m_pManager;
    // With neither a holder nor a last toucher, player 1 of team 0 stands in, so that there is
    // always a team to judge against.
    Player* toucher = c->m_pHolder        ? c->m_pHolder
                      : c->m_pLastToucher ? c->m_pLastToucher
                                          : &m.m_aTeams[0].m_aPlayers[1];
    Team* restart = toucher->m_pOpponent;
    if (!restart || !restart->m_pOpponent)
        return;
    // The opponent's opponent is the toucher's own team, so side is the side of the team that put
    // the ball out.
    int side = restart->m_pOpponent->m_nSide;
    const int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    const int ax = std::abs(x);
    const int mode = GetMatchMode();
    const bool overLine = (ax > kGoalLineX && y <= 512) || (ax > kHighBallOutX && y > 512);
    // A ball past the line but within the goal frame is not out; it is left for CheckGoal to
    // count.
    const bool outsideGoal = ax > kGoalBackX || std::abs(z) > kPostZ || y > kCrossbarY;
    if (overLine && outsideGoal)
    {
        // Side 1 defends the minus end and side 0 the plus end, so this holds when a team put the
        // ball over the line it defends.
        const bool ownLine = (x < 0 && side == 1) || (x > 0 && side == 0);
        const int cornerZ = z > 0 ? kCornerSpotZ : -kCornerSpotZ;
        if (ownLine)
        {
            if (mode == MODE_TRAINING)
            {
                // Training gives the corner to team 0, and side 0 puts it at the plus end.
                restart = &m.m_aTeams[0];
                side = 0;
            }
            if (c->m_nPeriod == 5)
                return;
            SetMatchState(MATCH_CORNER, restart, side == 1 ? -kCornerSpotX : kCornerSpotX, cornerZ);
        }
        else if (c->m_nPeriod == 5)
        {
            // 0 is a kick without a result yet. Only that becomes a miss (-1), so a goal already
            // stored as 1 stays.
            int& result = c->m_anShootout[c->m_nShootoutKicks % 10];
            if (result == 0)
                result = -1;
        }
        else if (mode == MODE_NORMAL)
            SetMatchState(MATCH_GOALKICK, restart, side == 0 ? -kGoalKickSpotX : kGoalKickSpotX, z);
        else
            SetMatchState(MATCH_CORNER, mode == MODE_TRAINING ? &m.m_aTeams[0] : restart,
                          kCornerSpotX, cornerZ);
        return;
    }
    if (std::abs(z) > kTouchLineZ)
    {
        // The thrower may hold the ball beyond the touch line; without this return his own
        // throw-in would be awarded again.
        if (c->m_pLastToucher && c->m_pLastToucher->m_nStateId == STATE_THROWIN)
            return;
        SetMatchState(MATCH_THROWIN, mode == MODE_TRAINING ? &m.m_aTeams[0] : restart, x,
                      z > 0 ? kTouchLineZ : -kTouchLineZ);
    }
}

// Holds the ball, except when the player with index 0 has it outside both penalty areas during
// action 101, 102 or 104. That gives the opponents a free kick on the spot.
void CBall::TakeInHands()
{
    const MatchContext* c = GetContext();
    Player* holder = c ? c->m_pHolder : nullptr;
    const bool inArea = IsBallInPenaltyArea(m_vPos, 1) || IsBallInPenaltyArea(m_vPos, 0);
    const int action = holder ? holder->m_nActionId : -1;
    if (inArea || !holder || holder->m_nIndex != 0 ||
        (action != 101 && action != 102 && action != 104))
    {
        m_bHeld = 1;
        m_nPathLength = 0;
        return;
    }
    SetMatchState(MATCH_FREEKICK, holder->m_pOpponent, m_vPos.x, m_vPos.z);
}

// Finds where the straight step from one point to the other meets the goal line of the half it
// starts in. The step must cross that line, or the result lies outside the step. Starting 100
// short and ending 300 past gives num 100 and den 400, so a height going from 1000 to 2000 is 1250
// at the line.
void GoalLinePoint(const Vec3* from, const Vec3* to, Vec3* out)
{
    const int line = from->x <= 0 ? -kGoalLineX : kGoalLineX;
    // 64 bits keep the products below from overflowing before the division.
    const int64_t num = std::abs(line - from->x);
    const int64_t den = std::abs(to->x - from->x);
    if (den == 0)
    {
        *out = Vec3{line, from->y, from->z};
        return;
    }
    out->x = line;
    out->y = static_cast<int32_t>(from->y + (to->y - from->y) * num / den);
    out->z = static_cast<int32_t>(from->z + (to->z - from->z) * num / den);
}

int CBall::CollideGoal()
{
    // Post and bar are tested only in the step that crosses the line, and at the crossing point,
    // so a fast ball cannot jump over them between two ticks.
    if (std::abs(m_vPos.x) > kGoalLineX && std::abs(m_vPrevPos.x) < kGoalLineX)
    {
        Vec3 p;
        GoalLinePoint(&m_vPrevPos, &m_vPos, &p);
        if (p.y < 7774 && std::abs(p.z) < 11098)
        {
            const Vec3 saved = m_vPrevPos;
            if (std::abs(p.z) >= 9563)
            {
                const int d = p.z >= 0 ? std::abs(p.z - kPostZ) : std::abs(p.z + kPostZ);
                if (d < 566)
                {
                    // The turn grows as the hit nears the post's centre: -32768 at d = 0, -16384
                    // at d = 283 and almost nothing near 566. On the mouth side the sign flips, so
                    // the two faces of the post deflect opposite ways.
                    int a = (d - 566) * 32768 / 566;
                    if (std::abs(p.z) >= 1 && std::abs(p.z) <= kGoalMouthHalfWidth)
                        a = -a;
                    a &= 0xFFFF;
                    // The part of the step beyond the line is turned about the crossing point by
                    // the same angle as the speed, so position and direction agree after the
                    // rebound.
                    const Vec3 off{m_vPos.x - p.x, m_vPos.y - p.y, m_vPos.z - p.z};
                    Vec3 turned;
                    RotateVector(&turned, &off, a);
                    m_vPos = Vec3{p.x + turned.x, p.y + turned.y, p.z + turned.z};
                    Vec3 v;
                    RotateVector(&v, &m_vVel, a);
                    // A half plus a quarter keeps three quarters of the speed: 1000 becomes 750.
                    m_vVel = Vec3{(v.x >> 1) + (v.x >> 2), (v.y >> 1) + (v.y >> 2),
                                  (v.z >> 1) + (v.z >> 2)};
                    PlayMatchEffect(EFFECT_GOAL_POST);
                    Launch(&m_vPos, &m_vVel, true);
                    // Shifts one more bit into the goal history, so that CollideGoalFrame below
                    // reads the in-goal bit for the position after the rebound.
                    CheckGoal();
                    // Launch moved m_vPrevPos; the tests below need the step's own start.
                    m_vPrevPos = saved;
                    m_nMode = BALL_FREE_FLIGHT;
                }
            }
            // p is still the crossing point found before any post rebound, so a ball into the
            // corner of the frame can be turned by the post and then by the bar.
            if (p.y > 6238 && p.y <= 7315)
            {
                // The turn is 0 at height 6292 and changes by 64 for each unit of height. At 6804
                // it is -512 * 64 = -32768, which the mask makes 32768.
                const int b = ((6292 - p.y) * 64) & 0xFFFF;
                // The bar turns (x, y) in the vertical plane along the pitch.
                const Vec3 off{m_vPos.x - p.x, 0, m_vPos.y - p.y};
                Vec3 turned;
                RotateVector(&turned, &off, b);
                const Vec3 vel{m_vVel.x, 0, m_vVel.y};
                Vec3 v;
                RotateVector(&v, &vel, b);
                m_vPos = Vec3{p.x + turned.x, p.y + turned.z, m_vPos.z};
                m_vVel =
                    Vec3{(v.x >> 1) + (v.x >> 2), std::clamp((v.z >> 1) + (v.z >> 2), -1000, 1000),
                         (m_vVel.z >> 1) + (m_vVel.z >> 2)};
                PlayMatchEffect(EFFECT_GOAL_POST);
                Launch(&m_vPos, &m_vVel, true);
                m_nMode = BALL_FREE_FLIGHT;
                m_vPrevPos = saved;
            }
        }
    }
    // This uses the position after any rebound: a ball thrown back in front of the line skips the
    // frame test.
    if (std::abs(m_vPos.x) > kGoalLineX)
        CollideGoalFrame(m_vPos.x <= 0 ? 1 : 0);
    if (std::abs(m_vPos.x) > kGoalLineX || std::abs(m_vPos.z) > kTouchLineZ)
        CollideBoards();
    // The result is 0 even after a hit, and the frame's own result is dropped above, so the boards
    // are tested after a net hit too.
    return 0;
}

// Tests back net, side nets and roof in that order and stops at the first hit, returning 1. Each
// hit starts a new predicted path.
int CBall::CollideGoalFrame(int minusEnd)
{
    // X and PX are mirrored so both ends share the plus end's comparisons. The speeds stay in
    // pitch coordinates.
    const int X = minusEnd ? -m_vPos.x : m_vPos.x;
    const int PX = minusEnd ? -m_vPrevPos.x : m_vPrevPos.x;
    if (X < kGoalLineX)
        return 0;
    const bool inGoal = (m_uGoalHistory & 1) != 0;
    // From inside, the panels reach 6144 beyond their edges, so a ball passing two of them in one
    // step is still caught. From outside, the back panel is 512 smaller and the others 512 larger.
    const int eBack = inGoal ? 6144 : -512;
    const int eOther = inGoal ? 6144 : 512;
    const int x = m_vPos.x, y = m_vPos.y, z = m_vPos.z;
    const Vec3& prev = m_vPrevPos;
    const int vx = m_vVel.x, vy = m_vVel.y, vz = m_vVel.z;

    if (PX < kGoalBackX && X >= kGoalBackX && std::abs(z) < kPostZ + eBack &&
        y < kCrossbarY + eBack)
    {
        int nvz = vz;
        // Near or beyond the post's line the sideways speed is pointed at the middle of the goal,
        // or the ball would leave through the side.
        if (std::abs(z) >= 9562)
            nvz = z > 0 ? -std::abs(vz) : std::abs(vz);
        PlayMatchEffect(EFFECT_NET);
        // The net takes most of the pace: the speed along the pitch is reversed and held to 300,
        // so 900 comes back as -300.
        const Vec3 v{-std::clamp(vx, -300, 300), vy, nvz};
        // prev refers to m_vPrevPos, so a copy is passed that does not change if the member does.
        const Vec3 from = prev;
        PredictPath(&from, &v);
        return 1;
    }
    const int postZ = z >= 0 ? kPostZ : -kPostZ;
    const bool crossedSide = (prev.z < postZ) != (z < postZ);
    if (crossedSide && X < kGoalBackX + eOther && y < kCrossbarY + eOther)
    {
        PlayMatchEffect(EFFECT_NET);
        // Back to the side it came from, whichever way its speed points: after a post's
        // rebound in the same step the speed is already turned and -vz would send the ball
        // through the net again from the same point every tick.
        const int backZ = prev.z < postZ ? -std::abs(vz) : std::abs(vz);
        const Vec3 v{x - prev.x, vy, backZ};
        const Vec3 from = prev;
        PredictPath(&from, &v);
        return 1;
    }
    // The second half catches a ball that starts exactly at bar height and rises, for which both
    // comparisons in the first half are equal.
    const bool crossedRoof =
        (prev.y < kCrossbarY) != (y < kCrossbarY) || (prev.y == kCrossbarY && y > kCrossbarY);
    if (crossedRoof && std::abs(z) < kPostZ + eOther && X < kGoalBackX + eOther)
    {
        const bool fromBelow = prev.y < kCrossbarY || (prev.y == kCrossbarY && y > kCrossbarY);
        if (fromBelow)
        {
            PlayMatchEffect(EFFECT_NET);
            // Placed one unit under the bar so that the next step starts below the roof; a rising
            // speed of 400 becomes a falling 200.
            const Vec3 from{x, kCrossbarY - 1, z};
            const Vec3 v{vx, -(vy >> 1), vz};
            PredictPath(&from, &v);
            return 1;
        }
        // A ball settling on the roof makes no sound; it must fall at 61 or more.
        if (-(vy >> 1) > 30)
            PlayMatchEffect(EFFECT_NET);
        m_nRollRate = 0;
        m_nRollHeading = 0;
        // Behind the line the ball rolls on along the roof; one all but still there would
        // bounce in place for ever, above the line where it is neither in nor out of play,
        // so it rolls off the back at least at the speed it is sent back to the pitch with.
        const int out = minusEnd ? -256 : 256;
        int u = X >= kGoalLineX + 256 ? (vx >> 2) + (vx >> 1) : -out;
        // At the plus end, vx = 200 gives 50 + 100 = 150, which is too slow and becomes 256.
        if (X >= kGoalLineX + 256 && std::abs(u) < 256)
            u = out;
        const Vec3 from{x, kCrossbarY + 1, z};
        const Vec3 v{u, -(vy >> 1), (vz >> 2) + (vz >> 1)};
        PredictPath(&from, &v);
        return 1;
    }
    return 0;
}

// A board is hit only in the step that crosses its plane below kBoardHeight. The ball keeps a
// quarter of the step it just made, reversed across the board: a step of 400 into it gives 100
// back.
int CBall::CollideBoards()
{
    const Vec3& p = m_vPos;
    const Vec3& q = m_vPrevPos;
    const Vec3 d{p.x - q.x, p.y - q.y, p.z - q.z};
    const int ax = std::abs(p.x), az = std::abs(p.z);
    Vec3 v;
    bool hit = false;
    // The board on the minus z side runs along the middle too, while the one on the plus side
    // leaves it open up to |x| = 65792.
    if (p.y < kBoardHeight && ((p.z < -kBoardZ && q.z > -kBoardZ && ax < 131072) ||
                               (p.z > kBoardZ && q.z < kBoardZ && ax > 65792 && ax < 131072)))
    {
        v = Vec3{d.x >> 2, d.y >> 2, (-d.z) >> 2};
        hit = true;
    }
    else if (p.y < kBoardHeight && az > 16640 && az < 81920 &&
             ((p.x > kBoardX && q.x < kBoardX) || (p.x < -kBoardX && q.x > -kBoardX)))
    {
        v = Vec3{(-d.x) >> 2, d.y >> 2, d.z >> 2};
        hit = true;
    }
    if (!hit)
        return 0;
    Launch(nullptr, &v, true);
    return 1;
}
