// Command 15 "PRESS": a defender closes the ball carrier down without diving in. He
// runs to a point goal-side of the carrier, turns and stands there, keeping that point
// while the carrier moves; after a while, or when the carrier gets past him at the
// higher levels, the press turns into a tackle.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerCommand.h"
#include <cstdint>

struct MatchContext;

class PlayerCommand_Press : public PlayerCommand
{
public:
    enum Phase
    {
        PHASE_WAIT = 0,
        PHASE_RUN = 1,
        PHASE_TURN = 2,
        PHASE_STAND = 3,
        PHASE_DONE = 6,
    };

    const char* GetName() const override { return "PRESS"; }
    int GetId() const override { return COMMAND_PRESS; }
    void Execute() override;
    void Start(const void* param) override; // no parameter

    // How long he stands before the press becomes a tackle, by difficulty.
    static int StandLimit(int difficulty);
    int GetPhase() const { return m_nPhase; }
    bool HasGivenUp() const { return m_bGaveUp != 0; }
    const Vec3& GetPressPoint() const { return m_vPressPoint; }

private:
    void UpdatePressPoint();
    void RunToPoint();
    void Retarget(int beyond);
    int DistanceToPoint() const;
    void Done(bool gaveUp);
    // True when the tick ends.
    bool Step();
    void CheckEnd();

    MatchContext* m_pContext = nullptr;
    int32_t m_nPhase = PHASE_DONE;
    Vec3 m_vPressPoint{};
    int32_t m_bPressing = 0;
    int32_t m_bGaveUp = 0;
    int32_t m_nTicks = 0;
    Player* m_pCarrier = nullptr;
};
