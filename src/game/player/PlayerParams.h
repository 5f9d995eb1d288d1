// Records the kicking code passes around: the kick selection and kick order of the
// selector, and the parameter records the player states and commands are entered or
// started with. Every record is a run of 32-bit words (pointers where a word names a
// player); the states copy them whole.
#pragma once
#include "app/Types.h"
#include <cstdint>

class Player;

// Kick codes: the first word of a kick order and of a pending event.
constexpr int32_t kKickCodeLongPass = 0x100000;
constexpr int32_t kKickCodeLongPassLob1 = static_cast<int32_t>(0x80100000u);
constexpr int32_t kKickCodeLongPassLob2 = static_cast<int32_t>(0xC0100000u);
constexpr int32_t kKickCodeShortPass = 0x200000;
constexpr int32_t kKickCodeOneTwo = static_cast<int32_t>(0x80200000u);
constexpr int32_t kKickCodeShot = 0x400000;

// The kinds of touch SelectKickAnimation looks for.
enum KickSelectKind
{
    SELECT_TRAP = 0,      // param: trap mode 1 stop, 2 fast break, other 0
    SELECT_TRAP_RUN = 1,  // a trap on the run
    SELECT_TURN = 2,      // a touch or turn with the ball; param: forced-turn flag
    SELECT_PASS = 3,      // param: distance to the target point, kNoReceiverDistance without one
    SELECT_LONG_PASS = 4, // a long pass or cross; takes a KickOrder
    SELECT_SHOT = 5,      // takes a KickOrder
    SELECT_TACKLE = 6,
    SELECT_SLIDE = 7,
};
constexpr int kNoReceiverDistance = 65535;

// The kinds of FindPassTarget.
enum PassTargetKind
{
    PASS_SHORT = 0,
    PASS_LONG = 1,
    PASS_CROSS = 2,
    PASS_LAYOFF = 3,
    PASS_THROUGH = 4,
    PASS_ANGLE = 5, // a lofted ball on an exact Angle16
};

// What SelectKickAnimation found: the action, the move from the contact point to the
// predicted ball, the turn still to make and the band of ball heights tested.
struct KickSelection
{
    int32_t nAction = 0;
    Vec3 vMove{};
    int32_t nTurn = 0;
    int32_t nLow = 0;
    int32_t nHigh = 0;
};

// The seven words of an aim order; callers that build one fill only the power.
struct KickOrder
{
    int32_t nOrderCode = 0;
    uint32_t uPower = 0; // low 16 bits
    int32_t bPressured = 0;
    int32_t nPassKind = 0; // 1 clearance, 2 long pass charged from midfield
    int32_t bSpecialShot = 0;
    int32_t nOrderFlag = 0; // the fake shot
    uint32_t uOrderTicks = 0;
};

// TRAP, TURNONWITHBALL and the head of the pass and shot parameters.
struct BallActionParam
{
    int32_t nAction = 0;
    int32_t nFinalDir = 0;
    int32_t nTurn = 0;
    Vec3 vMove{};
    int32_t nLow = 0;
    int32_t nHigh = 0;
    int32_t nFollowUp = 0; // paused state resumed at the end, 0 none
};

// The ball action a selection starts, facing finalDir at the end.
inline BallActionParam BallActionFrom(const KickSelection& sel, int finalDir, int turn)
{
    BallActionParam param;
    param.nAction = sel.nAction;
    param.nFinalDir = finalDir;
    param.nTurn = turn;
    param.vMove = sel.vMove;
    param.nLow = sel.nLow;
    param.nHigh = sel.nHigh;
    return param;
}

// A turn with the ball ends toward the wanted direction, except a plain run touch.
inline int TurnWithBallDir(const KickSelection& sel, int facing, int want)
{
    return sel.nAction == 1 || sel.nAction == 2 ? facing : want;
}

enum RunMode
{
    RUN_PLAIN = 0,
    RUN_AT_SPEED = 1,
    RUN_RECEIVE = 2,
    RUN_CHASE = 3,
    RUN_MEET = 4,
};

