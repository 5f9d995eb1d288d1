// A body pose of the player rig as joint angles in degrees (and root offsets in
// millimetres), turned into one 4.12 key per frame of the rig.
#pragma once
#include "databuild/M3dfWriter.h"
#include <array>
#include <vector>

enum PoseChannel
{
    POSE_ROOT_X,      // root offset, +x is the player's right
    POSE_ROOT_Y,      // root offset from the standing hip height
    POSE_ROOT_Z,      // root offset, -z is forward
    POSE_YAW,         // whole body, + turns left
    POSE_LEAN,        // whole body about the hips, + forward
    POSE_ROLL,        // whole body, + tilts to the right
    POSE_SPINE_BEND,  // + forward
    POSE_SPINE_TWIST, // + to the left
    POSE_SPINE_SIDE,  // + to the right
    POSE_HEAD_BEND,   // + nods forward
    POSE_HEAD_YAW,    // + to the left
    POSE_L_SHOULDER,  // arm swing, + forward
    POSE_L_SPREAD,    // arm raised sideways, + away from the body
    POSE_L_ELBOW,     // + bends the forearm forward
    POSE_R_SHOULDER,
    POSE_R_SPREAD,
    POSE_R_ELBOW,
    POSE_L_HIP, // thigh swing, + forward
    POSE_L_HIP_SPREAD,
    POSE_L_KNEE, // + bends the calf back
    POSE_L_FOOT, // + points the toes down
    POSE_R_HIP,
    POSE_R_HIP_SPREAD,
    POSE_R_KNEE,
    POSE_R_FOOT,
    POSE_CHANNEL_COUNT
};

struct Pose
{
    std::array<double, POSE_CHANNEL_COUNT> c{};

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
