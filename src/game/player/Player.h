// One footballer on the pitch, or the referee: body (position, velocity, facing,
// speeds, animation), links to the match, and one embedded object of every state and
// command class so that switching never allocates.
#pragma once
#include "app/ProjectedPoint.h"
#include "app/Types.h"
#include "game/human/PlayerCommand_InputHandle.h"
#include "game/keeper/PlayerCommand_GK_KickOut.h"
#include "game/keeper/PlayerCommand_GK_Wait.h"
#include "game/keeper/PlayerState_GK_Guard.h"
#include "game/keeper/PlayerState_GK_KickOut.h"
#include "game/keeper/PlayerState_GK_Move.h"
#include "game/keeper/PlayerState_GK_Save.h"
#include "game/player/PlayerCommand_Dribble.h"
#include "game/player/PlayerCommand_Emotion.h"
#include "game/player/PlayerCommand_Fool.h"
#include "game/player/PlayerCommand_GetBall.h"
#include "game/player/PlayerCommand_LongPass.h"
#include "game/player/PlayerCommand_Placement.h"
#include "game/player/PlayerCommand_Press.h"
#include "game/player/PlayerCommand_RunTo.h"
#include "game/player/PlayerCommand_Shoot.h"
#include "game/player/PlayerCommand_ShortPass.h"
#include "game/player/PlayerCommand_SlideTackle.h"
#include "game/player/PlayerCommand_Tackle.h"
#include "game/player/PlayerCommand_ThrowIn.h"
#include "game/player/PlayerCommand_TurnOn.h"
#include "game/player/PlayerCommand_TurnTo.h"
#include "game/player/PlayerCommand_Wait.h"
#include "game/player/PlayerParams.h"
#include "game/player/PlayerRecords.h"
#include "game/player/PlayerState_Emotion.h"
#include "game/player/PlayerState_Fool.h"
#include "game/player/PlayerState_Inertia.h"
#include "game/player/PlayerState_LongPass.h"
#include "game/player/PlayerState_Placement.h"
#include "game/player/PlayerState_RunOn.h"
#include "game/player/PlayerState_RunTo.h"
#include "game/player/PlayerState_RunToWithBall.h"
#include "game/player/PlayerState_Shoot.h"
#include "game/player/PlayerState_ShortPass.h"
#include "game/player/PlayerState_SlideTackle.h"
#include "game/player/PlayerState_SpecialDribble.h"
#include "game/player/PlayerState_Tackle.h"
#include "game/player/PlayerState_ThrowIn.h"
#include "game/player/PlayerState_Trap.h"
#include "game/player/PlayerState_TurnOn.h"
#include "game/player/PlayerState_TurnOnWithBall.h"
#include "game/player/PlayerState_TurnTo.h"
#include "game/player/PlayerState_Wait.h"
#include "game/rules/PlayerCommand_Referee_RaiseCard.h"
#include "game/rules/PlayerState_Referee_RaiseCard.h"
#include "game/team/CoachCommandList.h"
#include <cstdint>

// Forward declarations are enough because this header only holds or passes pointers to these
// types. A source file that looks inside one of them must include its header itself.
class Team;
class CInputController;
class CAnimTable;
class CTexture;
struct MatchContext;
struct PlayerInfo;

// Nearly everything is public, so outside code can read and write the fields directly with no
// setter in between. Before changing what a field means or when it is written, look through its
// users as well as the methods here.
class Player
{
public:
    Player();
    // The defaulted destructor releases nothing through the raw pointers below, so whatever they
    // point to must be owned elsewhere or be embedded in this object.
    virtual ~Player() = default;
    // A memberwise copy would duplicate m_pCommand and m_pState, leaving the copy running command
    // and state objects embedded in the source player. Deleting the copy operations also
    // suppresses the implicit moves, so players cannot live in a container that relocates its
    // elements, and a Player pointer stays valid as long as that player exists.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The constructor takes no arguments and the initialisers leave m_pContext and m_pView null,
    // so the match links have to arrive after construction. The table is passed as pointer to
    // const: a player may read the animation data but not alter it.
    void Init(MatchContext* context, const CAnimTable* view);

    // Per tick.
    void Update();
    void UpdateFireToggle();
    void Move();

    // Attributes and fatigue.
    void UpdateAttributes();
    void UpdateFatigue();
    void AddFatigue();
    int GetStamina() const;

    // What the team AI and the last match's play left in him, back to a fresh player's.
    void ForgetLastMatch();

    // Ball possession.
    void TakeBall();
    void LoseBall();
    void BecomePassTarget();
    bool IsPassTarget() const;
    Player* GetPassTarget() const;
    void ClearPassTargets();
    void ClearOneTwo();
    bool IsOpponentInPossession() const;
    bool MayChallengeHolder() const;
    bool IsBallHolder() const;

