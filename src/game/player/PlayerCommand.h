// Base of every player command: the order a footballer carries out. Each tick the
// command looks at the match and decides which state to enter next.
#pragma once
#include <cstdint>

class CBall;
class Player;
struct PlayerAnimBlock;
struct PlayerMotionBlock;

enum PlayerCommandId
{
    COMMAND_NONE = 0,
    COMMAND_WAIT = 1,
    COMMAND_INPUTHANDLE = 2,
    COMMAND_RUNTO = 3,
    COMMAND_GETBALL = 5,
    COMMAND_TURNTO = 6,
    COMMAND_TURNON = 7,
    COMMAND_DRIBBLE = 8,
    COMMAND_SHORTPASS = 9,
    COMMAND_LONGPASS = 10,
    COMMAND_SHOOT = 11,
    COMMAND_FOOL = 12,
    COMMAND_TACKLE = 13,
    COMMAND_SLIDETACKLE = 14,
    COMMAND_PRESS = 15,
    COMMAND_THROWIN = 16,
    COMMAND_PLACEMENT = 17,
    COMMAND_GK_WAIT = 18,
    COMMAND_GK_KICKOUT = 20,
    COMMAND_REFEREE_RAISECARD = 22,
    COMMAND_EMOTION = 23,
};

class PlayerCommand
{
public:
    PlayerCommand() = default;
    virtual ~PlayerCommand() = default;
    PlayerCommand(const PlayerCommand&) = delete;
    PlayerCommand& operator=(const PlayerCommand&) = delete;

    virtual const char* GetName() const = 0;
    // Every caller passes its own source file and line: the log names who cancelled.
    virtual void Cancel(int line, const char* file);
    virtual int GetId() const = 0;
    virtual void Execute() = 0;
    virtual void Start(const void* param);
    virtual bool IsFinished() const { return m_bFinished != 0; }
    virtual void SetFinished(bool finished) { m_bFinished = finished ? 1 : 0; }
    virtual void Init(Player* owner);

protected:
    CBall* m_pBall = nullptr;
    Player* m_pPlayer = nullptr;
    uint8_t m_bFinished = 0;
    PlayerAnimBlock* m_pAnim = nullptr;
    PlayerMotionBlock* m_pMotion = nullptr;
};
