/*
 * Maps game sound ids to clips and keeps the state that decides whether they may sound. Load must
 * come first, since the clip arrays hold null until then and every play is dropped. Plays end in
 * PlayClip, and looped ones share m_nLoopCount, which UpdateCrowd writes. Pause silences and holds
 * the devices, RestartAll releases them and notes the tick, and Update completes the return once
 * kResumeDelay has passed, so Update has to run regularly.
 */
#include "app/CSoundManager.h"

#include "app/Random.h"
#include "app/RunTrace.h"
#include "game/rules/TeamManager.h"

namespace
{
constexpr int kHornEffect = 9;
constexpr int kCheerEffect = 1;
constexpr int kTitleTrack = 5;
constexpr int kOutroTrack = 6;
constexpr int kWhistleShort = 35;
constexpr int kPausedEffects = 7; // effects 0..6 are paused with the music
// UpdateCrowd starts the horn or the cheer only while the match state is at or below this value.
constexpr int kLastCrowdState = 100;

// Ids 3 and 1 are redirected to clips 5 and 6; any other id is its own clip. The result is always
// a valid index when id is one.
int MusicClipOf(int id)
{
    if (id == 3)
        return kTitleTrack;
    if (id == 1)
        return kOutroTrack;
    return id;
}

// Returns a clip even when loading fails. Such a clip has no device, so later calls on it do
// nothing and callers need no special case.
CWaveStream* LoadClip(const char* szName, bool bLoop)
{
    CWaveStream* pClip = new CWaveStream;
    if (CWaveStream_Load(pClip, szName))
        CWaveStream_Create(pClip, bLoop);
    return pClip;
}
} // namespace

CSoundManager::~CSoundManager()
{
    ForEachClip(
        [](CWaveStream* pClip)
        {
            // Closing here and again in the clip's destructor is harmless, because
            // CWaveStream_Close clears the handle and returns early without one.
            CWaveStream_Close(pClip);
            delete pClip;
        });
}

template <typename Fn> void CSoundManager::ForEachClip(Fn fn)
{
    for (CWaveStream* pClip : m_apMusic)
        if (pClip != nullptr)
            fn(pClip);
    for (CWaveStream* pClip : m_apEffects)
        if (pClip != nullptr)
            fn(pClip);
}

CWaveStream* CSoundManager::GetEffect(int id) const
{
    return id >= 0 && id < kEffectCount ? m_apEffects[id] : nullptr;
}

void CSoundManager::Load()
{
    for (int i = 0; i < kMusicCount; ++i)
        m_apMusic[i] = LoadClip(kMusicNames[i], true);
    for (int i = 0; i < kEffectCount; ++i)
        m_apEffects[i] = LoadClip(kEffectNames[i], false);
}

void CSoundManager::PlayClip(CWaveStream* pClip, uint32_t uLoops, const char* szKind, int id,
                             const char* szName)
{
    if (pClip == nullptr)
        return;
    RunTrace("sound %s %d plays %s loops=%u", szKind, id, szName, uLoops);
    CWaveStream_Play(pClip, uLoops);
}

void CSoundManager::PlayMusic(int id, bool bLoop)
{
    // The unsigned comparison rejects negative ids too, including the -1 that StopMusic leaves in
    // m_nCurrentMusic.
    if (unsigned(id) >= unsigned(kMusicCount))
        return;
    // Recorded before the pause test, so a track requested during a pause is the one Update starts
    // afterwards.
    m_nCurrentMusic = id;
    if (m_bPaused)
        return;
    const int clip = MusicClipOf(id);
    uint32_t loops = 0;
    // A looped track makes m_nLoopCount passes, or plays endlessly while that count is 0.
    if (bLoop)
        loops = m_nLoopCount != 0 ? uint32_t(m_nLoopCount) : kSoundLoopForever;
    PlayClip(m_apMusic[clip], loops, "music", id, kMusicNames[clip]);
}

