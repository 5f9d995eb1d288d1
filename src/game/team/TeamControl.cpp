// Which of the team's players the human's input controllers drive: moving a controller
// to another player, the selection on a switch request, and the automatic switches that
// follow passes and ball winners and keep the human nearest the ball when defending.
#include "app/CKeyInput.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "game/MatchContext.h"
#include "game/PitchGeometry.h"
#include "game/ball/CBall.h"
#include "game/human/CAimControl.h"
#include "game/human/CInputController.h"
#include "game/human/CInputControllerList.h"
#include "game/team/Team.h"

namespace
{
constexpr const char* kSourceFile = "..\\..\\src\\game\\ai\\Team.cpp";
constexpr int kFarAway = 0x51C00;
constexpr int kSelectShift = 4096;
constexpr int kFollowShift = 8192;
constexpr int kNearerBy = 4800;
constexpr int kCandidatesMax = 6;

// A request bit for a controller index or device number; none outside the mask's width.
uint32_t SwitchBit(int k)
{
    return k >= 0 && k < 32 ? 1u << k : 0;
}

int Distance(const Vec3& a, const Vec3& b)
{
    return Vec3Length(Vec3{a.x - b.x, a.y - b.y, a.z - b.z});
}
} // namespace

// Up to six players, each once.
struct ControlCandidates
{
    Player* apPlayers[kCandidatesMax] = {};
    int nCount = 0;

    void Add(Player* p)
    {
        // Null, players with control 0, repeats and a seventh entry are dropped without telling
        // the caller. The order of the list is its priority, since SelectControlledPlayer and
        // FollowBall serve entry 0 first.
        if (!p || p->m_nControl == 0 || Contains(p) || nCount >= kCandidatesMax)
            return;
        apPlayers[nCount++] = p;
    }
    bool Contains(const Player* p) const
    {
        for (int i = 0; i < nCount; ++i)
            if (apPlayers[i] == p)
                return true;
        return false;
    }
};

// ---- helpers -------------------------------------------------------------------------

CInputController* Team::Controller(int k) const
{
    return m_pInputList ? m_pInputList->GetController(k) : nullptr;
}

int Team::ControllerCount() const
{
    int n = 0;
    for (int k = 0; m_pInputList && k < m_pInputList->m_nCount; ++k)
        if (const CInputController* c = Controller(k); c && c->m_nTeam == m_nIndex)
            ++n;
    return n;
}

int Team::FirstControllerOfTeam() const
{
    for (int k = 0; m_pInputList && k < m_pInputList->m_nCount; ++k)
        if (const CInputController* c = Controller(k); c && c->m_nTeam == m_nIndex)
            return k;
    return -1;
}

// The mask is read by controller index, so bit 2 stands for controller 2. A null player gives
// false.
bool Team::IsControlledByFlagged(const Player* p, uint32_t mask) const
{
    for (int k = 0; p && m_pInputList && k < m_pInputList->m_nCount; ++k)
    {
        const CInputController* c = Controller(k);
        if (c && c->m_nTeam == m_nIndex && (mask & SwitchBit(k)) && c->GetPlayer() == p)
            return true;
    }
    return false;
}

// Finds the controller whose present player is closest to p. Controllers already on a listed
// player are passed over, so one wanted player is not robbed to serve another. Returns -1 when
// none qualifies.
int Team::NearestController(const Player* p, const ControlCandidates& list, bool flagged,
                            int excluded) const
{
    int best = -1;
    int bestDistance = 0;
    for (int k = m_pInputList ? m_pInputList->m_nCount - 1 : -1; k >= 0; --k)
    {
        const CInputController* c = Controller(k);
        if (!c || c->m_nTeam != m_nIndex || k == excluded || list.Contains(c->GetPlayer()))
            continue;
        if (flagged && !(m_uSwitchRequest & SwitchBit(k)))
            continue;
        // A controller without a player counts as distance 0, so it is used before one that would
        // have to leave a player further off. The loop runs downward and compares with <, so on
        // equal distances the higher index stays.
        const int d = c->GetPlayer() ? Distance(p->m_Pos, c->GetPlayer()->m_Pos) : 0;
        if (best == -1 || d < bestDistance)
        {
            best = k;
            bestDistance = d;
        }
    }
    return best;
}

