// The computer ball holder's choice: candidates of five families (dribble, pass to feet,
// pass to a team-mate, long pass, shot) and holding on, each weighted by the situation,
// one drawn in proportion to the weights.
#include "app/FixedMath.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/team/CoachTools.h"
#include "game/team/Team.h"
#include <algorithm>
#include <cstdlib>

namespace
{
// Eight even directions out of sixteen: the pass families look along direction 2 * k for k 0..7.
constexpr int kFamilyCandidates = 8;
constexpr int kDribbleCandidates = 10;
// Starting weights before AdjustWeights multiplies them by direction and situation. The shot is
// not adjusted, so its 500 stands against adjusted values such as 5 * 16 = 80 for a plain dribble
// step straight ahead.
constexpr int kDribbleWeight = 5;
constexpr int kLongPassWeight = 1;
constexpr int kFeetWeight = 2;
constexpr int kMateWeight = 3;
constexpr int kShotWeight = 500;
constexpr int kSkillWeight = 30;
// Must not be smaller than kPassRange, the longest lane tested: IsLaneBlocked sees just the
// opponents collected within this distance.
constexpr int kNearbyRange = 65536;
// kDribbleRange and kPassRange also select the rule in IsLaneBlocked, which compares its range
// argument with them, so the two must stay different from each other and from kLongPassRange.
constexpr int kDribbleRange = 0x6000;
constexpr int kPassRange = 0x10000;
constexpr int kLongPassRange = 10240;
constexpr int kBandZ = 50432;
constexpr int kCentralShotZ = 0x8F00;
constexpr int kCloseShotX = 101375;
constexpr int kShotHoldTicks = 15;
constexpr int kWideWindow = 0xC500;
constexpr int kMidWindow = 0x5900;
constexpr int kTightWindow = 10240;
constexpr int kKeeperWindow = 11008;
constexpr int kShotFarX = 124928;
constexpr int kShotCentreZ = 10239;
// Three overlapping runs of five, read by ShotWindow at index, index + 1 and index + 6 for
// difficulty 0, 1 and 2. With index held to 4 the last read is entry 10, the end of the table.
constexpr int kSpreadTable[11] = {25, 28, 31, 34, 37, 30, 40, 50, 58, 66, 74};
constexpr int kSpreadTopIndex = 4;
constexpr int kRestartBackPassTicks = 10;

// Direction from the player to a pitch point, turned into the team frame, where 4 points at the
// goal being attacked for both sides and 12 points back.
int TeamDir(const Team& t, const Player* p, int x, int z)
{
    return t.DirToTeamFrame(GetDirection16(x - p->m_Pos.x, z - p->m_Pos.z));
}

bool IsCornerMinus(const Player* p)
{
    return p->m_nCellRow <= -7 && p->m_nCellColumn >= 12;
}

bool IsCornerPlus(const Player* p)
{
    return p->m_nCellRow >= 7 && p->m_nCellColumn >= 12;
}

BallDecision Candidate(int kind, int weight)
{
    BallDecision d;
    d.nKind = kind;
    d.nWeight = weight;
    return d;
}

// The family's pick: the drawn candidate, or the first with weight 0.
BallDecision Pick(const BallDecision* candidates, int count)
{
    // A family enters the final draw with the weight of its one drawn candidate, not with the sum
    // of its candidates. Weight 0 keeps an empty family from being drawn there.
    const int i = Team::WeightedPick(candidates, count);
    if (i >= 0)
        return candidates[i];
    BallDecision d = candidates[0];
    d.nWeight = 0;
    return d;
}
} // namespace

