// State 10 "FOOL": the fall or stumble of a player who was brought down. The player
// slides on at the speed of the fall for the length of its clip, then stops; after a
// heavy fall he gets up. Unless the order named the fall, the referee judges the foul
// on entry.
#pragma once
#include "game/player/FoolOrderParam.h"
#include "game/player/PlayerState.h"
#include <cstdint>

class PlayerState_Fool : public PlayerState
{
public:
    static constexpr int kGetUpAction = 118;
    static constexpr int kHeavyFallAction = 88;
    // The get-up ends this many frames before its clip does.
    static constexpr int kGetUpShortening = 5;

    int GetId() const override { return STATE_FOOL; }
    const char* GetName() const override { return "FOOL"; }
    void Enter(const void* param) override; // FoolParam
    void Update() override;

    // The action a fall kind plays.
    static int FallAction(int fall);
    // How long a stumble (fall kind 7) keeps a player of this balance standing.
    static int StumbleTicks(int balance);
    // The verdict on a fall of kind 1 or 2: d is the folded angle (0..8) between the
    // victim's facing and the tackle's direction, leniency the match's 0..15. Draws
    // from GameRand as the tables need.
    static int JudgeFoul(int fall, bool sliding, int d, bool ballPlayed, int leniency);

private:
    void Judge();
    int Leniency() const;
    // The culprit, when he is still on the pitch to be punished.
    Player* Culprit() const;

    int32_t m_nGetUpTicks = 0;
    int32_t m_nDuration = -1;
    int32_t m_nTick = -1;
    FoolParam m_Param;
};