int Team::NearestFlaggedController(const Player* p, const ControlCandidates& list) const
{
    return NearestController(p, list, true, -1);
}

int Team::NearestOtherController(const Player* p, const ControlCandidates& list, int excluded) const
{
    return NearestController(p, list, false, excluded);
}

// Where the ball will be played: its first bounce while a kick has not reached it.
Vec3 Team::BallReferencePoint(int defendShift) const
{
    CBall* ball = m_pContext->m_pBall;
    if (!ball)
        return Vec3{0, 0, 0};
    Vec3 point = ball->m_vPos;
    const int mode = ball->m_nMode;
    const bool kicked = mode == KICK_PASS || mode == KICK_LOB || mode == KICK_ONE_TWO ||
                        mode == KICK_LOFTED || mode == KICK_CROSS;
    if (kicked && !ball->HasReachedBounce())
        ball->GetBouncePoint(0, &point);
    // The shift applies in phase -1 alone. It moves the point from the ball toward the goal line
    // chosen by m_nSide, which favours players on that side of the ball. A shift of 4096 adds
    // toGoal once, 8192 adds it twice.
    if (defendShift != 0 && m_nPhase == -1)
    {
        const int goalX = m_nSide == 1 ? -kGoalLineX : kGoalLineX;
        Vec3 toGoal;
        Vec3Normalize(Vec3{goalX - point.x, -point.y, -point.z}, toGoal);
        point.x += toGoal.x * defendShift / 4096;
        point.y += toGoal.y * defendShift / 4096;
        point.z += toGoal.z * defendShift / 4096;
    }
    return point;
}

// Adds the outfield players by their distance to the ball point until want are listed.
void Team::FillNearestToBall(ControlCandidates& list, int want, int defendShift)
{
    const Vec3 point = BallReferencePoint(defendShift);
    // Players who already have an input get the far value instead of being left out, so they rank
    // behind the free ones and are taken when too few of those remain. A free ball holder ranks as
    // distance 0.
    int distance[kTeamPlayers] = {};
    for (int s = 1; s < kTeamPlayers; ++s)
    {
        const Player& p = m_aPlayers[s];
        if (p.m_nControl == 0 || p.m_pInput)
            distance[s] = kFarAway;
        else if (m_pContext->m_pHolder == &p)
            distance[s] = 0;
        else
            distance[s] = Distance(point, p.m_Pos);
    }
    while (list.nCount < want)
    {
        int best = -1;
        // Slot 0 is outside both loops. Of two equally distant players the higher slot is picked,
        // because the loop runs downward and compares with <.
        for (int s = kTeamPlayers - 1; s >= 1; --s)
            if (m_aPlayers[s].m_nControl != 0 && !list.Contains(&m_aPlayers[s]) &&
                (best == -1 || distance[s] < distance[best]))
                best = s;
        // Nobody eligible is left, so the list stays shorter than want. Callers therefore loop to
        // nCount and not to the number of controllers.
        if (best == -1)
            return;
        list.Add(&m_aPlayers[best]);
    }
}

// ---- moving a controller -------------------------------------------------------------

