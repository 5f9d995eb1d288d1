// Which of the team's players take part in a match type, where the practice modes start
// them, and which of them the human's input controllers drive.
#include "app/Log.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"

namespace
{
constexpr int kControlOff = 0;
constexpr int kControlComputer = 2;
constexpr int kPracticeKeeperX = 134000;
constexpr int kPracticeStrikerX = 10000;
constexpr int kPracticeShotX = 67584;

void Play(Player& p, int x, int angle)
{
    // The direction is the top four bits of the 16-bit angle, so 0x4000 becomes 4 and the range is
    // 0 to 15.
    p.m_nControl = kControlComputer;
    p.m_Pos = Vec3{x, 0, 0};
    p.m_uAngle = static_cast<uint16_t>(angle);
    p.m_uDir = static_cast<uint16_t>(angle >> 12);
}
} // namespace

// Old input links are cleared before a new assignment, so a slot that AssignInputs does not bind
// afterwards has no human on it.
void Team::ResetPlayers(int control)
{
    for (Player& p : m_aPlayers)
    {
        p.m_nControl = control;
        p.m_pInput = nullptr;
        TeamManager::ResetPlayer(p);
    }
}

void Team::AssignInputs(int matchType, int keepUnbound)
{
    CBall* ball = m_pContext ? m_pContext->m_pBall : nullptr;
    const CInputControllerList* list = m_pInputList;
    auto controller = [&](int i) -> CInputController*
    {
        // A nonzero keepUnbound makes each lookup fail, so the same set-up runs but no human is
        // attached. A controller missing from the list has that effect on its own slot.
        if (keepUnbound || !list || i < 0 || i >= list->m_nCount || i >= kMaxInputControllers)
            return nullptr;
        return list->m_apControllers[i];
    };
    auto bind = [&](int slot, int i, int teamFlag)
    {
        if (CInputController* c = controller(i))
        {
            // The controller joins the team before it is attached, so the player receives one that
            // already counts for his side.
            c->SetTeam(teamFlag);
            m_aPlayers[slot].AttachInput(c);
        }
    };
    const bool teamA = m_nIndex == 0;
    switch (matchType)
    {
    case 0:
    {
        ResetPlayers(kControlComputer);
        // The ball is shared by both teams, so team 0 alone places it.
        if (teamA && ball)
            ball->PlaceAt(0, 0, 0);
        // Controllers keep the team they already have and fill the slots from the last one down,
        // which leaves slot 0 until the end. If controllers 0 and 2 belong to this team, 0 gets
        // the last slot and 2 the one before it.
        int slot = kTeamPlayers - 1;
        int count = 0;
        for (int i = 0; list && i < list->m_nCount && slot >= 0; ++i)
        {
            CInputController* c = controller(i);
            if (c && c->m_nTeam == m_nIndex)
            {
                m_aPlayers[slot--].AttachInput(c);
                ++count;
            }
        }
        DebugPrint(teamA ? "Team 0 assigned input count:%d\n" : "Team 1 assigned input count:%d\n",
                   count);
        break;
    }
    case 1:
        ResetPlayers(kControlOff);
        if (teamA)
        {
            Play(m_aPlayers[10], 0, m_aPlayers[10].m_uAngle);
            bind(10, 0, 0);
        }
        break;
    case 2:
        ResetPlayers(kControlOff);
        if (teamA)
        {
            Play(m_aPlayers[10], -kPracticeStrikerX, m_aPlayers[10].m_uAngle);
            bind(10, 0, 0);
            Play(m_aPlayers[9], kPracticeStrikerX, m_aPlayers[9].m_uAngle);
            bind(9, 1, 0);
        }
        break;
    case 3:
        ResetPlayers(kControlOff);
        // Each team fields slots 0 and 10 on its own side: team 0 at -134000 and -10000 with
        // controller 0, the other at 134000 and 10000 with controller 1.
        Play(m_aPlayers[0], teamA ? -kPracticeKeeperX : kPracticeKeeperX,
             teamA ? kAngleMinusX : kAnglePlusX);
        Play(m_aPlayers[10], teamA ? -kPracticeStrikerX : kPracticeStrikerX,
             m_aPlayers[10].m_uAngle);
        bind(10, teamA ? 0 : 1, teamA ? 0 : 1);
        break;
    case 4:
        ResetPlayers(kControlOff);
        if (teamA)
        {
            // Shooter and ball share the point 67584, and the other team fields slot 0 alone.
            Play(m_aPlayers[10], kPracticeShotX, m_aPlayers[10].m_uAngle);
            if (ball)
                ball->PlaceAt(kPracticeShotX, 0, 0);
            bind(10, 0, 0);
        }
        else
            Play(m_aPlayers[0], kPracticeKeeperX, kAnglePlusX);
        break;
    case 5:
    case 7:
    case 8:
        if (teamA)
        {
            ResetPlayers(kControlComputer);
            if (ball)
                ball->PlaceAt(0, 0, 0);
            // Controllers are moved to team 0 whatever team they had. The bound on i keeps the
            // slot from falling below 0.
            for (int i = 0; list && i < list->m_nCount && i < kTeamPlayers; ++i)
                bind(kTeamPlayers - 1 - i, i, 0);
        }
        else
        {
            ResetPlayers(kControlOff);
            m_aPlayers[0].m_nControl = kControlComputer;
            m_aPlayers[0].SetCommand(COMMAND_GK_WAIT, nullptr);
        }
        break;
    default:
        ResetPlayers(kControlComputer);
        break;
    }
    // The loop starts at slot 1, so a keeper command given above is not followed by a waiting
    // state.
    for (int s = 1; s < kTeamPlayers; ++s)
        m_aPlayers[s].ChangeState(STATE_WAIT, nullptr);
}
