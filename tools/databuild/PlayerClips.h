// Key poses of the 88 player animation clips, in animation-id order.
#pragma once
#include "databuild/PlayerPose.h"

struct ClipTiming
{
    int nFrames;  // from the shared frame-count table
    int nContact; // first contact frame of the clip's actions, -1 without one
    int nContactLast;
};

// The pose of clip id at frame f (0 .. frames - 1).
Pose ClipPose(int id, double f, const ClipTiming& timing);
