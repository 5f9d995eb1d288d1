// The 3D side of a match: the table of the 88 player animations that the drawing and the
// simulation share, the two goal nets, the instant-replay ring, and everything needed to
// draw the players, the referee, the ball and the pitch-side objects. Built once at
// start-up (LoadAnimationStep); its drawing assets are loaded for every match scene
// (LoadAssets) and freed when the scene ends (FreeAssets).
#pragma once
#include "app/Types.h"
#include "game/MatchLinks.h"
#include "game/player/AnimId.h"
#include "game/player/CAnimTable.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/ProjectToScreen.h"
#include "match/ReplayFrame.h"
#include <cstdint>

class CApp;
class CGoalNet;
class CM3DMesh;
class CM3DModel;
class CM3DPrimitive;
class CM3DRenderer;
class CTexture;
class CTextureList;
class Player;

// A player's place in the drawing order: index 0..21 and depth (the largest int32 for a
// player off the pitch).
struct DepthKey
{
    int32_t nIndex;
    int32_t nDepth;
};

class CMatchView
{
public:
    static constexpr int kReplayFrames = 100;
    static constexpr int kReplaySkipFrames = 15;
    static constexpr int kReplayEndCaption = 27;
    static constexpr int kAnimationSteps = 91; // renderer, 88 clips, players, nets
    static constexpr int kAssetSteps = 59;
    static constexpr int kCachedAnimations = ANIM_SLIDETACKLE_LEFT + 1; // flattened meshes
    static constexpr int kFlags = 16;
    static constexpr int kCorners = 4;
    static constexpr int kLights = 16;
    static constexpr int kCardRed = 0;
    static constexpr int kCardYellow = 1;

    explicit CMatchView(CApp* pApp);
    virtual ~CMatchView();
    CMatchView(const CMatchView&) = delete;
    CMatchView& operator=(const CMatchView&) = delete;

    // Start-up, one step a call: the renderer, the 88 clips into the animation table, the
    // 22 players, the two nets. E_FAIL while steps remain, 0 at the end.
    int LoadAnimationStep(CM3DRenderer* pRenderer);
    // One step of the per-match assets; E_FAIL while steps remain, 0 at the end.
    int LoadAssets(CTextureList* pList);
    // Frees what LoadAssets made and clears every player's texture; the animation table
    // and the nets stay.
    void FreeAssets();
    void LoadPlayerTextures();
    void LoadReferee();
    void LoadFloodlights();
    // The card the referee holds up: yellow when yellow is not 0, else red.
    void CreateCard(int yellow);
    // The next LoadAssets starts from its first step, and both nets wake.
    void ResetNets();
    // Starts the distance circle round the point (simulation units) when the team
    // manager's circle flag is set.
    void SetFadeTarget(const Vec3& point);

    const CAnimTable& GetAnimTable() const { return m_AnimTable; }
    CGoalNet* GetNet(int side) const { return m_apNets[side]; }

    // Replay ring.
    void CaptureFrame(ReplayFrame& frame) const;
    void RestoreFrame(const ReplayFrame& frame);
    void RecordFrame();
    void ResetReplay();
    void StepForward();
    void StepBack();
    bool IsPlaybackAtEnd() const { return m_nPlayed >= m_nStored - 1; }
    // Live state into the saved live frame; the play position to the oldest stored frame.
    void BeginPlayback();

    // Drawing: the live frame (recorded into the ring) and the replay frame at the play
    // position. Without a renderer or its models they only record or restore.
    void Render();
    void RenderReplay();
    void UpdateDetail(bool replay);
    void DrawShadow(const Player& player);
    void DrawPlayer(Player& player, bool drawOffPitch);
    void DrawReferee();
    void DrawBall(Fix12 scale);
    void DrawBallShadow();
    void DrawOffsideLine();
    void DrawDistanceCircle();
    void DrawCornerFlags();
    void DrawFloodlights();
    void DrawAimArrow();
    void DrawNets(bool simulate);
    void UpdateHairBounce(Player& player);

