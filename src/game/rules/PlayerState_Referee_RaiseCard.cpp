/*
 * Stages the showing of a card. Enter places the referee before the booked player and the ball
 * behind the referee, then Update runs two phases told apart by the action id: standing, then the
 * card clip. m_nTick serves both phases and restarts between them.
 */
#include "game/rules/PlayerState_Referee_RaiseCard.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "app/Random.h"
#include "game/AiGeometry.h"
#include "game/MatchContext.h"
#include "game/MatchSound.h"
#include "game/ball/CBall.h"
#include "game/player/AnimId.h"
#include "game/player/Player.h"

void PlayerState_Referee_RaiseCard::Enter(const void* param)
{
    PlayerState::Enter(param);
    if (!param)
    {
        DebugPrint("Referee RaiseCard Need Param\n");
        return;
    }
    Player& p = *m_pPlayer;
    m_Order = *static_cast<const CardOrder*>(param);
    const Player* booked = m_Order.pBooked;
    // In front of the booked player: opposite his facing, seen from the referee.
    const int a = booked ? (booked->m_uDir - 8) & 15 : GameRand() % 16;
    Vec3 q{};
    GetDirectionVector16(&q, kDistance, a);
    const Vec3 from = booked ? booked->m_Pos : Vec3{0, 0, 0};
    p.m_Pos = Vec3{from.x - q.x, from.y - q.y, from.z - q.z};
    Vec3 u{};
    Vec3Normalize(q, u);
    if (m_pBall)
        m_pBall->PlaceAt(p.m_Pos.x - u.x * kBallDistance / 4096,
                         p.m_Pos.z - u.z * kBallDistance / 4096, 0);
    p.m_uDir = static_cast<uint16_t>(GetDirection16(from.x - p.m_Pos.x, from.z - p.m_Pos.z));
    p.m_uAngle = static_cast<uint16_t>(p.m_uDir * 4096);
    p.m_nSpeed = 0;
    p.m_Vel = Vec3{0, 0, 0};
    m_pAnim->m_uAnimClock = 0;
    p.SetAnimation(0);
    m_nTick = 0;
    SetFinished(false);
}

void PlayerState_Referee_RaiseCard::Update()
{
    Player& p = *m_pPlayer;
    const int t = ++m_nTick;
    if (p.m_nActionId == 0)
    {
        if (t >= kStandTicks)
        {
            p.SetAnimation(kRaiseCardAction);
            // Restarting the count makes the next Update see t as 1, so the booing and the caption
            // come once, with the clip's first tick.
            m_nTick = 0;
            m_nFrameCount = FrameCount(ANIM_REFEREE_RAISECARD) - 2;
        }
        return;
    }
    if (t == 1)
    {
        PlayMatchEffect(EFFECT_CROWD_BOOING);
        if (p.m_pContext)
            p.m_pContext->m_nCaption = kCardCaption;
    }
    if (m_nTick >= m_nFrameCount)
    {
        p.m_nSpeed = 0;
        p.m_Vel = Vec3{0, 0, 0};
    }
}
