// Build step: the 88 player animation clips "Act/<name>.anim", each with one key per
// frame for every frame of the rig, with the frame counts of the shared table.
#include "app/Log.h"
#include "databuild/AnimTable.h"
#include "databuild/DataSet.h"
#include "databuild/M3dfWriter.h"
#include "databuild/PlayerClips.h"
#include "databuild/PlayerPose.h"
#include "game/player/PlayerAction.h"
#include <string>

namespace
{
// The earliest first and the latest last contact frame over the actions playing the clip.
void ContactFrames(int anim, int& first, int& last)
{
    first = last = -1;
    for (int action = 0; action < kActionCount; ++action)
    {
        const ActionClip clip = GetActionClip(action);
        ContactWindow w;
        if (clip.nKind != ACTION_CLIP || clip.nAnimId != anim || !GetAnimationContact(action, &w))
            continue;
        if (first < 0 || w.nFirst < first)
            first = w.nFirst;
        if (w.nLast > last)
            last = w.nLast;
    }
}

bool BuildPlayerAnimations(CDataSet& data)
{
    const char* const kSource = "anim/frame_counts.txt";
    std::string text;
    if (!ReadSource(kSource, text))
        return false;
    uint8_t counts[kAnimCount] = {};
    if (!ParseAnimFrameCounts(text, std::string("data/") + kSource, counts))
        return false;
    for (int id = 0; id < kAnimCount; ++id)
    {
        ClipTiming timing{counts[id], -1, -1};
        ContactFrames(id, timing.nContact, timing.nContactLast);
        std::vector<M3dfTrack> tracks = MakeRigTracks();
        for (int f = 0; f < timing.nFrames; ++f)
            PoseToKeys(ClipPose(id, f, timing), tracks);
        const std::string name = CAnimTable::GetClipName(id);
        if (!data.AddFile("Act/" + name + ".anim", WriteM3dfAnimation(name, tracks)))
            return false;
    }
    return true;
}
} // namespace

DATABUILD_STEP(400, "player animations", BuildPlayerAnimations);