void CSoundManager::PlayEffect(int id, bool bLoop)
{
    // CanPlay lets effects through as soon as a restart is pending, whereas PlayMusic waits until
    // m_bPaused is cleared.
    if (unsigned(id) >= unsigned(kEffectCount) || !CanPlay())
        return;
    // Effects 32 and 33 share clip 35; the trace still shows the requested id.
    const int clip = id == 32 || id == 33 ? kWhistleShort : id;
    PlayClip(m_apEffects[clip], bLoop ? uint32_t(m_nLoopCount) : 0, "effect", id,
             kEffectNames[clip]);
}

void CSoundManager::StopEffect(int id)
{
    if (CWaveStream* pClip = GetEffect(id))
        CWaveStream_Stop(pClip);
}

void CSoundManager::StopMusic()
{
    m_nCurrentMusic = -1;
    for (CWaveStream* pClip : m_apMusic)
        if (pClip != nullptr)
            CWaveStream_Stop(pClip);
}

void CSoundManager::StopAll()
{
    RunTrace("sound stop all");
    m_nCurrentMusic = -1;
    ForEachClip([](CWaveStream* pClip) { CWaveStream_Stop(pClip); });
}

void CSoundManager::SetVolume(int level)
{
    if (m_bPaused)
        return;
    level = level < 0 ? 0 : (level > 99 ? 99 : level);
    // Scales 0..99 to 0..253: level 33 gives 84, 66 gives 168 and 99 gives 253.
    m_nVolume = level * 256 / 100;
    RunTrace("sound set volume %d", m_nVolume);
    const uint32_t volume = uint32_t(m_nVolume);
    ForEachClip([volume](CWaveStream* pClip) { CWaveStream_SetVolume(pClip, volume); });
}

void CSoundManager::Pause()
{
    RunTrace("sound pause");
    m_nPauseTick = 0;
    // Cancels a restart still waiting for its delay, otherwise Update would bring the sound back
    // during this new pause.
    m_bResumePending = false;
    m_bPaused = 1;
    StopEffect(kHornEffect);
    StopEffect(kCheerEffect);
    // Keeps Update from calling UpdateCrowd; StartCrowd or ResumeCrowdLoop clears it, the end of
    // the pause does not.
    m_bCrowdStopped = 1;
    for (int i = 0; i < kMusicCount; ++i)
    {
        // Pairs each track with the effect of the same index. The bound on i matters if
        // kMusicCount ever exceeds kPausedEffects.
        for (CWaveStream* pClip : {m_apMusic[i], i < kPausedEffects ? m_apEffects[i] : nullptr})
        {
            if (pClip == nullptr)
                continue;
            CWaveStream_Stop(pClip);
            CWaveStream_Pause(pClip);
        }
    }
}

// m_bPaused stays set here, so music and volume changes wait for Update while effects may start at
// once.
void CSoundManager::RestartAll(uint32_t uTick)
{
    RunTrace("sound restart");
    m_nPauseTick = uTick;
    m_bResumePending = true;
    ForEachClip([](CWaveStream* pClip) { CWaveStream_Resume(pClip); });
}

void CSoundManager::Update(uint32_t uNow)
{
    if (!m_bCrowdStopped)
        UpdateCrowd();
    // Unsigned subtraction gives the right elapsed time even when the tick counter wraps. A
    // restart at tick 1000 completes at the first update after tick 3000.
    if (m_bPaused && m_bResumePending && uNow - m_nPauseTick > uint32_t(kResumeDelay))
    {
        // Must be cleared before the next calls, since SetVolume and PlayMusic both return at once
        // while paused.
        m_bPaused = 0;
        m_bResumePending = false;
        // Rounds the volume down to one of the steps 0, 84, 168 and 253: 253 / 84 is 3, times 33
        // is level 99, which gives 253 again.
        SetVolume(m_nVolume / 84 * 33);
        PlayMusic(m_nCurrentMusic, true);
    }
}

