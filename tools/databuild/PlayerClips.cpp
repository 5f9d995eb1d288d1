/*
 * Computes the body pose of a player, keeper or referee for a clip id at a given frame. ClipPose
 * is the entry point: it turns the frame into a cyclic phase or a position in a one-shot clip,
 * then calls the builder for that move. Looping clips evaluate sines of the phase directly.
 * One-shot clips build a few whole poses, place them on a KeyList around the contact frame or at
 * fractions of the clip, and evaluate it. No state outlives a call, so frames can be asked for in
 * any order. Angles are in degrees; positive yaw turns left and negative lean tips back.
 */
#include "databuild/PlayerClips.h"
#include "game/player/AnimId.h"
#include "game/player/PlayerState_SpecialDribble.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double kTwoPi = 6.28318530717958647692;

// A small timeline of whole poses. Builders fill one with chained At calls and evaluate it once
// per requested frame, so a key has to carry each channel that matters and not just those that
// change.
class KeyList
{
public:
    // Keys may be added in any time order, since Eval sorts them. The returned reference allows
    // chaining.
    KeyList& At(double f, const Pose& p)
    {
        m_keys.emplace_back(f, p);
        return *this;
    }

    // Eased between neighbouring keys; held before the first and after the last.
    Pose Eval(double f) const
    {
        // Sorting a copy keeps Eval const and leaves the insertion order in m_keys untouched.
        std::vector<std::pair<double, Pose>> keys = m_keys;
        // The sort must be stable because clamped times often coincide, as when the first and last
        // contact are the same frame. Of two keys at one time, the one added first gives the pose
        // on that frame and the later one starts the next segment.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // At least one key must have been added, because front() on an empty vector is undefined.
        if (f <= keys.front().first)
            return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i)
        {
            if (f <= keys[i].first)
            {
                // This segment is the first whose end reaches f, so f lies between the two keys
                // and t falls in 0 to 1.
                const double span = keys[i].first - keys[i - 1].first;
                double t = span > 0 ? (f - keys[i - 1].first) / span : 1;
                // Smoothstep flattens the motion at both keys, so limbs do not jerk when passing
                // one. A quarter of the way along, 0.25 becomes 0.0625 * 2.5 = 0.156; the midpoint
                // stays 0.5.
                t = t * t * (3 - 2 * t);
                return Blend(keys[i - 1].second, keys[i].second, t);
            }
        }
        return keys.back().second;
    }

private:
    // Pairs of frame time and pose in insertion order. Times are doubles because many keys fall
    // between whole frames, such as contact minus 2.5.
    std::vector<std::pair<double, Pose>> m_keys;
};

// The neutral pose, with slightly bent knees and arms off the body. Many builders start from it
// and override some channels, and many clips end on it, so a change here shows in all of those and
// in how clips join.
Pose Stand()
{
    return Pose()
        .Set(POSE_ROOT_Y, -12)
        .Set(POSE_L_HIP, 5)
        .Set(POSE_R_HIP, 5)
        .Set(POSE_L_KNEE, 8)
        .Set(POSE_R_KNEE, 8)
        .Set(POSE_L_FOOT, -3)
        .Set(POSE_R_FOOT, -3)
        .Set(POSE_L_SPREAD, 10)
        .Set(POSE_R_SPREAD, 10)
        .Set(POSE_L_ELBOW, 15)
        .Set(POSE_R_ELBOW, 15);
}

// Breathing sway around Stand. All offsets follow one sine that is zero at phase 0 and 1, so the
// loop closes without a jump and phase 0 equals Stand.
Pose Idle(double phase)
{
    const double s = std::sin(kTwoPi * phase);
    return Stand()
        .Add(POSE_SPINE_BEND, 2 * s)
        .Add(POSE_HEAD_YAW, 6 * s)
        .Add(POSE_L_SPREAD, s)
        .Add(POSE_R_SPREAD, s);
}

// One stride of a run (speed 0 jog .. 1 sprint) or, with walk set, of a walk.
Pose Stride(double phase, double speed, bool walk = false)
{
    // All channels are periodic in the phase, so callers may pass more than 1 for several strides,
    // or a falling phase to run the motion backwards.
    const double a = kTwoPi * phase;
    const double s = std::sin(a), c = std::cos(a);
    // With walk set, the speed argument has no effect. For a run at speed 0.45 the hip swing is 28
    // + 9.9 = 37.9, so at phase 0.25 the left hip is at 43.9 and the right at -31.9.
    const double hip = walk ? 22 : 28 + 22 * speed;
    const double knee = walk ? 30 : 55 + 40 * speed;
    const double arm = walk ? 18 : 30 + 25 * speed;
    Pose p;
    p.Set(POSE_L_HIP, 6 + hip * s).Set(POSE_R_HIP, 6 - hip * s);
    // The cosine is positive while the left hip swings forward, so a knee folds during its own
    // leg's forward swing and stays at 12 during the backward one. The right leg uses the negated
    // cosine, half a stride later.
    p.Set(POSE_L_KNEE, 12 + knee * std::max(0.0, c))
        .Set(POSE_R_KNEE, 12 + knee * std::max(0.0, -c));
    // A foot points down while its leg is behind the body, which is when the sine is negative for
    // the left leg.
    p.Set(POSE_L_FOOT, walk ? 0 : 15 * std::max(0.0, -s))
        .Set(POSE_R_FOOT, walk ? 0 : 15 * std::max(0.0, s));
    // Each arm swings against the leg on its own side.
    p.Set(POSE_L_SHOULDER, -arm * s).Set(POSE_R_SHOULDER, arm * s);
    p.Set(POSE_L_ELBOW, walk ? 20 : 75 + 20 * speed).Set(POSE_R_ELBOW, walk ? 20 : 75 + 20 * speed);
    p.Set(POSE_L_SPREAD, 10).Set(POSE_R_SPREAD, 10);
    p.Set(POSE_LEAN, walk ? 3 : 8 + 12 * speed).Set(POSE_SPINE_TWIST, (walk ? 4 : 8) * s);
    // The body bobs twice per stride, hence the doubled angle. A run is highest, at -20, when the
    // legs pass each other at phase 0 and 0.5, and lowest, at -70, when they are fully apart at
    // 0.25 and 0.75.
    p.Set(POSE_ROOT_Y, walk ? -15 + 10 * std::cos(2 * a) : -45 + 25 * std::cos(2 * a));
    return p;
}

// The keeper's waiting crouch. The guard clip cycles the phase for a slow bounce, while the saves
// use the default phase 0 as their first key, so they start from the guard clip's first frame.
Pose KeeperReady(double phase = 0)
{
    const double s = std::sin(kTwoPi * phase);
    return Pose()
        .Set(POSE_ROOT_Y, -160 + 15 * s)
        .Set(POSE_LEAN, 18)
        .Set(POSE_L_HIP, 30)
        .Set(POSE_R_HIP, 30)
        .Set(POSE_L_HIP_SPREAD, 10)
        .Set(POSE_R_HIP_SPREAD, 10)
        .Set(POSE_L_KNEE, 55)
        .Set(POSE_R_KNEE, 55)
        .Set(POSE_L_FOOT, -20)
        .Set(POSE_R_FOOT, -20)
        .Set(POSE_L_SHOULDER, 45)
        .Set(POSE_R_SHOULDER, 45)
        .Set(POSE_L_SPREAD, 30)
        .Set(POSE_R_SPREAD, 30)
        .Set(POSE_L_ELBOW, 45)
        .Set(POSE_R_ELBOW, 45)
        .Set(POSE_HEAD_BEND, -15);
}

// Arms holding the ball at the chest.
Pose& HoldBall(Pose& p)
{
    // Changes the given pose in place and returns the same object. Just the arm channels are
    // replaced, so legs and trunk keep moving when this is applied to a stride or an idle pose. It
    // has to come after whatever sets the arms.
    return p.Set(POSE_L_SHOULDER, 55)
        .Set(POSE_R_SHOULDER, 55)
        .Set(POSE_L_ELBOW, 95)
        .Set(POSE_R_ELBOW, 95)
        .Set(POSE_L_SPREAD, 8)
        .Set(POSE_R_SPREAD, 8);
}

