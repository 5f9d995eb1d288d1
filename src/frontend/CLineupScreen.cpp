/*
 * Turns key and pen input into a focus, a mark and exchanges in the manager's line-up order, and
 * hands the result to the match. Enter builds that order; from then on a position p indexes it,
 * and the entry found there is the squad member. Moving the focus or exchanging players ends in
 * Refresh, so chart, texts and preview follow. Before a match the order is written to the team
 * when the left soft key leaves the screen; during one, the team only gets the wanted indexes that
 * Exchange swaps.
 */
#include "frontend/CLineupScreen.h"

#include "app/CApp.h"
#include "app/CDisplay.h"
#include "app/CKeyInput.h"
#include "app/CStylus.h"
#include "app/KeyBits.h"
#include "app/StringInGame.h"
#include "frontend/CFormationMiniMap.h"
#include "frontend/CScreenManager.h"
#include "frontend/MenuSpriteAnim.h"
#include "frontend/TouchLayout.h"
#include "game/CMatchController.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CSprite.h"
#include "match/CMatch.h"

#include <cstring>

namespace
{
constexpr int kRowsByColumn[4] = {11, 9, 11, 9};
constexpr int kHeldKeyPause = 4;   // frames a held up or down waits between moves
constexpr int kHeldTouchPause = 5; // frames a held list arrow waits between moves
// Position bits in the order the texts list them, with their texts 5..8.
constexpr int kPositionBits[4] = {kPositionKeeper, kPositionDefence, kPositionMidfield,
                                  kPositionAttack};
constexpr int kPositionTexts[4] = {5, 6, 7, 8};
constexpr int kAbilityCount = 9;
constexpr int kAbilityText = 225;
constexpr int kTickerStart = 45;
// The player attribute bytes 22, 26, 24, 23, 25, 28 give the chart's axes 0..5.
constexpr int kAttributeOfAxis[CRadarChart::kAxes] = {0, 4, 2, 1, 3, 6};

void Swap(int32_t& a, int32_t& b)
{
    const int32_t t = a;
    a = b;
    b = t;
}
} // namespace

bool CLineupScreen::InMatch() const
{
    return m_pApp->m_nSceneId == SCENE_MATCH;
}

int CLineupScreen::HumanSide() const
{
    const CMatchController* pController = GetMatchController();
    return pController != nullptr ? pController->m_CupLeague.GetHumanSide() : 0;
}

int CLineupScreen::GetRowCount() const
{
    return kRowsByColumn[GetLayoutColumn()];
}

int CLineupScreen::GetFocusedPosition() const
{
    // The list scrolls only once a row has the focus, so without one this gives 0 + 10, the last
    // starter, even in the layouts that show 9 rows.
    return m_nScroll + (m_nFocusedRow >= 0 ? m_nFocusedRow : kDefaultRow);
}

const PlayerInfo* CLineupScreen::GetPlayerAt(int p) const
{
    if (p < 0 || p >= kSquad)
        return nullptr;
    const int member = m_pManager->m_anLineupOrder[p];
    return member >= 0 && member < kSquad ? m_apSquadInfo[member] : nullptr;
}

int CLineupScreen::LoadStep()
{
    m_pStatusSprite = std::make_unique<CSprite>(kStatusSpriteName);
    m_pMiniMap = m_pManager->GetFormationMiniMap();
    LoadPreview();
    return 1;
}