// Prepares the horn as first effect and the cheer as second, with loop counts from the tables. A
// draw of 37 makes k = 3, so the horn gets 2 passes; team value 3 in the first slot fixes the
// cheer at 1.
void CSoundManager::StartCrowd()
{
    static constexpr int kEffects1[6] = {14, 15, 11, 9, 10, 20};
    static constexpr int kLoops1[6] = {2, 4, 3, 2, 1, 1};
    static constexpr int kLoops2[5] = {3, 3, 2, 2, 1};
    m_bCrowdActive = 1;
    const int k = ViewRand() % 60 / 10;
    m_nCrowdEffect1 = kEffects1[k];
    m_nCrowdLoops1 = kLoops1[k];
    if (m_pTeamManager != nullptr && m_pTeamManager->m_aTeams[0].m_TeamInfo.m_uTeamIdPlus1 == 3)
    {
        m_nCrowdEffect2 = kCheerEffect;
        m_nCrowdLoops2 = 1;
    }
    else
    {
        const int j = ViewRand() % 50 / 10;
        m_nCrowdEffect2 = j + 2;
        m_nCrowdLoops2 = kLoops2[j];
    }
    m_nCrowdEffect1 = kHornEffect;
    m_nCrowdEffect2 = kCheerEffect;
    // Both are set alike so that the next UpdateCrowd sees no change and does not start the same
    // loop twice.
    m_nCrowdLoop = m_nWantedCrowdLoop = kCrowdQuiet;
    m_bCrowdStopped = 0;
    PlayCrowdLoop(kCrowdQuiet);
}

void CSoundManager::UpdateCrowd()
{
    if (m_bCrowdActive && m_pTeamManager != nullptr &&
        m_pTeamManager->m_Context.m_nState <= kLastCrowdState)
    {
        CWaveStream* pHorn = m_apEffects[kHornEffect];
        CWaveStream* pCheer = m_apEffects[kCheerEffect];
        // A new effect is drawn only when neither clip is queued, so horn and cheer started here
        // do not overlap.
        const bool idle =
            (pHorn == nullptr || !pHorn->IsQueued()) && (pCheer == nullptr || !pCheer->IsQueued());
        if (idle)
        {
            StopEffect(kHornEffect);
            StopEffect(kCheerEffect);
            if (ViewRand() % 101 >= 50)
            {
                PlayEffect(m_nCrowdEffect2, true);
                m_nLoopCount = m_nCrowdLoops2;
            }
            else
            {
                PlayEffect(m_nCrowdEffect1, true);
                m_nLoopCount = m_nCrowdLoops1;
            }
        }
    }
    // Outside the block above, so the background loop can change even when the match state no
    // longer allows horn or cheer.
    if (m_nWantedCrowdLoop != m_nCrowdLoop)
    {
        m_nCrowdLoop = m_nWantedCrowdLoop;
        PlayCrowdLoop(m_nCrowdLoop);
    }
}

void CSoundManager::PlayCrowdLoop(int id)
{
    if ((id != kCrowdQuiet && id != kCrowdBusy) || !CanPlay())
        return;
    PlayClip(m_apEffects[id], uint32_t(m_nLoopCount), "crowd", id, kEffectNames[id]);
}

void CSoundManager::ResumeCrowdLoop()
{
    m_bCrowdStopped = 0;
    PlayCrowdLoop(m_nCrowdLoop);
}

// Bit 1 silences horn and cheer, bit 4 halts further crowd updates, and 5 does both. A crowd loop
// already queued plays on.
void CSoundManager::StopCrowd(int flags)
{
    if ((flags & 1) != 0)
    {
        StopEffect(kHornEffect);
        StopEffect(kCheerEffect);
    }
    if ((flags & 4) != 0)
        m_bCrowdStopped = 1;
}

// Only notes the wish; UpdateCrowd makes the switch, so repeated calls with the same value do not
// restart the loop.
void CSoundManager::SetCrowdExcited(bool bBusy)
{
    m_nWantedCrowdLoop = bBusy ? kCrowdBusy : kCrowdQuiet;
}
