/*
 * Runs the menu between the rounds of a competition: four icons lead to the next match, the table,
 * the statistics, and saving. OnLeftSoftKey acts on the focused icon, and for a match it calls
 * PrepareMatch to load both teams before the kit selection opens. The squad's form is kept in
 * m_anSavedForm, with m_bFormSaved telling whether it is valid; Enter and the save item clear that
 * flag, and PrepareMatch sets it. The competition is fetched anew by each method, and they handle
 * its absence.
 */
#include "frontend/CCompetitionHubScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CSaveData.h"
#include "app/Log.h"
#include "app/StringInGame.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/MenuSpriteAnim.h"
#include "game/CMatchController.h"
#include "game/competition/CCupLeague.h"
#include "game/data/CGameDatabase.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CSprite.h"

#include <algorithm>
#include <cstdio>

namespace
{
struct Rect
{
    int x, y, w, h;
};
struct HubLayout
{
    Rect outer;
    Rect info;
    int anIconX[4];
    int nIconY;
    Rect label;
};
// Indexed by GetLayoutColumn(). The icon x positions are centred on nothing else, so they have to
// be changed together with the boxes.
constexpr HubLayout kLayouts[4] = {
    {{15, 33, 210, 143}, {10, 90, 220, 60}, {19, 71, 123, 175}, 153, {15, 200, 210, 20}},
    {{10, 33, 210, 143}, {50, 70, 220, 60}, {59, 111, 163, 215}, 133, {55, 180, 210, 20}},
    {{15, 53, 210, 143}, {15, 120, 210, 50}, {19, 71, 123, 175}, 173, {15, 280, 210, 20}},
    {{10, 33, 210, 143}, {50, 70, 220, 60}, {59, 111, 163, 215}, 133, {55, 180, 210, 20}},
};
// Icons of the items, focused and not; the label of the focused item (-1: the title).
constexpr int kIconAnims[4][2] = {{MENU_ANIM_HUB_ICON, MENU_ANIM_HUB_ICON + 1},
                                  {MENU_ANIM_HUB_ICON, MENU_ANIM_HUB_ICON + 1},
                                  {MENU_ANIM_HUB_ICON + 2, MENU_ANIM_HUB_ICON + 3},
                                  {MENU_ANIM_HUB_ICON + 4, MENU_ANIM_HUB_ICON + 5}};
constexpr int kLabelTexts[4] = {63, -1, 64, 65};
constexpr int kItems = 4;

// The team the human meets in this round: none when his fixture's other place is empty (a
// bye) or he has no fixture.
int OpponentTeam(const CCupLeague& cup)
{
    // The slot must lie below both the team count and the array size; otherwise the result is
    // kEmpty, which OnLeftSoftKey treats as a round without a match.
    const int slot = cup.m_nOpponentSlot;
    return slot < cup.m_nTeamCount && slot < CCupLeague::kMaxSlots ? cup.m_aSlots[slot]
                                                                   : CCupLeague::kEmpty;
}
} // namespace

CCompetitionHubScreen::CCompetitionHubScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_nItemCount = kItems;
    m_uSoundFlags = kSoundLeftSoftKey | kSoundSelect;
    m_bShowRightSoftKey = 0;
}

void CCompetitionHubScreen::Enter()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    const int type = pCup != nullptr ? pCup->m_nType : CCupLeague::kNone;
    // The qualifying is named apart from the other types so that it gets the cup title whatever
    // its place in the type order.
    m_nTitleText = type < CCupLeague::kFirstLeague || type == CCupLeague::kQualifying
                       ? kCupTitleText
                       : kLeagueTitleText;
    // A new round rolls new form: after the load screen, the team selection, the fixtures,
    // the quit dialog, or the bracket shown after a draw.
    const int from = m_pManager->m_nPreviousScreen;
    // Clearing the flag makes the next PrepareMatch record the form it loads. A return from the
    // bracket opened through the table item leaves the menu mode at MENU_MODE_HUB_TABLE, so the
    // form is kept, as it is after a return from the kit selection.
    if (from == SCREEN_COMPETITION_LOAD || from == SCREEN_TEAM_SELECT || from == SCREEN_FIXTURES ||
        from == SCREEN_QUIT_MATCH ||
        (from == SCREEN_CUP_BRACKET && m_pManager->m_nMenuMode != MENU_MODE_HUB_TABLE))
        m_bFormSaved = 0;
}

void CCompetitionHubScreen::Update()
{
    CMenuScreen::Update();
    const CCupLeague* pCup = GetCompetition(m_pApp);
    // A won competition has no next match, so the cursor is pushed on to the table. OnLeft and
    // OnRight may still land on the first icon, and the next update moves it off again.
    if (pCup != nullptr && pCup->IsWon() && m_nCursor == ITEM_NEXT_MATCH)
        m_nCursor = ITEM_TABLE;
}