// Walks the running sum until it reaches a number drawn from 1 to the total. With weights 5, 0, 3
// the total is 8: draws 1 to 5 give index 0, 6 to 8 give index 2. Negative weights count as 0.
int Team::WeightedPick(const BallDecision* candidates, int count)
{
    int64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += std::max(0, candidates[i].nWeight);
    if (total <= 0)
        return -1;
    // Drawing from 1, not 0, keeps a leading candidate of weight 0 out of reach. A total of 1
    // needs no random number.
    const int64_t a = total == 1 ? 1 : 1 + GameRand() % total;
    int64_t sum = 0;
    for (int i = 0; i < count; ++i)
    {
        sum += std::max(0, candidates[i].nWeight);
        if (candidates[i].nWeight > 0 && sum >= a)
            return i;
    }
    return -1;
}

// Fills the context's shared list with the opponents near this player, their directions in this
// team's frame. IsLaneBlocked reads it, so it must be rebuilt for each player before any option is
// weighed.
void Team::BuildNearbyList(const Player* p)
{
    NearbyOpponent* list = m_pContext->m_aNearby;
    int n = 0;
    for (const Player& o : m_pOpponent->m_aPlayers)
    {
        // An opponent with m_nControl 0 is left out and so blocks no lane.
        if (o.m_nControl == 0)
            continue;
        const int d = Length2D(o.m_Pos.x - p->m_Pos.x, o.m_Pos.z - p->m_Pos.z);
        if (d <= kNearbyRange)
            list[n++] = NearbyOpponent{TeamDir(*this, p, o.m_Pos.x, o.m_Pos.z), d};
    }
    // A distance of -1 ends the list; a full list has no end mark and the reader stops at the
    // array's end.
    if (n < kNearbyOpponents)
        list[n].nDist = -1;
}

bool Team::IsMarkedForOpponent(int column, int row)
{
    // The mask is the other team's bit: 2 for team index 0, 1 for index 1. The grid test must come
    // first because ZoneCell does not check its indices. Cells off the grid count as unmarked.
    return IsOnCellGrid(column, row) && (ZoneCell(column, row) & (2 - m_nIndex)) != 0;
}

// Each family brings its own pick and a second draw chooses among those and holding on. With
// passOnly the dribble, the pass to feet and holding get weight 0, while the shot still competes
// with the other two passes.
BallDecision Team::ChooseBallAction(Player* p, bool passOnly)
{
    BuildNearbyList(p);
    BallDecision c[6];
    c[0] = passOnly ? Candidate(DECISION_DRIBBLE, 0) : DribbleOptions(p);
    c[1] = TeamMatePassOptions(p);
    c[2] = LongPassOptions(p);
    c[3] = ShotOption(p);
    c[4] = passOnly ? Candidate(DECISION_PASS_TO_FEET, 0) : PassToFeetOptions(p);
    int hold = 0;
    if (!passOnly)
    {
        const PlayerMatchRecord* rec = p->m_pMatchRec;
        const int fatigue = rec ? rec->m_nExtraFatigue + rec->m_nTimeFatigue : 0;
        // Holding gains weight as the player tires: difficulty 2 and fatigue 85 give 4 - 2 + 2 =
        // 4. Without a match record the fatigue counts as 0.
        hold = 4 - m_pContext->m_nDifficulty +
               (fatigue > 100  ? 3
                : fatigue > 80 ? 2
                               : fatigue > 60);
    }
    c[5] = Candidate(DECISION_HOLD, hold);
    const int i = WeightedPick(c, 6);
    // With all weights 0 the answer is still to hold, so the caller gets a decision in every case.
    return i >= 0 ? c[i] : c[5];
}

