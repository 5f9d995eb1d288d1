// The end of a competition for the human team (screen 31): on a black screen a 3D footballer
// in the team's kit plays an angry move once, then loops a losing pose, above a line of
// text. OK leaves to the play menu, or to the main menu when no competition is active.
#pragma once
#include "frontend/CMenuScreen.h"
#include "frontend/CPlayerFigure.h"
#include "game/data/PlayerInfo.h"
#include "graphics/model/CM3DAnimationList.h"

#include <memory>

class CCupLeague;
class CM3DAnimation;
class CPalettedImage;

class CCompetitionOverScreen : public CMenuScreen
{
public:
    static constexpr int kText = 868;
    static constexpr int kNoScorerMember = 10; // the last of the starting eleven

    explicit CCompetitionOverScreen(CScreenManager* pManager);
    ~CCompetitionOverScreen() override;

    void Update() override;
    int LoadStep() override { return 1; }
    void Enter() override;
    void Leave() override;
    void DrawTitle(CGraphics&) override {}
    void OnSelect() override {}
    void OnLeftSoftKey() override;
    void OnRightSoftKey() override {}
    void DrawBackground(CGraphics& g) override;
    void DrawBody(CGraphics& g) override;

    void ComposeTexture();
    void RenderPlayer(CGraphics& g);
    // The squad member shown: the human's top scorer of the competition (the first of
    // several), or kNoScorerMember when nobody has scored.
    static int ShownSquadMember(const CCupLeague& cup);

    CPlayerFigure m_Figure;
    CM3DAnimationList m_AngryAnims;
    CM3DAnimationList m_LoseAnims;
    std::unique_ptr<CPalettedImage> m_pKitPicture;
    CM3DAnimation* m_pAngry = nullptr;
    CM3DAnimation* m_pLose = nullptr;
    PlayerInfo m_Player = {};
    const PlayerInfo* m_pPlayerInfo = nullptr;
    int32_t m_nAnimFrame = 0;

private:
    // The human team's kit: as chosen for the last match when his side's team is his team,
    // else his first kit.
    void LoadKitPicture(const CCupLeague& cup);
};
