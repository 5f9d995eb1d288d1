// The 3D side of a match as far as the simulation reaches it: the animation table the
// player states read, the instant-replay ring with its playback, the referee's card and
// the free-kick distance circle.
#pragma once
#include "app/Types.h"
#include "game/ai/CAnimTable.h"
#include "game/ai/MatchLinks.h"
#include "match/ReplayFrame.h"
#include <cstdint>

class CMatchCamera;
class Player;

class CMatchView
{
public:
    static constexpr int kReplayFrames = 100;
    static constexpr int kReplaySkipFrames = 15;
    static constexpr int kReplayEndCaption = 27;

    CMatchView() = default;
    virtual ~CMatchView() = default;
    CMatchView(const CMatchView&) = delete;
    CMatchView& operator=(const CMatchView&) = delete;

    // Takes the 22 players of the team manager in the links (team A first).
    void BindPlayers();

    // Replay ring.
    void CaptureFrame(ReplayFrame& frame) const;
    void RestoreFrame(const ReplayFrame& frame);
    void RecordFrame();
    void ResetReplay();
    void StepForward();
    void StepBack();
    bool IsPlaybackAtEnd() const { return m_nPlayed >= m_nStored - 1; }

    // Playback of an automatic replay: starts at the oldest stored frame, shows one frame
    // per call and ends by itself at the last one, or on a skip after 15 frames.
    void StartReplay(CMatchCamera* camera);
    // Shows the next frame; true once the replay has ended.
    bool UpdateReplay(bool skip);
    void EndReplay();
    bool IsReplaying() const { return m_bReplaying != 0; }

    void CreateCard(int yellow) { m_bYellowCard = yellow ? 1 : 0; }
    // Starts the distance circle round the point (simulation units) when the team
    // manager asks for it.
    void SetFadeTarget(const Vec3& point, bool circle);

    MatchLinks m_Links;
    ReplayFrame m_Ring[kReplayFrames];
    int32_t m_nWriteIndex = 0;
    int32_t m_nStored = 0;
    int32_t m_nPlayPos = 0;
    int32_t m_nPlayed = 0;
    ReplayFrame m_LiveFrame;
    ReplayFrame m_CaptureFrame;
    CAnimTable m_AnimTable;
    Player* m_apPlayers[kReplayPlayers] = {};
    int32_t m_bYellowCard = 0;
    Vec3 m_vCirclePos{};
    int32_t m_nCircleCount = 0;
    int32_t m_bReplaying = 0;
    int32_t m_nReplayFrame = 0;
    CMatchCamera* m_pReplayCamera = nullptr;
};
