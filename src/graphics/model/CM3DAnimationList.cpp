/*
 * Owns the loaded clips and links their tracks to model frames. Load adds a clip, BindToFrames
 * looks up each track's name in the frame tree and fills one slot, and evaluating a clip then
 * moves the bound models. UnbindAll clears every slot, not just one model's.
 */
#include "graphics/model/CM3DAnimationList.h"
#include "app/Log.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/M3DAnimReader.h"
#include <cstddef>

CM3DAnimationList::~CM3DAnimationList()
{
    for (CM3DAnimation* a : m_animations)
        delete a;
}

CM3DAnimation* CM3DAnimationList::Load(const char* szPath, int32_t)
{
    CM3DAnimation* anim = new CM3DAnimation;
    if (LoadM3DAnimation(szPath, anim) != 0)
    {
        // Deleting the clip also frees tracks already added to it.
        delete anim;
        return nullptr;
    }
    Add(anim);
    return anim;
}

int CM3DAnimationList::BindToFrames(CM3DFrame* pRoot, int slot)
{
    for (CM3DAnimation* a : m_animations)
    {
        // A null root binds nothing and leaves earlier links as they are.
        for (int i = 0; i < a->TrackCount() && pRoot; ++i)
        {
            CM3DAnimTrack* track = a->GetTrack(i);
            CM3DFrame* frame = pRoot->FindByName(track->GetName());
            if (!frame)
            {
                DebugPrint("Can't Find Frame:%s\n", track->GetName());
                // The track keeps whatever this slot held before.
                continue;
            }
            track->Bind(frame, slot);
        }
    }
    return 0;
}

void CM3DAnimationList::UnbindAll()
{
    for (CM3DAnimation* a : m_animations)
    {
        for (int i = 0; i < a->TrackCount(); ++i)
            a->GetTrack(i)->Unbind();
    }
}

void CM3DAnimationList::Add(CM3DAnimation* pAnimation)
{
    if (pAnimation)
        m_animations.push_back(pAnimation);
}

CM3DAnimation* CM3DAnimationList::Get(int i) const
{
    return i >= 0 && i < Count() ? m_animations[size_t(i)] : nullptr;
}