// Compares the opponents' angle and distance with the lane's direction. How far away the target
// lies plays no part, so an opponent standing beyond the target can block too.
bool Team::IsLaneBlocked(const Player* p, int x, int z, int range)
{
    const int h = TeamDir(*this, p, x, z);
    // The direction favoured for dribbling: straight ahead, or 10 and 14 from the two corner
    // areas.
    const int freeDir = IsCornerMinus(p) ? 10 : (IsCornerPlus(p) ? 14 : 4);
    const bool behindLine = p->m_nCellColumn < m_nLastLineColumn - 1;
    for (const NearbyOpponent& o : m_pContext->m_aNearby)
    {
        if (o.nDist == -1)
            break;
        const int u = FoldDirectionDiff(o.nDir - h);
        const int au = std::abs(u);
        const int r = o.nDist;
        if (range == kDribbleRange)
        {
            // Near the favoured direction one draw in four declares the lane open at once, without
            // looking at the remaining opponents. The draw is repeated for each opponent reached.
            if (IsDirectionWithin(4, h, freeDir) && GameRand() % 4 == 0)
                return false;
            // Short of the last line the dribbler is more careful: an opponent one step off the
            // lane at 0x5000 blocks it there, but from m_nLastLineColumn - 1 onward he would have
            // to be exactly on it.
            if (behindLine ? (au <= 2 && r <= 0x3000) || (au <= 1 && r <= 0x6000)
                           : (au <= 1 && r <= 0x3000) || (u == 0 && r <= 0x6000))
                return true;
        }
        else if (range == kPassRange)
        {
            if ((au <= 1 && r <= 0x8000) || (u == 0 && r <= 0x10000))
                return true;
        }
        else if (au <= 1 && r <= range)
            return true;
    }
    return false;
}

// Multiplies the weights in place. A weight of 0 stays 0, so whatever the option methods ruled out
// cannot come back.
void Team::AdjustWeights(const Player* p, BallDecision* candidates, int count)
{
    const MatchContext& c = *m_pContext;
    const bool cornerMinus = IsCornerMinus(p);
    const bool cornerPlus = IsCornerPlus(p);
    const int row = p->m_nCellRow;
    int doubling = -1; // drawn once per call, when first needed
    for (int i = 0; i < count; ++i)
    {
        BallDecision& cd = candidates[i];
        int w = cd.nWeight;
        if (w == 0)
            continue;
        // Clearing the low bit pairs the directions, so 5 counts as 4 and 3 as 2. Straight ahead
        // gets 16 times the weight, the diagonals 4, sideways 2, and backward directions stay as
        // they are.
        const int d = TeamDir(*this, p, cd.x, cd.z) & ~1;
        if (d == 4)
            w *= 16;
        else if (d == 2 || d == 6)
            w *= 4;
        else if (d == 0 || d == 8)
            w *= 2;
        if (cd.nKind == DECISION_DRIBBLE)
        {
            // Depends on the order in DribbleOptions, where the first two entries are the long
            // runs. Straight ahead one reaches 5 * 16 * 256 = 20480, far above the 80 of a
            // neighbouring cell.
            if (i == 0 || i == 1)
                w *= 256;
            else if (row > 5)
                w = d == 6 || d == 8 ? w * 2 : (d == 0 || d == 2 ? w >> 1 : w);
            else if (row < -5)
                w = d == 0 || d == 2 ? w * 2 : (d == 6 || d == 8 ? w >> 1 : w);
            else if (d == 2 || d == 6)
            {
                // Both diagonals must see the same draw, so that one is doubled and the other
                // halved: from 20 each they become 40 and 10.
                if (doubling < 0)
                    doubling = GameRand() % 6 < 3 ? 1 : 0;
                // Rows 1..5 favour direction 2 on a doubling draw, rows -5..0 direction 6.
                const int favoured = row >= 1 ? 2 : 6;
                w = (d == favoured) == (doubling == 1) ? w * 2 : w >> 1;
            }
            cd.nWeight = w;
            continue;
        }
        // From a corner area this test is skipped, so a ball into cells marked for the opponent
        // stays possible there.
        if (!cornerMinus && !cornerPlus)
        {
            const int column = ColumnOf(cd.x);
            // ColumnOf also turns z into a row, as both axes are mirrored and divided into cells
            // in the same way.
            const int r = ColumnOf(cd.z);
            if (!IsOnCellGrid(column, r) || IsMarkedForOpponent(column, r))
                w = 0;
        }
        if (cd.nKind == DECISION_LONG_PASS)
        {
            // A long ball straight ahead from deep in the own half goes from 1 to 16 and then to
            // 4096, or to 64 at difficulty 0. Outside the favoured cases the halving takes a
            // weight of 1 down to 0.
            if (p->m_nCellColumn <= -5 && d == 4)
                w *= c.m_nDifficulty == 0 ? 4 : 256;
            else if ((cornerPlus && (d == 0 || d == 14)) || (cornerMinus && (d == 8 || d == 10)))
                w *= 256;
            else
                w >>= 1;
        }
        else if (cd.nKind == DECISION_PASS)
        {
            if ((cornerPlus && (d == 0 || d == 14)) || (cornerMinus && (d == 8 || d == 10)))
                w *= 16;
            // Right after a kick-off the pass straight back gets 3 * 1024 = 3072, against 48 for
            // one straight ahead.
            if (d == 12 && IsJustAfterKickoff(c, kRestartBackPassTicks))
                w *= 1024;
        }
        else if (cd.nKind == DECISION_PASS_TO_FEET)
        {
            // A second bonus on top of the general one: the diagonals reach 2 * 4 * 4 = 32, level
            // with straight ahead, and sideways reaches 8.
            if (d == 2 || d == 6)
                w *= 4;
            else if (d == 0 || d == 8)
                w *= 2;
            if (const Player* receiver = PlayerInSlot(cd.nParam))
            {
                // The receiver's m_uDir is a pitch direction, not one in the team frame, so the
                // attacking direction is 4 or 12 by side.
                const int attack = receiver->m_pTeam && receiver->m_pTeam->m_nSide == 1 ? 4 : 12;
                if (receiver->m_nSpeed < receiver->m_Motion.m_nSpeedRun)
                    w >>= 1;
                else if (IsDirectionWithin(2, receiver->m_uDir, attack))
                    w *= 2;
            }
            const int column = ColumnOf(cd.x);
            const int r = ColumnOf(cd.z);
            // Each marked cell in the block of nine around the target halves the weight: three of
            // them bring 32 down to 4. Neighbours off the grid do not count.
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (IsMarkedForOpponent(column + dc, r + dr))
                        w >>= 1;
        }
        cd.nWeight = w;
    }
}

