/*
 * Turns body poses into animation keys: each joint's angles become a matrix in doubles, which is
 * rounded to integers only when the key is made. PoseToKeys walks the rig frames, takes the
 * rotation from JointRotation and the offset from the rig's joint table, and appends one key per
 * track. Tracks are matched by frame number, so they should come from MakeRigTracks. Blend and
 * Mirror work earlier, on the channels themselves, and need no matrices.
 */
#include "databuild/PlayerPose.h"
#include "databuild/PlayerRig.h"
#include <cmath>

namespace
{
struct DMat
{
    // X, Y and Z are where the three axes end up, and T is the translation, in the units of the
    // parent frame.
    double X[3], Y[3], Z[3], T[3];
};

DMat Identity()
{
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
}

// Turns a direction and leaves T out; Mul adds it where a point is meant. The output must not be
// the input array, because v is still read after out[0] is written.
void Apply(const DMat& m, const double v[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = m.X[i] * v[0] + m.Y[i] * v[1] + m.Z[i] * v[2];
}

// The product applies b first and then a.
DMat Mul(const DMat& a, const DMat& b)
{
    DMat r;
    Apply(a, b.X, r.X);
    Apply(a, b.Y, r.Y);
    Apply(a, b.Z, r.Z);
    Apply(a, b.T, r.T);
    for (int i = 0; i < 3; ++i)
        r.T[i] += a.T[i];
    return r;
}

double Rad(double degrees)
{
    return degrees * 3.14159265358979323846 / 180.0;
}

// The same axis conventions as the engine's 4.12 rotation builders.
DMat RotX(double deg)
{
    // A positive angle carries +y towards +z, so a limb hanging along -y swings to -z, which is
    // forward. At 90 degrees a thigh points straight ahead.
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}, {0, 0, 0}};
}

DMat RotY(double deg)
{
    // Positive angles carry +x, the player's right, towards -z, which turns him left.
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {0, 0, 0}};
}

DMat RotZ(double deg)
{
    // Positive angles move a hanging limb towards +x, so left limbs need the opposite sign to
    // spread outwards.
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {0, 0, 0}};
}

DMat Scale(double s)
{
    return {{s, 0, 0}, {0, s, 0}, {0, 0, s}, {0, 0, 0}};
}

// Saturates at the 16-bit limits, where a plain cast could turn a large offset into one of the
// opposite sign.
int16_t Fix(double v)
{
    const long r = std::lround(v);
    return int16_t(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
}

// Axes are stored with 4096 as 1.0 in values 0..8; the translation follows in 9..11 as whole units
// without that factor.
M3dfKey ToKey(const DMat& m)
{
    M3dfKey k;
    const double* axes[3] = {m.X, m.Y, m.Z};
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < 3; ++i)
            k.values[a * 3 + i] = Fix(axes[a][i] * 4096.0);
    for (int i = 0; i < 3; ++i)
        k.values[9 + i] = Fix(m.T[i]);
    return k;
}

// Rotation of a frame relative to its parent for the pose.
DMat JointRotation(int f, const Pose& p)
{
    switch (f)
    {
    case RIG_SPINE:
    case RIG_SPINE1:
        // Both spine frames take half of each angle, so a bend of 30 degrees curves the back by 15
        // and 15.
        return Mul(RotY(p[POSE_SPINE_TWIST] / 2),
                   Mul(RotZ(-p[POSE_SPINE_SIDE] / 2), RotX(-p[POSE_SPINE_BEND] / 2)));
    case RIG_NECK:
        // The neck takes a third of the nod and the head the rest: 30 degrees become 10 and 20.
        return RotX(-p[POSE_HEAD_BEND] / 3);
    case RIG_HEAD:
        return Mul(RotY(p[POSE_HEAD_YAW]), RotX(-p[POSE_HEAD_BEND] * 2 / 3));
    case RIG_L_UPPER_ARM:
        return Mul(RotZ(-p[POSE_L_SPREAD]), RotX(p[POSE_L_SHOULDER]));
    case RIG_R_UPPER_ARM:
        return Mul(RotZ(p[POSE_R_SPREAD]), RotX(p[POSE_R_SHOULDER]));
    case RIG_L_FOREARM:
        return RotX(p[POSE_L_ELBOW]);
    case RIG_R_FOREARM:
        return RotX(p[POSE_R_ELBOW]);
    case RIG_L_THIGH:
        return Mul(RotZ(-p[POSE_L_HIP_SPREAD]), RotX(p[POSE_L_HIP]));
    case RIG_R_THIGH:
        return Mul(RotZ(p[POSE_R_HIP_SPREAD]), RotX(p[POSE_R_HIP]));
    case RIG_L_CALF:
        // Negated, so that a positive knee angle folds the calf backwards.
        return RotX(-p[POSE_L_KNEE]);
    case RIG_R_CALF:
        return RotX(-p[POSE_R_KNEE]);
    case RIG_L_FOOT:
        return RotX(-p[POSE_L_FOOT]);
    case RIG_R_FOOT:
        return RotX(-p[POSE_R_FOOT]);
    default:
        // Pelvis and hands have no channels and stay rigid to their parents.
        return Identity();
    }
}
} // namespace

