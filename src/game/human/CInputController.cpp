#include "game/human/CInputController.h"
#include "app/CKeyInput.h"
#include "app/Log.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/human/CAimControl.h"
#include "game/player/Player.h"

namespace
{
constexpr int kStarPolls = 30;
constexpr int kDashHold = 10;
} // namespace

CInputController::CInputController(int device, int team, CKeyInput* keys)
    : m_pKeys(keys), m_nTeam(team), m_nDevice(device)
{
    m_pAim = new CAimControl(this);
}

CInputController::~CInputController()
{
    delete m_pAim;
}

int CInputController::DirectionOfKeys(KeyBits w)
{
    const bool up = w & 0x1004, right = w & 0x4040, down = w & 0x8100, left = w & 0x2010;
    if ((up && right) || (w & 0x8))
        return 2;
    if ((down && right) || (w & 0x200))
        return 6;
    if ((down && left) || (w & 0x80))
        return 10;
    if ((up && left) || (w & 0x2))
        return 14;
    if (up)
        return 0;
    if (right)
        return 4;
    if (down)
        return 8;
    if (left)
        return 12;
    return -1;
}

int CInputController::TurnClass(int a, int b)
{
    const int f = FoldDirectionDiff(a - b);
    if (f >= -1 && f <= 1)
        return 0;
    if (f >= 2 && f <= 6)
        return 2;
    if (f >= -6 && f <= -2)
        return 1;
    return 3;
}

void CInputController::SetPlayer(Player* player)
{
    if (player == m_pPlayer)
        return;
    m_bEnabled = 1;
    m_pPlayer = player;
}

int CInputController::GetDirection() const
{
    return m_pKeys ? DirectionOfKeys(m_pKeys->m_nKeys) : -1;
}

int CInputController::GetDoubleDirection() const
{
    return m_pKeys ? DirectionOfKeys(m_pKeys->m_nDoublePressed) : -1;
}

KeyBits CInputController::IsKeyDown(KeyBits mask) const
{
    return m_pKeys ? m_pKeys->m_nKeys & mask : 0;
}

KeyBits CInputController::IsKeyPressed(KeyBits mask) const
{
    return m_pKeys ? m_pKeys->m_nPressed & mask : 0;
}

KeyBits CInputController::IsFireReleased() const
{
    return m_pKeys ? m_pKeys->m_nReleased & kKeyFire : 0;
}

KeyBits CInputController::IsFireDoublePressed() const
{
    return m_pKeys ? m_pKeys->m_nDoublePressed & kKeyFire : 0;
}

int CInputController::GetKeyDirection() const
{
    return m_pKeys ? m_pKeys->m_nDirection : -1;
}

int CInputController::GetFireKey() const
{
    return m_pKeys ? m_pKeys->m_nFireKey : -1;
}

int CInputController::ResetKeys(bool fire, bool direction)
{
    if (m_pKeys)
    {
        m_pKeys->m_nDoublePressed = 0;
        if (fire)
            m_pKeys->m_nFireKey = -1;
        if (direction)
            m_pKeys->m_nDirection = -1;
    }
    return -1;
}

void CInputController::Poll()
{
    Player* p = m_pPlayer;
    if (!p || !p->m_pContext || p->m_pContext->m_pHolder != p ||
        p->m_pContext->m_nState != MATCH_PLAY)
        return;
    const int s = p->m_nStateId;
    if (s != STATE_RUNTOWITHBALL && s != STATE_WAIT && s != STATE_INERTIA &&
        s != STATE_SPECIALDRIBBLE && s != STATE_TRAP && s != STATE_TURNONWITHBALL)
        return;

    const int dash = GetDoubleDirection();
    if (dash != -1)
    {
        m_nDirHold = kDashHold;
        m_nLastDir = dash;
        m_bDirActive = 1;
    }
    else
    {
        const int dir = GetDirection();
        if (dir == -1 || dir != m_nLastDir)
        {
            if (m_nDirHold > 0)
                --m_nDirHold;
            if (m_nDirHold == 0)
                m_bDirActive = 0;
        }
    }

    if (m_pKeys && (m_pKeys->m_nDoublePressed & kKeyStar))
    {
        DebugPrint("Double Pressed L\n");
        m_Star.m_uState = kStarArmed;
        m_Star.m_nDir = p->m_uDir;
        m_Star.m_nTurnClass = 0;
        m_Star.m_nTurn = 0;
        m_Star.m_bNew = 1;
        m_Star.m_nFrames = 0;
    }
    else if (m_Star.m_uState == kStarArmed)
    {
        if (IsKeyPressed(kKickOrderKeys))
            m_Star.m_uState = 0;
        m_Star.m_nFrames += 1;
        if (m_Star.m_nFrames >= kStarPolls)
            m_Star.m_uState = 0;
    }

    if (p->m_nSkillMoveDelay != 0)
        --p->m_nSkillMoveDelay;
}
