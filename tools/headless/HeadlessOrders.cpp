/*
 * Turns order texts into HeadlessOrder records, carries them out on the footballers of a running
 * match, and prints how those footballers change. Parsing is driven by one table of kinds, and it
 * checks the slots and arguments that GiveHeadlessOrders later uses as array indexes without
 * testing them again. The trace is separate: it compares each footballer with what it saw at its
 * previous call, so one CPlayerTrace has to live for the whole run.
 */
#include "HeadlessOrders.h"

#include "game/AiGeometry.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "platform/headless/HeadlessScript.h"

#include <sstream>

namespace
{
enum OrderKind
{
    ORDER_RUNTO,
    ORDER_SPRINT,
    ORDER_TURNON,
    ORDER_PASS,
    ORDER_LONGPASS,
    ORDER_SHOOT,
    ORDER_WAIT,
    ORDER_PLACE,
    ORDER_PLAY,
};

// One range, nLo to nHi, serves all nArgs arguments of a kind; an argument that needs a tighter
// limit is checked apart in ParseHeadlessOrder.
struct KindName
{
    const char* szName;
    int nKind;
    int nArgs;
    long long nLo, nHi;
};

constexpr KindName kKinds[] = {
    {"runto", ORDER_RUNTO, 2, -200000, 200000},
    {"sprint", ORDER_SPRINT, 2, -200000, 200000},
    {"turnon", ORDER_TURNON, 1, 0, 15},
    {"pass", ORDER_PASS, 1, 0, 10},
    {"longpass", ORDER_LONGPASS, 1, 0, 10},
    {"shoot", ORDER_SHOOT, 1, 0, 100},
    {"wait", ORDER_WAIT, 1, 0, 100000},
    {"place", ORDER_PLACE, 3, -200000, 200000},
    {"play", ORDER_PLAY, 0, 0, 0},
};
constexpr int kPlaceBallMax = 20000;

const char* StateName(const Player& p)
{
    return p.m_pState ? p.m_pState->GetName() : "-";
}

const char* CommandName(const Player& p)
{
    return p.m_pCommand ? p.m_pCommand->GetName() : "-";
}
} // namespace

// Fills a local order and copies it to out only after the last check, so a rejected text leaves
// out untouched. For example "120:B9:pass:10" gives nTick 120, nTeam 1, nSlot 9 and anArgs[0] 10.
bool ParseHeadlessOrder(const std::string& text, HeadlessOrder& out)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ':'))
        parts.push_back(part);
    // Three parts are the minimum because "play" takes no arguments. The second part needs two
    // characters so that a slot number is left after the team letter.
    if (parts.size() < 3 || parts[1].size() < 2 || (parts[1][0] != 'A' && parts[1][0] != 'B'))
        return false;
    HeadlessOrder o;
    long long n = 0;
    if (!ParseHeadlessNumber(parts[0], 0, 100000000, n))
        return false;
    o.nTick = static_cast<long>(n);
    o.nTeam = parts[1][0] == 'A' ? 0 : 1;
    if (!ParseHeadlessNumber(parts[1].substr(1), 0, 10, n))
        return false;
    o.nSlot = static_cast<int>(n);
    for (const KindName& k : kKinds)
    {
        if (parts[2] != k.szName)
            continue;
        if (parts.size() != size_t(3 + k.nArgs))
            return false;
        for (int i = 0; i < k.nArgs; ++i)
        {
            if (!ParseHeadlessNumber(parts[3 + i], k.nLo, k.nHi, n))
                return false;
            o.anArgs[i] = static_cast<int>(n);
        }
        // The table lets all three numbers of "place" go down to -200000 for the coordinates, but
        // the third is a distance ahead and must lie in 0..20000.
        if (k.nKind == ORDER_PLACE && (o.anArgs[2] < 0 || o.anArgs[2] > kPlaceBallMax))
            return false;
        o.nKind = k.nKind;
        out = o;
        return true;
    }
    return false;
}

