// The ball-action timeline that the trap, turn-with-ball, pass and shot states share:
// a clip whose foot (or chest, or head) meets the ball at its contact frame K. Before K
// the body moves and turns by equal steps; at K the ball is played when it is in reach;
// at the end tick the player faces the final direction and the state finishes.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerRecords.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_BallAction : public PlayerState
{
protected:
    // Sets the timeline up for m_Action (already copied); the end tick is the clip's
    // frame count minus endOffset, or 1 for an action whose contact frame is 0.
    void EnterTimeline(int endOffset);
    int ContactTick() const { return m_ContactWindow.nFirst; }
    bool IsContactTick() const { return m_nTick == m_ContactWindow.nFirst; }
    // The ball is in reach at the contact and free or held by this player.
    bool CanPlayBall() const;
    // Before the contact the body keeps turning by the angle step.
    void TurnBeforeContact();
    // Advances the tick; true when it is at or past the end tick.
    bool AdvanceTick();
    void FaceFinalDir();
    // SetFinished and the follow-up state.
    void FinishTimeline();
    // The end of a kick: finished, the player's GETBALL and aim cleared, then the
    // follow-up state, or after a flick the run after the ball.
    void EndKick(bool flicked, const Vec3& flickTarget);
    // Rolls the ball distance ahead of the player in a direction.
    void PushBallAhead(int distance, int direction, int ticks, uint32_t tail);
    // The flick of actions 42 and 43: knock the ball past and keep it.
    void Flick(Vec3* flickTarget);
    static bool IsFlickAction(int action) { return action == 42 || action == 43; }
    // The flicks turn two sectors away from the facing and make no turn before contact.
    void AimFlick();
    // Whether the pass is kicked this tick: a header in the window of 4 ticks either side
    // of K while not yet kicked (logging an early touch), anything else at K.
    bool IsKickTick(int kicked, const char* earlyFormat) const;
    bool IsDrill() const;

    int32_t m_nTick = 0;
    int32_t m_nEndTick = 0;
    int32_t m_nStartDir = 0;
    int32_t m_nAngleStep = 0;
    Vec3 m_vStep{};
    ContactWindow m_ContactWindow;
    BallActionParam m_Action;
};
