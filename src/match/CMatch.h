// The match container: made once at start-up and reused for every match. It owns the
// match machinery, built one member per LoadStep call, runs one simulation tick per
// Update, draws the live frame or an instant-replay frame per Render, and controls the
// instant replay (started by the simulation or from the pause menu).
#pragma once
#include "game/CMatchPresentation.h"
#include "game/MatchLinks.h"

#include <cstdint>

class CApp;
class CM3DRenderer;
class CMatchCamera;
class CSoundManager;

class CMatch : public CMatchPresentation
{
public:
    static constexpr int32_t kLoadComplete = 0;
    static constexpr int32_t kLoadPending = int32_t(0x80004005);
    // A member could not be allocated: start-up cannot go on.
    static constexpr int32_t kLoadOutOfMemory = int32_t(0x8007000E);
    static constexpr int kMemberSteps = 8;
    static constexpr int kLoadSteps = 99; // the members, then the view's 91 steps

    explicit CMatch(CApp* pApp);
    virtual ~CMatch();
    CMatch(const CMatch&) = delete;
    CMatch& operator=(const CMatch&) = delete;

    void SetSoundManager(CSoundManager* pSound) { m_pSoundManager = pSound; }
    // One step of the building: kLoadPending while steps remain, kLoadComplete once the
    // container is complete, kLoadOutOfMemory (logged, naming the member) when a member
    // cannot be made.
    int32_t LoadStep(CM3DRenderer* pRenderer);
    // One simulation tick.
    void Update();
    // The live frame (recorded for the replay, then the animation clocks advance) or, while
    // a replay runs, the replay frame at the play position.
    void Render();
    // automatic: 1 from the simulation (advances by itself, a skip ends it after 15
    // frames), 0 from the pause menu (moved by the scene's replay keys).
    void StartReplay(int automatic) override;
    void EndReplay();
    // The view's asset loading starts again and both nets wake; 1, or 0 without a view.
    int ResetNets();

    // The simulation's requests (CMatchPresentation): to the camera registered in the team
    // manager's match context and to the match view.
    bool HasCamera() const override;
    int GetCameraType() const override;
    int GetPrevCameraType() const override;
    void SetCameraType(int type) override;
    void RequestCameraType(int type) override;
    void SetCameraLookAt(const Vec3& eye, const Vec3& point, const int32_t* angle) override;
    void SetReplayView(int view) override;
    void StartThrowInView(Player* thrower) override;
    void StartAimView(const Vec3& spot, const int32_t* aimAngle) override;
    void StartGoalView() override;
    void StartHalfTimeView() override;
    void StartFullTimeView() override;
    void StartCardView() override;
    void StartReturn() override;
    CDirectionRanker* StartReceiverRanking() override;
    void ResetReplay() override;
    void ClearForNewMatch() override;
    void CreateCard(int yellow) override;
    void SetFadeTarget(const Vec3& point) override;

    int32_t m_nReplayFrame = 0;
    CMatchController* m_pController = nullptr;
    CBall* m_pBall = nullptr;
    CInputControllerList* m_pInputs = nullptr;
    TeamManager* m_pTeamManager = nullptr;
    MatchLinks* m_pLinks = nullptr;
    CMatchView* m_pView = nullptr;
    PlayerCollisionGrid* m_pCollisionGrid = nullptr;
    int32_t m_nLoadStep = 0;
    CSoundManager* m_pSoundManager = nullptr;
    int32_t m_bAutoReplay = 0;
    int32_t m_bReplay = 0;
    uint8_t m_bPaused = 0; // 0: the match logic runs
    CApp* m_pApp;

private:
    CMatchCamera* Camera() const;
    bool MakeMember(int step);
    void LinkMembers();
    bool IsSkipRequested() const;
    void ClearKeys();
};
