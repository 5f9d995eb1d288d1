#include "game/ai/CAnimTable.h"
#include "app/CMemoryStream.h"
#include "app/Log.h"
#include "game/ai/PlayerAction.h"

namespace
{
const char* const kClipNames[kAnimCount] = {
    "WAIT",
    "RUN",
    "FASTRUN",
    "STEPSIDE_LEFT",
    "STEPFORWARD",
    "STEPBACKWARD",
    "SLOWDOWN",
    "DECSPEED",
    "TURN90_LEFT",
    "TURN90_LEFT_FAST",
    "TURN180",
    "TURN180_FAST",
    "TURN45_WITHBALL_LEFT",
    "TURN90_WITHBALL_LLEG2L",
    "TURN90_WITHBALL_LLEG2R",
    "TURN180_WITHBALL",
    "TURN180_WITHBALL_FAST",
    "TURN180_WITHBALL_FAST_LONG",
    "SHOOT",
    "BIKE",
    "Special_Shot",
    "HEAD_PASS",
    "HEAD_PASS_RIGHT",
    "HEADER_DIVING",
    "Header_Jump_Front",
    "Half_volly",
    "Fake_Shoot",
    "KICK",
    "KICK90_LEFT",
    "KICK180",
    "KICK_FAST",
    "HEEL_PASS",
    "KICK_STRONG",
    "KICK_STRONG90_LEFT",
    "KICK_STRONG180",
    "HEADER_JUMP",
    "CONTROL",
    "CONTROL90_LEFT",
    "CONTROL180",
    "CONTROL_HIGH",
    "CONTROL_HIGH90_LEFT",
    "CONTROL_HIGH180",
    "STOPBALL",
    "CONTROL_RUN",
    "CONTROL_HIGH_RUN",
    "CONTROL_JUMP_RUN",
    "FAST_BREAK",
    "TACKLE",
    "SLIDETACKLE",
    "SLIDETACKLE_LEFT",
    "Struggle_Cover",
    "Struggle_Pull_Run",
    "Struggle_Resist_Run",
    "STUMBLE",
    "STAGGER",
    "DODGE_JUMP",
    "STAGGER_FAST",
    "THROW_IN_READY",
    "THROW_IN",
    "Stand_FK",
    "CROSSING",
    "FLIP_FLAP",
    "MARSILLE_ROULETTE",
    "GK_Guard",
    "GK_Rush_Out",
    "GK_Kick_Out",
    "GK_Save_Mid_Ground",
    "GK_Save_RIGHT_Jump",
    "GK_save_RIGHT_side_down",
    "GK_Stand_With_Ball",
    "GK_RUN_WITH_BALL",
    "GK_up_to_stand",
    "GK_CATCHBALL",
    "GK_save_up",
    "GK_SAVE_WARD",
    "GK_THROW_BALL",
    "GET_UP",
    "Referee_RaiseCard",
    "walk",
    "Pose_01",
    "Pose_02",
    "Win_Run",
    "Win_Normal",
    "Win_kiss",
    "Lose_Pose",
    "Win_Extreme02",
    "Angry",
    "Angry_Turn",
};

// Scripted ticks of the states: a tackle's window, the throw's release, the keeper's
// kick-out, dives and the get-up all wait on these frames.
struct ScriptedMinimum
{
    int nAnim;
    int nFrames;
};
constexpr ScriptedMinimum kScripted[] = {
    {47, 17}, {48, 21}, {49, 21}, {58, 21}, {65, 28}, {67, 39}, {68, 27}, {75, 28}, {76, 12},
};

constexpr int kMinFrames = 3;

// A clip that has a contact window must run at least three frames past its last
// contact frame: the states end two frames before the clip does.
int ContactMinimum(int anim)
{
    int minimum = 0;
    for (int action = 0; action < kActionCount; ++action)
    {
        const ActionClip clip = GetActionClip(action);
        ContactWindow w;
        if (clip.nKind == ACTION_CLIP && clip.nAnimId == anim && GetAnimationContact(action, &w) &&
            w.nLast + 3 > minimum)
            minimum = w.nLast + 3;
    }
    return minimum;
}
} // namespace

const char* CAnimTable::GetClipName(int id)
{
    return id >= 0 && id < kAnimCount ? kClipNames[id] : nullptr;
}

int CAnimTable::GetMinFrames(int id)
{
    int minimum = kMinFrames;
    const int contact = ContactMinimum(id);
    if (contact > minimum)
        minimum = contact;
    for (const ScriptedMinimum& s : kScripted)
        if (s.nAnim == id && s.nFrames > minimum)
            minimum = s.nFrames;
    return minimum;
}

bool CAnimTable::IsFrameCountValid(int id, int frames, const char* source)
{
    if (id < 0 || id >= kAnimCount)
    {
        LogError("%s: animation id %d is not in the table", source, id);
        return false;
    }
    const int minimum = GetMinFrames(id);
    if (frames < minimum)
    {
        LogError("%s: clip %s has %d frames, fewer than the %d its states need", source,
                 kClipNames[id], frames, minimum);
        return false;
    }
    if (frames > kAnimMaxFrames)
    {
        LogError("%s: clip %s has %d frames, more than %d", source, kClipNames[id], frames,
                 kAnimMaxFrames);
        return false;
    }
    return true;
}

void CAnimTable::SetEntry(int id, const CM3DAnimation* clip, uint16_t length)
{
    if (id < 0 || id >= kAnimCount)
        return;
    m_aEntries[id].m_pClip = clip;
    m_aEntries[id].m_uLength = length;
    m_aEntries[id].m_nFrames = length / 1024 + 1;
}

bool CAnimTable::SetFrameCounts(const uint8_t* counts, size_t size, const char* source)
{
    if (!counts || size != kAnimCount)
    {
        LogError("%s: %zu frame counts, expected %d", source, counts ? size : 0, kAnimCount);
        return false;
    }
    bool ok = true;
    for (int id = 0; id < kAnimCount; ++id)
        ok = IsFrameCountValid(id, counts[id], source) && ok;
    if (!ok)
        return false;
    for (int id = 0; id < kAnimCount; ++id)
        SetEntry(id, m_aEntries[id].m_pClip, static_cast<uint16_t>((counts[id] - 1) * 1024));
    return true;
}

const AnimEntry& CAnimTable::Get(int id) const
{
    return m_aEntries[id >= 0 && id < kAnimCount ? id : 0];
}

bool CAnimTable::Load()
{
    CMemoryStream stream(kAnimFramesFile);
    if (stream.IsEmpty())
    {
        LogError("%s: missing", kAnimFramesFile);
        return false;
    }
    return SetFrameCounts(stream.GetBuffer(), static_cast<size_t>(stream.GetSize()),
                          kAnimFramesFile);
}