    void CommitFoul(int kind, Player* victim);

    // Input and control.
    void AttachInput(CInputController* controller);
    // Switching on writes 2 whatever was there before, so calling this for a player whose
    // m_nControl is 1 or 3 hands him to the computer. m_pInput is not touched in either direction;
    // code that wants human control back must set it again afterwards.
    void SetActive(bool on) { m_nControl = on ? 2 : 0; }
    void SetAiStar(int state, int sector);
    void ClearStarRecord();
    StarKeyRecord* GetStarRecord();
    void SetEvent(int code, Player* other, const Vec3* point);

    // Geometry and simple access.
    void SetPos(const Vec3* pos) { m_Pos = *pos; }
    // Writes m_uAngle alone. m_uDir and m_uWantDir keep their values, so this call never changes
    // the answer of IsFacingWantDir.
    void SetAngle(uint16_t angle) { m_uAngle = angle; }
    int GetAnimState(bool* mirror) const;
    int GetActionId() const { return m_nActionId; }
    int GetTeamIndex() const;
    // Exact equality with no tolerance: a difference of a single unit still counts as not facing.
    // Code that turns the player has to land on m_uWantDir itself, or a wait on this test would
    // not end.
    bool IsFacingWantDir() const { return m_uWantDir == m_uDir; }
    bool TurnStep(uint16_t target);
    bool IsWide(bool* deep) const;
    bool IsWideInAttackingHalf() const;
    bool IsInPenaltyArea(int own) const;
    static int ScaleByAttribute(int value, int attribute);
    int InfoByte(int n) const;

    // State and command framework.
    void ChangeState(int id, const void* param);
    void ForceState(int id);
    // The parameter is untyped here, as it is in ChangeState, so the compiler cannot check that it
    // fits the id. The caller must pass the structure which that particular command expects.
    void SetCommand(int id, const void* param);
    void CancelCommand(int line, const char* file);
    bool IsStateDone() const;
    void CancelGetBall();
    void UpdateState();
    void UpdateCommand();
    void SelectDefaultCommand();
    PlayerState* FindState(int id);
    PlayerCommand* FindCommand(int id);
    // Works without a current command and then gives 0, so callers need no null test of their own.
    // That reading of 0 holds only while no command class returns 0 from GetId.
    int GetCommandId() const { return m_pCommand ? m_pCommand->GetId() : 0; }

    // Kick selection, ball contact and pass targeting.
    bool IsBallInReach(int reach, int sector, int yLow, int yHigh) const;
    bool IsPointInReach(const Vec3* point, int reach, int yHigh) const;
    bool IsBallPlayable() const;
    bool CanContactAt(const ContactWindow* window, KickSelection* sel) const;
    // The two overloads differ only in the third parameter. A literal 0 there selects the int
    // version, while nullptr selects the KickOrder version, so an absent order must be written as
    // nullptr.
    bool SelectKickAnimation(int kind, int wantSector, int param, KickSelection* out);
    bool SelectKickAnimation(int kind, int wantSector, const KickOrder* order, KickSelection* out);
    bool FindPassTarget(int direction, int kind, int power, Vec3* outPoint, Player** outReceiver);
    bool FindShortPassReceiver(int sector, int mode, int power, Vec3* outPoint,
                               Player** outReceiver);
    bool FindCrossTarget(int power, Vec3* outPoint, Player** outReceiver);
    void ComputeShotTarget(int* power, Vec3* outPoint);
    void EnterLongPass(const KickSelection* sel, const Vec3* point, Player* receiver, int lobKind);
    void EnterShortPass(const KickSelection* sel, int power, const Vec3* point, Player* receiver,
                        bool oneTwo);
    void EnterShot(const KickSelection* sel, int power, const Vec3* point);
    bool TryKickOrder(int code, int power, Player* other, const Vec3* point);
    bool TryEvent();
    // The pending kick event, or without one the human's aim order: true when a kick
    // started or the order was handled; code is the order's (0 with an event pending).
    bool PlayPendingKick(bool* eventPending, int* code);
    bool TouchBall(int reach, int sector);
    void PushBall();
    bool TryTackle();

    // The human's ball keys.
    int HandleInputWithBall(bool* handled);
    bool HandleMoveInput();
    void StartOneTwo(Player* partner);
    void ClearAimInput();
    void ResetInputKeys(bool fire, bool direction);