void CCompetitionHubScreen::DrawTitle(CGraphics& g)
{
    DrawTitleById(g, m_nTitleText);
}

void CCompetitionHubScreen::OnLeft()
{
    // Adding 3 instead of subtracting 1 keeps the value from going negative: from 0 the cursor
    // wraps to 3.
    m_nCursor = (m_nCursor + kItems - 1) % kItems;
}

void CCompetitionHubScreen::OnRight()
{
    m_nCursor = (m_nCursor + 1) % kItems;
}

void CCompetitionHubScreen::OnLeftSoftKey()
{
    CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    switch (m_nCursor)
    {
    case ITEM_NEXT_MATCH:
        if (pCup->IsWon())
            return;
        // PrepareMatch needs a real opponent, so an empty place is dealt with before it is called.
        if (OpponentTeam(*pCup) == CCupLeague::kEmpty)
        {
            // No match for the human this round: the fixtures play it.
            m_pManager->m_nMenuMode = MENU_MODE_HUB_ROUND;
            m_pManager->SwitchScreenHighlighted(SCREEN_FIXTURES);
            return;
        }
        PrepareMatch(*pCup);
        m_pManager->SwitchScreenHighlighted(SCREEN_KIT_SELECT);
        return;
    case ITEM_TABLE:
        m_pManager->m_nMenuMode = MENU_MODE_HUB_TABLE;
        // The table item shows the bracket in a knockout round and the standings otherwise. The
        // menu mode set above is also what Enter tests on the way back.
        m_pManager->SwitchScreenHighlighted(pCup->IsKnockoutRound() ? SCREEN_CUP_BRACKET
                                                                    : SCREEN_STANDINGS);
        return;
    case ITEM_STATISTICS:
        m_pManager->SwitchScreenHighlighted(SCREEN_COMPETITION_STATS);
        return;
    case ITEM_SAVE:
        m_bFormSaved = 0;
        SaveCompetition();
        m_pManager->BackToCompetitionChoice(*pCup);
        return;
    default:
        return;
    }
}

// Fills the two menu team slots and the two match teams for the human's fixture, then settles the
// human squad's form. If the device, database or team manager is missing, nothing is changed.
void CCompetitionHubScreen::PrepareMatch(CCupLeague& cup)
{
    CDevice* pDevice = CDevice::GetInstance();
    CMatchController* pController = GetMatchController();
    TeamManager* pManager = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    if (pDevice == nullptr || pDevice->m_pDatabase == nullptr || pManager == nullptr)
        return;
    const int human = cup.m_nHumanTeam;
    const int opponent =
        cup.m_aSlots[std::min<int>(cup.m_nOpponentSlot, CCupLeague::kMaxSlots - 1)];
    // Index 0 is the home side. With the human away, the opponent goes to 0 and the human to 1,
    // which is also how humanTeam is chosen below.
    const int teams[2] = {cup.m_bHumanHome != 0 ? human : opponent,
                          cup.m_bHumanHome != 0 ? opponent : human};
    for (int side = 0; side < 2; ++side)
    {
        CTeamSlot& slot = m_pManager->m_aTeamSlots[side];
        slot.m_nTeamId = teams[side];
        CScreenManager::FindTeamGroup(teams[side], slot.m_nGroup, slot.m_nIndex);
        pDevice->LoadTeamInfo(teams[side], &slot.m_Info);
        pManager->m_aTeams[side].LoadTeamData(teams[side], *pDevice->m_pDatabase);
    }
    Team& humanTeam = pManager->m_aTeams[cup.m_bHumanHome != 0 ? 0 : 1];
    for (int i = 0; i < kSquad; ++i)
    {
        // Must come after LoadTeamData, since it works on the loaded records. The first call in a
        // round stores the form; later calls put it back, so leaving the kit selection and
        // starting again does not change it.
        int& form = humanTeam.m_aMatchRecords[i].m_nForm;
        if (m_bFormSaved != 0)
            form = m_anSavedForm[i];
        else
            m_anSavedForm[i] = form;
    }
    m_bFormSaved = 1;
}

bool CCompetitionHubScreen::SaveCompetition()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    CSaveData* pSave = m_pApp->m_pSaveData;
    // StoreInSave is tried last, when both pointers are known to be set. It has to succeed before
    // the checksum is taken, and the checksum has to be set before the file is written.
    if (pCup == nullptr || pSave == nullptr || !pCup->StoreInSave(*pSave))
        return false;
    // The checksum covers the whole file: it changes with the slot.
    pSave->SetChecksumValue(~pSave->Checksum(pSave->GetBuffer(), CSaveData::kChecksumOffset));
    return pSave->ReadWrite(true);
}

