/*
 * Enter loads the animations, the model and the kit picture, then composes the shown squad
 * member's texture. From then on m_nAnimFrame drives the scene: it is negative during the angry
 * move and zero or more during the losing pose. RenderPlayer advances it after each rendering, and
 * Update binds the pose to the model when it reaches zero. Leave must undo the bindings before the
 * model goes, while the loaded animation lists stay for the next visit.
 */
#include "frontend/CCompetitionOverScreen.h"

#include "app/CApp.h"
#include "app/CDevice.h"
#include "frontend/CScreenManager.h"
#include "frontend/CompetitionScreens.h"
#include "frontend/FrontendPictures.h"
#include "game/CMatchController.h"
#include "game/competition/CCupLeague.h"
#include "game/player/CAnimTable.h"
#include "game/rules/TeamManager.h"
#include "game/team/Team.h"
#include "graphics/2d/CFont.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DModel.h"

#include <cstdio>

namespace
{
// Converts to 16.16 fixed point, so -1.5 becomes -98304.
constexpr Fix16 Fixed(double v)
{
    return Fix16(v * 65536.0);
}
// Indexed by GetLayoutColumn(), as is kTextY, so both tables need an entry for each layout column.
constexpr CPlayerFigure::Placement kPlacements[4] = {
    {0, Fixed(-1.5), Fixed(-4.0), Fixed(30.0)},
    {0, Fixed(-1.6), Fixed(-4.0), Fixed(30.0)},
    {0, Fixed(-1.5), Fixed(-4.0), Fixed(30.0)},
    {0, Fixed(-1.6), Fixed(-4.0), Fixed(30.0)},
};
constexpr int kTextY[4] = {220, 200, 220, 200};
constexpr int kFrameTime = 1024; // an animation's time units a frame
} // namespace

CCompetitionOverScreen::CCompetitionOverScreen(CScreenManager* pManager) : CMenuScreen(pManager)
{
    m_bShowRightSoftKey = 0;
}

CCompetitionOverScreen::~CCompetitionOverScreen() = default;

int CCompetitionOverScreen::ShownSquadMember(const CCupLeague& cup)
{
    int best = kNoScorerMember;
    int goals = 0;
    for (int k = 0; k < CCupLeague::kSquadSlots; ++k)
    {
        // The strict comparison keeps the first of equal scorers and ignores members without
        // goals: {0, 2, 2} gives member 1, and all zeros leave kNoScorerMember.
        if (cup.m_anHumanGoals[k] > goals)
        {
            goals = cup.m_anHumanGoals[k];
            best = k;
        }
    }
    return best;
}

void CCompetitionOverScreen::Enter()
{
    // Leave unbinds the lists but does not empty them, so a later visit skips the loading.
    if (m_AngryAnims.Count() == 0)
        m_AngryAnims.Load(CAnimTable::GetClipPath(ANIM_ANGRY).c_str(), 0);
    if (m_LoseAnims.Count() == 0)
        m_LoseAnims.Load(CAnimTable::GetClipPath(ANIM_LOSE_POSE).c_str(), 0);
    m_Figure.Load(*m_pApp, &m_AngryAnims);
    m_pAngry = m_AngryAnims.Get(0);
    m_pLose = m_LoseAnims.Get(0);
    m_Figure.SetupTarget(*m_pApp);
    m_Figure.CreateComposition();
    // Cleared first because ComposeTexture can return early; RenderPlayer then passes a height of
    // 0 instead of using the previous visit's player.
    m_pPlayerInfo = nullptr;
    if (const CCupLeague* pCup = GetCompetition(m_pApp))
        LoadKitPicture(*pCup);
    // Counts up to zero over the length of the angry move: a length of 30720 gives -30, so frames
    // -30 to -1 play it. Without that animation the count starts at 0, directly in the losing
    // pose.
    m_nAnimFrame = m_pAngry != nullptr ? -m_pAngry->GetLength() / kFrameTime : 0;
    ComposeTexture();
}

void CCompetitionOverScreen::LoadKitPicture(const CCupLeague& cup)
{
    CMatchController* pController = GetMatchController();
    const TeamManager* pTeams = pController != nullptr ? pController->m_Links.m_pManager : nullptr;
    const Team* pSide = pTeams != nullptr ? &pTeams->m_aTeams[cup.GetHumanSide()] : nullptr;
    char szName[48] = {};
    // The side's team may differ from the competition's human team, and then its kit name is of no
    // use. In that case, or when no name can be had, the file name is built from the team number
    // plus one: team 4 gives Texture_005_A.gtx.
    if (pSide == nullptr || pSide->m_nTeamId != cup.m_nHumanTeam ||
        !pSide->GetKitTextureName(szName, sizeof szName, -1))
        std::snprintf(szName, sizeof szName, "Texture\\Texture_%03d_A.gtx", cup.m_nHumanTeam + 1);
    m_pKitPicture = LoadPalettedPicture(szName, false);
}