// Face down with the arms ahead. The diving header and the stumble end on it and the get-up starts
// from it, so these clips depend on the same values.
Pose LyingFront()
{
    return Pose()
        .Set(POSE_ROOT_Y, -830)
        .Set(POSE_LEAN, 88)
        .Set(POSE_L_SHOULDER, 150)
        .Set(POSE_R_SHOULDER, 150)
        .Set(POSE_L_SPREAD, 25)
        .Set(POSE_R_SPREAD, 25)
        .Set(POSE_L_ELBOW, 40)
        .Set(POSE_R_ELBOW, 40)
        .Set(POSE_HEAD_BEND, -35)
        .Set(POSE_L_FOOT, 40)
        .Set(POSE_R_FOOT, 40);
}

// The keeper's landing pose. The side dives pass through it and the keeper's get-up begins with
// it; the sideways root shift of 250 has to be brought back to 0 by whatever follows.
Pose LyingSide() // on the right side, arms stretched past the head
{
    return Pose()
        .Set(POSE_ROOT_Y, -800)
        .Set(POSE_ROLL, 88)
        .Set(POSE_ROOT_X, 250)
        .Set(POSE_L_SPREAD, 165)
        .Set(POSE_R_SPREAD, 160)
        .Set(POSE_L_ELBOW, 10)
        .Set(POSE_R_ELBOW, 10)
        .Set(POSE_L_HIP, 10)
        .Set(POSE_R_HIP, 20)
        .Set(POSE_R_KNEE, 30)
        .Set(POSE_L_KNEE, 10);
}

// One depth drives the root drop and the leg bend together, to keep the feet near the ground at
// different depths. A depth of 120 gives hips 24, knees 34.3, lean 4.8 and feet -10; 480 gives
// hips 96 and knees 137. The arms stay as in Stand.
Pose Crouch(double depth)
{
    return Stand()
        .Set(POSE_ROOT_Y, -depth)
        .Set(POSE_L_HIP, depth / 5)
        .Set(POSE_R_HIP, depth / 5)
        .Set(POSE_L_KNEE, depth / 3.5)
        .Set(POSE_R_KNEE, depth / 3.5)
        .Set(POSE_LEAN, depth / 25)
        .Set(POSE_L_FOOT, -depth / 12)
        .Set(POSE_R_FOOT, -depth / 12);
}

// The height becomes the root offset itself rather than being added to Stand's -12, and it may be
// negative for the moment near the ground. The legs are bent unequally so the jump does not look
// stiff.
Pose Airborne(double height)
{
    return Stand()
        .Set(POSE_ROOT_Y, height)
        .Set(POSE_L_KNEE, 35)
        .Set(POSE_R_KNEE, 50)
        .Set(POSE_L_HIP, 20)
        .Set(POSE_R_HIP, 30)
        .Set(POSE_L_FOOT, 30)
        .Set(POSE_R_FOOT, 30);
}

// A right-footed kick: plant, back swing, contact, follow-through, recovery.
Pose Kick(double f, const ClipTiming& t, double power, double yaw, bool lofted = false)
{
    // The index of the last frame. The clamp below needs 2 <= e - 1, so a kick clip must have at
    // least 4 frames.
    const double e = t.nFrames - 1;
    // A clip with no contact has -1 here and is treated as touching at frame 2. The lower bound
    // leaves room for the back swing and the upper one for the recovery, and it also keeps the yaw
    // division below away from zero.
    const double c = std::clamp<double>(t.nContact, 2, e - 1);
    // The last contact cannot precede the first, so a missing value collapses to a single contact
    // frame.
    const double cl = std::clamp<double>(t.nContactLast, c, e - 1);
    Pose back = Stand();
    // More power means a longer swing on both sides of the ball. At power 1 the hip goes from -50
    // through 55 at contact to 90, or through 75 to 110 when lofted; at 0.4 it goes from -41
    // through 43 to 75.
    back.Set(POSE_R_HIP, -35 - 15 * power).Set(POSE_R_KNEE, 80 + 20 * power).Set(POSE_R_FOOT, 35);
    back.Set(POSE_L_KNEE, 22).Set(POSE_L_HIP, 15).Set(POSE_LEAN, 6).Set(POSE_SPINE_TWIST, -12);
    back.Set(POSE_L_SHOULDER, 25)
        .Set(POSE_L_SPREAD, 45)
        .Set(POSE_R_SHOULDER, -20)
        .Set(POSE_R_SPREAD, 25);
    back.Set(POSE_ROOT_Y, -50);
    // Starting from the back swing keeps the supporting left leg planted through contact; just the
    // kicking leg, trunk and shoulders change.
    Pose hit = back;
    hit.Set(POSE_R_HIP, (lofted ? 55 : 35) + 20 * power).Set(POSE_R_KNEE, 12).Set(POSE_R_FOOT, 35);
    hit.Set(POSE_SPINE_TWIST, 12)
        .Set(POSE_LEAN, lofted ? -6 : 10)
        .Set(POSE_L_SHOULDER, -10)
        .Set(POSE_R_SHOULDER, 25);
    Pose follow = hit;
    follow.Set(POSE_R_HIP, (lofted ? 85 : 65) + 25 * power).Set(POSE_R_KNEE, 8).Set(POSE_LEAN, -6);
    follow.Set(POSE_ROOT_Y, -30).Set(POSE_L_FOOT, 15);
    KeyList k;
    // With 20 frames and contact on 8 to 9, the keys are stride 0, back swing 5.5, hit 8 and 9,
    // follow-through 11 and stand 19. The hit is keyed twice so the foot stays on the ball for the
    // whole contact window.
    k.At(0, Stride(0.25, 0.3)).At(std::max(1.0, c - 2.5), back).At(c, hit).At(cl, hit);
    k.At(std::min(e - 1, cl + 2), follow).At(e, Stand());
    Pose p = k.Eval(f);
    // Yaw is set after the evaluation because no key carries it. It grows linearly and is complete
    // at contact, so the ball leaves in the new direction, and it is held to the end: the clip
    // finishes turned.
    p.Set(POSE_YAW, yaw * std::clamp(f / c, 0.0, 1.0));
    return p;
}

// A turn on the spot by yaw degrees with small steps.
Pose Turn(double f, const ClipTiming& t, double yaw, double speed)
{
    const double e = t.nFrames - 1;
    // Dividing by e needs a clip of at least two frames.
    const double u = std::clamp(f / e, 0.0, 1.0);
    // Two strides of stepping fade into Stand. The cube keeps the feet busy for most of the turn:
    // halfway through, Stand has a weight of just 0.125.
    Pose p = Blend(Stride(u * 2, speed * 0.4), Stand(), std::pow(u, 3));
    p.Set(POSE_YAW, yaw * (u * u * (3 - 2 * u))).Add(POSE_LEAN, 4 * speed);
    // The trunk twists ahead into the turn, by up to 10 degrees at mid-clip, and is back to about
    // zero at both ends.
    p.Add(POSE_SPINE_TWIST, yaw > 0 ? 10 * std::sin(u * 3.14159) : -10 * std::sin(u * 3.14159));
    return p;
}