// Entries 0 and 1 are the long runs, 2 to 9 the neighbouring cells. Blocked ones are dropped or
// become skill moves before the weights are adjusted, so a skill move's weight is multiplied as
// well.
BallDecision Team::DribbleOptions(Player* p)
{
    BallDecision c[kDribbleCandidates];
    for (BallDecision& d : c)
        d = Candidate(DECISION_DRIBBLE, kDribbleWeight);
    const bool inZone = IsInShootingZone(p);
    const int r1 = GameRand() % 2;
    const int r2 = GameRand() % 2;
    const int column = p->m_nCellColumn;
    const int row = p->m_nCellRow;
    const int zt = MirrorX(p->m_Pos.z);
    // Toward the edge of the penalty area, drifting to the middle.
    const int j = GameRand() % 3 - 1 + (((zt >> 8) + 16) >> 6);
    int k = r1 + column - 8;
    // Open from columns 8 to 10, or 7 to 9 when r1 is 1, and with the target row at most 3 away.
    // At a team-frame z of 40960 the row j is 1, 2 or 3, so a player in row 5 needs a j of at
    // least 2.
    if (k >= 0 && k <= 2 && row - j + 3 >= 0 && row - j + 3 <= 6 && !inZone)
    {
        // Gives x from 94208 to 102400, or 86016 to 94208 when r1 is 1; the other side uses the
        // same distances with the sign turned.
        c[0].x = m_nSide == 1 ? ((GameRand() % 33) - r1 * 32 + 368) << 8
                              : r1 * 8192 - (GameRand() % 33) * 256 - 0x17000;
        c[0].z = CellToCoord(j);
        c[0].nParam = kDecisionFreeRun;
    }
    else
        c[0].nWeight = 0;
    // Down the wing on the player's own side.
    const int o = zt < 1 ? -8 + GameRand() % 2 : 8 - GameRand() % 2;
    k = r2 + column - 8;
    if (k >= 0 && k <= 4 && row - o + 3 >= 0 && row - o + 3 <= 6 && !inZone)
    {
        c[1].x = m_nSide == 1 ? ((GameRand() % 33) - r2 * 32 + 432) << 8
                              : r2 * 8192 - (GameRand() % 33) * 256 - 0x1B000;
        c[1].z = CellToCoord(o);
        c[1].nParam = kDecisionFreeRun;
    }
    else
        c[1].nWeight = 0;
    // The eight neighbouring cells, at their corner points.
    for (int n = 0; n < 8; ++n)
    {
        BallDecision& d = c[2 + n];
        const int cc = column + kCellSteps[n][0];
        const int rr = row + kCellSteps[n][1];
        d.x = MirrorX(cc << 13);
        d.z = MirrorX(rr << 13);
        // Targets past column 14 or row 8 on either side are ruled out, which keeps the steps away
        // from the edge of the grid.
        if (cc < -14 || cc > 14 || rr < -8 || rr > 8)
            d.nWeight = 0;
    }
    // TrySkillMove is asked only for a blocked lane, and its success replaces the weight instead
    // of clearing it.
    for (BallDecision& d : c)
        if (d.nWeight != 0 && IsLaneBlocked(p, d.x, d.z, kDribbleRange) && !TrySkillMove(p, &d))
            d.nWeight = 0;
    // The credit falls whenever the options are weighed, even if another action is chosen later. A
    // marked cell costs 1 and column -9 or deeper another 1.
    if (column < m_nLastLineColumn - 1 && IsOnCellGrid(column, row))
    {
        if (IsMarkedForOpponent(column, row))
            m_nDribbleCredit = static_cast<int8_t>(m_nDribbleCredit - 1);
        if (column <= -9)
            m_nDribbleCredit = static_cast<int8_t>(m_nDribbleCredit - 1);
    }
    AdjustWeights(p, c, kDribbleCandidates);
    const int i = WeightedPick(c, kDribbleCandidates);
    if (i < 0)
    {
        c[0].nWeight = 0;
        return c[0];
    }
    MarkFreeRun(p, &c[i]);
    return c[i];
}

