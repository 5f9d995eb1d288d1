/*
 * Carries a tackle from its set-up to the fall of the opponent. EnterChallenge picks the target
 * and clears the ball-won and body-hit flags; HitBody later reads them to strike once and to
 * report whether the ball was played. Fell and HitBody need a non-null m_pTarget, so the deriving
 * state has to check it first.
 */
#include "game/player/PlayerState_Challenge.h"
#include "app/FixedMath.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/player/Player.h"
#include "game/player/PlayerAction.h"

namespace
{
constexpr int kBodyHeightSlack = 512;
} // namespace

void PlayerState_Challenge::EnterChallenge()
{
    Player& p = *m_pPlayer;
    GetAnimationContact(m_Param.nAction, &m_ContactWindow);
    // An action without contact frames makes its whole move in the first tick.
    const int k = m_ContactWindow.nFirst > 0 ? m_ContactWindow.nFirst : 1;
    m_vStep = Vec3{m_Param.vMove.x / k, m_Param.vMove.y / k, m_Param.vMove.z / k};
    m_nDuration = FrameCount(m_ContactWindow.nAnimId) - 2;
    m_nTicks = 0;
    p.m_nSpeed = Vec3Length(m_vStep);
    p.m_Vel = m_vStep;
    m_bBallWon = 0;
    m_bHitPlayer = 0;
    Player* holder = p.m_pContext->m_pHolder;
    // The target is fixed here: a later change of holder does not alter it, and it stays null when
    // the ball is free or with a team-mate.
    m_pTarget = holder && holder->m_pTeam != p.m_pTeam ? holder : nullptr;
    p.SetAnimation(m_Param.nAction);
    p.AddFatigue();
}

bool PlayerState_Challenge::InContactFrames() const
{
    return m_nTicks >= m_ContactWindow.nFirst && m_nTicks <= m_ContactWindow.nLast;
}

bool PlayerState_Challenge::IsBallFreeOrOpponents() const
{
    const Player* holder = m_pPlayer->m_pContext->m_pHolder;
    return !holder || holder->m_pTeam != m_pPlayer->m_pTeam;
}

void PlayerState_Challenge::Fell(int line, const char* file, const FoolOrderParam& order)
{
    m_pTarget->CancelCommand(line, file);
    m_pTarget->SetCommand(COMMAND_FOOL, &order);
}

FoolOrderParam PlayerState_Challenge::Stumble(int red) const
{
    FoolOrderParam order;
    order.pCulprit = m_pPlayer;
    order.bKindGiven = 1;
    order.nFallKind = FALL_STUMBLE;
    order.bRed = red;
    return order;
}

void PlayerState_Challenge::HitBody(bool sliding, int red, int line, const char* file)
{
    Player& p = *m_pPlayer;
    Player& target = *m_pTarget;
    // A target up to 512 below nLow still counts: with nLow at 600 he can be hit from a height of
    // 88 upwards.
    if (m_bHitPlayer || target.m_Pos.y < m_Param.nLow - kBodyHeightSlack ||
        !p.IsPointInReach(&target.m_Pos, m_ContactWindow.nReach, m_Param.nHigh))
        return;
    m_bHitPlayer = 1;
    if (target.IsBallHolder())
        target.LoseBall();
    // He has already lost the ball by now. Any other unfinished FOOL order is left alone, while a
    // stumble is replaced by the full fall.
    const PlayerCommand* command = target.m_pCommand;
    if (command && command->GetId() == COMMAND_FOOL && !command->IsFinished() &&
        target.m_CommandFool.GetOrder().nFallKind != FALL_STUMBLE)
        return;
    FoolOrderParam order;
    order.bSliding = sliding ? 1 : 0;
    order.pCulprit = &p;
    order.bBallPlayed = m_bBallWon;
    order.nFromDir = GetDirection16(p.m_Pos.x - target.m_Pos.x, p.m_Pos.z - target.m_Pos.z);
    order.bRed = red;
    Fell(line, file, order);
}

void PlayerState_Challenge::Stop()
{
    m_pPlayer->m_nSpeed = 0;
    m_pPlayer->m_Vel = Vec3{0, 0, 0};
}
