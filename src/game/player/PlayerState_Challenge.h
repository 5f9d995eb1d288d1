// What the standing and the sliding tackle share: the clip's contact frames, in which
// the ball is won when it is in reach and the opponent is knocked over when the body
// reaches him; the beaten or felled opponent is handed the FOOL command.
#pragma once
#include "app/Types.h"
#include "game/player/FoolOrderParam.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerRecords.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_Challenge : public PlayerState
{
public:
    bool IsBallWon() const { return m_bBallWon != 0; }

protected:
    // Sets the tackle up for m_Param (already copied): the step to the first contact
    // frame, the length, the opponent on the ball, the clip and the tackler's fatigue.
    void EnterChallenge();
    bool InContactFrames() const;
    bool IsFirstContactFrame() const { return m_nTicks == m_ContactWindow.nFirst; }
    // Nobody holds the ball, or an opponent does.
    bool IsBallFreeOrOpponents() const;
    // Replaces the target's command with FOOL.
    void Fell(int line, const char* file, const FoolOrderParam& order);
    // The stumble of an opponent beaten to the ball: he stays on his feet.
    FoolOrderParam Stumble(int red) const;
    // The body reaches the target in the contact frames: he loses the ball and falls,
    // and the fall is judged, unless he is already falling from another challenge.
    void HitBody(bool sliding, int red, int line, const char* file);
    void Stop();

    Player* m_pTarget = nullptr;
    int32_t m_bBallWon = 0;
    int32_t m_bHitPlayer = 0;
    int32_t m_nTicks = 0;
    int32_t m_nDuration = 0;
    Vec3 m_vStep{};
    ContactWindow m_ContactWindow;
    BallActionParam m_Param;
};
