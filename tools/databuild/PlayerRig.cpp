/*
 * Builds the player's body as a tree of frames, each with at most one tube-like segment, and the
 * separate hair meshes. BuildPlayerFrames starts at the root; BuildFrame asks BuildSegment for the
 * shape, then finds the children by their parent number and calls itself for them. The joint table
 * drives this tree and, through GetRigJoint, the keys of a pose, so meshes and animation share the
 * same offsets. The right hand is stored in a space of its own to suit the referee's card.
 */
#include "databuild/PlayerRig.h"
#include "databuild/MeshBuilder.h"
#include <cmath>
#include <string>

namespace
{
namespace T = PlayerTexture;

// Indexed by the RIG_ constants, so the rows must keep their order. Offsets are relative to the
// parent: for the left hand 60 + 200 + 270 - 290 - 260 puts the wrist 20 below the root. The
// root's parent -1 matches no frame, so it is never taken for a child.
const RigJoint kJoints[RIG_FRAME_COUNT] = {
    {"Bip01", -1, 0, 0, 0},
    {"Bip01_Pelvis", RIG_ROOT, 0, 0, 0},
    {"Bip01_Spine", RIG_ROOT, 0, 60, 0},
    {"Bip01_Spine1", RIG_SPINE, 0, 200, 0},
    {"Bip01_Neck", RIG_SPINE1, 0, 300, 0},
    {"Bip01_Head", RIG_NECK, 0, 80, 0},
    {"Bip01_L_UpperArm", RIG_SPINE1, -200, 270, 0},
    {"Bip01_L_Forearm", RIG_L_UPPER_ARM, 0, -290, 0},
    {"Bip01_L_Hand", RIG_L_FOREARM, 0, -260, 0},
    {"Bip01_R_UpperArm", RIG_SPINE1, 200, 270, 0},
    {"Bip01_R_Forearm", RIG_R_UPPER_ARM, 0, -290, 0},
    {"Bip01_R_Hand", RIG_R_FOREARM, 0, -260, 0},
    {"Bip01_L_Thigh", RIG_ROOT, -100, -20, 0},
    {"Bip01_L_Calf", RIG_L_THIGH, 0, -450, 0},
    {"Bip01_L_Foot", RIG_L_CALF, 0, -440, 0},
    {"Bip01_R_Thigh", RIG_ROOT, 100, -20, 0},
    {"Bip01_R_Calf", RIG_R_THIGH, 0, -450, 0},
    {"Bip01_R_Foot", RIG_R_CALF, 0, -440, 0},
};

bool IsLeft(int f)
{
    return f == RIG_L_UPPER_ARM || f == RIG_L_FOREARM || f == RIG_L_HAND || f == RIG_L_THIGH ||
           f == RIG_L_CALF || f == RIG_L_FOOT;
}

// A limb tube hanging from the joint along -y.
void Limb(CMeshBuilder& b, double length, double w0, double d0, double w1, double d1,
          const UvRect& rect, const UvRect* pEndCap)
{
    // The first width and depth belong to the joint end and the second pair to the far end.
    b.AddPrism(RingY(0, 0, 0, w0, d0), RingY(-length, 0, 0, w1, d1), rect, nullptr, pEndCap);
}

// The segment of one frame; false when the frame has none at this level of detail.
bool BuildSegment(int f, int lod, CMeshBuilder& b)
{
    // Levels other than 1 leave out neck and hands and the caps under the pelvis and on the feet.
    const bool near = lod == 1;
    const bool left = IsLeft(f);
    switch (f)
    {
    case RIG_PELVIS:
        b.AddPrism(RingY(60, 0, 0, 165, 105), RingY(-90, 0, 5, 160, 100), T::kShorts, nullptr,
                   near ? &T::kCrotch : nullptr);
        return true;
    case RIG_SPINE:
        b.AddPrism(RingY(200, 0, 0, 170, 105), RingY(0, 0, 0, 158, 100), T::kWaist, nullptr,
                   nullptr);
        return true;
    case RIG_SPINE1:
        b.AddPrism(RingY(300, 0, 5, 215, 110), RingY(0, 0, 0, 170, 105), T::kChest, &T::kShoulders,
                   nullptr);
        return true;
    case RIG_NECK:
        if (!near)
            return false;
        b.AddPrism(RingY(100, 0, 5, 48, 50), RingY(0, 0, 5, 52, 55), T::kNeck, nullptr, nullptr);
        return true;
    case RIG_HEAD:
        b.AddPrism(RingY(235, 0, 5, 88, 102), RingY(0, 0, -5, 70, 85), T::kHead, &T::kHairTop,
                   nullptr);
        return true;
    case RIG_L_UPPER_ARM:
    case RIG_R_UPPER_ARM:
        Limb(b, 290, 58, 58, 45, 45, left ? T::kLeftSleeve : T::kRightSleeve, nullptr);
        return true;
    case RIG_L_FOREARM:
    case RIG_R_FOREARM:
        // Without a hand mesh the forearm is drawn longer, 400 instead of 260, to stand in for the
        // 260 + 160 of forearm and hand.
        if (near)
            Limb(b, 260, 42, 42, 32, 32, left ? T::kLeftForearm : T::kRightForearm, nullptr);
        else
            Limb(b, 400, 42, 42, 30, 25, left ? T::kLeftForearm : T::kRightForearm, nullptr);
        return true;
    case RIG_L_HAND:
    case RIG_R_HAND:
        if (!near)
            return false;
        Limb(b, 160, 38, 22, 30, 18, left ? T::kLeftHand : T::kRightHand,
             left ? &T::kLeftHand : &T::kRightHand);
        return true;
    case RIG_L_THIGH:
    case RIG_R_THIGH:
        // Reaches 20 past the knee joint at 450, so thigh and calf overlap.
        Limb(b, 470, 88, 90, 60, 62, left ? T::kLeftThigh : T::kRightThigh, nullptr);
        return true;
    case RIG_L_CALF:
    case RIG_R_CALF:
        Limb(b, 440, 58, 62, 35, 38, left ? T::kLeftSock : T::kRightSock, nullptr);
        return true;
    case RIG_L_FOOT:
    case RIG_R_FOOT:
        // The foot lies along z, from the heel at 55 to the toes at -175, as forward is -z.
        b.AddPrism(RingZ(55, 0, -5, 40, 35), RingZ(-175, 0, -22, 46, 18), T::kShoe,
                   near ? &T::kSole : nullptr, near ? &T::kSole : nullptr);
        return true;
    // The root ends here: it has no segment, and the pelvis frame carries the hips.
    default:
        return false;
    }
}

// The referee's card is drawn under the right hand's mesh matrix, after the model's hand
// attachment, whose origin lies at kCardCentre in hand space. The hand's mesh matrix
// turns that point below the fingers and scales the card five times to a readable size;
// the hand mesh is stored in the inverse space so that it draws where it would without.
constexpr double kCardScale = 5;
constexpr double kCardDrop = 200; // card centre below the wrist, millimetres
// The point (-175, 20) turned by 45 degrees, about (-109.6, 137.9), at a distance of 176.1 from
// the origin.
const MeshPoint kCardCentre = {-175 * 0.70710678 + 20 * 0.70710678,
                               175 * 0.70710678 + 20 * 0.70710678, 0};

struct CardSpace
{
    double c, s, ty; // rotation about z, then the lift along y
};

CardSpace GetCardSpace()
{
    // Turns the card centre's direction onto -y. Scaled by five it lies at -880.7, and the lift of
    // 680.7 brings it to -200, which is kCardDrop below the wrist.
    const double angle = -3.14159265358979 / 2 - std::atan2(kCardCentre.y, kCardCentre.x);
    const double length = std::hypot(kCardCentre.x, kCardCentre.y);
    return {std::cos(angle), std::sin(angle), kCardScale * length - kCardDrop};
}

// The exact reverse of CardMeshMatrix: take off the lift, turn back, divide by the scale. Both
// read GetCardSpace, so a change there keeps them in step.
MeshPoint HandToCardSpace(const MeshPoint& q)
{
    const CardSpace cs = GetCardSpace();
    const double x = q.x, y = q.y - cs.ty;
    return {(cs.c * x + cs.s * y) / kCardScale, (-cs.s * x + cs.c * y) / kCardScale,
            q.z / kCardScale};
}

Mat34 CardMeshMatrix()
{
    // The scale is folded into the axes, so 1.0 becomes 20480 instead of 4096.
    const CardSpace cs = GetCardSpace();
    const auto fix = [](double v) { return int32_t(std::lround(v * 4096 * kCardScale)); };
    return {{fix(cs.c), fix(cs.s), 0},
            {fix(-cs.s), fix(cs.c), 0},
            {0, 0, fix(1)},
            {0, int32_t(std::lround(cs.ty)), 0}};
}

M3dfFrame BuildFrame(int f, int lod, bool bSkin)
{
    M3dfFrame frame;
    frame.name = kJoints[f].szName;
    frame.mesh = {{4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, {0, 0, 0}};
    CMeshBuilder b(frame.name + "_mesh", kPlayerTexture);
    // Runs before the segment is built and at every level of detail, so the hand frame carries the
    // card's matrix even where it has no mesh.
    if (f == RIG_R_HAND)
    {
        frame.mesh = CardMeshMatrix();
        b.SetTransform(&HandToCardSpace);
    }
    if (BuildSegment(f, lod, b))
    {
        M3dfMesh mesh = b.GetMesh();
        if (bSkin)
        {
            // One bone owns all vertices, so a skinned segment moves rigidly with its frame. It
            // takes the frame's mesh matrix, including the card matrix on the right hand.
            M3dfBone bone{frame.name, {}, frame.mesh};
            for (size_t i = 0; i < mesh.vertices.size(); ++i)
                bone.influences.push_back(int32_t(i));
            mesh.bones.push_back(bone);
        }
        frame.meshes.push_back(mesh);
    }
    // Scans the whole table, so children appear in table order.
    for (int c = 0; c < RIG_FRAME_COUNT; ++c)
    {
        if (kJoints[c].nParent == f)
            frame.children.push_back(BuildFrame(c, lod, bSkin));
    }
    return frame;
}

// Head space to the space of the head attachment: a half turn about y after an offset
// of (0, 220, -10).
MeshPoint ToHeadAttachment(const MeshPoint& q)
{
    // The point (0, 220, -10) becomes the origin. Negating both x and z is a rotation and not a
    // mirror image, so faces keep their winding.
    return {-q.x, q.y - 220, -(q.z + 10)};
}
} // namespace

const RigJoint& GetRigJoint(int frame)
{
    // A number out of range gives the root, so the reference is always valid.
    return kJoints[frame >= 0 && frame < RIG_FRAME_COUNT ? frame : 0];
}

std::vector<M3dfFrame> BuildPlayerFrames(int lod, bool bSkin)
{
    return {BuildFrame(RIG_ROOT, lod, bSkin)};
}

M3dfMesh BuildHairMesh(int style)
{
    CMeshBuilder b("hair_" + std::to_string(style), kPlayerTexture);
    b.SetTransform(&ToHeadAttachment);
    // Style 0 reaches down behind the head to y = 40; every other number gives the short cap that
    // ends at 150.
    if (style == 0)
        b.AddPrism(RingY(250, 0, 20, 95, 92), RingY(40, 0, 92, 92, 32), T::kHair, &T::kHairTop,
                   nullptr);
    else
        b.AddPrism(RingY(252, 0, 5, 94, 108), RingY(150, 0, 10, 94, 110), T::kHair, &T::kHairTop,
                   nullptr);
    return b.GetMesh();
}
