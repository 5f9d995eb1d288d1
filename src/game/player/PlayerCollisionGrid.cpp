/*
 * Resolves body contact by rebuilding the cell table on each call and testing a player against
 * those already filed before filing him. Update walks team 0 and then team 1, and hands candidate
 * pairs to Separate, which measures the real distance, marks both as challengers and moves their
 * positions directly. The ball holder is passed as the first argument when he is in the pair,
 * because the holder kinds treat the two sides differently. Cell coordinates are taken from the
 * players as they stand and are not recomputed after a push.
 */
#include "game/player/PlayerCollisionGrid.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/data/PlayerInfo.h"
#include "game/player/Player.h"
#include "game/rules/TeamManager.h"
#include "game/team/OrderCode.h"
#include "game/team/Team.h"

namespace
{
enum PairKind
{
    PAIR_NEUTRAL = 0,
    PAIR_HOLDER_OPPONENT = 1,
    PAIR_HOLDER_MATE = 2,
};

uint8_t Slot(uint32_t cell, int k)
{
    // A cell packs four player indices, one per byte. Zero means an empty place, which works
    // because Update files indices from 1 up.
    return static_cast<uint8_t>(cell >> (8 * k));
}

void SetSlot(uint32_t& cell, int k, int v)
{
    cell = (cell & ~(0xFFu << (8 * k))) | (static_cast<uint32_t>(v & 0xFF) << (8 * k));
}

int Strength(const Player* p)
{
    return p->InfoByte(25);
}
} // namespace

int PlayerCollisionGrid::Update()
{
    TeamManager* manager = m_Links.m_pManager;
    for (auto& column : m_aCells)
        for (uint32_t& cell : column)
            cell = 0;
    // The cells are cleared before this exit, so an intro tick leaves an empty grid rather than
    // the last one.
    if (!manager || manager->m_Context.m_nState == MATCH_INTRO)
        return 0;
    Player* holder = manager->m_Context.m_pHolder;
    // Index plus 256 per team: player 7 of team 1 gives 263. The -1 used without a holder equals
    // no filed place.
    const int holderId =
        holder && holder->m_pTeam ? holder->m_nIndex + 256 * holder->m_pTeam->m_nIndex : -1;

    int pushed = 0;
    for (int t = 0; t < 2; ++t)
    {
        Team& team = manager->m_aTeams[t];
        for (int j = 1; j < kTeamPlayers; ++j)
        {
            Player* p = &team.m_aPlayers[j];
            // A skipped player is neither tested nor filed, so nobody is pushed by him either.
            if (p->m_nControl == 0 || p->m_nOrder == ORDER_WALL)
                continue;
            int c = p->m_nCellColumn, r = p->m_nCellRow;
            // Side 0 has its cell coordinates negated, which brings both teams into one common
            // frame before they are compared.
            if (team.m_nSide == 0)
            {
                c = -c;
                r = -r;
            }
            // The offsets move the centre cell to the middle of the table: columns -16..16 become
            // 0..32 and rows -10..10 become 0..20.
            const int pc = c + 16, qr = r + 10;
            if (pc < 0 || pc >= kGridColumns || qr < 0 || qr >= kGridRows)
                continue;
            for (int i = pc - 1 < 0 ? 0 : pc - 1;
                 i < (pc + 1 < kGridColumns ? pc + 1 : kGridColumns); ++i)
                for (int k = qr - 1 < 0 ? 0 : qr - 1; k < (qr + 1 < kGridRows ? qr + 1 : kGridRows);
                     ++k)
                    for (int s = 0; s < 4; ++s)
                    {
                        const int v = Slot(m_aCells[i][k], s);
                        if (v == 0)
                            continue;
                        Player* other =
                            &manager->m_aTeams[s < 2 ? 0 : 1].m_aPlayers[v % kTeamPlayers];
                        bool moved;
                        if (other == holder)
                            moved = Separate(holder, p,
                                             p->m_pTeam == holder->m_pTeam ? PAIR_HOLDER_MATE
                                                                           : PAIR_HOLDER_OPPONENT);
                        else if (p == holder)
                            moved = Separate(p, other,
                                             other->m_pTeam == p->m_pTeam ? PAIR_HOLDER_MATE
                                                                          : PAIR_HOLDER_OPPONENT);
                        else
                            moved = Separate(other, p, PAIR_NEUTRAL);
                        pushed += moved ? 1 : 0;
                    }
            uint32_t& cell = m_aCells[pc][qr];
            // Team 0 owns bytes 0 and 1, team 1 bytes 2 and 3. A third man of one team overwrites
            // the second place unless the holder is there, so later players can still meet the
            // holder.
            const int first = t == 0 ? 0 : 2;
            const int second = Slot(cell, first + 1);
            // An empty place (0) is never the holder, not even a keeper holding the ball.
            if (Slot(cell, first) == 0)
                SetSlot(cell, first, j);
            else if (second == 0 || second + 256 * t != holderId)
                SetSlot(cell, first + 1, j);
        }
    }
    return pushed;
}