// On success sets the move in uFlag and the new weight; on failure leaves the candidate untouched
// for the caller to clear.
bool Team::TrySkillMove(const Player* p, BallDecision* candidate)
{
    const MatchContext& c = *m_pContext;
    if (c.m_nDifficulty == 0 || MirrorX(p->m_Pos.x) < -4096)
        return false;
    if (c.m_nDifficulty == 1 && GameRand() % 100 < 50)
        return false;
    // The ball must be low, and the draw from 0 to 100 must not exceed the byte: a value of 70
    // passes for 71 of the 101 draws.
    if (c.m_pBall->m_vPos.y >= 1024 || p->InfoByte(22) < GameRand() % 101)
        return false;
    const int dir = GetDirection16(candidate->x - p->m_Pos.x, candidate->z - p->m_Pos.z);
    // Both directions are pitch directions here. Straight on gives flag 1 or 2 at even odds, a
    // slight turn gives 3, and a sharper turn allows no move.
    if (dir == p->m_uDir)
        candidate->uFlag = GameRand() % 2 == 0 ? 2 : 1;
    else if (IsDirectionWithin(2, dir, p->m_uDir))
        candidate->uFlag = 3;
    else
        return false;
    candidate->nWeight = kSkillWeight;
    return true;
}

// From a wing, a run in toward the middle; the target's distance from the centre line is
// tested on both wings (on its own pitch z it held only on one, and dribblers on the other
// wing ran free along the touch line and out of play).
void Team::MarkFreeRun(const Player* p, BallDecision* candidate) const
{
    if (candidate->nParam == kDecisionFreeRun || (p->m_Pos.z > -kBandZ && p->m_Pos.z < kBandZ) ||
        std::abs(candidate->z) > kBandZ)
        return;
    const int x0 = std::min(p->m_Pos.x, candidate->x);
    const int x1 = std::max(p->m_Pos.x, candidate->x);
    const int z0 = std::min(p->m_Pos.z, candidate->z);
    const int z1 = std::max(p->m_Pos.z, candidate->z);
    // One outfield opponent strictly inside the rectangle between player and target is enough to
    // refuse the free run. The goalkeeper in slot 0 is not considered.
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        const Vec3& o = m_pOpponent->m_aPlayers[s].m_Pos;
        if (o.x > x0 && o.x < x1 && o.z > z0 && o.z < z1)
            return;
    }
    candidate->nParam = kDecisionFreeRun;
}