// Scans the whole list on each call and marks nothing as done, so calling it twice for one tick
// gives the orders twice. Orders of the same tick run in list order.
void GiveHeadlessOrders(const std::vector<HeadlessOrder>& orders, long tick, TeamManager& m)
{
    for (const HeadlessOrder& o : orders)
    {
        if (o.nTick != tick)
            continue;
        Team& team = m.m_aTeams[o.nTeam];
        Player& p = team.m_aPlayers[o.nSlot];
        switch (o.nKind)
        {
        case ORDER_RUNTO:
        case ORDER_SPRINT:
        {
            RunToParam run;
            run.nSpeed = o.nKind == ORDER_SPRINT ? 1 : 0;
            run.bFace = 1;
            run.vTarget = Vec3{o.anArgs[0], 0, o.anArgs[1]};
            p.SetCommand(COMMAND_RUNTO, &run);
            break;
        }
        case ORDER_TURNON:
            p.SetCommand(COMMAND_TURNON, &o.anArgs[0]);
            break;
        case ORDER_PASS:
        case ORDER_LONGPASS:
        {
            Player& mate = team.m_aPlayers[o.anArgs[0]];
            // The order carries the mate's position at this tick along with the mate himself.
            const PassOrderParam pass{&mate, mate.m_Pos};
            p.SetCommand(o.nKind == ORDER_PASS ? COMMAND_SHORTPASS : COMMAND_LONGPASS, &pass);
            break;
        }
        case ORDER_SHOOT:
        {
            ShootOrderParam shot;
            shot.nPower = o.anArgs[0];
            p.SetCommand(COMMAND_SHOOT, &shot);
            break;
        }
        case ORDER_PLACE:
        {
            p.m_Pos = Vec3{o.anArgs[0], 0, o.anArgs[1]};
            // With the previous position equal to the new one, the jump does not look like
            // movement between two ticks.
            p.m_PrevPos = p.m_Pos;
            p.m_Vel = Vec3{0, 0, 0};
            p.m_nSpeed = 0;
            Vec3 ahead;
            // The ball goes along the direction he already faces, since "place" does not change
            // m_uDir. It is put down before TakeBall, so it is already at his feet or ahead of him
            // when he takes it.
            GetDirectionVector16(&ahead, o.anArgs[2], p.m_uDir);
            if (m.m_Context.m_pBall)
                m.m_Context.m_pBall->PlaceAt(p.m_Pos.x + ahead.x, p.m_Pos.z + ahead.z, 0);
            p.TakeBall();
            break;
        }
        case ORDER_PLAY:
            // Only the footballer's team matters here; any slot of that team gives the same
            // result.
            m.SetMatchState(MATCH_PLAY, p.m_pTeam, -1, -1);
            break;
        // ORDER_WAIT is the one parsed kind without a case of its own, so it lands here with its
        // tick count.
        default:
            p.SetCommand(COMMAND_WAIT, &o.anArgs[0]);
            break;
        }
    }
}

// Entries start at -1, so the first call prints each footballer whose three ids are not all -1.
// Moving, turning or changing speed alone prints nothing.
void CPlayerTrace::Trace(FILE* out, long tick, const TeamManager& m)
{
    const MatchContext& c = m.m_Context;
    for (int t = 0; t < 2; ++t)
        for (int s = 0; s < 11; ++s)
        {
            const Player& p = m.m_aTeams[t].m_aPlayers[s];
            const Seen now{p.m_nStateId, p.GetCommandId(), p.m_nActionId};
            Seen& seen = m_aSeen[t][s];
            if (now.nState == seen.nState && now.nCommand == seen.nCommand &&
                now.nAction == seen.nAction)
                continue;
            seen = now;
            // The position is x and z, without height. A holder who was also the last to touch the
            // ball is shown as "held".
            std::fprintf(out,
                         "player tick=%ld %c%d state=%s command=%s action=%d pos=%d,%d dir=%d "
                         "speed=%d ball=%s\n",
                         tick, t == 0 ? 'A' : 'B', s, StateName(p), CommandName(p), p.m_nActionId,
                         p.m_Pos.x, p.m_Pos.z, p.m_uDir, p.m_nSpeed,
                         c.m_pHolder == &p ? "held" : (c.m_pLastToucher == &p ? "touched" : "-"));
        }
}
