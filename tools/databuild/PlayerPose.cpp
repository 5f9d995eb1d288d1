#include "databuild/PlayerPose.h"
#include "databuild/PlayerRig.h"
#include <cmath>

namespace
{
struct DMat
{
    double X[3], Y[3], Z[3], T[3];
};

DMat Identity()
{
    return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
}

void Apply(const DMat& m, const double v[3], double out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = m.X[i] * v[0] + m.Y[i] * v[1] + m.Z[i] * v[2];
}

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
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{1, 0, 0}, {0, c, s}, {0, -s, c}, {0, 0, 0}};
}

DMat RotY(double deg)
{
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{c, 0, -s}, {0, 1, 0}, {s, 0, c}, {0, 0, 0}};
}

DMat RotZ(double deg)
{
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {{c, s, 0}, {-s, c, 0}, {0, 0, 1}, {0, 0, 0}};
}

DMat Scale(double s)
{
    return {{s, 0, 0}, {0, s, 0}, {0, 0, s}, {0, 0, 0}};
}

int16_t Fix(double v)
{
    const long r = std::lround(v);
    return int16_t(r > 32767 ? 32767 : (r < -32768 ? -32768 : r));
}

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
    case kRigSpine:
    case kRigSpine1:
        return Mul(RotY(p[kSpineTwist] / 2),
                   Mul(RotZ(-p[kSpineSide] / 2), RotX(-p[kSpineBend] / 2)));
    case kRigNeck:
        return RotX(-p[kHeadBend] / 3);
    case kRigHead:
        return Mul(RotY(p[kHeadYaw]), RotX(-p[kHeadBend] * 2 / 3));
    case kRigLUpperArm:
        return Mul(RotZ(-p[kLSpread]), RotX(p[kLShoulder]));
    case kRigRUpperArm:
        return Mul(RotZ(p[kRSpread]), RotX(p[kRShoulder]));
    case kRigLForearm:
        return RotX(p[kLElbow]);
    case kRigRForearm:
        return RotX(p[kRElbow]);
    case kRigLThigh:
        return Mul(RotZ(-p[kLHipSpread]), RotX(p[kLHip]));
    case kRigRThigh:
        return Mul(RotZ(p[kRHipSpread]), RotX(p[kRHip]));
    case kRigLCalf:
        return RotX(-p[kLKnee]);
    case kRigRCalf:
        return RotX(-p[kRKnee]);
    case kRigLFoot:
        return RotX(-p[kLFoot]);
    case kRigRFoot:
        return RotX(-p[kRFoot]);
    default:
        return Identity();
    }
}
} // namespace

Pose Blend(const Pose& a, const Pose& b, double t)
{
    Pose r;
    for (int i = 0; i < kPoseChannelCount; ++i)
        r.c[size_t(i)] = a.c[size_t(i)] + (b.c[size_t(i)] - a.c[size_t(i)]) * t;
    return r;
}

Pose Mirror(const Pose& p)
{
    Pose r = p;
    const PoseChannel pairs[][2] = {
        {kLShoulder, kRShoulder},   {kLSpread, kRSpread}, {kLElbow, kRElbow}, {kLHip, kRHip},
        {kLHipSpread, kRHipSpread}, {kLKnee, kRKnee},     {kLFoot, kRFoot}};
    for (const auto& pr : pairs)
    {
        r.c[pr[0]] = p.c[pr[1]];
        r.c[pr[1]] = p.c[pr[0]];
    }
    for (PoseChannel ch : {kRootX, kYaw, kRoll, kSpineTwist, kSpineSide, kHeadYaw})
        r.c[ch] = -p.c[ch];
    return r;
}

std::vector<M3dfTrack> MakeRigTracks()
{
    std::vector<M3dfTrack> tracks(kRigFrameCount);
    for (int f = 0; f < kRigFrameCount; ++f)
        tracks[size_t(f)].frame = GetRigJoint(f).szName;
    return tracks;
}

void PoseToKeys(const Pose& p, std::vector<M3dfTrack>& tracks)
{
    for (int f = 0; f < kRigFrameCount; ++f)
    {
        const RigJoint& j = GetRigJoint(f);
        DMat m;
        if (f == kRigRoot)
        {
            m = Mul(RotY(p[kYaw]), Mul(RotZ(-p[kRoll]), Mul(RotX(-p[kLean]), Scale(kRigScale))));
            m.T[0] = p[kRootX] * kRigScale;
            m.T[1] = (kRigHipHeight + p[kRootY]) * kRigScale;
            m.T[2] = p[kRootZ] * kRigScale;
        }
        else
        {
            m = JointRotation(f, p);
            m.T[0] = j.ox;
            m.T[1] = j.oy;
            m.T[2] = j.oz;
        }
        tracks[size_t(f)].keys.push_back(ToKey(m));
    }
}