void CCompetitionOverScreen::ComposeTexture()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    CDevice* pDevice = CDevice::GetInstance();
    if (pCup == nullptr || pCup->m_nHumanTeam < 0 || pDevice == nullptr ||
        pDevice->m_pDatabase == nullptr)
        return;
    // Players are numbered through all teams, kSquadSize to a team, so member 10 of team 3 is 3 *
    // kSquadSize + 10. The kit picture must be loaded by now, as Compose takes it along with the
    // player.
    pDevice->LoadClubNationalInfo(pCup->m_nHumanTeam * kSquadSize + ShownSquadMember(*pCup),
                                  &m_Player);
    m_pPlayerInfo = &m_Player;
    m_Figure.Compose(m_Player, m_pKitPicture.get());
}

void CCompetitionOverScreen::Update()
{
    CMenuScreen::Update();
    // The angry move has played once: the losing pose takes the model over.
    if (m_nAnimFrame == 0 && m_Figure.m_pModel != nullptr)
        m_LoseAnims.BindToFrames(m_Figure.m_pModel->GetRoot(), 0);
}

void CCompetitionOverScreen::Leave()
{
    // The lists outlive the model: no track may keep pointing into its frames.
    m_AngryAnims.UnbindAll();
    m_LoseAnims.UnbindAll();
    m_Figure.Unload();
    m_Figure.FreeComposition();
    m_pKitPicture.reset();
}

void CCompetitionOverScreen::OnLeftSoftKey()
{
    const CCupLeague* pCup = GetCompetition(m_pApp);
    m_pManager->SwitchScreenHighlighted(pCup != nullptr && pCup->m_bActive != 0 ? SCREEN_PLAY_MENU
                                                                                : SCREEN_MAIN_MENU);
}

void CCompetitionOverScreen::DrawBackground(CGraphics& g)
{
    if (m_Figure.IsTargetStale(*m_pApp))
        m_Figure.SetupTarget(*m_pApp);
    g.m_uColor = 0xFF000000;
    g.FillRect(0, 0, m_pApp->m_nScreenWidth, m_pApp->m_nScreenHeight);
}

void CCompetitionOverScreen::RenderPlayer(CGraphics& g)
{
    // Unposed, the model would fill half the screen.
    if (m_pAngry == nullptr && m_pLose == nullptr)
        return;
    const int height = m_pPlayerInfo != nullptr ? m_pPlayerInfo->m_uHeight : 0;
    m_Figure.Render(*m_pApp, g, kPlacements[GetLayoutColumn()], height,
                    [this]
                    {
                        // The angry move once from its start, then the pose looping.
                        if (m_nAnimFrame < 0 && m_pAngry != nullptr)
                        {
                            const int32_t length = m_pAngry->GetLength();
                            // Adding the length in frames turns the negative count into a time
                            // from the start: with a length of 30720, frame -30 gives 0 and frame
                            // -1 gives 29 * 1024 = 29696.
                            m_pAngry->Evaluate((m_nAnimFrame + length / kFrameTime) * kFrameTime);
                        }
                        else if (m_nAnimFrame >= 0 && m_pLose != nullptr)
                        {
                            const int32_t length = m_pLose->GetLength();
                            // The remainder loops the pose: at a length of 20480, frame 25 gives
                            // 25600 % 20480 = 5120. The product is 64 bits wide because it would
                            // outgrow 32 bits after about two million frames, and a length of 0
                            // must not reach the division.
                            m_pLose->Evaluate(
                                length > 0 ? int32_t(int64_t(m_nAnimFrame) * kFrameTime % length)
                                           : 0);
                        }
                    });
    ++m_nAnimFrame;
}

void CCompetitionOverScreen::DrawBody(CGraphics& g)
{
    // Drawn before the text so that the text lies on top, and before the font check so that the
    // figure appears even without a font.
    RenderPlayer(g);
    if (m_pFontLarge == nullptr)
        return;
    m_pFontLarge->SetPalette(0);
    m_pFontLarge->DrawText(g, kText, m_pApp->m_nScreenWidth / 2, kTextY[GetLayoutColumn()],
                           CFont::kHCenter | CFont::kTop);
}
