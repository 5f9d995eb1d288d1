// Player: the operations that turn a human's ball keys into kicks and skill moves, the
// one-two with a team-mate, and the clearing of his aim and keys.
#include "app/FixedMath.h"
#include "game/ai/AiGeometry.h"
#include "game/ai/CAimControl.h"
#include "game/ai/CInputController.h"
#include "game/ai/MatchContext.h"
#include "game/ai/Player.h"
#include "game/ai/Team.h"

namespace
{
constexpr int kOneTwoTurn = 10923; // 60 degrees
} // namespace

int Player::HandleInputWithBall(bool* handled)
{
    *handled = false;
    // Stand-in until the human's kick orders are built: no order is ever acted on, for
    // a computer player (no controller) that is the final answer.
    return 0;
}

bool Player::HandleMoveInput()
{
    // Stand-in until the skill moves are built: none starts.
    return false;
}

void Player::StartOneTwo(Player* partner)
{
    if (!m_pInput || !partner)
        return;
    MatchContext& c = *m_pContext;
    const int team = GetTeamIndex();
    c.m_apOneTwoPartner[team] = partner;
    c.m_apOneTwoPasser[team] = this;
    c.m_apOneTwoInput[team] = m_pInput;

    const int e = HeadingOf(partner->m_Pos.x - m_Pos.x, partner->m_Pos.z - m_Pos.z);
    const int dz = partner->m_Pos.z - m_Pos.z;
    bool plus;
    if (m_pTeam->m_nSide == 1)
        plus = e < 10923 || e > 21845 ? dz < 0 : dz < 1;
    else
        plus = e < 43691 || e > 54613 ? dz >= 0 : dz > 0;
    const int f = (plus ? e + kOneTwoTurn : e - kOneTwoTurn) & 0xFFFF;
    Vec3 v;
    GetAngleVector(&v, Length2D(partner->m_Pos.x - m_Pos.x, dz), f);
    const Vec3 run{m_Pos.x + v.x, 0, m_Pos.z + v.z};

    partner->m_Event.nCode = kKickCodeOneTwo;
    partner->m_Event.nPower = 100;
    partner->m_Event.vTarget = run;
    partner->m_Event.pOther = this;
    if (GetCommandId() == COMMAND_INPUTHANDLE)
    {
        RunToParam param;
        param.nMode = RUN_PLAIN;
        param.nSpeed = 1;
        param.bFace = 1;
        param.vTarget = run;
        SetCommand(COMMAND_RUNTO, &param);
    }
}

void Player::ClearAimInput()
{
    if (!m_pInput)
        return;
    if (m_pInput->m_pAim)
        m_pInput->m_pAim->ClearOrder();
    m_pInput->ResetKeys(true, false);
}

void Player::ResetInputKeys(bool fire, bool direction)
{
    if (m_pInput)
        m_pInput->ResetKeys(fire, direction);
}
