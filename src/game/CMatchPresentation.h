// What the simulation asks of the match presentation, and the only way it reaches it: the
// camera's types and scripted views, the receiver candidates the camera ranks, the
// instant replay, the referee's card and the view's focus point. The match container
// implements it (the camera requests go to the camera attached to the match, the others
// to the match view) and stands in the match links as their match container; a match
// without a camera or view ignores those requests.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CDirectionRanker;
class Player;

enum CameraType
{
    CAMERA_NORMAL = 0,
    CAMERA_NEAR = 1,
    CAMERA_FAR = 2,
    CAMERA_FOLLOW = 3,
    CAMERA_FOCUS_REPLAY = 4,
    CAMERA_USER_TURN_HIGH = 5,
    CAMERA_USER_TURN_LOW = 6,
    CAMERA_BEHIND = 7,
    CAMERA_THROWIN = 8,
    CAMERA_AIM = 9,
    CAMERA_LOOKAT = 10,
    CAMERA_GOAL = 11,
    CAMERA_HALFTIME = 12,
    CAMERA_FULLTIME = 13,
    CAMERA_CARD = 14,
    CAMERA_RETURN = 15,
    CAMERA_REPLAY = 16,
};

// The camera type when the match has no camera.
constexpr int kNoCamera = -1;

class CMatchPresentation
{
public:
    // The camera: its current and previous type (kNoCamera without one), a type to set or
    // to ask for, and the scripted views.
    virtual bool HasCamera() const = 0;
    virtual int GetCameraType() const = 0;
    virtual int GetPrevCameraType() const = 0;
    virtual void SetCameraType(int type) = 0;
    virtual void RequestCameraType(int type) = 0;
    virtual void SetCameraLookAt(const Vec3& eye, const Vec3& point, const int32_t* angle) = 0;
    virtual void SetReplayView(int view) = 0;
    virtual void StartThrowInView(Player* thrower) = 0;
    virtual void StartAimView(const Vec3& spot, const int32_t* aimAngle) = 0;
    virtual void StartGoalView() = 0;
    virtual void StartHalfTimeView() = 0;
    virtual void StartFullTimeView() = 0;
    virtual void StartCardView() = 0;
    virtual void StartReturn() = 0;
    // The camera's receiver candidate table, reset to its look-at point on the ground and
    // its viewing direction; null without a camera.
    virtual CDirectionRanker* StartReceiverRanking() = 0;

    // The instant replay: starting one and emptying the recorded frames.
    virtual void StartReplay(int automatic) = 0;
    virtual void ResetReplay() = 0;
    // A new match: the container runs unpaused from its first frame, and a replay that
    // still shows ends with the live frame back in the view.
    virtual void ClearForNewMatch() = 0;
    // The card the referee holds up (yellow when non-zero, else red) and the view's focus
    // point for a defensive wall.
    virtual void CreateCard(int yellow) = 0;
    virtual void SetFadeTarget(const Vec3& point) = 0;

protected:
    ~CMatchPresentation() = default;
};