int Team::ChangeControlledPlayer(Player* p, int controllerIndex)
{
    CInputController* controller = Controller(controllerIndex);
    // Nothing is changed when 0 is returned, which includes the case where the controller already
    // drives p. A return of 1 means the controller has moved.
    if (!p || !controller || p->m_nControl == 0 || controller->GetPlayer() == p)
        return 0;
    if (Player* old = controller->GetPlayer())
    {
        old->m_pInput = nullptr;
        // Control 0 is kept, otherwise a player who is out of the match would come back as a
        // computer player when his controller leaves him.
        if (old->m_nControl != 0)
            old->m_nControl = 2;
        const int command = old->GetCommandId();
        // A tackle or press still in its run-up or wait is dropped along with its state. In other
        // states, such as the tackle itself, the command is left running.
        if ((command == COMMAND_TACKLE || command == COMMAND_PRESS) &&
            (old->m_nStateId == STATE_RUNTO || old->m_nStateId == STATE_WAIT))
        {
            if (old->m_pState)
                old->m_pState->SetFinished(true);
            old->CancelCommand(3016, kSourceFile);
        }
        old->m_bOrderChanged = 0;
    }
    p->AttachInput(controller);
    // Orders queued for the computer are dropped, otherwise RunCoachOrders could start one of them
    // on a player the human now drives.
    p->m_CoachOrders.m_nCount = 0;
    const int command = p->GetCommandId();
    // A run or press begun by the computer would go on steering the new player, so it gives way to
    // COMMAND_INPUTHANDLE at once.
    if (command == COMMAND_RUNTO || command == COMMAND_PRESS)
    {
        p->CancelCommand(3050, kSourceFile);
        p->SetCommand(COMMAND_INPUTHANDLE, nullptr);
    }
    if (controller->m_pAim)
        controller->m_pAim->ClearOrder();
    // Key state gathered for the old player is wiped, so that a key pressed for him does not act
    // through the new one.
    if (controller->m_pKeys)
    {
        controller->m_pKeys->m_nKeys = 0;
        controller->m_pKeys->m_nFireKey = -1;
    }
    p->m_nTargetColumn = -kCellColumnMax;
    p->m_nTargetRow = -kCellRowMax;
    DebugPrint("Change to player: %d \n", p->m_nIndex);
    return 1;
}

void Team::ReleaseLostControllers()
{
    for (int k = 0; m_pInputList && k < m_pInputList->m_nCount; ++k)
    {
        CInputController* c = Controller(k);
        Player* p = c ? c->GetPlayer() : nullptr;
        if (!p || c->m_nTeam != m_nIndex || p->m_pTeam != this)
            continue;
        // Sent off, substituted or handed to the computer: the human needs a new player.
        if (p->m_nControl == 0 || p->m_nControl == 2 || p->m_pInput != c)
        {
            // When the player is linked to a different controller by now, that link must stay.
            if (p->m_pInput == c)
                p->m_pInput = nullptr;
            c->m_pPlayer = nullptr;
            // The raised bit lets SelectControlledPlayer look for a new player in the same
            // UpdateControl call.
            m_uSwitchRequest |= SwitchBit(k);
        }
    }
}

void Team::SelectControlledPlayer()
{
    // Builds a list in order of importance, pass target, ball holder, then nearest players, and
    // gives flagged controllers to the entries that have no input. With one flagged controller, no
    // pass target and the opponents on the ball, the driven player ranks as far away, so the
    // nearest free outfield player is listed and receives the controller.
    const MatchContext& c = *m_pContext;
    const int n = ControllerCount();
    ControlCandidates list;
    list.Add(c.m_apPassTarget[m_nIndex]);
    if (Player* holder = c.m_pHolder;
        holder && holder->m_pTeam == this &&
        (holder->m_nIndex != 0 || holder->m_pInput || holder == c.m_pRestartTaker))
        list.Add(holder);
    FillNearestToBall(list, n, kSelectShift);
    for (int i = 0; i < list.nCount; ++i)
    {
        Player* p = list.apPlayers[i];
        if (!p->m_pInput)
            ChangeControlledPlayer(p, NearestFlaggedController(p, list));
    }
}

