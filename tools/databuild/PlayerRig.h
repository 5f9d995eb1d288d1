// The footballer's biped frame tree: joint names, parents and rest offsets (millimetres;
// the root track scales them into model units), and the rigid segment meshes of its two
// levels of detail and of the two hair meshes.
#pragma once
#include "databuild/M3dfWriter.h"
#include <vector>

enum RigFrame
{
    RIG_ROOT,
    RIG_PELVIS,
    RIG_SPINE,
    RIG_SPINE1,
    RIG_NECK,
    RIG_HEAD,
    RIG_L_UPPER_ARM,
    RIG_L_FOREARM,
    RIG_L_HAND,
    RIG_R_UPPER_ARM,
    RIG_R_FOREARM,
    RIG_R_HAND,
    RIG_L_THIGH,
    RIG_L_CALF,
    RIG_L_FOOT,
    RIG_R_THIGH,
    RIG_R_CALF,
    RIG_R_FOOT,
    RIG_FRAME_COUNT
};

struct RigJoint
{
    const char* szName;
    int nParent; // -1 for the root
    double ox, oy, oz;
};

constexpr double kRigScale = 0.12;    // millimetres to model units
constexpr double kRigHipHeight = 950; // root above the ground, millimetres
constexpr const char* kPlayerTexture = "Player.gtx";

const RigJoint& GetRigJoint(int frame);

// Level 0 (far) or 1 (near); bSkin adds a bone per mesh naming its frame.
std::vector<M3dfFrame> BuildPlayerFrames(int lod, bool bSkin);
// Hair mesh 0 (long hair that swings) or 1 (short crop), in the head attachment's space.
M3dfMesh BuildHairMesh(int style);