    // Actions and the animation clock.
    void SetAnimation(int action);
    // Takes a clip id and a mirror flag, whereas SetAnimation takes an action number, and the two
    // numberings must not be mixed. Actions 3 and 4, for example, share one clip and differ only
    // in mirroring.
    void PlayAnimation(int animId, bool mirror);
    void AdvanceAnimation();
    void UpdateContact();
    void StartFall(Player* victim, Player* culprit, int kind);
    int RollFallKind(bool variant) const;

    // Members are constructed in declaration order, so the orders, commands and states from here
    // on exist before the position, motion and link fields further down are initialised. Their
    // constructors must not read those fields from the player.
    CoachCommandList m_CoachOrders;
    // Commands and states are held by value, which is why their full headers are included above.
    // Their addresses are fixed for the player's lifetime, so m_pCommand and m_pState can point at
    // them without any ownership.
    PlayerCommand_InputHandle m_CommandInputHandle;
    PlayerCommand_Wait m_CommandWait;
    PlayerCommand_RunTo m_CommandRunTo;
    PlayerCommand_GetBall m_CommandGetBall;
    PlayerCommand_TurnTo m_CommandTurnTo;
    PlayerCommand_TurnOn m_CommandTurnOn;
    PlayerCommand_Dribble m_CommandDribble;
    PlayerCommand_ShortPass m_CommandShortPass;
    PlayerCommand_LongPass m_CommandLongPass;
    PlayerCommand_Shoot m_CommandShoot;
    PlayerCommand_Fool m_CommandFool;
    PlayerCommand_Tackle m_CommandTackle;
    PlayerCommand_SlideTackle m_CommandSlideTackle;
    PlayerCommand_Press m_CommandPress;
    PlayerCommand_GK_Wait m_CommandGK_Wait;
    PlayerCommand_GK_KickOut m_CommandGK_KickOut;
    PlayerCommand_Emotion m_CommandEmotion;
    PlayerCommand_ThrowIn m_CommandThrowIn;
    PlayerCommand_Placement m_CommandPlacement;
    PlayerCommand_Referee_RaiseCard m_CommandReferee_RaiseCard;
    PlayerState_Wait m_StateWait;
    PlayerState_Trap m_StateTrap;
    PlayerState_TurnOn m_StateTurnOn;
    PlayerState_RunOn m_StateRunOn;
    PlayerState_TurnTo m_StateTurnTo;
    PlayerState_RunTo m_StateRunTo;
    PlayerState_TurnOnWithBall m_StateTurnOnWithBall;
    PlayerState_RunToWithBall m_StateRunToWithBall;
    PlayerState_Shoot m_StateShoot;
    PlayerState_ShortPass m_StateShortPass;
    PlayerState_LongPass m_StateLongPass;
    PlayerState_Fool m_StateFool;
    PlayerState_Tackle m_StateTackle;
    PlayerState_SlideTackle m_StateSlideTackle;
    PlayerState_Inertia m_StateInertia;
    PlayerState_SpecialDribble m_StateSpecialDribble;
    PlayerState_GK_KickOut m_StateGK_KickOut;
    PlayerState_GK_Save m_StateGK_Save;
    PlayerState_GK_Guard m_StateGK_Guard;
    PlayerState_GK_Move m_StateGK_Move;
    PlayerState_Emotion m_StateEmotion;
    PlayerState_ThrowIn m_StateThrowIn;
    PlayerState_Placement m_StatePlacement;
    PlayerState_Referee_RaiseCard m_StateReferee_RaiseCard;

