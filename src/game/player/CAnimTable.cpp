#include "game/player/CAnimTable.h"
#include "app/Log.h"
#include "game/keeper/KeeperClipMinimum.h"
#include "game/player/PlayerAction.h"
#include "game/player/PlayerState_Fool.h"
#include "game/player/PlayerState_SpecialDribble.h"

#include <array>
#include <iterator>

namespace
{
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

// Scripted ticks of the states that name a clip directly: the throw-in's release and the
// get-up wait on these frames (the goalkeeper's states give theirs through
// KeeperMinFrames).
struct ScriptedMinimum
{
    int nAnim;
    int nFrames;
    const char* szState;
};
constexpr ScriptedMinimum kScripted[] = {
    {ANIM_THROW_IN, 21, "THROWIN"},
    {ANIM_GET_UP, 12, "FOOL"},
};

// The ticks the states script on the clips of their actions. A state ends at the frame
// count minus endOffset; the last tick it needs must come before that: the first (or,
// for the tackles, the last) contact frame plus `afterContact`, or the tick `atLeast`
// (whichever is later).
struct ActionMinimum
{
    int nFirstAction;
    int nLastAction;
    int nEndOffset;
    int nAfterContact;
    int nAtLeast;
    const char* szState;
    bool bLastContact = false;
};
constexpr int kHeaderWindow = 4;  // a header meets the ball up to 4 ticks after K
constexpr int kShotLatchTick = 3; // the fire-key latch is read at the third tick
constexpr ActionMinimum kActionMinimums[] = {
    {62, 75, 2, 0, 0, "TRAP"},
    {18, 29, 1, 0, 0, "TURNONWITHBALL"},
    {44, 52, 2, 0, 0, "SHORTPASS"},
    {34, 36, 2, 0, 0, "SHORTPASS"},
    {38, 38, 2, kHeaderWindow, 0, "SHORTPASS"},
    {60, 61, 2, kHeaderWindow, 0, "SHORTPASS"},
    {33, 33, 2, 0, 0, "LONGPASS"},
    {42, 43, 2, 0, 0, "LONGPASS"},
    {53, 59, 2, 0, 0, "LONGPASS"},
    {38, 38, 2, kHeaderWindow, 0, "LONGPASS"},
    {60, 61, 2, kHeaderWindow, 0, "LONGPASS"},
    {30, 41, 2, 0, kShotLatchTick, "SHOOT"},
    {44, 49, 2, 0, kShotLatchTick, "SHOOT"},
    {53, 61, 2, 0, kShotLatchTick, "SHOOT"},
    {77, 79, 2, 0, kShotLatchTick, "SHOOT"},
    {118, 118, 2, 0, 0, "SHOOT"},
    {12, 17, 1, 0, 1, "TURNON"},
    {83, 83, 2, 0, 0, "WAIT"},
    {76, 76, 2, 0, 0, "TACKLE", true},
    {34, 34, 2, 0, 0, "TACKLE", true},
    {80, 82, 2, 0, 0, "SLIDETACKLE", true},
    // A fall runs its clip's frames minus one; the get-up ends five frames early.
    {9, 9, 1, 0, 0, "FOOL"},
    {88, 91, 1, 0, 0, "FOOL"},
    {PlayerState_Fool::kGetUpAction, PlayerState_Fool::kGetUpAction,
     PlayerState_Fool::kGetUpShortening, 0, 0, "FOOL"},
    // The skill moves run their clip's frames minus one.
    {PlayerState_SpecialDribble::MOVE_FLIP_LEFT, PlayerState_SpecialDribble::MOVE_FLIP_RIGHT, 1, 0,
     PlayerState_SpecialDribble::kFlipAwayTick, "SPECIALDRIBBLE"},
    {PlayerState_SpecialDribble::MOVE_SPIN_LEFT, PlayerState_SpecialDribble::MOVE_SPIN_RIGHT, 1, 0,
     PlayerState_SpecialDribble::kSpinRoundTick, "SPECIALDRIBBLE"},
};

constexpr int kMinFrames = 3;

constexpr const char* kContactWindow = "the contact window";

struct Minimum
{
    int nFrames = kMinFrames;
    const char* szState = "any state";
};

// A state's own need names the state when it ties with the contact window's.
void Raise(Minimum& m, int frames, const char* state)
{
    if (frames > m.nFrames || (frames == m.nFrames && m.szState == kContactWindow))
    {
        m.nFrames = frames;
        m.szState = state;
    }
}

// A clip with a contact window runs at least three frames past its last contact frame:
// the tackles end two frames before the clip does. The ball-action states add their own
// ticks on top.
Minimum MinimumOf(int anim)
{
    Minimum m;
    for (int action = 0; action < kActionCount; ++action)
    {
        const ActionClip clip = GetActionClip(action);
        const bool plays = clip.nKind == ACTION_CLIP && clip.nAnimId == anim;
        // The ball-action states count the frames of the action's own animation, which
        // for a few actions is not the clip they play.
        const bool counts = plays || (anim != ANIM_WAIT && GetAnimationOfAction(action) == anim);
        if (!counts)
            continue;
        ContactWindow w;
        const bool contact = GetAnimationContact(action, &w);
        if (contact && plays)
            Raise(m, w.nLast + 3, kContactWindow);
        for (const ActionMinimum& a : kActionMinimums)
        {
            if (action < a.nFirstAction || action > a.nLastAction)
                continue;
            const int contactTick =
                contact ? (a.bLastContact ? w.nLast : w.nFirst) + a.nAfterContact : 0;
            const int last = contactTick > a.nAtLeast ? contactTick : a.nAtLeast;
            // The tick `last` must still run: the end tick lies past it.
            Raise(m, last + 1 + a.nEndOffset, a.szState);
        }
    }
    for (const ScriptedMinimum& s : kScripted)
        if (s.nAnim == anim)
            Raise(m, s.nFrames, s.szState);
    const char* keeperState = nullptr;
    const int keeper = KeeperMinFrames(anim, &keeperState);
    if (keeper > 0)
        Raise(m, keeper, keeperState);
    return m;
}

// Worked out once: SetClip asks for every clip it takes.
const Minimum& MinimumFor(int anim)
{
    static const std::array<Minimum, kAnimCount> s_minimums = []
    {
        std::array<Minimum, kAnimCount> m;
        for (int id = 0; id < kAnimCount; ++id)
            m[size_t(id)] = MinimumOf(id);
        return m;
    }();
    static const Minimum s_none;
    return anim >= 0 && anim < kAnimCount ? s_minimums[size_t(anim)] : s_none;
}
} // namespace