struct RunToParam
{
    int32_t nMode = RUN_PLAIN;
    int32_t nSpeed = 0; // sprint flag, wanted speed or meeting path index by mode
    int32_t bFace = 0;
    Vec3 vTarget{};
    int32_t bStickBreaks = 0;
};

// RUNON: a compass direction, or -1 to run along vDir (the facing when its x and z are 0);
// with bBounded the run may not cross, backwards, the line through A square to AB.
struct RunOnParam
{
    int32_t nDir = -1;
    Vec3 vDir{};
    int32_t bSprint = 0;
    int32_t bBounded = 0;
    Vec3 vBoundA{};
    Vec3 vBoundB{};
};

// DRIBBLE: dribble to a point.
struct DribbleParam
{
    int32_t bSprint = 0;
    Vec3 vTarget{};
};

struct RunToWithBallParam
{
    int32_t bSprint = 0;
    Vec3 vDest{};
    int32_t bForceSprint = 0;
    int32_t nKickOrder = 0;
    int32_t nPower = 0;
    Vec3 vKickTarget{};
    Player* pKickTarget = nullptr;
};

// The kinds of emotion the team AI asks for.
enum EmotionKind
{
    EMOTION_WIN_RUN = 0, // runs celebrating to the point
    EMOTION_CHEER = 1,
    EMOTION_KISS = 2,     // runs on from sprint to a stop
    EMOTION_KNEES = 6,    // as the extreme cheer, then gets up
    EMOTION_DEJECTED = 7, // stands dejected
    EMOTION_WALK = 9,     // walks to the point
    EMOTION_ANGRY = 10,
    EMOTION_DEJECTED_LONG = 12,
    EMOTION_POSE = 13, // 13 and 14 pose, 15 stands as for a free kick
};

// The EMOTION command's order: kinds 0 and 9 go to the point (x and z -1: the player's
// order point), the other kinds last the duration (0 or less: no limit).
struct EmotionOrder
{
    int32_t nKind = 0;
    int32_t nDuration = -1;
    Vec3 vPoint{-1, -1, -1};
};

// The EMOTION state's parameters: mode 0 goes to the player's order point, mode 2 plays on
// the spot; the duration ends the state once its clip has run (0 or less: no limit).
struct EmotionParam
{
    int32_t nKind = 0;
    int32_t nMode = 2;
    int32_t nSpeed = 0;
    int32_t nDuration = -1;
};

// A skill move of the SPECIALDRIBBLE state: actions 95 to 99.
struct SpecialDribbleParam
{
    int32_t nAction = 0;
    int32_t bMirror = 0;
};

struct TurnToParam
{
    Vec3 vTarget{};
    int32_t nFollowUp = 0;
};

struct TurnOnParam
{
    int32_t nDir = 0; // -1: the player's wanted direction
    int32_t nFollowUp = 0;
};

struct ShortPassParam
{
    BallActionParam action;
    Vec3 vTarget{};
    int32_t bOneTwo = 0;
    Player* pTarget = nullptr;
    int32_t nPower = 0;
};

struct LongPassParam
{
    BallActionParam action;
    Vec3 vTarget{}; // y carries the power the receiver search gets
    Player* pTarget = nullptr;
    int32_t nLobKind = 0;
};

struct ShootParam
{
    BallActionParam action;
    Vec3 vTarget{};
    int32_t nPower = 0;
};

// Orders of the pass and shot commands.
struct PassOrderParam
{
    Player* pTarget = nullptr;
    Vec3 vTarget{}; // the long pass reads y == 1 as the lob flag
};

struct ShootOrderParam
{
    Player* pTarget = nullptr;
    Vec3 vTarget{};
    int32_t nPower = 0;
};

// THROWIN: the receiver's slot in the taker's team (-1 none) and the throw point.
struct ThrowInParam
{
    int32_t nReceiver = -1;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

// The kinds of set piece PLACEMENT takes.
enum SetPieceKind
{
    SETPIECE_FREE_KICK = 0, // and the goal kick
    SETPIECE_CORNER = 1,
    SETPIECE_PENALTY = 2,
};

// PLACEMENT: the ball's position and the kind of set piece.
struct PlacementParam
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    int32_t nSetPiece = SETPIECE_FREE_KICK;
};