int CCompetitionHubScreen::CurrentRoundNumber(const CCupLeague& cup)
{
    // After 3 played rounds the display reads round 4.
    return cup.GetPlayedRounds() + 1;
}

int CCompetitionHubScreen::RoundsInAll(const CCupLeague& cup)
{
    // An unknown type gives a total of 0 and does not ask the competition for its round count.
    if (cup.m_nType < 0 || cup.m_nType >= CCupLeague::kTypeCount)
    {
        DebugPrint("Wrong cup/league mode type!!\n");
        return 0;
    }
    return cup.GetRoundCount();
}

void CCompetitionHubScreen::DrawBackground(CGraphics& g)
{
    CMenuScreen::DrawBackground(g);
    const HubLayout& l = kLayouts[GetLayoutColumn()];
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, l.outer.x, l.outer.y, l.outer.w, l.outer.h);
    g.m_uColor = 0xA0E0E0E0;
    // The fill is inset by 6 pixels on each side, so a frame 210 wide holds a box of 198.
    m_pManager->DrawBox(g, l.outer.x + 6, l.outer.y + 6, l.outer.w - 12, l.outer.h - 12);
    g.m_uColor = 0xA0FFFFFF;
    m_pManager->DrawBox(g, l.info.x, l.info.y, l.info.w, l.info.h);
    g.m_uColor = 0xFF808080;
    m_pManager->DrawFrame(g, l.info.x, l.info.y, l.info.w, l.info.h);
}

void CCompetitionHubScreen::DrawBody(CGraphics& g)
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    if (pCup == nullptr)
        return;
    const HubLayout& l = kLayouts[GetLayoutColumn()];
    const Rect& i = l.info;
    if (m_pFontSmall != nullptr)
        m_pFontSmall->SetPalette(1);
    if (m_pFontMedium != nullptr)
        m_pFontMedium->SetPalette(1);
    // A negative team number means there is no flag to draw.
    if (pCup->m_nHumanTeam >= 0)
        m_pManager->DrawBigFlag(g, pCup->m_nHumanTeam, i.x + 15, i.y + 12, 0);
    if (m_pFontSmall != nullptr)
    {
        // The names are consecutive texts in the order of the competition types, so the type
        // serves as the offset.
        m_pFontSmall->DrawText(g, kCompetitionNameText + pCup->m_nType, i.x + 130, i.y + 17,
                               CFont::kHCenter | CFont::kTop);
        // The won message takes the place of the round counter and is wrapped to the info box less
        // 12 pixels.
        if (pCup->IsWon())
        {
            const char* szWon = StringInGame::GetText(kWonText);
            m_pFontSmall->WrapText(szWon, i.w - 12);
            if (m_pFontSmall->m_nHideLevel <= 5)
                m_pFontSmall->DrawWrapped(g, szWon, m_pApp->m_nScreenWidth / 2 + 4, i.y + 35,
                                          CFont::kHCenter | CFont::kTop, 0);
        }
        else
        {
            char line[64];
            std::snprintf(line, sizeof line, "%.40s : %d/%d", StringInGame::GetText(kRoundText),
                          CurrentRoundNumber(*pCup), RoundsInAll(*pCup));
            m_pFontSmall->DrawStringIfShown(g, line, i.x + 130, i.y + 37,
                                            CFont::kHCenter | CFont::kTop);
        }
    }
    if (m_pMenuSprite != nullptr)
        for (int k = 0; k < kItems; ++k)
            m_pMenuSprite->PaintAnimFrame(g, kIconAnims[k][k == m_nCursor ? 0 : 1], 0, l.anIconX[k],
                                          l.nIconY, 0);
    if (m_nCursor < 0 || m_nCursor >= kItems || m_pFontSmall == nullptr)
        return;
    // The label stands on the menu background, in white to read over the dark pitch.
    const Rect& b = l.label;
    m_pFontSmall->SetPalette(0);
    // Keeps a long label inside its strip with 5 pixels free at each end: for a strip 210 wide at
    // x 15, the text may cover 20 to 220.
    g.SetClip(b.x + 5, b.y, b.w - 10, b.h);
    const int label = kLabelTexts[m_nCursor] >= 0                ? kLabelTexts[m_nCursor]
                      : pCup->m_nType < CCupLeague::kFirstLeague ? kCupTitleText
                                                                 : kLeagueTitleText;
    m_pFontSmall->DrawText(g, label, b.x + b.w / 2, b.y + b.h / 2,
                           CFont::kHCenter | CFont::kVCenter);
    // Opens the clip to the whole target again, so that later drawing is not cut to the label
    // strip.
    if (g.m_pTarget != nullptr)
        g.SetClip(0, 0, g.m_pTarget->m_uWidth, g.m_pTarget->m_uHeight);
}