    CInputController* m_pInput = nullptr;
    int8_t m_aZone[6] = {};
    int8_t m_nZoneFront = 0;
    int8_t m_nZoneBack = 0;
    int32_t m_nLine = 0; // 0 goalkeeper, 1 defence, 2 midfield, 3 attack
    PlayerAnimBlock m_Anim;
    // Written and read only by the match view: the composed kit, the screen projection,
    // the level of detail and the hair's bounce.
    CTexture* m_pKitTexture = nullptr;
    ProjectedPoint m_Proj{};
    int32_t m_nDetail = 0;
    int32_t m_nHairAngle = 0;
    int32_t m_nHairStep = 0;
    int16_t m_nRenderAngle = 0;
    int32_t m_bMirror = 0;
    Vec3 m_RenderPos{};
    int32_t m_bAngleOverride = 0;
    int32_t m_nOverrideAnimId = 0;
    int16_t m_nOverrideAngle = 0;
    int32_t m_aViewTurn[2] = {}; // upper-body turn offset and step, owned by the match view
    Team* m_pTeam = nullptr;
    Team* m_pOpponent = nullptr;
    int16_t m_nIndex = 0;   // line-up slot, -1 for the referee
    // Starts at the same value SetActive(true) writes, so a new player counts as on the pitch
    // under the computer until something says otherwise.
    int32_t m_nControl = 2; // 0 off the pitch, 1 human, 2 computer, 3 human on a device
    PlayerMotionBlock m_Motion;
    Vec3 m_Pos{};
    // SetPos does not update this field. After a player is placed somewhere by SetPos, the old
    // previous position remains until other code writes it.
    Vec3 m_PrevPos{};
    Vec3 m_OrderPoint{};
    Vec3 m_Vel{};
    int32_t m_nSpeed = 0;
    // Arithmetic on these 16-bit directions is promoted to int: 100 minus 65500 gives -65400, and
    // only converting the result back to uint16_t gives the wrapped 136. Cast before comparing a
    // difference.
    uint16_t m_uDir = 0;
    uint16_t m_uAngle = 0;
    uint16_t m_uWantDir = 0;
    int32_t m_nBallDist = 0;
    int16_t m_nTouchDelay = 0;
    ContactWindow m_Contact;
    // GetCommandId asks the command object for its id, but the state's id is stored separately
    // from m_pState. Code that replaces one has to keep the other in step.
    int32_t m_nStateId = 0;
    // An action number, not a clip id. The initial 0 maps to the looping ANIM_WAIT clip in the
    // action table.
    int32_t m_nActionId = 0;
    int32_t m_nPrevStateId = 0;
    int8_t m_nTacticColumn = 0;
    int8_t m_nTacticRow = 0;
    int8_t m_nCellColumn = 0;
    int8_t m_nCellRow = 0;
    int32_t m_nOrder = 0;
    int32_t m_nNewOrder = 0;
    int8_t m_nOrderColumn = 0;
    int8_t m_nOrderRow = 0;
    int8_t m_nTargetColumn = 0;
    int8_t m_nTargetRow = 0;
    // This pointer, m_pNewOrderPlayer and m_pChallenger refer to other players without owning
    // them, and null means nobody. They must not outlive the player they name.
    Player* m_pOrderPlayer = nullptr;
    Player* m_pNewOrderPlayer = nullptr;
    uint8_t m_bOrderChanged = 0;
    int8_t m_bOrderSteady = 0;
    int32_t m_nDecisionDelay = 0;
    uint8_t m_bFirstTouchPlanned = 0;
    int32_t m_bChallenged = 0;
    uint8_t m_bChallengeSide = 0;
    Player* m_pChallenger = nullptr;
    uint8_t m_nChallengeCount = 0;
    uint8_t m_nSkillMoveCount = 0;
    // Unsigned eight bits: decrementing it at 0 gives 255, so a countdown must test for zero
    // first, and no delay above 255 fits.
    uint8_t m_nSkillMoveDelay = 0;
    PlayerInfo* m_pInfo = nullptr;
    // Points to bytes outside this object and is not const, so a write through it changes the
    // source data for every other user. The length does not travel with the pointer.
    uint8_t* m_pBaseAttributes = nullptr;
    PlayerMatchRecord* m_pMatchRec = nullptr;
    const CAnimTable* m_pView = nullptr;
    MatchContext* m_pContext = nullptr;
    StarKeyRecord m_AiStar;
    PlayerEvent m_Event;
    // Null is a legal value, which GetCommandId allows for; test it before calling through it.
    PlayerCommand* m_pCommand = nullptr;
    // Also starts null, so a state has to be set before anything calls through this pointer.
    PlayerState* m_pState = nullptr;

private:
    // Accepts both the int parameter and the order pointer, the two inputs that the public
    // SelectKickAnimation overloads take separately.
    bool SelectKick(int kind, int wantSector, int param, const KickOrder* order,
                    KickSelection* out);
    // Being const, it can hand its finding back only through out and the return value, so several
    // actions can be tried in turn without altering the player's own fields.
    bool TryKickCandidate(int action, int low, int high, KickSelection* out) const;
    bool TryRunTouch(KickSelection* out) const;
    void BuildBallAction(const KickSelection* sel, const Vec3* point, BallActionParam* out) const;
    // The human's kicks: the pad direction (the facing without one), the four kicks of
    // an aim order (true when one started or the fallback acted), the fallback when no
    // action reaches the ball, and a skill move.
    int PadDirection() const;
    bool InputShortPass(const KickOrder& order, bool oneTwo);
    // The order comes by value here, unlike in the short pass and the shot, so changes made to it
    // inside stay local and the caller's order is unaffected.
    bool InputLongPass(KickOrder order, int code);
    bool InputShot(const KickOrder& order);
    bool InputFallback();
    bool StartSkillMove(int action, bool mirror);
};