void PlayerCollisionGrid::Challenge(Player* a, Player* b)
{
    const int dir = GetDirection16(b->m_Pos.x - a->m_Pos.x, b->m_Pos.z - a->m_Pos.z);
    a->m_bChallengeSide = FoldDirectionDiff(dir - a->m_uDir) < 0 ? 1 : 0;
    a->m_bChallenged = 2;
    // The opposite of sixteen directions, seen from b: dir 3 gives (3 - 8) & 15 = 11.
    const int back = (dir - 8) & 15;
    b->m_bChallengeSide = FoldDirectionDiff(back - b->m_uDir) < 0 ? 1 : 0;
    b->m_bChallenged = 2;
}

bool PlayerCollisionGrid::Separate(Player* a, Player* b, int kind)
{
    if (!a || !b || a->m_nControl == 0 || b->m_nControl == 0)
        return false;
    const int dx = b->m_Pos.x - a->m_Pos.x;
    const int dz = b->m_Pos.z - a->m_Pos.z;
    const int d = Vec3Length(Vec3{dx, 0, dz});
    const int o = kContactDistance - d;
    if (o < 1)
        return false;
    a->m_pChallenger = b;
    b->m_pChallenger = a;
    if (a->m_pTeam != b->m_pTeam)
        Challenge(a, b);
    const int sa = Strength(a), sb = Strength(b);
    Vec3 step;
    switch (kind)
    {
    case PAIR_HOLDER_OPPONENT:
        // The holder gives ground against his facing unless he is stronger by 10 or more. With
        // strengths 60 and 80 and an overlap of 500 he goes back (20 + 10) * 500 / 100 = 150.
        if (sb - sa >= -9)
        {
            GetDirectionVector16(&step, (sb - sa + 10) * o / 100, a->m_uDir);
            a->m_Pos.x -= step.x;
            a->m_Pos.z -= step.z;
        }
        // The distance is measured afresh after the holder's step, so the opponent takes only the
        // overlap that remains, and nothing if none does.
        Separate(a, b, PAIR_HOLDER_MATE);
        break;
    case PAIR_HOLDER_MATE:
        SetVectorLength(&step, o, dx, dz);
        b->m_Pos.x += step.x;
        b->m_Pos.z += step.z;
        break;
    default:
    {
        // Two players without strength split the overlap evenly.
        const int v = sa + sb > 0 ? sb * o / (sa + sb) : o / 2;
        // Players on the same spot have no line between them, so a's facing supplies the
        // direction.
        if (d == 0)
        {
            GetDirectionVector16(&step, v, a->m_uDir);
            a->m_Pos.x -= step.x;
            a->m_Pos.z -= step.z;
            b->m_Pos.x += step.x;
            b->m_Pos.z += step.z;
        }
        else
        {
            SetVectorLength(&step, v, dx, dz);
            a->m_Pos.x -= step.x;
            a->m_Pos.z -= step.z;
            // The weaker man moves further: strengths 60 and 40 with an overlap of 500 give a step
            // of 200 for a and 300 for b. Taking o - v keeps the rounding remainder.
            SetVectorLength(&step, o - v, b->m_Pos.x - a->m_Pos.x, b->m_Pos.z - a->m_Pos.z);
            b->m_Pos.x += step.x;
            b->m_Pos.z += step.z;
        }
        break;
    }
    }
    return true;
}