void CLineupScreen::Enter()
{
    // Starting the key counter at 0 makes an up or down key still held from the screen before wait
    // five frames before it moves the focus.
    m_nNameTicker = m_nAnimCounter = m_nKeyRepeat = 0;
    m_nScroll = 0;
    m_nFocusedRow = -1;
    m_nMarked = -1;
    m_pManager->SetSpriteAnim(1, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(2, MENU_ANIM_LIST_ARROW);
    m_pManager->SetSpriteAnim(3, MENU_ANIM_BLINK_ARROW);
    m_pManager->SetSpriteAnim(4, MENU_ANIM_BLINK_ARROW);
    m_nPage = 0;
    for (int32_t& code : m_anLabelCodes)
        code = -1;
    m_szAbilityText[0] = '\0';
    CMatchController* pController = GetMatchController();
    TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    if (pTeams == nullptr)
        return;
    m_pHumanTeam = &pTeams->m_aTeams[HumanSide()];
    for (int i = 0; i < kSquad; ++i)
        m_apSquadInfo[i] = &m_pHumanTeam->m_aSquad[i];
    int32_t* order = m_pManager->m_anLineupOrder;
    for (int i = 0; i < kSquad; ++i)
    {
        // In a match the order is the one asked for so far (the wanted squad indexes).
        const int wanted = m_pHumanTeam->m_aLineup[i].uWantedIndex;
        // Exchange swaps uWantedIndex along with the order, so coming back during a match brings
        // back the exchanges made earlier. An index outside the squad falls back to the position's
        // own number.
        order[i] = InMatch() && wanted < kSquad ? wanted : i;
    }
    if (!InMatch())
        for (Team& team : pTeams->m_aTeams)
            team.SetSquadOrder();
    const int chosen = m_pHumanTeam->m_nDefaultFormation;
    // The first three digits of the formation's name give the roles: a name beginning 442 makes
    // position 0 the keeper, 1 to 4 defence, 5 to 8 midfield, 9 and 10 attack. A sum above ten is
    // cut off at the eleventh starter, and places left by a smaller one become midfield.
    const char* d =
        pController->GetFormationRecord(chosen < kFormationCount ? chosen : 0)->m_acName;
    m_anRoleFlags[0] = kRoleKeeper;
    int p = 1;
    const int roles[3] = {kRoleDefence, kRoleMidfield, kRoleAttack};
    for (int line = 0; line < 3; ++line)
        for (int n = d[line] - '0'; n > 0 && p < kStarters; --n)
            m_anRoleFlags[p++] = roles[line];
    for (; p < kStarters; ++p)
        m_anRoleFlags[p] = kRoleMidfield;
    if (m_pMiniMap != nullptr)
        m_pMiniMap->m_nTeam = HumanSide();
    UpdateChart();
    m_Figure.SetupTarget(*m_pApp);
    LoadKits();
    RefreshPlayers();
    UpdateTexts();
}

void CLineupScreen::Refresh()
{
    m_nNameTicker = 0;
    UpdateChart();
    RefreshPlayers();
    UpdateTexts();
}

void CLineupScreen::UpdateChart()
{
    int values[CRadarChart::kAxes] = {};
    if (const PlayerInfo* pInfo = GetPlayerAt(GetFocusedPosition()))
        for (int k = 0; k < CRadarChart::kAxes; ++k)
            values[k] = pInfo->m_auAttributes[kAttributeOfAxis[k]];
    m_Chart.SetValues(values, nullptr);
}

void CLineupScreen::UpdateTexts()
{
    for (int32_t& code : m_anLabelCodes)
        code = -1;
    m_szAbilityText[0] = '\0';
    m_nAbilityTicker = kTickerStart;
    const PlayerInfo* pInfo = GetPlayerAt(GetFocusedPosition());
    if (pInfo == nullptr)
        return;
    // Slots 0 to 3 take the main position and 4 to 7 the second one, each packed from the front:
    // defence with attack gives 6, 8, -1, -1. A reader can therefore stop at the first -1 of a
    // group.
    const uint8_t bits[2] = {pInfo->m_uPosition, pInfo->m_uSecondPosition};
    for (int list = 0; list < 2; ++list)
    {
        int n = 4 * list;
        for (int k = 0; k < 4; ++k)
            if (bits[list] & kPositionBits[k])
                m_anLabelCodes[n++] = kPositionTexts[k];
    }
    int n = 8;
    for (int j = 0; j < kAbilityCount; ++j)
    {
        if (!pInfo->m_abFlags[j])
            continue;
        // Coding ability j as -2 - j keeps it apart from the positive text numbers and from the
        // empty mark -1. Even all nine abilities end at slot 16 of the 20.
        m_anLabelCodes[n++] = -2 - j;
        std::strncat(m_szAbilityText, StringInGame::GetText(kAbilityText + j),
                     sizeof m_szAbilityText - std::strlen(m_szAbilityText) - 2);
        std::strcat(m_szAbilityText, " ");
    }
}

bool CLineupScreen::IsUnavailable(int p) const
{
    const int member = p >= 0 && p < kSquad ? m_pManager->m_anLineupOrder[p] : -1;
    return m_pHumanTeam != nullptr && member >= 0 && member < kSquad &&
           m_pHumanTeam->IsSquadMemberSentOff(member);
}

bool CLineupScreen::CanSubstitute(const int32_t* pOrder) const
{
    if (m_pHumanTeam == nullptr)
        return true;
    // The line-up in force is compared by squad member, not by position, so starters who merely
    // change places among themselves use up no substitution.
    const LineupSlot* lineup = m_pHumanTeam->m_aLineup;
    auto inForce = [lineup](int member)
    {
        for (int j = 0; j < kStarters; ++j)
            if (lineup[j].uSquadIndex == member)
                return true;
        return false;
    };
    auto hasPlayed = [lineup](int member)
    {
        for (int j = 0; j < kSquad; ++j)
            if (lineup[j].uSquadIndex == member && lineup[j].nStarter != 0)
                return true;
        return false;
    };
    // A player taken off does not come back.
    for (int i = 0; i < kStarters; ++i)
        if (!inForce(pOrder[i]) && hasPlayed(pOrder[i]))
            return false;
    // Starters in force who are missing from pOrder are added to everyone marked as having played.
    // With eleven marked, three changes give 3 + 11 = 14 and pass, while a fourth gives 15 and
    // fails. Once thirteen are marked, only one more change fits.
    int count = 0;
    for (int j = 0; j < kStarters; ++j)
    {
        bool bStays = false;
        for (int i = 0; i < kStarters; ++i)
            bStays = bStays || pOrder[i] == lineup[j].uSquadIndex;
        count += bStays ? 0 : 1;
    }
    for (int j = 0; j < kSquad; ++j)
        count += lineup[j].nStarter != 0 ? 1 : 0;
    return count <= kMaxSubstitutionCount;
}

void CLineupScreen::OnKey()
{
    const KeyBits held = m_pApp->m_pKeyInput != nullptr ? m_pApp->m_pKeyInput->m_nKeys : 0;
    const bool bUp = (held & kKeyGroupUp) != 0;
    if (bUp || (held & kKeyGroupDown) != 0)
    {
        // Releasing the keys leaves the counter at 5, so a fresh press moves at once. The move
        // sets it to 1 and four more frames bring it back to 5, so a held key moves the focus
        // every fifth frame.
        if (m_nKeyRepeat > kHeldKeyPause)
        {
            if (bUp)
                PrevItem();
            else
                NextItem();
            m_nKeyRepeat = 1;
        }
        else
            ++m_nKeyRepeat;
        return;
    }
    CMenuScreen::OnKey();
    m_nKeyRepeat = kHeldKeyPause + 1;
}

void CLineupScreen::OnTouch()
{
    const CStylus* pPen = m_pApp->m_pStylus;
    const TouchLayout* pLayout = m_pApp->GetTouchLayout(m_nTouchVariant);
    if (pPen == nullptr || pLayout == nullptr || !pPen->m_bDown)
        return;
    const TouchZone* pHit = nullptr;
    pLayout->ScanAt(pPen->m_nX, pPen->m_nY,
                    [&pHit](const TouchZone& zone)
                    {
                        pHit = &zone;
                        return true;
                    });
    if (!pPen->IsNewPress())
    {
        // A held list arrow keeps moving the focus.
        if (pHit == nullptr || (pHit->action != TOUCH_PREV && pHit->action != TOUCH_NEXT))
            m_nTouchRepeat = 0;
        else if (++m_nTouchRepeat >= kHeldTouchPause)
        {
            m_nTouchRepeat = 0;
            if (pHit->action == TOUCH_PREV)
                PrevItem();
            else
                NextItem();
        }
        return;
    }
    m_nTouchRepeat = 0;
    // A row takes two presses: the first brings the focus, the next acts as select and so marks or
    // exchanges. Presses elsewhere go on to CMenuScreen::OnTouch.
    if (pHit != nullptr && pHit->action == TOUCH_SELECT && pHit->param >= 0 &&
        pHit->param < GetRowCount())
    {
        if (pHit->param == m_nFocusedRow)
            OnSelect();
        else
        {
            m_nFocusedRow = pHit->param;
            Refresh();
        }
        return;
    }
    CMenuScreen::OnTouch();
}

void CLineupScreen::PrevItem()
{
    // The focus moves within the shown rows first, and the list scrolls only from the top row. At
    // position 0 nothing moves, as the list does not wrap.
    if (m_nFocusedRow < 0)
        m_nFocusedRow = GetRowCount() - 1;
    else if (m_nFocusedRow > 0)
        --m_nFocusedRow;
    else if (m_nScroll > 0)
        --m_nScroll;
    if (m_uSoundFlags & kSoundPrev)
        PlayMenuSound(kEffectBrowse);
    Refresh();
}

void CLineupScreen::NextItem()
{
    const int rows = GetRowCount();
    // The largest scroll is 21 - rows: with 9 rows it is 12, and row 8 then shows position 20, the
    // last of the bench.
    if (m_nFocusedRow < 0)
        m_nFocusedRow = 0;
    else if (m_nFocusedRow < rows - 1)
        ++m_nFocusedRow;
    else if (m_nScroll < kSquad - rows)
        ++m_nScroll;
    if (m_uSoundFlags & kSoundNext)
        PlayMenuSound(kEffectBrowse);
    Refresh();
}

void CLineupScreen::OnLeft()
{
    if (m_nPage > 0)
        --m_nPage;
}

void CLineupScreen::OnRight()
{
    if (m_nPage < kPages - 1)
        ++m_nPage;
}

void CLineupScreen::OnSelect()
{
    if (m_nFocusedRow < 0)
    {
        OnLeftSoftKey();
        return;
    }
    const int p = m_nScroll + m_nFocusedRow;
    if (m_nMarked < 0)
        m_nMarked = p;
    else if (p == m_nMarked)
        m_nMarked = -1;
    else
        Exchange(p);
}

void CLineupScreen::Exchange(int p)
{
    int32_t* order = m_pManager->m_anLineupOrder;
    const int marked = m_nMarked;
    // The order is changed before the tests because CanSubstitute and IsUnavailable judge it as it
    // would become. From here on position p holds the player who was marked, and the marked
    // position holds the one from p.
    Swap(order[p], order[marked]);
    bool bStands = true;
    if (InMatch() && m_pHumanTeam != nullptr)
    {
        const LineupSlot* lineup = m_pHumanTeam->m_aLineup;
        const bool bMarkedStarts = marked < kStarters;
        // An unavailable starter may only change places with another starter, so he cannot be
        // replaced from the bench, and he may not end up at position 0, in goal. Two bench places
        // cannot be exchanged when either slot is marked as having played.
        bStands = CanSubstitute(order) &&
                  (bMarkedStarts ? !IsUnavailable(p) || p < kStarters
                                 : !IsUnavailable(marked) || p >= kStarters) &&
                  !IsUnavailable(0) &&
                  !(p >= kStarters && !bMarkedStarts &&
                    (lineup[p].nStarter != 0 || lineup[marked].nStarter != 0));
    }
    // A refusal puts the order back but keeps the mark, so another partner can be tried at once.
    if (!bStands)
    {
        Swap(order[p], order[marked]);
        return;
    }
    if (m_pHumanTeam != nullptr)
    {
        LineupSlot* lineup = m_pHumanTeam->m_aLineup;
        // The same two positions are swapped in the team's wanted indexes, which keeps them in
        // step with the order on screen.
        const uint8_t wanted = lineup[p].uWantedIndex;
        lineup[p].uWantedIndex = lineup[marked].uWantedIndex;
        lineup[marked].uWantedIndex = wanted;
    }
    m_nMarked = -1;
    Refresh();
}

void CLineupScreen::OnRightSoftKey()
{
    // While a position is marked this key only clears the mark; leaving for the tactics takes
    // another press.
    if (m_nMarked >= 0)
    {
        m_nMarked = -1;
        return;
    }
    if (m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH)
        m_pApp->SetScreenSize(m_pApp->m_pDisplay != nullptr && m_pApp->m_pDisplay->IsLandscape());
    m_pManager->SwitchScreenHighlighted(SCREEN_TACTICS);
}

void CLineupScreen::OnLeftSoftKey()
{
    const int type = m_pApp->m_nMatchType;
    const bool bDrill = type == MATCH_TYPE_FREE_PRACTICE || type == MATCH_TYPE_FIRST_DRILL ||
                        type == MATCH_TYPE_SECOND_DRILL;
    const bool bInMode3 = m_pManager->m_nMenuMode == MENU_MODE_IN_MATCH;
    CMatchController* pController = GetMatchController();
    // A drill started with no row focused leaves the team's line-up as it was. In a match nothing
    // is written here, since the exchanges already stand in uWantedIndex.
    if (!(bDrill && m_nFocusedRow < 0) && !InMatch() && pController != nullptr &&
        m_pHumanTeam != nullptr)
    {
        for (int i = 0; i < kSquad; ++i)
            m_pHumanTeam->m_aLineup[i].uSquadIndex = uint8_t(m_pManager->m_anLineupOrder[i]);
        m_pHumanTeam->SetupLineup();
        if (!bInMode3)
        {
            Team& other = pController->m_Links.m_pManager->m_aTeams[1 - HumanSide()];
            other.SetSquadOrder();
            other.SetupLineup();
        }
    }
    if (!bInMode3)
    {
        m_pApp->RequestScene(SCENE_MATCH);
        return;
    }
    m_pApp->SetScreenSize(m_pApp->m_pDisplay != nullptr && m_pApp->m_pDisplay->IsLandscape());
    m_pManager->SwitchScreenHighlighted(SCREEN_PAUSE_MENU);
}

void CLineupScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, kTitleText);
}
