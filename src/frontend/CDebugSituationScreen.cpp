/*
 * Turns the cursor row of a small menu into a direct change of the running match. The select
 * handler reads the ball, both teams and the human's side afresh, then either requests a match
 * state or edits score, clock and period itself. Drawing is separate and touches nothing in the
 * match. The cursor index is the link between the two halves.
 */
#include "frontend/CDebugSituationScreen.h"

#include "app/CApp.h"
#include "game/CMatchController.h"
#include "game/ball/CBall.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "match/CMatch.h"

namespace
{
constexpr int kRowTop = 60;
constexpr int kRowHeight = 10;
constexpr int kTextX = 5;
// The player the "Card" and "Do Foul" items pick.
constexpr int kPickedPlayer = 10;

// The values are cursor rows, so their order has to follow kItemNames: 0 is the throw-in, 12 the
// foul. Inserting a row in one place alone would run the wrong situation under a name.
enum Item
{
    ITEM_THROWIN,
    ITEM_GOALKICK,
    ITEM_CORNER,
    ITEM_FREEKICK,
    ITEM_PENALTY,
    ITEM_SHOOTOUT,
    ITEM_PERIODEND,
    ITEM_KICKOFF_A,
    ITEM_KICKOFF_B,
    ITEM_CARD,
    ITEM_WIN,
    ITEM_LOSE,
    ITEM_FOUL,
};

// The human's opponent wins or the human does: four goals up, 90:00 in the second half.
void JumpToEnd(TeamManager& manager, Team& leader, int margin)
{
    // The margin is added to the goals the side already has, so a score of 1:1 becomes 5:1.
    leader.m_nGoals += margin;
    manager.m_Context.m_nClock = CDebugSituationScreen::kFullTimeClock;
    manager.m_Context.m_nPeriod = 2;
}
} // namespace

CDebugSituationScreen::CDebugSituationScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kItems;
    m_uSoundFlags = 0;
}

void CDebugSituationScreen::OnSelect()
{
    CMatch* pMatch = m_pApp->m_pMatch;
    if (pMatch == nullptr || pMatch->m_pTeamManager == nullptr || pMatch->m_pBall == nullptr)
        return;
    TeamManager& manager = *pMatch->m_pTeamManager;
    const Vec3& ball = pMatch->m_pBall->m_vPos;
    Team& teamA = manager.m_aTeams[0];
    Team& teamB = manager.m_aTeams[1];
    // Used as an index into m_aTeams, with 1 - human as the opponent; without a controller the
    // human counts as Team A.
    const int human =
        pMatch->m_pController != nullptr ? pMatch->m_pController->m_CupLeague.GetHumanSide() : 0;
    // Picks the touch line on the ball's half of the pitch; a ball at exactly z = 0 goes to the
    // negative one.
    const int touchLineZ = ball.z > 0 ? kTouchLineZ : -kTouchLineZ;
    switch (m_nCursor)
    {
    case ITEM_THROWIN:
        manager.SetMatchState(MATCH_THROWIN, &teamA, ball.x, touchLineZ);
        break;
    case ITEM_GOALKICK:
        // The signs here and in the corner case are opposite, so one team's goal kick and corner
        // lie at opposite ends: with side 0 the goal kick is at x = 120064 and the corner at
        // -135168.
        manager.SetMatchState(MATCH_GOALKICK, &teamA, teamA.m_nSide ? -kGoalKickX : kGoalKickX,
                              kGoalKickZ);
        break;
    case ITEM_CORNER:
        manager.SetMatchState(MATCH_CORNER, &teamA, teamA.m_nSide ? kCornerX : -kCornerX,
                              touchLineZ);
        break;
    case ITEM_FREEKICK:
        manager.SetMatchState(MATCH_FREEKICK, &teamA, ball.x, ball.z);
        break;
    case ITEM_PENALTY:
        manager.SetMatchState(MATCH_PENALTY, &teamA, -1, -1);
        break;
    case ITEM_SHOOTOUT:
        // Period and kick count are written first, so that SetMatchState already finds the
        // shoot-out period with no kicks taken.
        manager.m_Context.m_nPeriod = kShootoutPeriod;
        manager.m_Context.m_nShootoutKicks = 0;
        manager.SetMatchState(MATCH_PENALTY, &teamA, -1, -1);
        break;
    case ITEM_PERIODEND:
        manager.SetMatchState(MATCH_PERIODEND, &teamA, -1, -1);
        break;
    case ITEM_KICKOFF_A:
        manager.SetMatchState(MATCH_KICKOFF, &teamA, 0, 0);
        break;
    case ITEM_KICKOFF_B:
        manager.SetMatchState(MATCH_KICKOFF, &teamB, 0, 0);
        break;
    case ITEM_CARD:
        // When no active player is found, the match stays as it was. The player's own m_nIndex,
        // not the picked number, goes into the card slot and the red card.
        if (Player* pPlayer = teamB.GetActivePlayer(kPickedPlayer))
        {
            teamB.m_nCardSlot = pPlayer->m_nIndex;
            teamB.GiveRedCard(pPlayer->m_nIndex);
            manager.SetMatchState(MATCH_CARD, &teamA, ball.x, ball.z);
        }
        break;
    case ITEM_WIN:
        JumpToEnd(manager, manager.m_aTeams[human], kGoalMargin);
        break;
    case ITEM_LOSE:
        JumpToEnd(manager, manager.m_aTeams[1 - human], kGoalMargin);
        break;
    case ITEM_FOUL:
        if (Player& fouler = teamA.m_aPlayers[kPickedPlayer]; fouler.m_pContext != nullptr)
            fouler.CommitFoul(2, &fouler);
        break;
    default:
        break;
    }
}

void CDebugSituationScreen::DrawBody(CGraphics& g)
{
    g.m_uColor = 0xC0C0C0C0;
    // Drawn before the font check, so the cursor shows even without a font; row 12 has its top at
    // 60 + 10 * 12 = 180.
    g.FillRect(2, kRowTop + kRowHeight * m_nCursor, m_pApp->m_nScreenWidth, kRowHeight);
    if (m_pFontSmall == nullptr)
        return;
    for (int i = 0; i < kItems; ++i)
    {
        m_pFontSmall->SetPalette(i == m_nCursor ? 1 : 0);
        m_pFontSmall->DrawStringIfShown(g, kItemNames[i], kTextX, kRowTop + kRowHeight * i,
                                        CFont::kLeft | CFont::kTop);
    }
}
