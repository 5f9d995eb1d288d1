// The match camera: once a frame it chooses the look-at point and places the eye for the
// current camera type (0..16): broadcast views, set-piece views, scripted shots, the
// look-at type the simulation drives, the return move and the replay views.
#pragma once
#include "app/Types.h"
#include "game/CMatchPresentation.h"
#include "game/human/CDirectionRanker.h"
#include <cstdint>

class CApp;
class CBall;
class CMatch;
class Player;
class TeamManager;

class CMatchCamera
{
public:
    static constexpr int kFollow = CAMERA_FOLLOW;
    static constexpr int kViews = 4;

    CMatchCamera();
    // Clears the references the team manager and the application hold to this camera.
    virtual ~CMatchCamera();
    CMatchCamera(const CMatchCamera&) = delete;
    CMatchCamera& operator=(const CMatchCamera&) = delete;

    // Binds the camera to a match and registers it as the team manager's camera.
    void Attach(CMatch* match);
    void Attach(TeamManager* manager, CBall* ball, CMatch* match);
    // Forgets the match (its container is going).
    void Detach();
    void Update();
    void SetType(int type);
    void RequestType(int type);
    void UpdateTarget(bool snap);
    void UpdatePosition();
    void StartReplay();
    void EndReplay();
    void SetReplayView(int view);
    void StartThrowInView(Player* thrower);
    void StartAimView(const Vec3& spot, const int32_t* aimAngle);
    void SetLookAt(const Vec3& eye, const Vec3& point, const int32_t* angle);
    void StartGoalView();
    void StartHalfTimeView();
    void StartFullTimeView();
    void StartCardView();
    void StartReturn();
    // Unit vector (4096 long) from the eye toward the look-at point; zero when they meet.
    Vec3 GetViewDirection() const;
    // The look-at view matrix of the eye and the target, up (0, 4096, 0).
    void GetViewMatrix(Mat34& out) const;
    // The eye on its orbit round the target: the distance at the pitch above the ground,
    // turned by the yaw.
    void OrbitPlacement();

    int32_t m_nReplayVariant = 0;
    int32_t m_nReplayView = 0;
    CDirectionRanker m_Ranker;
    int32_t m_nUserYaw = 0;
    int32_t m_nMoveCode = -1;
    int32_t m_nLeadX = 0;
    int32_t m_nLeadZ = 0;
    int32_t m_nShotVariant = 0;
    int32_t m_nShotFrame = 0;
    int32_t m_nShotPlayer = 0;
    int m_nType = CAMERA_NORMAL;
    int m_nPrevType = CAMERA_NORMAL;
    int32_t m_nReplaySavedType = 0;
    int32_t m_bReplaySaved = 0;
    int32_t m_nReplaySavedDistance = 0;
    Vec3 m_vReplaySavedTarget{};
    Player* m_pThrower = nullptr;
    const int32_t* m_pAimAngle = nullptr;
    int32_t m_nEaseFrames = 0;
    Vec3 m_vTargetSpeed{};
    Vec3 m_vWantedTarget{};
    Vec3 m_vDirection{0, 0, -4096};
    Vec3 m_vWorkDirection{};
    int32_t m_nDistance = 4400;
    int32_t m_nPitch = 6485;
    int32_t m_nYaw = 0;
    int32_t m_ViewTable[16];
    Vec3 m_vEye{};
    Vec3 m_vTarget{};
    TeamManager* m_pTeamManager = nullptr;
    CBall* m_pBall = nullptr;
    CMatch* m_pMatch = nullptr;
    CApp* m_pApp = nullptr;

private:
    bool IsPortrait() const;
    // The held keys, and the digit of the touch zone under the pen in the match scene.
    KeyBits HeldKeys() const;
    int TouchDigit() const;
    void TurnByUser();
    void SteerFreeOrbit();
    int ViewDistance(int view) const;
    int ViewPitch(int view) const;
    void PlaceBehind(const Vec3& base, int angle, int raise);
    void PlaceBroadcast();
    void PlaceReplayView();
    void PlaceGoalShot();
    void PlaceHalfTimeShot(bool advance);
    void PlaceFullTimeShot();
    void PlaceCardShot();
    void PlaceReturn();
    const Player* FeaturedPlayer() const;
    const Player* StateSubjectPlayer() const;
};