// A turn with the ball: the foot (right, or left when left set) touches it at contact.
Pose TurnWithBall(double f, const ClipTiming& t, double yaw, bool left)
{
    const double e = t.nFrames - 1;
    // Without a contact frame the touch is placed a third of the way in. The clamp needs at least
    // 3 frames.
    const double c = std::clamp<double>(t.nContact >= 0 ? t.nContact : e / 3, 1, e - 1);
    Pose touch = Stand();
    touch.Set(POSE_R_HIP, 35)
        .Set(POSE_R_KNEE, 25)
        .Set(POSE_R_HIP_SPREAD, -15)
        .Set(POSE_R_FOOT, 10)
        .Set(POSE_L_KNEE, 25);
    touch.Set(POSE_ROOT_Y, -60).Set(POSE_LEAN, 10).Set(POSE_L_SPREAD, 35).Set(POSE_R_SPREAD, 20);
    // Mirroring happens before yaw is applied, so it swaps the touching foot without reversing the
    // turn. The caller can therefore pair either foot with either direction.
    if (left)
        touch = Mirror(touch);
    KeyList k;
    k.At(0, Stride(0.5, 0.3)).At(c, touch).At(e, Stand());
    Pose p = k.Eval(f);
    const double u = std::clamp(f / e, 0.0, 1.0);
    // The turn is eased over the whole clip and not tied to the touch. With the default contact at
    // a third, about 26% of the yaw is done when the foot meets the ball, or 11.7 of 45 degrees.
    p.Set(POSE_YAW, yaw * (u * u * (3 - 2 * u)));
    return p;
}

// Receiving the ball: right foot, chest (high) or a small jump; turning by yaw.
Pose Control(double f, const ClipTiming& t, int kind, double yaw, bool running)
{
    const double e = t.nFrames - 1;
    // A missing contact falls back to the middle of the clip.
    const double c = std::clamp<double>(t.nContact >= 0 ? t.nContact : e / 2, 1, e - 1);
    Pose touch = Stand();
    if (kind == 0) // foot
        touch.Set(POSE_R_HIP, 35)
            .Set(POSE_R_KNEE, 40)
            .Set(POSE_R_FOOT, -25)
            .Set(POSE_L_KNEE, 20)
            .Set(POSE_ROOT_Y, -45);
    else if (kind == 1) // chest
        touch.Set(POSE_SPINE_BEND, -22)
            .Set(POSE_HEAD_BEND, 25)
            .Set(POSE_L_SPREAD, 45)
            .Set(POSE_R_SPREAD, 45)
            .Set(POSE_L_ELBOW, 50)
            .Set(POSE_R_ELBOW, 50);
    else // jump
        touch = Airborne(180)
                    .Set(POSE_R_HIP, 55)
                    .Set(POSE_R_KNEE, 60)
                    .Set(POSE_L_SPREAD, 40)
                    .Set(POSE_R_SPREAD, 40);
    // Raises the left arm for balance in the foot case, where Stand left it at 10. The chest and
    // jump poses already exceed 30 and keep their 45 and 40.
    touch.Set(POSE_L_SPREAD, std::max(touch[POSE_L_SPREAD], 30.0));
    // The running variants start with the right leg forward and end with the left forward, half a
    // stride on, so the touch fits inside a continuing run.
    const Pose start = running ? Stride(0.75, 0.5) : Stand();
    const Pose end = running ? Stride(0.25, 0.5) : Stand();
    KeyList k;
    // The touch is held for 1.5 frames to cushion the ball. Contact can be as late as e - 1, so
    // the second touch key is capped at e to stay inside the clip.
    k.At(0, start).At(c, touch).At(std::min(e, c + 1.5), touch).At(e, end);
    Pose p = k.Eval(f);
    // The turn is complete one frame after contact, so the ball is taken along into the new
    // direction.
    p.Set(POSE_YAW, yaw * std::clamp(f / (c + 1), 0.0, 1.0));
    return p;
}

// A jump of 0 selects the standing header; any positive value is the root height at contact. The
// twist goes to both trunk and head, so the two add up, and a negative one heads the ball to the
// right.
Pose Header(double f, const ClipTiming& t, double jump, double twist)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 2, e - 1);
    // Both head and spine are drawn back here, so that contact can whip them forward.
    Pose load = Crouch(jump > 0 ? 220 : 60).Set(POSE_HEAD_BEND, -30).Set(POSE_SPINE_BEND, -15);
    load.Set(POSE_L_SPREAD, 35)
        .Set(POSE_R_SPREAD, 35)
        .Set(POSE_L_SHOULDER, 20)
        .Set(POSE_R_SHOULDER, 20);
    Pose hit = (jump > 0 ? Airborne(jump) : Stand());
    hit.Set(POSE_HEAD_BEND, 35)
        .Set(POSE_SPINE_BEND, 18)
        .Set(POSE_L_SPREAD, 40)
        .Set(POSE_R_SPREAD, 40);
    hit.Set(POSE_L_SHOULDER, 40)
        .Set(POSE_R_SHOULDER, 40)
        .Set(POSE_L_ELBOW, 60)
        .Set(POSE_R_ELBOW, 60);
    hit.Set(POSE_SPINE_TWIST, twist).Set(POSE_HEAD_YAW, twist);
    Pose land = Crouch(120);
    KeyList k;
    k.At(0, Stand()).At(std::max(1.0, c - 3), load);
    // This extra key one frame before contact has the body at 80% of its height, 256 for a jump of
    // 320, but keeps the head back. Without it the head would drift forward during the rise; with
    // it, it snaps from -25 to 35 in one frame.
    if (jump > 0)
        k.At(c - 1, Blend(load, hit, 0.7).Set(POSE_HEAD_BEND, -25).Set(POSE_ROOT_Y, jump * 0.8));
    // A jump comes down into a crouch 4 frames after contact, whereas a standing header holds its
    // pose for 2. A jump with contact on 10 of 24 frames has keys at 0, 7, 9, 10, 14 and 23.
    k.At(c, hit).At(std::min(e - 1, c + (jump > 0 ? 4 : 2)), jump > 0 ? land : hit);
    k.At(e, Stand());
    return k.Eval(f);
}

// Ends lying face down and stays there, so getting up is left to another clip. The root's Z offset
// goes from -300 at contact to -600 on the ground to carry the body along its flight.
Pose DivingHeader(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    // Three frames are kept free on each side of contact for launch and landing, so the clip needs
    // at least 7 frames.
    const double c = std::clamp<double>(t.nContact, 3, e - 3);
    Pose launch = Stride(0.25, 0.6).Set(POSE_LEAN, 35).Set(POSE_ROOT_Y, -120);
    Pose fly = Pose()
                   .Set(POSE_LEAN, 80)
                   .Set(POSE_ROOT_Y, -450)
                   .Set(POSE_L_SHOULDER, 120)
                   .Set(POSE_R_SHOULDER, 120);
    fly.Set(POSE_L_SPREAD, 30)
        .Set(POSE_R_SPREAD, 30)
        .Set(POSE_HEAD_BEND, -45)
        .Set(POSE_L_HIP, -10)
        .Set(POSE_R_HIP, -5);
    fly.Set(POSE_L_FOOT, 40).Set(POSE_R_FOOT, 40).Set(POSE_ROOT_Z, -300);
    Pose down = LyingFront().Set(POSE_ROOT_Z, -600);
    KeyList k;
    k.At(0, Stride(0, 0.6))
        .At(c - 3, launch)
        .At(c, fly)
        .At(std::min(e - 2, c + 4), down)
        .At(e, down);
    return k.Eval(f);
}

// An overhead kick as a scissor movement: the left leg goes up first, then drops as the right
// swings through the ball. The player lands on his back and stays down to the last frame.
Pose Bicycle(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 3, e - 3);
    Pose up = Airborne(150)
                  .Set(POSE_LEAN, -60)
                  .Set(POSE_L_HIP, 110)
                  .Set(POSE_L_KNEE, 40)
                  .Set(POSE_R_HIP, 30);
    up.Set(POSE_L_SPREAD, 70).Set(POSE_R_SPREAD, 70);
    Pose hit =
        Pose().Set(POSE_ROOT_Y, 50).Set(POSE_LEAN, -110).Set(POSE_R_HIP, 130).Set(POSE_R_KNEE, 5);
    hit.Set(POSE_L_HIP, 40)
        .Set(POSE_L_KNEE, 60)
        .Set(POSE_L_SPREAD, 80)
        .Set(POSE_R_SPREAD, 80)
        .Set(POSE_HEAD_BEND, 30);
    Pose lie =
        Pose().Set(POSE_ROOT_Y, -820).Set(POSE_LEAN, -88).Set(POSE_L_HIP, 40).Set(POSE_R_HIP, 30);
    lie.Set(POSE_L_KNEE, 40).Set(POSE_L_SPREAD, 50).Set(POSE_R_SPREAD, 50).Set(POSE_HEAD_BEND, 30);
    KeyList k;
    // The crouch is fixed at frame 3 while the leap follows contact, so contact has to come after
    // frame 6 for them to play in this order. Contact on 12 gives 3, 9, 12 and 17.
    k.At(0, Stand()).At(3, Crouch(200)).At(c - 3, up).At(c, hit).At(std::min(e - 1, c + 5), lie);
    k.At(e, lie);
    return k.Eval(f);
}