    MatchLinks m_Links;
    // Replay (the ring and its four counters are cleared together).
    ReplayFrame m_Ring[kReplayFrames];
    int32_t m_nWriteIndex = 0;
    int32_t m_nStored = 0;
    int32_t m_nPlayPos = 0;
    int32_t m_nPlayed = 0;
    ReplayFrame m_LiveFrame;
    ReplayFrame m_CaptureFrame;
    // Stadium flags.
    ProjectedPoint m_aFlagProj[kFlags] = {};
    Vec3 m_aFlagPos[kFlags] = {};
    int32_t m_nFlagClock = 0;
    int32_t m_nFlagLength = 0;
    CM3DAnimationList* m_FlagAnims = nullptr;
    CTexture* m_apFlagPalettes[2] = {}; // "Flag\forPal.gtx", "Flag\forPal2.gtx", in the list
    // Corner flags.
    ProjectedPoint m_aCornerProj[kCorners] = {};
    int32_t m_nCornerClock = 0;
    int32_t m_nCornerLength = 0;
    CM3DAnimationList* m_pCornerAnims = nullptr;
    CM3DAnimation* m_pCornerAnim = nullptr;
    CM3DModel* m_pCornerFlagModel = nullptr;
    CM3DMesh* m_pCornerFlagMesh = nullptr;
    CM3DPrimitive* m_pCornerPole = nullptr;
    // Aim arrow and offside marking.
    ProjectedPoint m_aArrowProj[2] = {};
    Vec3 m_aArrowPos[2] = {};
    CTexture* m_pArrowTexture = nullptr;
    CM3DPrimitive* m_apArrowQuads[2] = {};
    CM3DPrimitive* m_pOffsideStrip = nullptr;
    CM3DPrimitive* m_pOffsideLine = nullptr;
    DepthKey m_aSortKeys[kReplayPlayers] = {};
    CM3DMesh* m_apHairMeshes[2] = {};
    CM3DPrimitive* m_pShadowQuad = nullptr;
    CM3DPrimitive* m_pBallShadowQuad = nullptr;
    CTexture* m_pBallShadowTexture = nullptr;
    CTexture* m_pShadowTexture = nullptr;
    CM3DMesh* m_apBallMeshes[2] = {};
    CM3DModel* m_pCloseUpModel = nullptr;
    CM3DModel* m_apPlayerModels[2] = {};
    CM3DAnimationList m_Anims;
    CTexture* m_pRefereeTexture = nullptr;
    CTexture* m_pBallTexture = nullptr;
    CAnimTable m_AnimTable;
    CM3DRenderer* m_pRenderer = nullptr;
    Player* m_apPlayers[kReplayPlayers] = {};
    int32_t m_nAnimStep = 0;
    CGoalNet* m_apNets[2] = {};
    CM3DPrimitive* m_pCardQuad = nullptr;
    CM3DPrimitive* m_pCardOutline = nullptr;
    int32_t m_bYellowCard = 0;
    // Floodlights.
    ProjectedPoint m_aLightProj[kLights] = {};
    Vec3 m_aLightPos[kLights] = {};
    Fix12 m_aLightSize[kLights] = {};
    CTexture* m_pLightTexture = nullptr;
    CM3DPrimitive* m_pLightQuad = nullptr;
    // Distance circle of a free kick.
    Vec3 m_vCirclePos{};
    int32_t m_nCircleCount = 0;
    int32_t m_nAssetStep = 0;
    CTexture* m_apKitTextures[kReplayPlayers] = {};
    CApp* m_pApp;

private:
    void LoadAnimation(int id);
    void BindPlayers();
    void LoadPlayerModels(CTextureList* pList);
    void LoadPitchSide(CTextureList* pList);
    void LoadStadiumFlags(CTextureList* pList);
    void LoadCornerFlags(CTextureList* pList);
    void CacheAnimation(int id);
    void FlagNetParts();
    // The view matrix of this frame (the renderer's view slot times its model slot).
    Mat34 ViewMatrix() const;
    bool IsDrawable(const ProjectedPoint& p) const;
    int CameraType() const;
    Vec3 CameraEye() const;
    int MatchState() const;
};