const char* CAnimTable::GetClipName(int id)
{
    return id >= 0 && id < kAnimCount ? kClipNames[id] : nullptr;
}

std::string CAnimTable::GetClipPath(int id)
{
    const char* name = GetClipName(id);
    return name ? std::string("Act\\") + name + ".anim" : std::string();
}

int CAnimTable::GetMinFrames(int id)
{
    return MinimumFor(id).nFrames;
}

const char* CAnimTable::GetMinFramesState(int id)
{
    return MinimumFor(id).szState;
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
        LogError("%s: clip %s has %d frames, fewer than the %d that %s needs", source,
                 kClipNames[id], frames, minimum, GetMinFramesState(id));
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

void CAnimTable::SetClip(int id, const CM3DAnimation* clip, int32_t length, const char* source)
{
    constexpr int32_t kLongestClip = (kAnimMaxFrames - 1) * 1024;
    if (length < 0 || length > kLongestClip)
    {
        LogError("%s: %d animation-clock units, more than the clock holds", source, length);
        length = length < 0 ? 0 : kLongestClip;
    }
    // A short clip still lets its states end.
    const int minimum = GetMinFrames(id);
    if (length / 1024 + 1 < minimum)
    {
        LogError("%s: %d frames, fewer than the %d that %s needs; held for %d frames", source,
                 length / 1024 + 1, minimum, GetMinFramesState(id), minimum);
        length = (minimum - 1) * 1024;
    }
    SetEntry(id, clip, uint16_t(length));
}

void CAnimTable::SetStandIn(int id, const CM3DAnimation* clip)
{
    SetEntry(id, clip, uint16_t((GetMinFrames(id) - 1) * 1024));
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