// A standing tackle with the right leg stretched out, held over the whole contact window before
// the player returns to Stand.
Pose Tackle(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    // The bounds need a clip of at least 6 frames, and a clip without contact lunges at frame 2.
    const double c = std::clamp<double>(t.nContact, 2, e - 3);
    const double cl = std::clamp<double>(t.nContactLast, c, e - 2);
    Pose lunge = Crouch(220)
                     .Set(POSE_R_HIP, 65)
                     .Set(POSE_R_HIP_SPREAD, 25)
                     .Set(POSE_R_KNEE, 10)
                     .Set(POSE_L_KNEE, 75);
    lunge.Set(POSE_LEAN, 12)
        .Set(POSE_L_SPREAD, 45)
        .Set(POSE_R_SPREAD, 35)
        .Set(POSE_ROOT_X, 80)
        .Set(POSE_L_HIP, 5);
    KeyList k;
    k.At(0, Stand()).At(c - 2, Crouch(120).Set(POSE_LEAN, 15)).At(c, lunge).At(cl, lunge);
    k.At(e, Stand());
    return k.Eval(f);
}

// The right leg leads; the left-hand clip is this one mirrored, so edits here change both.
Pose Slide(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    // Leaves at least 4 frames after first contact for getting up, which requires 8 frames in all.
    const double c = std::clamp<double>(t.nContact, 3, e - 4);
    const double cl = std::clamp<double>(t.nContactLast, c, e - 3);
    // Leaning back 55 degrees: a hip swing of 35 puts the leg along the ground.
    Pose slide =
        Pose().Set(POSE_ROOT_Y, -770).Set(POSE_LEAN, -55).Set(POSE_R_HIP, 33).Set(POSE_R_FOOT, 10);
    slide.Set(POSE_L_HIP, -15)
        .Set(POSE_L_KNEE, 100)
        .Set(POSE_L_SPREAD, 55)
        .Set(POSE_L_SHOULDER, -25);
    slide.Set(POSE_R_SHOULDER, 35)
        .Set(POSE_R_SPREAD, 45)
        .Set(POSE_R_ELBOW, 30)
        .Set(POSE_HEAD_BEND, 25);
    KeyList k;
    k.At(0, Stride(0.5, 0.6)).At(c - 3, Crouch(250).Set(POSE_R_HIP, 45).Set(POSE_LEAN, -10));
    // The slide is reached one frame before contact, so the leg already lies along the ground when
    // it meets the ball, and it is held through the last contact frame.
    k.At(c - 1, slide).At(cl, slide);
    k.At(std::min(e - 1, cl + 3), Crouch(380).Set(POSE_LEAN, 20).Set(POSE_L_SPREAD, 30));
    k.At(e, Stand());
    return k.Eval(f);
}

// A keeper's dive to the right, either flying (jump) or dropping low. Contact frames are not used
// here; the keys come from the clip length alone.
Pose DiveSide(double f, const ClipTiming& t, bool jump)
{
    const double e = t.nFrames - 1;
    Pose push = KeeperReady().Set(POSE_ROOT_Y, -260).Set(POSE_ROLL, 12).Set(POSE_R_HIP_SPREAD, 25);
    push.Set(POSE_L_KNEE, 75).Set(POSE_L_SPREAD, 60).Set(POSE_R_SPREAD, 70);
    Pose fly = Pose().Set(POSE_ROLL, 72).Set(POSE_ROOT_Y, jump ? 150 : -500).Set(POSE_ROOT_X, 300);
    fly.Set(POSE_L_SPREAD, 165).Set(POSE_R_SPREAD, 160).Set(POSE_L_ELBOW, 10).Set(POSE_R_ELBOW, 10);
    fly.Set(POSE_L_HIP, 5)
        .Set(POSE_R_KNEE, 25)
        .Set(POSE_L_FOOT, 30)
        .Set(POSE_R_FOOT, 30)
        .Set(POSE_HEAD_BEND, -10);
    Pose kneel = Crouch(480)
                     .Set(POSE_ROOT_X, 150)
                     .Set(POSE_ROLL, 25)
                     .Set(POSE_L_SPREAD, 40)
                     .Set(POSE_R_SPREAD, 40);
    // The key times below are written for a 42-frame clip, where s is 1. In a 21-frame clip e is
    // 20 and s is 0.488, so the flight pose moves from frame 11 to 5.4.
    const double s = e / 41.0; // the jump's timing scaled to the clip
    KeyList k;
    // The high dive is at root height 150 at this point and the low one at -500, already near the
    // ground.
    k.At(0, KeeperReady()).At(5 * s, push).At(11 * s, fly);
    // The high dive has further to fall, so this key puts the body at -500 shortly before landing.
    // The low dive skips it because it is at that height already.
    if (jump)
        k.At(16 * s, LyingSide().Set(POSE_ROOT_Y, -500).Set(POSE_ROLL, 85));
    k.At(20 * s, LyingSide()).At(28 * s, LyingSide()).At(34 * s, kneel).At(e, Stand());
    return k.Eval(f);
}

// Pushes up on the arms, draws the knees under and rises through a crouch. Its first key is the
// pose Stumble ends on, so the two can follow each other without a jump.
Pose GetUpFromFront(double f, double e)
{
    Pose push = LyingFront().Set(POSE_L_SHOULDER, 90).Set(POSE_R_SHOULDER, 90).Set(POSE_L_ELBOW, 0);
    push.Set(POSE_R_ELBOW, 0).Set(POSE_LEAN, 65).Set(POSE_ROOT_Y, -720);
    Pose knees =
        Pose().Set(POSE_LEAN, 55).Set(POSE_ROOT_Y, -560).Set(POSE_L_HIP, 100).Set(POSE_R_HIP, 100);
    knees.Set(POSE_L_KNEE, 120)
        .Set(POSE_R_KNEE, 120)
        .Set(POSE_L_SHOULDER, 60)
        .Set(POSE_R_SHOULDER, 60);
    knees.Set(POSE_L_FOOT, -20).Set(POSE_R_FOOT, -20).Set(POSE_HEAD_BEND, -20);
    KeyList k;
    k.At(0, LyingFront()).At(e * 0.3, push).At(e * 0.6, knees).At(e * 0.82, Crouch(250));
    k.At(e, Stand());
    return k.Eval(f);
}

// The fall is finished at 80% of the clip and the lying pose is held from there. The trip freezes
// a running pose with the right leg left behind, so it connects to the stride at frame 0.
Pose Stumble(double f, double e)
{
    Pose trip =
        Stride(0.25, 0.6).Set(POSE_LEAN, 40).Set(POSE_L_SHOULDER, 80).Set(POSE_R_SHOULDER, 60);
    trip.Set(POSE_L_SPREAD, 40).Set(POSE_R_SPREAD, 50).Set(POSE_R_HIP, -30).Set(POSE_R_KNEE, 60);
    Pose fall = LyingFront()
                    .Set(POSE_LEAN, 70)
                    .Set(POSE_ROOT_Y, -600)
                    .Set(POSE_L_SHOULDER, 100)
                    .Set(POSE_R_SHOULDER, 100);
    KeyList k;
    k.At(0, Stride(0, 0.6)).At(e * 0.3, trip).At(e * 0.6, fall).At(e * 0.8, LyingFront());
    k.At(e, LyingFront());
    return k.Eval(f);
}