BallDecision Team::LongPassOptions(Player* p)
{
    BallDecision c[kFamilyCandidates];
    const bool cornerMinus = IsCornerMinus(p);
    const bool cornerPlus = IsCornerPlus(p);
    const bool inBand = std::abs(p->m_Pos.z) <= kBandZ - 1;
    int mode = PASS_LONG;
    for (int k = 0; k < kFamilyCandidates; ++k)
    {
        const int i = 2 * k;
        c[k] = Candidate(DECISION_LONG_PASS, 0);
        if ((cornerPlus && (i == 0 || i == 14)) || (cornerMinus && (i == 8 || i == 10)))
            mode = PASS_CROSS;
        // Values over 8 in the team frame point backward, and no long pass is looked for there.
        if (DirToTeamFrame(i) > 8)
            continue;
        Vec3 point;
        Player* receiver = nullptr;
        if (!p->FindPassTarget(i, mode, 50 + GameRand() % 51, &point, &receiver) || !receiver)
            continue;
        if (mode == PASS_LONG)
        {
            // The receiver must be more than 30720 and less than 122880 away, about 4 to 15 cells
            // of 8192.
            const int d = Length2D(receiver->m_Pos.x - p->m_Pos.x, receiver->m_Pos.z - p->m_Pos.z);
            if (d <= 30720 || d >= 122880)
                continue;
            // Scatters the target by up to 12800 on each axis. The checks below use the scattered
            // point, so they judge where the ball is sent and not where the receiver stands.
            const int dx = GameRand() % 25601 - 12800;
            const int dz = GameRand() % 25601 - 12800;
            point = Vec3{receiver->m_Pos.x + dx, 0, receiver->m_Pos.z + dz};
        }
        if (ColumnOf(point.x) >= m_nLastLineColumn + 1)
            continue;
        c[k].x = point.x;
        c[k].z = point.z;
        // The receiver's index and the lofted mark share this one number, so it is not a plain
        // slot for a cross.
        c[k].nParam = receiver->m_nIndex + (mode == PASS_CROSS ? kDecisionLofted : 0);
        c[k].nWeight = kLongPassWeight;
        // Besides a blocked lane, two cases rule the pass out: from the wing to a central point
        // short of the penalty area, and from the centre when the player is already level with
        // that area.
        if (IsLaneBlocked(p, point.x, point.z, kLongPassRange))
            c[k].nWeight = 0;
        else if (!inBand && std::abs(point.z) <= kBandZ && MirrorX(point.x) < kPenaltyAreaNearX)
            c[k].nWeight = 0;
        else if (inBand && MirrorX(p->m_Pos.x) > kPenaltyAreaNearX - 1)
            c[k].nWeight = 0;
    }
    AdjustWeights(p, c, kFamilyCandidates);
    return Pick(c, kFamilyCandidates);
}

