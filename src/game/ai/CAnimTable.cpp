/*
 * Holds the clip pointer, length and frame count of each animation by id, and refuses frame counts
 * too short for the player states that wait on them. The minimum for a clip is the largest of a
 * general floor, its contact windows and its scripted ticks. A whole set of counts is checked
 * before the first entry changes, so a rejected set leaves the table as it was.
 */
#include "game/ai/CAnimTable.h"
#include "app/Log.h"
#include "game/ai/PlayerAction.h"

#include <iterator>

namespace
{
// The clip list is expanded twice, once for names and once for ids, so both arrays share one
// order.
#define STK_CLIP_NAME(id, name, clip) clip,
const char* const kClipNames[] = {STK_ANIM_CLIPS(STK_CLIP_NAME)};
#undef STK_CLIP_NAME
#define STK_CLIP_ID(id, name, clip) id,
constexpr int kClipIds[] = {STK_ANIM_CLIPS(STK_CLIP_ID)};
#undef STK_CLIP_ID
static_assert(std::size(kClipNames) == kAnimCount);

// The list gives every id once, in order, so a clip's index is its id.
constexpr bool IdsInOrder()
{
    for (int i = 0; i < kAnimCount; ++i)
        if (kClipIds[i] != i)
            return false;
    return true;
}
static_assert(IdsInOrder());

// Scripted ticks of the states: a tackle's window, the throw's release, the keeper's
// kick-out, dives and the get-up all wait on these frames.
struct ScriptedMinimum
{
    int nAnim;
    int nFrames;
};
constexpr ScriptedMinimum kScripted[] = {
    {ANIM_TACKLE, 17},
    {ANIM_SLIDETACKLE, 21},
    {ANIM_SLIDETACKLE_LEFT, 21},
    {ANIM_THROW_IN, 21},
    {ANIM_GK_KICK_OUT, 28},
    {ANIM_GK_SAVE_RIGHT_JUMP, 39},
    {ANIM_GK_SAVE_RIGHT_SIDE_DOWN, 27},
    {ANIM_GK_THROW_BALL, 28},
    {ANIM_GET_UP, 12},
};

constexpr int kMinFrames = 3;

// A clip that has a contact window must run at least three frames past its last
// contact frame: the states end two frames before the clip does.
int ContactMinimum(int anim)
{
    // Several actions may share one clip, so the latest contact decides: a last contact frame of
    // 14 asks for 17 frames. Stays 0 for a clip without a contact window.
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
    // The length runs from frame 0 to the last frame at 1024 per step, so 9216 gives 10 frames.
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
    // The check stands left of && so that it runs, and logs, for each clip even after one has
    // failed.
    for (int id = 0; id < kAnimCount; ++id)
        ok = IsFrameCountValid(id, counts[id], source) && ok;
    if (!ok)
        return false;
    // Only the timing changes; each entry keeps its clip pointer. A count of 10 becomes the length
    // 9 * 1024 = 9216, which SetEntry turns back into 10.
    for (int id = 0; id < kAnimCount; ++id)
        SetEntry(id, m_aEntries[id].m_pClip, static_cast<uint16_t>((counts[id] - 1) * 1024));
    return true;
}

const AnimEntry& CAnimTable::Get(int id) const
{
    // An id outside the table reads entry 0, so the reference is valid for any id.
    return m_aEntries[id >= 0 && id < kAnimCount ? id : 0];
}
