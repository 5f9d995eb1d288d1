// The footballer's biped frame tree: joint names, parents and rest offsets (millimetres;
// the root track scales them into model units), and the rigid segment meshes of its two
// levels of detail and of the two hair meshes.
#pragma once
#include "databuild/M3dfWriter.h"
#include <vector>

enum RigFrame
{
    kRigRoot,
    kRigPelvis,
    kRigSpine,
    kRigSpine1,
    kRigNeck,
    kRigHead,
    kRigLUpperArm,
    kRigLForearm,
    kRigLHand,
    kRigRUpperArm,
    kRigRForearm,
    kRigRHand,
    kRigLThigh,
    kRigLCalf,
    kRigLFoot,
    kRigRThigh,
    kRigRCalf,
    kRigRFoot,
    kRigFrameCount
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