BallDecision Team::PassToFeetOptions(Player* p)
{
    BallDecision c[kFamilyCandidates];
    for (int k = 0; k < kFamilyCandidates; ++k)
    {
        const int i = 2 * k;
        c[k] = Candidate(DECISION_PASS_TO_FEET, 0);
        const int dt = DirToTeamFrame(i);
        if (dt >= 10 && dt <= 14)
            continue;
        Vec3 point;
        Player* receiver = nullptr;
        if (!p->FindPassTarget(i, PASS_THROUGH, 50, &point, &receiver) || !receiver)
            continue;
        const int column = ColumnOf(point.x);
        const bool inLength = m_nSide == 1 ? point.x >= -kGoalLineX && point.x < 258048
                                           : column >= -31 && column <= 15;
        if (column >= m_nLastLineColumn + 1 || !inLength)
            continue;
        c[k].x = point.x;
        c[k].z = point.z;
        c[k].nParam = receiver->m_nIndex;
        // Accepts distances from 10240 to 57343. The lane test comes last, so it is skipped for
        // targets outside that range.
        const int d = Length2D(point.x - p->m_Pos.x, point.z - p->m_Pos.z);
        c[k].nWeight = d < 10240 || d > 57343 || IsLaneBlocked(p, point.x, point.z, kPassRange)
                           ? 0
                           : kFeetWeight;
    }
    AdjustWeights(p, c, kFamilyCandidates);
    BallDecision d = Pick(c, kFamilyCandidates);
    // Halving after the family's own draw leaves the choice of receiver unchanged and weakens the
    // pass only against the other actions.
    if (m_pContext->m_nDifficulty <= 1)
        d.nWeight >>= 1;
    return d;
}

BallDecision Team::TeamMatePassOptions(Player* p)
{
    BallDecision c[kFamilyCandidates];
    const int column = p->m_nCellColumn;
    const int row = p->m_nCellRow;
    for (int k = 0; k < kFamilyCandidates; ++k)
    {
        c[k] = Candidate(DECISION_PASS, 0);
        Vec3 point;
        Player* receiver = nullptr;
        if (!p->FindPassTarget(2 * k, PASS_SHORT, 100, &point, &receiver) || !receiver)
            continue;
        const int dir = TeamDir(*this, p, point.x, point.z);
        // From column 1 onward a pass straight back is dropped if it would land more than 4096
        // inside the own half.
        if ((dir & ~1) == 12 && column >= 1 && MirrorX(point.x) < -4096)
            continue;
        if ((column >= m_nLastLineColumn - 1 && dir >= 5 && dir <= 7 && row >= -5 && row <= 5) ||
            ColumnOf(point.x) >= m_nLastLineColumn + 1)
            continue;
        c[k].x = point.x;
        c[k].z = point.z;
        c[k].nParam = receiver->m_nIndex;
        c[k].nWeight = kMateWeight;
        // A blocked short pass is not always given up: 10 of the 31 possible remainders keep it
        // with weight 2 instead of 3.
        if (IsLaneBlocked(p, point.x, point.z, kPassRange))
            c[k].nWeight = GameRand() % 31 < 10 ? 2 : 0;
    }
    AdjustWeights(p, c, kFamilyCandidates);
    BallDecision d = Pick(c, kFamilyCandidates);
    if (m_pContext->m_nDifficulty <= 1)
        d.nWeight >>= 1;
    return d;
}

