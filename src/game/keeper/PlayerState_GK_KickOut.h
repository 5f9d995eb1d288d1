// State 23 "GK_KICKOUT": the goalkeeper with the ball in his hands carries it to a spot
// near the edge of his area, turns towards a target, waits, and kicks it out or throws
// it to a team-mate. A computer keeper chooses the release and the receiver himself; a
// human one aims with the keys and releases with the aim control's kick order.
#pragma once
#include "app/Types.h"
#include "game/player/PlayerState.h"
#include <cstdint>

enum KickOutPhase
{
    KICKOUT_TURN = 0,
    KICKOUT_WALK = 1,
    KICKOUT_FACE = 2,
    KICKOUT_CHOOSE = 3,
    KICKOUT_RELEASE = 4,
};

class PlayerState_GK_KickOut : public PlayerState
{
public:
    int GetId() const override { return STATE_GK_KICKOUT; }
    const char* GetName() const override { return "GK_KICKOUT"; }
    void Enter(const void* param) override; // KickOutOrder
    void Update() override;

    // The tick of the release phase at which the ball leaves the keeper (0 for none).
    static int ReleaseFrame(int action);

    int GetPhase() const { return m_nPhase; }
    int GetAction() const { return m_nAction; }
    const Vec3& GetTarget() const { return m_Target; }
    Player* GetReceiver() const { return m_pReceiver; }

private:
    bool IsHuman() const;
    void Turn();
    void Walk();
    void Face();
    void Choose();
    void ChooseHuman();
    void Release();
    void ChooseTarget();

    int32_t m_nPhase = KICKOUT_TURN;
    int32_t m_nSpotX = 0;
    int32_t m_nSpotZ = 0;
    int32_t m_nWait = 0;
    int32_t m_nAction = 0;
    int32_t m_nTick = 0;
    int32_t m_nReleaseFrame = 0;
    int32_t m_nFrameCount = 0;
    int32_t m_nAimTicks = 0;
    Vec3 m_Target{};
    Player* m_pReceiver = nullptr;
};