// A shove the player recovers from. Stepping blends into Stand while a sideways rocking dies out;
// strength scales the rocking, the backward lean and the sideways drift.
Pose Stagger(double f, double e, double strength)
{
    const double u = f / e;
    Pose p = Blend(Stride(u * 2, 0.3), Stand(), u * u);
    // One and a half swings, fading linearly to nothing at the end. The first peak, at a sixth of
    // the clip, gives w = 0.83, which at full strength is a roll of 15 and a left arm spread of
    // 67.5.
    const double w = std::sin(u * kTwoPi * 1.5) * (1 - u);
    // The arms are raised in turn, the left on positive swings and the right on negative ones.
    // They settle at 30 on the last frame, wider than in Stand.
    p.Set(POSE_ROLL, 18 * strength * w).Set(POSE_L_SPREAD, 30 + 45 * strength * std::max(0.0, w));
    p.Set(POSE_R_SPREAD, 30 + 45 * strength * std::max(0.0, -w))
        .Set(POSE_LEAN, -8 * strength * (1 - u));
    // The half sine pushes the body aside by up to 200 and brings it back to about zero, so the
    // clip leaves no lasting sideways offset.
    p.Set(POSE_ROOT_X, 200 * strength * std::sin(u * 3.14159)).Set(POSE_HEAD_BEND, -15 * (1 - u));
    return p;
}

// Covers both the waiting loop and the throw, which start from the same pose, so one can switch to
// the other at frame 0 without a jump.
Pose Throw(double f, double e, bool ready)
{
    Pose hold = Stand().Set(POSE_L_SHOULDER, 170).Set(POSE_R_SHOULDER, 170).Set(POSE_L_ELBOW, 75);
    hold.Set(POSE_R_ELBOW, 75).Set(POSE_L_SPREAD, 12).Set(POSE_R_SPREAD, 12);
    // Dividing by e + 1, the frame count, makes the bounce close as a loop. The offset is 0 at
    // frame 0 and -30 halfway.
    if (ready)
        return hold.Add(POSE_ROOT_Y, -15 + 15 * std::cos(kTwoPi * f / (e + 1)));
    Pose wind = hold;
    wind.Set(POSE_L_SHOULDER, 195)
        .Set(POSE_R_SHOULDER, 195)
        .Set(POSE_L_ELBOW, 100)
        .Set(POSE_R_ELBOW, 100);
    wind.Set(POSE_SPINE_BEND, -25).Set(POSE_LEAN, -8).Set(POSE_L_HIP, 25).Set(POSE_L_KNEE, 15);
    Pose release = hold;
    release.Set(POSE_L_SHOULDER, 115)
        .Set(POSE_R_SHOULDER, 115)
        .Set(POSE_L_ELBOW, 10)
        .Set(POSE_R_ELBOW, 10);
    release.Set(POSE_SPINE_BEND, 18).Set(POSE_LEAN, 8).Set(POSE_L_HIP, 25);
    Pose follow = release;
    follow.Set(POSE_L_SHOULDER, 75).Set(POSE_R_SHOULDER, 75);
    // The throw-in state releases the ball at frame 19 of 24.
    const double r = std::min(e - 2, 19.0 * e / 23);
    KeyList k;
    k.At(0, hold).At(r * 0.6, wind).At(r, release).At(r + 1.5, follow).At(e, Stand());
    return k.Eval(f);
}

// Reached from ClipPose's default case, so any id not handled there arrives here. Most of these
// clips loop on the phase u; the badge kiss is the one-shot exception.
Pose Celebration(int id, double f, double e)
{
    const double u = f / (e + 1);
    const double s = std::sin(kTwoPi * u);
    switch (id)
    {
    case ANIM_WIN_RUN: // aeroplane arms
        // Two strides per loop with one sway from side to side. The arm values replace the
        // stride's swing, so just the legs and trunk keep running.
        return Stride(u * 2, 0.5)
            .Set(POSE_L_SPREAD, 85)
            .Set(POSE_R_SPREAD, 85)
            .Set(POSE_L_SHOULDER, 0)
            .Set(POSE_R_SHOULDER, 0)
            .Set(POSE_L_ELBOW, 5)
            .Set(POSE_R_ELBOW, 5)
            .Set(POSE_ROLL, 15 * s);
    case ANIM_WIN_NORMAL: // fist pumps
        // Three pumps per loop, with the right shoulder moving between 110 and 170.
        return Stand()
            .Set(POSE_R_SHOULDER, 140 + 30 * std::sin(kTwoPi * u * 3))
            .Set(POSE_R_ELBOW, 80)
            .Set(POSE_R_SPREAD, 20)
            .Set(POSE_L_SPREAD, 25)
            .Set(POSE_L_ELBOW, 60)
            .Set(POSE_HEAD_BEND, -20)
            .Set(POSE_SPINE_BEND, -8);
    case ANIM_WIN_KISS: // kiss the badge, then point up
    {
        KeyList k;
        Pose kiss = Stand()
                        .Set(POSE_R_SHOULDER, 65)
                        .Set(POSE_R_ELBOW, 140)
                        .Set(POSE_R_SPREAD, -25)
                        .Set(POSE_HEAD_BEND, 25);
        Pose point = Stand()
                         .Set(POSE_R_SHOULDER, 175)
                         .Set(POSE_R_ELBOW, 5)
                         .Set(POSE_HEAD_BEND, -30)
                         .Set(POSE_SPINE_BEND, -8);
        // Placed by fractions of the clip, with the kiss held from 20% to 50%. The last pose stays
        // up instead of returning to Stand.
        k.At(0, Stand()).At(e * 0.2, kiss).At(e * 0.5, kiss).At(e * 0.7, point).At(e, point);
        return k.Eval(f);
    }
    case ANIM_LOSE_POSE: // hands on the head
        return Stand()
            .Set(POSE_L_SHOULDER, 150)
            .Set(POSE_R_SHOULDER, 150)
            .Set(POSE_L_SPREAD, 55)
            .Set(POSE_R_SPREAD, 55)
            .Set(POSE_L_ELBOW, 140)
            .Set(POSE_R_ELBOW, 140)
            .Set(POSE_HEAD_BEND, 30 + 8 * s)
            .Set(POSE_SPINE_BEND, 12);
    case ANIM_WIN_EXTREME02: // jumps with both fists up
    {
        // The absolute value turns two sine periods into four hops and gives a sharp bounce at
        // each landing.
        const double j = std::abs(std::sin(kTwoPi * u * 2));
        // The height goes from -80, knees giving way, to 250 at the top; at j = 0.5 it is 85. The
        // knees below fold along with it, to 60 and 70 at the top.
        return Airborne(250 * j - 80 * (1 - j))
            .Set(POSE_L_SHOULDER, 165)
            .Set(POSE_R_SHOULDER, 165)
            .Set(POSE_L_SPREAD, 25)
            .Set(POSE_R_SPREAD, 25)
            .Set(POSE_L_ELBOW, 40)
            .Set(POSE_R_ELBOW, 40)
            .Set(POSE_HEAD_BEND, -25)
            .Set(POSE_L_KNEE, 20 + 40 * j)
            .Set(POSE_R_KNEE, 20 + 50 * j);
    }
    case ANIM_ANGRY: // arms thrown wide, head shaking
        return Stand()
            .Set(POSE_LEAN, 10)
            .Set(POSE_L_SPREAD, 50 + 20 * s)
            .Set(POSE_R_SPREAD, 50 + 20 * s)
            .Set(POSE_L_SHOULDER, 40)
            .Set(POSE_R_SHOULDER, 40)
            .Set(POSE_L_ELBOW, 60)
            .Set(POSE_R_ELBOW, 60)
            .Set(POSE_HEAD_YAW, 25 * std::sin(kTwoPi * u * 3))
            .Set(POSE_SPINE_BEND, 8);
    default: // ANIM_ANGRY_TURN: turns away waving an arm and back
        // Half a sine over the clip turns the body 70 degrees to the right and back. An id unknown
        // to both switches would play this too.
        return Stand()
            .Set(POSE_YAW, -70 * std::sin(kTwoPi * u / 2))
            .Set(POSE_R_SHOULDER, 90 + 50 * s)
            .Set(POSE_R_ELBOW, 40)
            .Set(POSE_R_SPREAD, 30)
            .Set(POSE_HEAD_BEND, 15);
    }
}
} // namespace