void Team::FollowBall()
{
    const MatchContext& c = *m_pContext;
    Player* holder = c.m_pHolder;
    // The holder of the previous call is remembered in m_pSeenHolder. A ball that comes loose
    // counts as a change too, and a change ends the manual switch that keeps CheckNearestToBall
    // quiet.
    m_bHolderChanged = holder != m_pSeenHolder ? 1 : 0;
    m_pSeenHolder = holder;
    if (m_bHolderChanged)
        m_bManualSwitch = 0;
    // There is nothing to follow while the opponents hold the ball or a human already drives the
    // holder. A loose ball goes on, so that a pass target can be taken over before the ball
    // arrives.
    if (holder && (holder->m_pTeam != this || holder->m_pInput))
        return;

    const int n = ControllerCount();
    // With two or more controllers, the one driving the last toucher is barred from the first
    // candidate. After a pass its human stays with the passer and a partner takes the receiver.
    int keptAside = -1;
    const Player* toucher = c.m_pLastToucher;
    if (n >= 2 && toucher && toucher->m_pTeam == this && toucher->m_pInput)
        for (int k = 0; k < m_pInputList->m_nCount; ++k)
            if (Controller(k) == toucher->m_pInput)
                keptAside = k;
    ControlCandidates list;
    // While a one-two passer is recorded, he is listed in place of the pass target.
    if (Player* target = c.m_apPassTarget[m_nIndex])
        list.Add(c.m_apOneTwoPasser[m_nIndex] ? c.m_apOneTwoPasser[m_nIndex] : target);
    if (holder && holder->m_pTeam == this &&
        (holder->m_nIndex != 0 || holder->m_pInput || holder == c.m_pRestartTaker ||
         holder->m_nStateId == STATE_GK_KICKOUT))
        list.Add(holder);
    // The list is filled up on a change of holder alone. Doing so in each call would drag
    // controllers about as the nearest players vary.
    if (m_bHolderChanged && list.nCount < n)
        FillNearestToBall(list, n, kFollowShift);

    // A lone controller goes to the first entry without a distance test.
    if (n == 1)
    {
        if (list.nCount > 0)
            ChangeControlledPlayer(list.apPlayers[0], FirstControllerOfTeam());
        return;
    }
    for (int i = 0; i < list.nCount; ++i)
    {
        Player* p = list.apPlayers[i];
        if (!p->m_pInput)
            ChangeControlledPlayer(p, NearestOtherController(p, list, i == 0 ? keptAside : -1));
    }
}

void Team::CheckNearestToBall()
{
    const MatchContext& c = *m_pContext;
    const int first = FirstControllerOfTeam();
    // This method raises a request and leaves the move to SelectControlledPlayer. It serves a team
    // with a single controller while the opponents hold the ball in play.
    if (ControllerCount() > 1 || m_bManualSwitch || !c.m_pHolder || c.m_pHolder->m_pTeam == this ||
        c.m_nState != MATCH_PLAY || first == -1)
        return;
    const CInputController* controller = Controller(first);
    const Player* p = controller->GetPlayer();
    const Player* q = NearestToBall();
    if (!p || !q || p == q || !c.m_pBall)
        return;
    const int ballX = c.m_pBall->m_vPos.x;
    auto goalSide = [&](const Player* o) { return MirrorX(o->m_Pos.x) < MirrorX(ballX); };
    // The team-mate must be closer by more than 4800, which stops control from flickering between
    // similar distances. If he is goal side and the driven player is not, any gain will do:
    // distances of 12000 and 8000 differ by 4000, which fails the first threshold and passes the
    // second.
    const int threshold = !goalSide(p) && goalSide(q) ? 0 : kNearerBy;
    if (p->m_nBallDist - q->m_nBallDist > threshold)
        m_uSwitchRequest |= SwitchBit(controller->m_nDevice);
}

void Team::RedirectPass()
{
    const MatchContext& c = *m_pContext;
    Player* target = c.m_apPassTarget[m_nIndex];
    // Applies when a human asks to leave the very player a pass is meant for. The pass then goes
    // to a computer team-mate near the ball point; without one the target stays as he is.
    if (!target || target->m_nIndex == 0 || !IsControlledByFlagged(target, m_uSwitchRequest))
        return;
    const Vec3 point = BallReferencePoint(0);
    Player* mate = NearestComputerTeamMate(&point, target);
    if (!mate)
        return;
    target->CancelCommand(3713, kSourceFile);
    mate->BecomePassTarget();
}

void Team::UpdateControl()
{
    // The order matters. Releasing comes first so that its request bits are there to be read,
    // FollowBall clears an outdated manual switch before CheckNearestToBall tests it, and
    // RedirectPass precedes the selection because that list starts with the pass target.
    ReleaseLostControllers();
    FollowBall();
    CheckNearestToBall();
    if (m_uSwitchRequest != 0)
    {
        RedirectPass();
        SelectControlledPlayer();
    }
    // Requests last for one call. One that found no player is dropped, not carried over.
    m_uSwitchRequest = 0;
}
