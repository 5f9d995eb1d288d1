// All sound: the 7 music tracks and 37 effects (SoundClips.h), each a clip on its own device;
// playing, looping, stopping, pausing and restarting them, the volume setting and the crowd
// ambience of a match.
#pragma once
#include "app/CWaveStream.h"
#include "app/SoundClips.h"

#include <cstdint>

class TeamManager;

class CSoundManager
{
public:
    static constexpr int kCrowdQuiet = 16;
    static constexpr int kCrowdBusy = 12;
    static constexpr int kResumeDelay = 2000; // ms from a restart to full sound

    CSoundManager() = default;
    virtual ~CSoundManager();
    CSoundManager(const CSoundManager&) = delete;
    CSoundManager& operator=(const CSoundManager&) = delete;

    // Loads every clip and opens a device for each one that loaded (music with loop flags).
    void Load();

    void PlayMusic(int id, bool bLoop);
    void PlayEffect(int id, bool bLoop);
    void StopEffect(int id);
    void StopMusic();
    void StopAll();
    // level 0..99 (more counts as 99); ignored while paused.
    void SetVolume(int level);
    int GetVolumeLevel() const { return m_nVolume / 84; }

    void Pause();
    // Restarts every device; full sound comes back kResumeDelay ms after tick.
    void RestartAll(uint32_t uTick);
    void Update(uint32_t uNow);
    // Effects may start: not paused, or a restart is pending.
    bool CanPlay() const { return !m_bPaused || m_bResumePending; }

    void StartCrowd();
    void UpdateCrowd();
    void PlayCrowdLoop(int id);
    void ResumeCrowdLoop();
    void StopCrowd(int flags);
    void SetCrowdExcited(bool bBusy);

    CWaveStream* GetEffect(int id) const;

    CWaveStream* m_apMusic[kMusicCount] = {};
    CWaveStream* m_apEffects[kEffectCount] = {};
    int m_nLoopCount = 0;
    uint32_t m_nPauseTick = 0;
    int m_nCurrentMusic = -1;
    uint8_t m_bPaused = 0;
    int m_nVolume = 0;
    TeamManager* m_pTeamManager = nullptr;
    int m_bCrowdActive = 0;
    int m_nCrowdEffect1 = 0;
    int m_nCrowdLoops1 = 0;
    int m_nCrowdEffect2 = 0;
    int m_nCrowdLoops2 = 0;
    int m_nCrowdLoop = 0;
    int m_nWantedCrowdLoop = 0;
    uint8_t m_bCrowdStopped = 0;
    // Set by RestartAll, cleared when sound is back: the tick alone cannot tell, as 0 is a
    // valid tick.
    bool m_bResumePending = false;

private:
    template <typename Fn> void ForEachClip(Fn fn);
    void PlayClip(CWaveStream* pClip, uint32_t uLoops, const char* szKind, int id,
                  const char* szName);
};
