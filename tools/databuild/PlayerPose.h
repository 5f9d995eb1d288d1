// A body pose of the player rig as joint angles in degrees (and root offsets in
// millimetres), turned into one 4.12 key per frame of the rig.
#pragma once
#include "databuild/M3dfWriter.h"
#include <array>
#include <vector>

enum PoseChannel
{
    kRootX,      // root offset, +x is the player's right
    kRootY,      // root offset from the standing hip height
    kRootZ,      // root offset, -z is forward
    kYaw,        // whole body, + turns left
    kLean,       // whole body about the hips, + forward
    kRoll,       // whole body, + tilts to the right
    kSpineBend,  // + forward
    kSpineTwist, // + to the left
    kSpineSide,  // + to the right
    kHeadBend,   // + nods forward
    kHeadYaw,    // + to the left
    kLShoulder,  // arm swing, + forward
    kLSpread,    // arm raised sideways, + away from the body
    kLElbow,     // + bends the forearm forward
    kRShoulder,
    kRSpread,
    kRElbow,
    kLHip, // thigh swing, + forward
    kLHipSpread,
    kLKnee, // + bends the calf back
    kLFoot, // + points the toes down
    kRHip,
    kRHipSpread,
    kRKnee,
    kRFoot,
    kPoseChannelCount
};

struct Pose
{
    std::array<double, kPoseChannelCount> c{};

    Pose& Set(PoseChannel ch, double v)
    {
        c[ch] = v;
        return *this;
    }
    Pose& Add(PoseChannel ch, double v)
    {
        c[ch] += v;
        return *this;
    }
    double operator[](PoseChannel ch) const { return c[ch]; }
};

// a + (b - a) * t on every channel.
Pose Blend(const Pose& a, const Pose& b, double t);
// Left and right swapped (and sideways motions negated).
Pose Mirror(const Pose& p);

// The keys of every rig frame for one pose; out[frame] receives one key.
void PoseToKeys(const Pose& pose, std::vector<M3dfTrack>& tracks);
// Tracks named after the rig frames, without keys.
std::vector<M3dfTrack> MakeRigTracks();