Pose Blend(const Pose& a, const Pose& b, double t)
{
    Pose r;
    // Angles are blended as plain numbers, with no wrap at 360: halfway from 350 to 10 is 180. t
    // is not clamped.
    for (int i = 0; i < POSE_CHANNEL_COUNT; ++i)
        r.c[size_t(i)] = a.c[size_t(i)] + (b.c[size_t(i)] - a.c[size_t(i)]) * t;
    return r;
}

Pose Mirror(const Pose& p)
{
    Pose r = p;
    const PoseChannel pairs[][2] = {{POSE_L_SHOULDER, POSE_R_SHOULDER},
                                    {POSE_L_SPREAD, POSE_R_SPREAD},
                                    {POSE_L_ELBOW, POSE_R_ELBOW},
                                    {POSE_L_HIP, POSE_R_HIP},
                                    {POSE_L_HIP_SPREAD, POSE_R_HIP_SPREAD},
                                    {POSE_L_KNEE, POSE_R_KNEE},
                                    {POSE_L_FOOT, POSE_R_FOOT}};
    for (const auto& pr : pairs)
    {
        // Reads from p and writes to r, so the first assignment cannot spoil the second. Spreads
        // keep their sign because JointRotation already mirrors them per side.
        r.c[pr[0]] = p.c[pr[1]];
        r.c[pr[1]] = p.c[pr[0]];
    }
    for (PoseChannel ch :
         {POSE_ROOT_X, POSE_YAW, POSE_ROLL, POSE_SPINE_TWIST, POSE_SPINE_SIDE, POSE_HEAD_YAW})
        r.c[ch] = -p.c[ch];
    return r;
}

std::vector<M3dfTrack> MakeRigTracks()
{
    std::vector<M3dfTrack> tracks(RIG_FRAME_COUNT);
    for (int f = 0; f < RIG_FRAME_COUNT; ++f)
        tracks[size_t(f)].frame = GetRigJoint(f).szName;
    return tracks;
}

void PoseToKeys(const Pose& p, std::vector<M3dfTrack>& tracks)
{
    for (int f = 0; f < RIG_FRAME_COUNT; ++f)
    {
        const RigJoint& j = GetRigJoint(f);
        DMat m;
        if (f == RIG_ROOT)
        {
            // Scale is applied first, then lean, roll and yaw. Child frames inherit the scale, so
            // their offsets stay in millimetres, while the root's own translation below has to be
            // scaled by hand.
            m = Mul(RotY(p[POSE_YAW]),
                    Mul(RotZ(-p[POSE_ROLL]), Mul(RotX(-p[POSE_LEAN]), Scale(kRigScale))));
            m.T[0] = p[POSE_ROOT_X] * kRigScale;
            m.T[1] = (kRigHipHeight + p[POSE_ROOT_Y]) * kRigScale;
            m.T[2] = p[POSE_ROOT_Z] * kRigScale;
        }
        else
        {
            m = JointRotation(f, p);
            m.T[0] = j.ox;
            m.T[1] = j.oy;
            m.T[2] = j.oz;
        }
        // Existing keys are kept, so calling this once per pose builds up the animation in order.
        tracks[size_t(f)].keys.push_back(ToKey(m));
    }
}