BallDecision Team::ShotOption(Player* p)
{
    BallDecision shot = Candidate(DECISION_SHOT, 0);
    if (!IsInShootingZone(p))
        return shot;
    shot.nWeight = kShotWeight;
    int lo = 0;
    int hi = 0;
    ShotWindow(p, &lo, &hi);
    const int x = MirrorX(p->m_Pos.x);
    // Close to goal and central, a player who has held the ball for fewer than 15 ticks keeps the
    // full weight without the window test.
    if (std::abs(p->m_Pos.z) <= kCentralShotZ && x > kCloseShotX &&
        m_pContext->m_nHolderTicks < kShotHoldTicks)
        return shot;
    // The wider the window, the rarer the shot: one in 20 beyond kWideWindow, one in 10 beyond
    // kMidWindow. Beyond kTightWindow it is lost when both draws are 7 or less, 64 times in 100,
    // unless byte 47 is set. A narrower window always keeps it.
    bool kept = true;
    if (lo < -kWideWindow || hi > kWideWindow)
        kept = GameRand() % 20 == 19;
    else if (lo < -kMidWindow || hi > kMidWindow)
        kept = RandomRange(0, 9) == 9;
    else if (lo < -kTightWindow || hi > kTightWindow)
    {
        const bool first = RandomRange(0, 9) <= 7;
        const bool second = RandomRange(0, 9) <= 7;
        kept = !(first && second && p->InfoByte(47) == 0);
    }
    if (kept)
        return shot;
    const Player& keeper = m_pOpponent->m_aPlayers[0];
    // A refused shot returns at full weight when the player is already nearer the goal line than a
    // goalkeeper who is in the game.
    shot.nWeight = keeper.m_nControl != 0 && x > MirrorX(keeper.m_Pos.x) ? kShotWeight : 0;
    return shot;
}

void Team::ShotWindow(const Player* p, int* lo, int* hi) const
{
    const MatchContext& c = *m_pContext;
    const int x = MirrorX(p->m_Pos.x);
    // Too far out, lo and hi stay as the caller set them; ShotOption passes zeros, which count as
    // the narrowest window.
    if (x < 0x8000)
        return;
    const int absZ = std::abs(p->m_Pos.z);
    const int keeperX = MirrorX(m_pOpponent->m_aPlayers[0].m_Pos.x);
    // On a penalty, with the goalkeeper passed, or right in front of goal, skill and facing are
    // ignored. The fixed 11008 lies just above kTightWindow, so ShotOption applies its mildest
    // refusal.
    if (c.m_nState == MATCH_PENALTY || keeperX < x || (x >= kShotFarX && absZ <= kShotCentreZ))
    {
        *lo = -kKeeperWindow;
        *hi = kKeeperWindow;
        return;
    }
    const int a = p->InfoByte(22);
    // A byte beyond the database's range reads as the best row of the table.
    const int index = std::min(a < 50 ? 0 : (a < 70 ? 1 : (a - 70) / 10 + 2), kSpreadTopIndex);
    const int difficulty = std::clamp(c.m_nDifficulty, 0, 2);
    int h = kSpreadTable[index];
    if (difficulty == 1)
        h = kSpreadTable[index + 1];
    else if (difficulty == 2)
        h = c.m_nState == MATCH_PLAY && p->InfoByte(45) == 0 && IsInShootingZone(p)
                ? 30
                : kSpreadTable[index + 6];
    h -= (kGoalLineX - x) * (56 - h) / 102400;
    int d = p->m_uDir & ~1;
    // Mirrors the direction along x only, so 4 and 12 change places and 0 and 8 stay. The centre
    // below is likewise taken from the unmirrored z.
    if (m_nSide == 0)
        d = -d & 15;
    // At z 40960 the centre is 10; with h 32 below difficulty 2 the window runs from -22 * 256 =
    // -5632 to 42 * 256 = 10752, just past kTightWindow.
    int centre = p->m_Pos.z >> 12;
    if (difficulty == 2)
    {
        // At difficulty 2, facing sideways or away from goal widens the window, and so does
        // distance from the centre line. Both make ShotOption more likely to refuse.
        if (d == 0 || d == 8)
            h += 8;
        else if (d == 10 || d == 12 || d == 14)
            h += 16;
        h += absZ >> 12;
        // Facing to one side shifts the whole window that way by 8 or 16 units of 256; directions
        // 4 and 12 leave it centred.
        if (d == 0)
            centre -= 16;
        else if (d == 2 || d == 14)
            centre -= 8;
        else if (d == 6 || d == 10)
            centre += 8;
        else if (d == 8)
            centre += 16;
    }
    *lo = (centre - h) * 256;
    *hi = (centre + h) * 256;
}