// The frame may be fractional, since everything below is computed in doubles. The timing is
// expected to use -1 for a clip without contact, and the builders choose their own fallback.
Pose ClipPose(int id, double f, const ClipTiming& t)
{
    const double n = t.nFrames;
    // Loops divide by n and one-shot clips by e. In a 20-frame loop, frame 19 has phase 0.95 and
    // the next repeat starts at 0, so no pose is shown twice; a one-shot clip must instead reach
    // its final pose on frame 19.
    const double e = n - 1;
    const double u = f / n; // phase of a cyclic clip
    KeyList k;
    switch (id)
    {
    case ANIM_WAIT:
        return Idle(u);
    case ANIM_RUN:
        return Stride(u, 0.45);
    case ANIM_FASTRUN:
        return Stride(u, 1.0);
    case ANIM_STEPSIDE_LEFT: // shuffles to the left
    {
        // The legs open and bend alternately, one on each half of the sine, while the body bobs
        // twice per loop between -40 and -80.
        const double s = std::sin(kTwoPi * u);
        return Stand()
            .Set(POSE_L_HIP_SPREAD, 8 + 10 * std::max(0.0, s))
            .Set(POSE_R_HIP_SPREAD, 8 + 10 * std::max(0.0, -s))
            .Set(POSE_L_KNEE, 20 + 15 * std::max(0.0, s))
            .Set(POSE_R_KNEE, 20 + 15 * std::max(0.0, -s))
            .Set(POSE_ROOT_Y, -60 + 20 * std::cos(2 * kTwoPi * u))
            .Set(POSE_L_SPREAD, 25)
            .Set(POSE_R_SPREAD, 25)
            .Set(POSE_L_ELBOW, 50)
            .Set(POSE_R_ELBOW, 50)
            .Set(POSE_LEAN, 8);
    }
    case ANIM_STEPFORWARD:
        return Stride(u, 0.0, true).Set(POSE_LEAN, 8).Add(POSE_L_KNEE, 10).Add(POSE_R_KNEE, 10);
    case ANIM_STEPBACKWARD: // a walk played backwards, leaning back
        // The falling phase reverses the stride. Extra knee bend is added on top of the swing,
        // while the lean is replaced.
        return Stride(1 - u, 0.0, true)
            .Set(POSE_LEAN, -6)
            .Add(POSE_L_KNEE, 10)
            .Add(POSE_R_KNEE, 10);
    case ANIM_SLOWDOWN: // braking jog
        return Stride(u, 0.1).Set(POSE_LEAN, -8).Add(POSE_ROOT_Y, -30);
    case ANIM_DECSPEED:
        // Plays half a stride and settles into a stand leaning slightly back. The power of 1.5
        // delays the settling: halfway through, Stand has a weight of 0.35.
        return Blend(Stride(f / e / 2, 0.5), Stand().Set(POSE_LEAN, -5), std::pow(f / e, 1.5));
    case ANIM_TURN90_LEFT:
        // The last argument separates a calm turn from a fast one: 0.3 steps at stride speed 0.12
        // with 1.2 degrees of extra lean, 1 steps at 0.4 with 4 degrees.
        return Turn(f, t, 90, 0.3);
    case ANIM_TURN90_LEFT_FAST:
        return Turn(f, t, 90, 1);
    case ANIM_TURN180:
        return Turn(f, t, 180, 0.3);
    case ANIM_TURN180_FAST:
        return Turn(f, t, 180, 1);
    case ANIM_TURN45_WITHBALL_LEFT:
        return TurnWithBall(f, t, 45, false);
    case ANIM_TURN90_WITHBALL_LLEG2L:
        // The left foot touches in both of these clips; just the sign of the yaw tells a left turn
        // from a right one.
        return TurnWithBall(f, t, 90, true);
    case ANIM_TURN90_WITHBALL_LLEG2R:
        return TurnWithBall(f, t, -90, true);
    case ANIM_TURN180_WITHBALL:
    case ANIM_TURN180_WITHBALL_FAST:
    case ANIM_TURN180_WITHBALL_FAST_LONG:
        // The two fast variants share one motion with 8 degrees more lean and differ from each
        // other through their timing alone.
        return TurnWithBall(f, t, 180, false).Add(POSE_LEAN, id == ANIM_TURN180_WITHBALL ? 0 : 8);
    case ANIM_SHOOT:
        return Kick(f, t, 1.0, 0);
    case ANIM_BIKE:
        return Bicycle(f, t);
    case ANIM_SPECIAL_SHOT: // outside of the foot
        // The extra hip angle follows half a sine, so it is strongest mid-clip and fades out at
        // both ends, while the twist is added on all frames.
        return Kick(f, t, 0.8, 0)
            .Add(POSE_R_HIP_SPREAD, -15 * std::sin(3.14159 * f / e))
            .Add(POSE_SPINE_TWIST, 8);
    case ANIM_HEAD_PASS:
        return Header(f, t, 0, 0);
    case ANIM_HEAD_PASS_RIGHT:
        return Header(f, t, 0, -35);
    case ANIM_HEADER_DIVING:
        return DivingHeader(f, t);
    case ANIM_HEADER_JUMP_FRONT:
    case ANIM_HEADER_JUMP:
        // Both ids use the same jump, so a difference between them can come from their frame
        // counts and contacts alone.
        return Header(f, t, 320, 0);
    case ANIM_HALF_VOLLY:
        return Kick(f, t, 0.8, 0, true);
    case ANIM_FAKE_SHOOT: // big back swing, then only a touch
    {
        ClipTiming fake = t;
        // Puts the feigned contact at half the real one, so the leg has time to come back for the
        // true touch.
        fake.nContact = std::max(2, t.nContact / 2);
        // The kick is stopped one frame before its feigned contact, so the hit pose is not
        // reached.
        Pose p = Kick(std::min(f, double(fake.nContact - 1)), fake, 1.0, 0);
        // Over the 3 frames after the feigned contact the frozen kick gives way to a touch without
        // a turn. With contact on 9, integer halving gives 4: the kick freezes at frame 3, blends
        // from 4 to 7, and the foot touches on 9.
        return Blend(p, TurnWithBall(f, t, 0, false),
                     std::clamp((f - fake.nContact) / 3, 0.0, 1.0));
    }
    case ANIM_KICK:
        // The pass and strong kick groups share one builder: 0.4 or 1.0 is the power, and 0, 90 or
        // 180 is the yaw that is complete at contact.
        return Kick(f, t, 0.4, 0);
    case ANIM_KICK90_LEFT:
        return Kick(f, t, 0.4, 90);
    case ANIM_KICK180:
        return Kick(f, t, 0.4, 180);
    case ANIM_KICK_FAST:
        return Kick(f, t, 0.3, 0);
    case ANIM_HEEL_PASS:
    {
        // Keeps two frames before contact for lifting the leg and two after it, so at least 5
        // frames are needed.
        const double c = std::clamp<double>(t.nContact, 2, e - 2);
        Pose lift = Stand()
                        .Set(POSE_R_HIP, 25)
                        .Set(POSE_R_KNEE, 60)
                        .Set(POSE_L_KNEE, 20)
                        .Set(POSE_L_SPREAD, 25);
        Pose heel = Stand()
                        .Set(POSE_R_HIP, -35)
                        .Set(POSE_R_KNEE, 50)
                        .Set(POSE_R_FOOT, -20)
                        .Set(POSE_LEAN, 10);
        // The right leg is lifted in front two frames before contact, then swings back so that the
        // heel meets the ball.
        k.At(0, Stand()).At(c - 2, lift).At(c, heel).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_KICK_STRONG:
        return Kick(f, t, 1.0, 0);
    case ANIM_KICK_STRONG90_LEFT:
        return Kick(f, t, 1.0, 90);
    case ANIM_KICK_STRONG180:
        return Kick(f, t, 1.0, 180);
    case ANIM_CONTROL:
        return Control(f, t, 0, 0, false);
    case ANIM_CONTROL90_LEFT:
        return Control(f, t, 0, 90, false);
    case ANIM_CONTROL180:
        return Control(f, t, 0, 180, false);
    case ANIM_CONTROL_HIGH:
        return Control(f, t, 1, 0, false);
    case ANIM_CONTROL_HIGH90_LEFT:
        return Control(f, t, 1, 90, false);
    case ANIM_CONTROL_HIGH180:
        return Control(f, t, 1, 180, false);
    case ANIM_STOPBALL: // sole on the ball
    {
        Pose sole = Stand()
                        .Set(POSE_R_HIP, 30)
                        .Set(POSE_R_KNEE, 25)
                        .Set(POSE_R_FOOT, -30)
                        .Set(POSE_L_KNEE, 18);
        sole.Set(POSE_L_SPREAD, 25).Set(POSE_R_SPREAD, 20).Set(POSE_LEAN, 5);
        const double c = std::clamp<double>(t.nContact, 1, e - 1);
        // The sole rests on the ball until at least frame 11 if the clip is long enough. Contact
        // on 4 to 6 in a 20-frame clip holds it from 4 to 11.
        const double cl = std::clamp<double>(std::max(t.nContactLast, 11), c, e - 1);
        k.At(0, Stride(0.5, 0.3)).At(c, sole).At(cl, sole).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_CONTROL_RUN:
        return Control(f, t, 0, 0, true);
    case ANIM_CONTROL_HIGH_RUN:
        return Control(f, t, 1, 0, true);
    case ANIM_CONTROL_JUMP_RUN:
        return Control(f, t, 2, 0, true);
    case ANIM_FAST_BREAK:
        // An even mix of a running touch and a full sprint, so the leg keeps driving while it
        // pushes the ball on.
        return Blend(Control(f, t, 0, 0, true), Stride(f / n, 1.0), 0.5);
    case ANIM_TACKLE:
        return Tackle(f, t);
    case ANIM_SLIDETACKLE:
        return Slide(f, t);
    case ANIM_SLIDETACKLE_LEFT:
        return Mirror(Slide(f, t));
    case ANIM_STRUGGLE_COVER: // shielding the ball
    {
        const double s = std::sin(kTwoPi * u);
        return Crouch(180)
            .Set(POSE_L_HIP_SPREAD, 15)
            .Set(POSE_R_HIP_SPREAD, 15)
            .Set(POSE_LEAN, 20)
            .Set(POSE_L_SPREAD, 50)
            .Set(POSE_R_SPREAD, 50)
            .Set(POSE_L_SHOULDER, -30)
            .Set(POSE_R_SHOULDER, -30)
            .Set(POSE_SPINE_TWIST, 12 * s)
            .Set(POSE_ROOT_X, 60 * s);
    }
    case ANIM_STRUGGLE_PULL_RUN: // reaching for the opponent's shirt
        // The left arm is fixed in its reach while legs and right arm keep running. The resisting
        // clip below uses the same stride speed with the other arm and the opposite roll.
        return Stride(u, 0.4)
            .Set(POSE_L_SHOULDER, 45)
            .Set(POSE_L_SPREAD, 70)
            .Set(POSE_L_ELBOW, 20)
            .Set(POSE_ROLL, -8);
    case ANIM_STRUGGLE_RESIST_RUN: // arm out against the opponent
        return Stride(u, 0.4)
            .Set(POSE_R_SPREAD, 60)
            .Set(POSE_R_ELBOW, 35)
            .Set(POSE_R_SHOULDER, 10)
            .Set(POSE_ROLL, 10);
    case ANIM_STUMBLE:
        return Stumble(f, e);
    case ANIM_STAGGER:
        return Stagger(f, e, 1.0);
    case ANIM_DODGE_JUMP:
        // Starts at stride phase 0 and ends at 0.5, so the jump takes the place of half a stride
        // in a run.
        k.At(0, Stride(0, 0.5))
            .At(e * 0.25, Crouch(180))
            .At(e * 0.5, Airborne(320)
                             .Set(POSE_L_KNEE, 90)
                             .Set(POSE_R_KNEE, 100)
                             .Set(POSE_L_SPREAD, 50)
                             .Set(POSE_R_SPREAD, 50));
        k.At(e * 0.75, Crouch(150)).At(e, Stride(0.5, 0.5));
        return k.Eval(f);
    case ANIM_STAGGER_FAST:
        return Stagger(f, e, 0.7).Add(POSE_LEAN, 10);
    case ANIM_THROW_IN_READY:
        return Throw(f, e, true);
    case ANIM_THROW_IN:
        return Throw(f, e, false);
    case ANIM_STAND_FK: // hands on the hips
        return Idle(u)
            .Set(POSE_L_SPREAD, 40)
            .Set(POSE_R_SPREAD, 40)
            .Set(POSE_L_SHOULDER, -15)
            .Set(POSE_R_SHOULDER, -15)
            .Set(POSE_L_ELBOW, 95)
            .Set(POSE_R_ELBOW, 95);
    case ANIM_CROSSING:
        return Kick(f, t, 0.7, 0, true).Add(POSE_SPINE_TWIST, -10).Add(POSE_R_HIP_SPREAD, 10);
    case ANIM_FLIP_FLAP: // outside then inside of the right foot
    {
        Pose out =
            Stride(0.5, 0.3).Set(POSE_R_HIP, 30).Set(POSE_R_KNEE, 30).Set(POSE_R_HIP_SPREAD, 30);
        Pose in = out;
        in.Set(POSE_R_HIP_SPREAD, -20).Set(POSE_SPINE_TWIST, 15);
        // The foot meets the ball on the ticks the SPECIALDRIBBLE state plays it.
        using Move = PlayerState_SpecialDribble;
        // Tying the keys to the state's own constants keeps foot and ball together if those ticks
        // change. The clip's last frame has to lie beyond kFlipAwayTick, or the sort would put the
        // final stride ahead of earlier moves.
        k.At(0, Stride(0, 0.3))
            .At(Move::kFlipOutTick, out)
            .At(Move::kFlipBackTick, in)
            .At(Move::kFlipAwayTick, Stride(0, 0.4))
            .At(e, Stride(0.25, 0.5));
        return k.Eval(f);
    }
    case ANIM_MARSILLE_ROULETTE: // a full spin over the ball
    {
        // No yaw is asked for here because the spin below replaces it; the call supplies just the
        // touch and the steps.
        Pose p = TurnWithBall(f, t, 0, false);
        const double s = std::clamp(f / e, 0.0, 1.0);
        // The eased spin passes 180 at mid-clip and ends on 360, which is the starting direction
        // again.
        return p.Set(POSE_YAW, 360 * s * s * (3 - 2 * s))
            .Set(POSE_L_SPREAD, 45)
            .Set(POSE_R_SPREAD, 45);
    }
    case ANIM_GK_GUARD:
        return KeeperReady(u);
    case ANIM_GK_RUSH_OUT:
        return Stride(u, 0.7)
            .Set(POSE_L_SPREAD, 40)
            .Set(POSE_R_SPREAD, 40)
            .Set(POSE_L_ELBOW, 30)
            .Set(POSE_R_ELBOW, 30);
    case ANIM_GK_KICK_OUT: // drop kick
    {
        Pose hold = Stand();
        HoldBall(hold);
        Pose drop = hold;
        drop.Set(POSE_L_SHOULDER, 80)
            .Set(POSE_R_SHOULDER, 80)
            .Set(POSE_L_ELBOW, 10)
            .Set(POSE_R_ELBOW, 10)
            .Set(POSE_L_HIP, 30);
        Pose back = Stand()
                        .Set(POSE_R_HIP, -50)
                        .Set(POSE_R_KNEE, 90)
                        .Set(POSE_L_SPREAD, 55)
                        .Set(POSE_L_SHOULDER, 40);
        Pose kick = Stand()
                        .Set(POSE_R_HIP, 95)
                        .Set(POSE_R_KNEE, 5)
                        .Set(POSE_LEAN, -15)
                        .Set(POSE_L_SPREAD, 60)
                        .Set(POSE_R_SPREAD, 40)
                        .Set(POSE_R_FOOT, 30);
        // The keeper's state releases the ball at frame 23 of 30.
        const double r = std::min(e - 2, 23.0 * e / 29);
        k.At(0, hold).At(r * 0.3, hold).At(r * 0.55, drop).At(r * 0.8, back).At(r, kick);
        Pose follow = kick;
        follow.Set(POSE_R_HIP, 105);
        k.At(std::min(e - 1, r + 2), follow).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_GK_SAVE_MID_GROUND: // down on one knee to gather
    {
        Pose kneel = Pose()
                         .Set(POSE_ROOT_Y, -440)
                         .Set(POSE_LEAN, 30)
                         .Set(POSE_L_HIP, -5)
                         .Set(POSE_L_KNEE, 100);
        kneel.Set(POSE_R_HIP, 85)
            .Set(POSE_R_KNEE, 95)
            .Set(POSE_L_SHOULDER, 65)
            .Set(POSE_R_SHOULDER, 65);
        kneel.Set(POSE_L_ELBOW, 20)
            .Set(POSE_R_ELBOW, 20)
            .Set(POSE_L_SPREAD, 8)
            .Set(POSE_R_SPREAD, 8)
            .Set(POSE_HEAD_BEND, 20);
        // Copying the kneel and replacing just the arms pulls the ball to the chest while the legs
        // stay still.
        Pose gather = kneel;
        HoldBall(gather);
        k.At(0, KeeperReady()).At(e * 0.25, kneel).At(e * 0.65, gather).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_GK_SAVE_RIGHT_JUMP:
        return DiveSide(f, t, true);
    case ANIM_GK_SAVE_RIGHT_SIDE_DOWN:
        return DiveSide(f, t, false);
    case ANIM_GK_STAND_WITH_BALL:
    {
        // HoldBall takes a non-const reference, so the pose needs a name; the return then copies
        // it out before the local is gone.
        Pose p = Idle(u);
        return HoldBall(p);
    }
    case ANIM_GK_RUN_WITH_BALL:
    {
        Pose p = Stride(u, 0.3);
        return HoldBall(p);
    }
    case ANIM_GK_UP_TO_STAND:
        // Begins with the lying pose of the side dives and brings both the roll and the sideways
        // shift back to zero on the way up.
        k.At(0, LyingSide())
            .At(e * 0.45, Crouch(480).Set(POSE_ROLL, 30).Set(POSE_ROOT_X, 150))
            .At(e, Stand());
        return k.Eval(f);
    case ANIM_GK_CATCHBALL:
    {
        Pose reach =
            KeeperReady().Set(POSE_L_SHOULDER, 85).Set(POSE_R_SHOULDER, 85).Set(POSE_L_ELBOW, 10);
        reach.Set(POSE_R_ELBOW, 10)
            .Set(POSE_L_SPREAD, 12)
            .Set(POSE_R_SPREAD, 12)
            .Set(POSE_ROOT_Y, -100);
        Pose hold = Stand();
        HoldBall(hold).Set(POSE_LEAN, 10);
        // Ends still holding the ball at the chest rather than in Stand, so a clip with the ball
        // in hand can follow.
        k.At(0, KeeperReady()).At(e * 0.3, reach).At(e * 0.45, reach).At(e * 0.7, hold).At(e, hold);
        return k.Eval(f);
    }
    case ANIM_GK_SAVE_UP:
    case ANIM_GK_SAVE_WARD: // a one-handed parry
    {
        Pose top = Airborne(350)
                       .Set(POSE_L_SHOULDER, 170)
                       .Set(POSE_R_SHOULDER, 170)
                       .Set(POSE_L_SPREAD, 15);
        top.Set(POSE_R_SPREAD, 15)
            .Set(POSE_L_ELBOW, 10)
            .Set(POSE_R_ELBOW, 10)
            .Set(POSE_HEAD_BEND, -30);
        // The parry lowers the left arm and tips the body to the right, leaving the right hand to
        // reach for the ball.
        if (id == ANIM_GK_SAVE_WARD)
            top.Set(POSE_ROLL, 25)
                .Set(POSE_L_SHOULDER, 40)
                .Set(POSE_L_SPREAD, 60)
                .Set(POSE_ROOT_X, 200);
        k.At(0, KeeperReady()).At(e * 0.2, Crouch(260)).At(e * 0.45, top);
        // Landing in the ready pose lets the guard loop continue from its first frame.
        k.At(e * 0.7, Crouch(160)).At(e, KeeperReady());
        return k.Eval(f);
    }
    case ANIM_GK_THROW_BALL: // overarm throw
    {
        Pose hold = Stand();
        HoldBall(hold);
        Pose wind = Stand()
                        .Set(POSE_R_SHOULDER, 215)
                        .Set(POSE_R_ELBOW, 70)
                        .Set(POSE_R_SPREAD, 20)
                        .Set(POSE_L_SHOULDER, 70)
                        .Set(POSE_LEAN, -12)
                        .Set(POSE_SPINE_TWIST, -20)
                        .Set(POSE_L_HIP, 20);
        Pose release = Stand()
                           .Set(POSE_R_SHOULDER, 100)
                           .Set(POSE_R_ELBOW, 5)
                           .Set(POSE_LEAN, 18)
                           .Set(POSE_SPINE_TWIST, 15)
                           .Set(POSE_L_HIP, 35)
                           .Set(POSE_L_KNEE, 25)
                           .Set(POSE_R_HIP, -15);
        Pose follow = release;
        follow.Set(POSE_R_SHOULDER, 50);
        // The keeper's state releases the ball at frame 26 of 30.
        const double r = std::min(e - 2, 26.0 * e / 29);
        k.At(0, hold).At(r * 0.35, hold).At(r * 0.75, wind).At(r, release).At(r + 1.5, follow);
        k.At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_GET_UP:
        return GetUpFromFront(f, e);
    case ANIM_REFEREE_RAISECARD: // from the pocket to above the head from frame 17 on
    {
        Pose pocket =
            Stand().Set(POSE_R_SHOULDER, 30).Set(POSE_R_ELBOW, 110).Set(POSE_R_SPREAD, -10);
        Pose raised = Stand()
                          .Set(POSE_R_SHOULDER, 175)
                          .Set(POSE_R_ELBOW, 5)
                          .Set(POSE_R_SPREAD, 8)
                          .Set(POSE_HEAD_BEND, -10);
        // The pocket and raise keys are on fixed frames, so the clip needs at least 20 frames for
        // e - 3 to reach 16; a longer one just holds the card up longer.
        k.At(0, Stand()).At(8, pocket).At(16, raised).At(e - 3, raised).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_WALK:
        return Stride(u, 0, true);
    case ANIM_POSE_01: // arms folded
        // Setting the arms after Idle removes their sway, while head and spine keep moving.
        // Negative spread crosses the arms in front of the chest.
        return Idle(u)
            .Set(POSE_L_SHOULDER, 50)
            .Set(POSE_R_SHOULDER, 50)
            .Set(POSE_L_ELBOW, 115)
            .Set(POSE_R_ELBOW, 110)
            .Set(POSE_L_SPREAD, -12)
            .Set(POSE_R_SPREAD, -12);
    case ANIM_POSE_02: // hands on the hips
        // The same arms as the free kick stance, with the legs set slightly apart.
        return Idle(u)
            .Set(POSE_L_SPREAD, 40)
            .Set(POSE_R_SPREAD, 40)
            .Set(POSE_L_SHOULDER, -15)
            .Set(POSE_R_SHOULDER, -15)
            .Set(POSE_L_ELBOW, 95)
            .Set(POSE_R_ELBOW, 95)
            .Set(POSE_L_HIP_SPREAD, 8)
            .Set(POSE_R_HIP_SPREAD, 8);
    default:
        return Celebration(id, f, e);
    }
}
