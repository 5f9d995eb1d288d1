// Base of every player state: what a footballer's body does right now. A state owns
// the player's animation and movement until it reports that it has finished.
#pragma once
#include <cstdint>

class CBall;
class CMatchController;
class Player;
class CAnimTable;
struct PlayerAnimBlock;
struct PlayerMotionBlock;

enum PlayerStateId
{
    STATE_WAIT = 1,
    STATE_TRAP = 2,
    STATE_RUNON = 3,
    STATE_TURNON = 4,
    STATE_RUNTO = 5,
    STATE_TURNTO = 6,
    STATE_SHOOT = 7,
    STATE_LONGPASS = 8,
    STATE_SHORTPASS = 9,
    STATE_FOOL = 10,
    STATE_TACKLE = 11,
    STATE_SLIDETACKLE = 12,
    STATE_INERTIA = 13,
    STATE_SPECIALDRIBBLE = 14,
    STATE_THROWIN = 15,
    STATE_PLACEMENT = 16,
    STATE_RUNTOWITHBALL = 17,
    STATE_TURNONWITHBALL = 18,
    STATE_REFEREE_RAISECARD = 19,
    STATE_EMOTION = 20,
    STATE_GK_GUARD = 21,
    STATE_GK_KICKOUT = 23,
    STATE_GK_SAVE = 24,
    STATE_GK_MOVE = 25,
};

class PlayerState
{
public:
    PlayerState() = default;
    virtual ~PlayerState() = default;
    PlayerState(const PlayerState&) = delete;
    PlayerState& operator=(const PlayerState&) = delete;

    virtual void Pause() { m_bPaused = 1; }
    virtual void Resume() { m_bPaused = 0; }
    virtual void Init(Player* owner);
    virtual int GetId() const = 0;
    virtual const char* GetName() const = 0;
    virtual void Enter(const void* param);
    virtual void Update() = 0;
    virtual bool IsFinished() const { return m_bFinished != 0; }
    virtual void SetFinished(bool finished) { m_bFinished = finished ? 1 : 0; }

    bool IsPaused() const { return m_bPaused != 0; }

protected:
    // Clears the pad direction of the player's input controller, keeping the fire key.
    void ClearPadDirection();
    // The frame count of an animation in the match view's table (0 without a table).
    int FrameCount(int animId) const;
    // The match controller (drill fields, match mode), or null outside a match.
    CMatchController* GetController() const;

    CBall* m_pBall = nullptr;
    Player* m_pPlayer = nullptr;
    const CAnimTable* m_pView = nullptr;
    uint8_t m_bPaused = 0;
    uint8_t m_bFinished = 0;
    PlayerAnimBlock* m_pAnim = nullptr;
    PlayerMotionBlock* m_pMotion = nullptr;
};
