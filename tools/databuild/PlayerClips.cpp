#include "databuild/PlayerClips.h"
#include "game/ai/AnimId.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr double kTwoPi = 6.28318530717958647692;

class KeyList
{
public:
    KeyList& At(double f, const Pose& p)
    {
        m_keys.emplace_back(f, p);
        return *this;
    }

    // Eased between neighbouring keys; held before the first and after the last.
    Pose Eval(double f) const
    {
        std::vector<std::pair<double, Pose>> keys = m_keys;
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (f <= keys.front().first)
            return keys.front().second;
        for (size_t i = 1; i < keys.size(); ++i)
        {
            if (f <= keys[i].first)
            {
                const double span = keys[i].first - keys[i - 1].first;
                double t = span > 0 ? (f - keys[i - 1].first) / span : 1;
                t = t * t * (3 - 2 * t);
                return Blend(keys[i - 1].second, keys[i].second, t);
            }
        }
        return keys.back().second;
    }

private:
    std::vector<std::pair<double, Pose>> m_keys;
};

Pose Stand()
{
    return Pose()
        .Set(kRootY, -12)
        .Set(kLHip, 5)
        .Set(kRHip, 5)
        .Set(kLKnee, 8)
        .Set(kRKnee, 8)
        .Set(kLFoot, -3)
        .Set(kRFoot, -3)
        .Set(kLSpread, 10)
        .Set(kRSpread, 10)
        .Set(kLElbow, 15)
        .Set(kRElbow, 15);
}

Pose Idle(double phase)
{
    const double s = std::sin(kTwoPi * phase);
    return Stand().Add(kSpineBend, 2 * s).Add(kHeadYaw, 6 * s).Add(kLSpread, s).Add(kRSpread, s);
}

// One stride of a run (speed 0 jog .. 1 sprint) or, with walk set, of a walk.
Pose Stride(double phase, double speed, bool walk = false)
{
    const double a = kTwoPi * phase;
    const double s = std::sin(a), c = std::cos(a);
    const double hip = walk ? 22 : 28 + 22 * speed;
    const double knee = walk ? 30 : 55 + 40 * speed;
    const double arm = walk ? 18 : 30 + 25 * speed;
    Pose p;
    p.Set(kLHip, 6 + hip * s).Set(kRHip, 6 - hip * s);
    p.Set(kLKnee, 12 + knee * std::max(0.0, c)).Set(kRKnee, 12 + knee * std::max(0.0, -c));
    p.Set(kLFoot, walk ? 0 : 15 * std::max(0.0, -s)).Set(kRFoot, walk ? 0 : 15 * std::max(0.0, s));
    p.Set(kLShoulder, -arm * s).Set(kRShoulder, arm * s);
    p.Set(kLElbow, walk ? 20 : 75 + 20 * speed).Set(kRElbow, walk ? 20 : 75 + 20 * speed);
    p.Set(kLSpread, 10).Set(kRSpread, 10);
    p.Set(kLean, walk ? 3 : 8 + 12 * speed).Set(kSpineTwist, (walk ? 4 : 8) * s);
    p.Set(kRootY, walk ? -15 + 10 * std::cos(2 * a) : -45 + 25 * std::cos(2 * a));
    return p;
}

Pose KeeperReady(double phase = 0)
{
    const double s = std::sin(kTwoPi * phase);
    return Pose()
        .Set(kRootY, -160 + 15 * s)
        .Set(kLean, 18)
        .Set(kLHip, 30)
        .Set(kRHip, 30)
        .Set(kLHipSpread, 10)
        .Set(kRHipSpread, 10)
        .Set(kLKnee, 55)
        .Set(kRKnee, 55)
        .Set(kLFoot, -20)
        .Set(kRFoot, -20)
        .Set(kLShoulder, 45)
        .Set(kRShoulder, 45)
        .Set(kLSpread, 30)
        .Set(kRSpread, 30)
        .Set(kLElbow, 45)
        .Set(kRElbow, 45)
        .Set(kHeadBend, -15);
}

// Arms holding the ball at the chest.
Pose& HoldBall(Pose& p)
{
    return p.Set(kLShoulder, 55)
        .Set(kRShoulder, 55)
        .Set(kLElbow, 95)
        .Set(kRElbow, 95)
        .Set(kLSpread, 8)
        .Set(kRSpread, 8);
}

Pose LyingFront()
{
    return Pose()
        .Set(kRootY, -830)
        .Set(kLean, 88)
        .Set(kLShoulder, 150)
        .Set(kRShoulder, 150)
        .Set(kLSpread, 25)
        .Set(kRSpread, 25)
        .Set(kLElbow, 40)
        .Set(kRElbow, 40)
        .Set(kHeadBend, -35)
        .Set(kLFoot, 40)
        .Set(kRFoot, 40);
}

Pose LyingSide() // on the right side, arms stretched past the head
{
    return Pose()
        .Set(kRootY, -800)
        .Set(kRoll, 88)
        .Set(kRootX, 250)
        .Set(kLSpread, 165)
        .Set(kRSpread, 160)
        .Set(kLElbow, 10)
        .Set(kRElbow, 10)
        .Set(kLHip, 10)
        .Set(kRHip, 20)
        .Set(kRKnee, 30)
        .Set(kLKnee, 10);
}

Pose Crouch(double depth)
{
    return Stand()
        .Set(kRootY, -depth)
        .Set(kLHip, depth / 5)
        .Set(kRHip, depth / 5)
        .Set(kLKnee, depth / 3.5)
        .Set(kRKnee, depth / 3.5)
        .Set(kLean, depth / 25)
        .Set(kLFoot, -depth / 12)
        .Set(kRFoot, -depth / 12);
}

Pose Airborne(double height)
{
    return Stand()
        .Set(kRootY, height)
        .Set(kLKnee, 35)
        .Set(kRKnee, 50)
        .Set(kLHip, 20)
        .Set(kRHip, 30)
        .Set(kLFoot, 30)
        .Set(kRFoot, 30);
}

// A right-footed kick: plant, back swing, contact, follow-through, recovery.
Pose Kick(double f, const ClipTiming& t, double power, double yaw, bool lofted = false)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 2, e - 1);
    const double cl = std::clamp<double>(t.nContactLast, c, e - 1);
    Pose back = Stand();
    back.Set(kRHip, -35 - 15 * power).Set(kRKnee, 80 + 20 * power).Set(kRFoot, 35);
    back.Set(kLKnee, 22).Set(kLHip, 15).Set(kLean, 6).Set(kSpineTwist, -12);
    back.Set(kLShoulder, 25).Set(kLSpread, 45).Set(kRShoulder, -20).Set(kRSpread, 25);
    back.Set(kRootY, -50);
    Pose hit = back;
    hit.Set(kRHip, (lofted ? 55 : 35) + 20 * power).Set(kRKnee, 12).Set(kRFoot, 35);
    hit.Set(kSpineTwist, 12).Set(kLean, lofted ? -6 : 10).Set(kLShoulder, -10).Set(kRShoulder, 25);
    Pose follow = hit;
    follow.Set(kRHip, (lofted ? 85 : 65) + 25 * power).Set(kRKnee, 8).Set(kLean, -6);
    follow.Set(kRootY, -30).Set(kLFoot, 15);
    KeyList k;
    k.At(0, Stride(0.25, 0.3)).At(std::max(1.0, c - 2.5), back).At(c, hit).At(cl, hit);
    k.At(std::min(e - 1, cl + 2), follow).At(e, Stand());
    Pose p = k.Eval(f);
    p.Set(kYaw, yaw * std::clamp(f / c, 0.0, 1.0));
    return p;
}

// A turn on the spot by yaw degrees with small steps.
Pose Turn(double f, const ClipTiming& t, double yaw, double speed)
{
    const double e = t.nFrames - 1;
    const double u = std::clamp(f / e, 0.0, 1.0);
    Pose p = Blend(Stride(u * 2, speed * 0.4), Stand(), std::pow(u, 3));
    p.Set(kYaw, yaw * (u * u * (3 - 2 * u))).Add(kLean, 4 * speed);
    p.Add(kSpineTwist, yaw > 0 ? 10 * std::sin(u * 3.14159) : -10 * std::sin(u * 3.14159));
    return p;
}

// A turn with the ball: the foot (right, or left when left set) touches it at contact.
Pose TurnWithBall(double f, const ClipTiming& t, double yaw, bool left)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact >= 0 ? t.nContact : e / 3, 1, e - 1);
    Pose touch = Stand();
    touch.Set(kRHip, 35).Set(kRKnee, 25).Set(kRHipSpread, -15).Set(kRFoot, 10).Set(kLKnee, 25);
    touch.Set(kRootY, -60).Set(kLean, 10).Set(kLSpread, 35).Set(kRSpread, 20);
    if (left)
        touch = Mirror(touch);
    KeyList k;
    k.At(0, Stride(0.5, 0.3)).At(c, touch).At(e, Stand());
    Pose p = k.Eval(f);
    const double u = std::clamp(f / e, 0.0, 1.0);
    p.Set(kYaw, yaw * (u * u * (3 - 2 * u)));
    return p;
}

// Receiving the ball: right foot, chest (high) or a small jump; turning by yaw.
Pose Control(double f, const ClipTiming& t, int kind, double yaw, bool running)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact >= 0 ? t.nContact : e / 2, 1, e - 1);
    Pose touch = Stand();
    if (kind == 0) // foot
        touch.Set(kRHip, 35).Set(kRKnee, 40).Set(kRFoot, -25).Set(kLKnee, 20).Set(kRootY, -45);
    else if (kind == 1) // chest
        touch.Set(kSpineBend, -22)
            .Set(kHeadBend, 25)
            .Set(kLSpread, 45)
            .Set(kRSpread, 45)
            .Set(kLElbow, 50)
            .Set(kRElbow, 50);
    else // jump
        touch = Airborne(180).Set(kRHip, 55).Set(kRKnee, 60).Set(kLSpread, 40).Set(kRSpread, 40);
    touch.Set(kLSpread, std::max(touch[kLSpread], 30.0));
    const Pose start = running ? Stride(0.75, 0.5) : Stand();
    const Pose end = running ? Stride(0.25, 0.5) : Stand();
    KeyList k;
    k.At(0, start).At(c, touch).At(std::min(e, c + 1.5), touch).At(e, end);
    Pose p = k.Eval(f);
    p.Set(kYaw, yaw * std::clamp(f / (c + 1), 0.0, 1.0));
    return p;
}

Pose Header(double f, const ClipTiming& t, double jump, double twist)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 2, e - 1);
    Pose load = Crouch(jump > 0 ? 220 : 60).Set(kHeadBend, -30).Set(kSpineBend, -15);
    load.Set(kLSpread, 35).Set(kRSpread, 35).Set(kLShoulder, 20).Set(kRShoulder, 20);
    Pose hit = (jump > 0 ? Airborne(jump) : Stand());
    hit.Set(kHeadBend, 35).Set(kSpineBend, 18).Set(kLSpread, 40).Set(kRSpread, 40);
    hit.Set(kLShoulder, 40).Set(kRShoulder, 40).Set(kLElbow, 60).Set(kRElbow, 60);
    hit.Set(kSpineTwist, twist).Set(kHeadYaw, twist);
    Pose land = Crouch(120);
    KeyList k;
    k.At(0, Stand()).At(std::max(1.0, c - 3), load);
    if (jump > 0)
        k.At(c - 1, Blend(load, hit, 0.7).Set(kHeadBend, -25).Set(kRootY, jump * 0.8));
    k.At(c, hit).At(std::min(e - 1, c + (jump > 0 ? 4 : 2)), jump > 0 ? land : hit);
    k.At(e, Stand());
    return k.Eval(f);
}

Pose DivingHeader(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 3, e - 3);
    Pose launch = Stride(0.25, 0.6).Set(kLean, 35).Set(kRootY, -120);
    Pose fly = Pose().Set(kLean, 80).Set(kRootY, -450).Set(kLShoulder, 120).Set(kRShoulder, 120);
    fly.Set(kLSpread, 30).Set(kRSpread, 30).Set(kHeadBend, -45).Set(kLHip, -10).Set(kRHip, -5);
    fly.Set(kLFoot, 40).Set(kRFoot, 40).Set(kRootZ, -300);
    Pose down = LyingFront().Set(kRootZ, -600);
    KeyList k;
    k.At(0, Stride(0, 0.6))
        .At(c - 3, launch)
        .At(c, fly)
        .At(std::min(e - 2, c + 4), down)
        .At(e, down);
    return k.Eval(f);
}

Pose Bicycle(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 3, e - 3);
    Pose up = Airborne(150).Set(kLean, -60).Set(kLHip, 110).Set(kLKnee, 40).Set(kRHip, 30);
    up.Set(kLSpread, 70).Set(kRSpread, 70);
    Pose hit = Pose().Set(kRootY, 50).Set(kLean, -110).Set(kRHip, 130).Set(kRKnee, 5);
    hit.Set(kLHip, 40).Set(kLKnee, 60).Set(kLSpread, 80).Set(kRSpread, 80).Set(kHeadBend, 30);
    Pose lie = Pose().Set(kRootY, -820).Set(kLean, -88).Set(kLHip, 40).Set(kRHip, 30);
    lie.Set(kLKnee, 40).Set(kLSpread, 50).Set(kRSpread, 50).Set(kHeadBend, 30);
    KeyList k;
    k.At(0, Stand()).At(3, Crouch(200)).At(c - 3, up).At(c, hit).At(std::min(e - 1, c + 5), lie);
    k.At(e, lie);
    return k.Eval(f);
}

Pose Tackle(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 2, e - 3);
    const double cl = std::clamp<double>(t.nContactLast, c, e - 2);
    Pose lunge = Crouch(220).Set(kRHip, 65).Set(kRHipSpread, 25).Set(kRKnee, 10).Set(kLKnee, 75);
    lunge.Set(kLean, 12).Set(kLSpread, 45).Set(kRSpread, 35).Set(kRootX, 80).Set(kLHip, 5);
    KeyList k;
    k.At(0, Stand()).At(c - 2, Crouch(120).Set(kLean, 15)).At(c, lunge).At(cl, lunge);
    k.At(e, Stand());
    return k.Eval(f);
}

Pose Slide(double f, const ClipTiming& t)
{
    const double e = t.nFrames - 1;
    const double c = std::clamp<double>(t.nContact, 3, e - 4);
    const double cl = std::clamp<double>(t.nContactLast, c, e - 3);
    // Leaning back 55 degrees: a hip swing of 35 puts the leg along the ground.
    Pose slide = Pose().Set(kRootY, -770).Set(kLean, -55).Set(kRHip, 33).Set(kRFoot, 10);
    slide.Set(kLHip, -15).Set(kLKnee, 100).Set(kLSpread, 55).Set(kLShoulder, -25);
    slide.Set(kRShoulder, 35).Set(kRSpread, 45).Set(kRElbow, 30).Set(kHeadBend, 25);
    KeyList k;
    k.At(0, Stride(0.5, 0.6)).At(c - 3, Crouch(250).Set(kRHip, 45).Set(kLean, -10));
    k.At(c - 1, slide).At(cl, slide);
    k.At(std::min(e - 1, cl + 3), Crouch(380).Set(kLean, 20).Set(kLSpread, 30));
    k.At(e, Stand());
    return k.Eval(f);
}

Pose DiveSide(double f, const ClipTiming& t, bool jump)
{
    const double e = t.nFrames - 1;
    Pose push = KeeperReady().Set(kRootY, -260).Set(kRoll, 12).Set(kRHipSpread, 25);
    push.Set(kLKnee, 75).Set(kLSpread, 60).Set(kRSpread, 70);
    Pose fly = Pose().Set(kRoll, 72).Set(kRootY, jump ? 150 : -500).Set(kRootX, 300);
    fly.Set(kLSpread, 165).Set(kRSpread, 160).Set(kLElbow, 10).Set(kRElbow, 10);
    fly.Set(kLHip, 5).Set(kRKnee, 25).Set(kLFoot, 30).Set(kRFoot, 30).Set(kHeadBend, -10);
    Pose kneel = Crouch(480).Set(kRootX, 150).Set(kRoll, 25).Set(kLSpread, 40).Set(kRSpread, 40);
    const double s = e / 41.0; // the jump's timing scaled to the clip
    KeyList k;
    k.At(0, KeeperReady()).At(5 * s, push).At(11 * s, fly);
    if (jump)
        k.At(16 * s, LyingSide().Set(kRootY, -500).Set(kRoll, 85));
    k.At(20 * s, LyingSide()).At(28 * s, LyingSide()).At(34 * s, kneel).At(e, Stand());
    return k.Eval(f);
}

Pose GetUpFromFront(double f, double e)
{
    Pose push = LyingFront().Set(kLShoulder, 90).Set(kRShoulder, 90).Set(kLElbow, 0);
    push.Set(kRElbow, 0).Set(kLean, 65).Set(kRootY, -720);
    Pose knees = Pose().Set(kLean, 55).Set(kRootY, -560).Set(kLHip, 100).Set(kRHip, 100);
    knees.Set(kLKnee, 120).Set(kRKnee, 120).Set(kLShoulder, 60).Set(kRShoulder, 60);
    knees.Set(kLFoot, -20).Set(kRFoot, -20).Set(kHeadBend, -20);
    KeyList k;
    k.At(0, LyingFront()).At(e * 0.3, push).At(e * 0.6, knees).At(e * 0.82, Crouch(250));
    k.At(e, Stand());
    return k.Eval(f);
}

Pose Stumble(double f, double e)
{
    Pose trip = Stride(0.25, 0.6).Set(kLean, 40).Set(kLShoulder, 80).Set(kRShoulder, 60);
    trip.Set(kLSpread, 40).Set(kRSpread, 50).Set(kRHip, -30).Set(kRKnee, 60);
    Pose fall =
        LyingFront().Set(kLean, 70).Set(kRootY, -600).Set(kLShoulder, 100).Set(kRShoulder, 100);
    KeyList k;
    k.At(0, Stride(0, 0.6)).At(e * 0.3, trip).At(e * 0.6, fall).At(e * 0.8, LyingFront());
    k.At(e, LyingFront());
    return k.Eval(f);
}

Pose Stagger(double f, double e, double strength)
{
    const double u = f / e;
    Pose p = Blend(Stride(u * 2, 0.3), Stand(), u * u);
    const double w = std::sin(u * kTwoPi * 1.5) * (1 - u);
    p.Set(kRoll, 18 * strength * w).Set(kLSpread, 30 + 45 * strength * std::max(0.0, w));
    p.Set(kRSpread, 30 + 45 * strength * std::max(0.0, -w)).Set(kLean, -8 * strength * (1 - u));
    p.Set(kRootX, 200 * strength * std::sin(u * 3.14159)).Set(kHeadBend, -15 * (1 - u));
    return p;
}

Pose Throw(double f, double e, bool ready)
{
    Pose hold = Stand().Set(kLShoulder, 170).Set(kRShoulder, 170).Set(kLElbow, 75);
    hold.Set(kRElbow, 75).Set(kLSpread, 12).Set(kRSpread, 12);
    if (ready)
        return hold.Add(kRootY, -15 + 15 * std::cos(kTwoPi * f / (e + 1)));
    Pose wind = hold;
    wind.Set(kLShoulder, 195).Set(kRShoulder, 195).Set(kLElbow, 100).Set(kRElbow, 100);
    wind.Set(kSpineBend, -25).Set(kLean, -8).Set(kLHip, 25).Set(kLKnee, 15);
    Pose release = hold;
    release.Set(kLShoulder, 115).Set(kRShoulder, 115).Set(kLElbow, 10).Set(kRElbow, 10);
    release.Set(kSpineBend, 18).Set(kLean, 8).Set(kLHip, 25);
    Pose follow = release;
    follow.Set(kLShoulder, 75).Set(kRShoulder, 75);
    // The throw-in state releases the ball at frame 19 of 24.
    const double r = std::min(e - 2, 19.0 * e / 23);
    KeyList k;
    k.At(0, hold).At(r * 0.6, wind).At(r, release).At(r + 1.5, follow).At(e, Stand());
    return k.Eval(f);
}

Pose Celebration(int id, double f, double e)
{
    const double u = f / (e + 1);
    const double s = std::sin(kTwoPi * u);
    switch (id)
    {
    case ANIM_WIN_RUN: // aeroplane arms
        return Stride(u * 2, 0.5)
            .Set(kLSpread, 85)
            .Set(kRSpread, 85)
            .Set(kLShoulder, 0)
            .Set(kRShoulder, 0)
            .Set(kLElbow, 5)
            .Set(kRElbow, 5)
            .Set(kRoll, 15 * s);
    case ANIM_WIN_NORMAL: // fist pumps
        return Stand()
            .Set(kRShoulder, 140 + 30 * std::sin(kTwoPi * u * 3))
            .Set(kRElbow, 80)
            .Set(kRSpread, 20)
            .Set(kLSpread, 25)
            .Set(kLElbow, 60)
            .Set(kHeadBend, -20)
            .Set(kSpineBend, -8);
    case ANIM_WIN_KISS: // kiss the badge, then point up
    {
        KeyList k;
        Pose kiss =
            Stand().Set(kRShoulder, 65).Set(kRElbow, 140).Set(kRSpread, -25).Set(kHeadBend, 25);
        Pose point =
            Stand().Set(kRShoulder, 175).Set(kRElbow, 5).Set(kHeadBend, -30).Set(kSpineBend, -8);
        k.At(0, Stand()).At(e * 0.2, kiss).At(e * 0.5, kiss).At(e * 0.7, point).At(e, point);
        return k.Eval(f);
    }
    case ANIM_LOSE_POSE: // hands on the head
        return Stand()
            .Set(kLShoulder, 150)
            .Set(kRShoulder, 150)
            .Set(kLSpread, 55)
            .Set(kRSpread, 55)
            .Set(kLElbow, 140)
            .Set(kRElbow, 140)
            .Set(kHeadBend, 30 + 8 * s)
            .Set(kSpineBend, 12);
    case ANIM_WIN_EXTREME02: // jumps with both fists up
    {
        const double j = std::abs(std::sin(kTwoPi * u * 2));
        return Airborne(250 * j - 80 * (1 - j))
            .Set(kLShoulder, 165)
            .Set(kRShoulder, 165)
            .Set(kLSpread, 25)
            .Set(kRSpread, 25)
            .Set(kLElbow, 40)
            .Set(kRElbow, 40)
            .Set(kHeadBend, -25)
            .Set(kLKnee, 20 + 40 * j)
            .Set(kRKnee, 20 + 50 * j);
    }
    case ANIM_ANGRY: // arms thrown wide, head shaking
        return Stand()
            .Set(kLean, 10)
            .Set(kLSpread, 50 + 20 * s)
            .Set(kRSpread, 50 + 20 * s)
            .Set(kLShoulder, 40)
            .Set(kRShoulder, 40)
            .Set(kLElbow, 60)
            .Set(kRElbow, 60)
            .Set(kHeadYaw, 25 * std::sin(kTwoPi * u * 3))
            .Set(kSpineBend, 8);
    default: // ANIM_ANGRY_TURN: turns away waving an arm and back
        return Stand()
            .Set(kYaw, -70 * std::sin(kTwoPi * u / 2))
            .Set(kRShoulder, 90 + 50 * s)
            .Set(kRElbow, 40)
            .Set(kRSpread, 30)
            .Set(kHeadBend, 15);
    }
}
} // namespace

Pose ClipPose(int id, double f, const ClipTiming& t)
{
    const double n = t.nFrames;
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
        const double s = std::sin(kTwoPi * u);
        return Stand()
            .Set(kLHipSpread, 8 + 10 * std::max(0.0, s))
            .Set(kRHipSpread, 8 + 10 * std::max(0.0, -s))
            .Set(kLKnee, 20 + 15 * std::max(0.0, s))
            .Set(kRKnee, 20 + 15 * std::max(0.0, -s))
            .Set(kRootY, -60 + 20 * std::cos(2 * kTwoPi * u))
            .Set(kLSpread, 25)
            .Set(kRSpread, 25)
            .Set(kLElbow, 50)
            .Set(kRElbow, 50)
            .Set(kLean, 8);
    }
    case ANIM_STEPFORWARD:
        return Stride(u, 0.0, true).Set(kLean, 8).Add(kLKnee, 10).Add(kRKnee, 10);
    case ANIM_STEPBACKWARD: // a walk played backwards, leaning back
        return Stride(1 - u, 0.0, true).Set(kLean, -6).Add(kLKnee, 10).Add(kRKnee, 10);
    case ANIM_SLOWDOWN: // braking jog
        return Stride(u, 0.1).Set(kLean, -8).Add(kRootY, -30);
    case ANIM_DECSPEED:
        return Blend(Stride(f / e / 2, 0.5), Stand().Set(kLean, -5), std::pow(f / e, 1.5));
    case ANIM_TURN90_LEFT:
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
        return TurnWithBall(f, t, 90, true);
    case ANIM_TURN90_WITHBALL_LLEG2R:
        return TurnWithBall(f, t, -90, true);
    case ANIM_TURN180_WITHBALL:
    case ANIM_TURN180_WITHBALL_FAST:
    case ANIM_TURN180_WITHBALL_FAST_LONG:
        return TurnWithBall(f, t, 180, false).Add(kLean, id == ANIM_TURN180_WITHBALL ? 0 : 8);
    case ANIM_SHOOT:
        return Kick(f, t, 1.0, 0);
    case ANIM_BIKE:
        return Bicycle(f, t);
    case ANIM_SPECIAL_SHOT: // outside of the foot
        return Kick(f, t, 0.8, 0)
            .Add(kRHipSpread, -15 * std::sin(3.14159 * f / e))
            .Add(kSpineTwist, 8);
    case ANIM_HEAD_PASS:
        return Header(f, t, 0, 0);
    case ANIM_HEAD_PASS_RIGHT:
        return Header(f, t, 0, -35);
    case ANIM_HEADER_DIVING:
        return DivingHeader(f, t);
    case ANIM_HEADER_JUMP_FRONT:
    case ANIM_HEADER_JUMP:
        return Header(f, t, 320, 0);
    case ANIM_HALF_VOLLY:
        return Kick(f, t, 0.8, 0, true);
    case ANIM_FAKE_SHOOT: // big back swing, then only a touch
    {
        ClipTiming fake = t;
        fake.nContact = std::max(2, t.nContact / 2);
        Pose p = Kick(std::min(f, double(fake.nContact - 1)), fake, 1.0, 0);
        return Blend(p, TurnWithBall(f, t, 0, false),
                     std::clamp((f - fake.nContact) / 3, 0.0, 1.0));
    }
    case ANIM_KICK:
        return Kick(f, t, 0.4, 0);
    case ANIM_KICK90_LEFT:
        return Kick(f, t, 0.4, 90);
    case ANIM_KICK180:
        return Kick(f, t, 0.4, 180);
    case ANIM_KICK_FAST:
        return Kick(f, t, 0.3, 0);
    case ANIM_HEEL_PASS:
    {
        const double c = std::clamp<double>(t.nContact, 2, e - 2);
        Pose lift = Stand().Set(kRHip, 25).Set(kRKnee, 60).Set(kLKnee, 20).Set(kLSpread, 25);
        Pose heel = Stand().Set(kRHip, -35).Set(kRKnee, 50).Set(kRFoot, -20).Set(kLean, 10);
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
        Pose sole = Stand().Set(kRHip, 30).Set(kRKnee, 25).Set(kRFoot, -30).Set(kLKnee, 18);
        sole.Set(kLSpread, 25).Set(kRSpread, 20).Set(kLean, 5);
        const double c = std::clamp<double>(t.nContact, 1, e - 1);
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
            .Set(kLHipSpread, 15)
            .Set(kRHipSpread, 15)
            .Set(kLean, 20)
            .Set(kLSpread, 50)
            .Set(kRSpread, 50)
            .Set(kLShoulder, -30)
            .Set(kRShoulder, -30)
            .Set(kSpineTwist, 12 * s)
            .Set(kRootX, 60 * s);
    }
    case ANIM_STRUGGLE_PULL_RUN: // reaching for the opponent's shirt
        return Stride(u, 0.4).Set(kLShoulder, 45).Set(kLSpread, 70).Set(kLElbow, 20).Set(kRoll, -8);
    case ANIM_STRUGGLE_RESIST_RUN: // arm out against the opponent
        return Stride(u, 0.4).Set(kRSpread, 60).Set(kRElbow, 35).Set(kRShoulder, 10).Set(kRoll, 10);
    case ANIM_STUMBLE:
        return Stumble(f, e);
    case ANIM_STAGGER:
        return Stagger(f, e, 1.0);
    case ANIM_DODGE_JUMP:
        k.At(0, Stride(0, 0.5))
            .At(e * 0.25, Crouch(180))
            .At(e * 0.5,
                Airborne(320).Set(kLKnee, 90).Set(kRKnee, 100).Set(kLSpread, 50).Set(kRSpread, 50));
        k.At(e * 0.75, Crouch(150)).At(e, Stride(0.5, 0.5));
        return k.Eval(f);
    case ANIM_STAGGER_FAST:
        return Stagger(f, e, 0.7).Add(kLean, 10);
    case ANIM_THROW_IN_READY:
        return Throw(f, e, true);
    case ANIM_THROW_IN:
        return Throw(f, e, false);
    case ANIM_STAND_FK: // hands on the hips
        return Idle(u)
            .Set(kLSpread, 40)
            .Set(kRSpread, 40)
            .Set(kLShoulder, -15)
            .Set(kRShoulder, -15)
            .Set(kLElbow, 95)
            .Set(kRElbow, 95);
    case ANIM_CROSSING:
        return Kick(f, t, 0.7, 0, true).Add(kSpineTwist, -10).Add(kRHipSpread, 10);
    case ANIM_FLIP_FLAP: // outside then inside of the right foot
    {
        Pose out = Stride(0.5, 0.3).Set(kRHip, 30).Set(kRKnee, 30).Set(kRHipSpread, 30);
        Pose in = out;
        in.Set(kRHipSpread, -20).Set(kSpineTwist, 15);
        k.At(0, Stride(0, 0.3)).At(e * 0.3, out).At(e * 0.55, in).At(e, Stride(0.25, 0.5));
        return k.Eval(f);
    }
    case ANIM_MARSILLE_ROULETTE: // a full spin over the ball
    {
        Pose p = TurnWithBall(f, t, 0, false);
        const double s = std::clamp(f / e, 0.0, 1.0);
        return p.Set(kYaw, 360 * s * s * (3 - 2 * s)).Set(kLSpread, 45).Set(kRSpread, 45);
    }
    case ANIM_GK_GUARD:
        return KeeperReady(u);
    case ANIM_GK_RUSH_OUT:
        return Stride(u, 0.7).Set(kLSpread, 40).Set(kRSpread, 40).Set(kLElbow, 30).Set(kRElbow, 30);
    case ANIM_GK_KICK_OUT: // drop kick
    {
        Pose hold = Stand();
        HoldBall(hold);
        Pose drop = hold;
        drop.Set(kLShoulder, 80)
            .Set(kRShoulder, 80)
            .Set(kLElbow, 10)
            .Set(kRElbow, 10)
            .Set(kLHip, 30);
        Pose back = Stand().Set(kRHip, -50).Set(kRKnee, 90).Set(kLSpread, 55).Set(kLShoulder, 40);
        Pose kick = Stand()
                        .Set(kRHip, 95)
                        .Set(kRKnee, 5)
                        .Set(kLean, -15)
                        .Set(kLSpread, 60)
                        .Set(kRSpread, 40)
                        .Set(kRFoot, 30);
        // The keeper's state releases the ball at frame 23 of 30.
        const double r = std::min(e - 2, 23.0 * e / 29);
        k.At(0, hold).At(r * 0.3, hold).At(r * 0.55, drop).At(r * 0.8, back).At(r, kick);
        Pose follow = kick;
        follow.Set(kRHip, 105);
        k.At(std::min(e - 1, r + 2), follow).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_GK_SAVE_MID_GROUND: // down on one knee to gather
    {
        Pose kneel = Pose().Set(kRootY, -440).Set(kLean, 30).Set(kLHip, -5).Set(kLKnee, 100);
        kneel.Set(kRHip, 85).Set(kRKnee, 95).Set(kLShoulder, 65).Set(kRShoulder, 65);
        kneel.Set(kLElbow, 20)
            .Set(kRElbow, 20)
            .Set(kLSpread, 8)
            .Set(kRSpread, 8)
            .Set(kHeadBend, 20);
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
        Pose p = Idle(u);
        return HoldBall(p);
    }
    case ANIM_GK_RUN_WITH_BALL:
    {
        Pose p = Stride(u, 0.3);
        return HoldBall(p);
    }
    case ANIM_GK_UP_TO_STAND:
        k.At(0, LyingSide())
            .At(e * 0.45, Crouch(480).Set(kRoll, 30).Set(kRootX, 150))
            .At(e, Stand());
        return k.Eval(f);
    case ANIM_GK_CATCHBALL:
    {
        Pose reach = KeeperReady().Set(kLShoulder, 85).Set(kRShoulder, 85).Set(kLElbow, 10);
        reach.Set(kRElbow, 10).Set(kLSpread, 12).Set(kRSpread, 12).Set(kRootY, -100);
        Pose hold = Stand();
        HoldBall(hold).Set(kLean, 10);
        k.At(0, KeeperReady()).At(e * 0.3, reach).At(e * 0.45, reach).At(e * 0.7, hold).At(e, hold);
        return k.Eval(f);
    }
    case ANIM_GK_SAVE_UP:
    case ANIM_GK_SAVE_WARD: // a one-handed parry
    {
        Pose top = Airborne(350).Set(kLShoulder, 170).Set(kRShoulder, 170).Set(kLSpread, 15);
        top.Set(kRSpread, 15).Set(kLElbow, 10).Set(kRElbow, 10).Set(kHeadBend, -30);
        if (id == ANIM_GK_SAVE_WARD)
            top.Set(kRoll, 25).Set(kLShoulder, 40).Set(kLSpread, 60).Set(kRootX, 200);
        k.At(0, KeeperReady()).At(e * 0.2, Crouch(260)).At(e * 0.45, top);
        k.At(e * 0.7, Crouch(160)).At(e, KeeperReady());
        return k.Eval(f);
    }
    case ANIM_GK_THROW_BALL: // overarm throw
    {
        Pose hold = Stand();
        HoldBall(hold);
        Pose wind = Stand()
                        .Set(kRShoulder, 215)
                        .Set(kRElbow, 70)
                        .Set(kRSpread, 20)
                        .Set(kLShoulder, 70)
                        .Set(kLean, -12)
                        .Set(kSpineTwist, -20)
                        .Set(kLHip, 20);
        Pose release = Stand()
                           .Set(kRShoulder, 100)
                           .Set(kRElbow, 5)
                           .Set(kLean, 18)
                           .Set(kSpineTwist, 15)
                           .Set(kLHip, 35)
                           .Set(kLKnee, 25)
                           .Set(kRHip, -15);
        Pose follow = release;
        follow.Set(kRShoulder, 50);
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
        Pose pocket = Stand().Set(kRShoulder, 30).Set(kRElbow, 110).Set(kRSpread, -10);
        Pose raised =
            Stand().Set(kRShoulder, 175).Set(kRElbow, 5).Set(kRSpread, 8).Set(kHeadBend, -10);
        k.At(0, Stand()).At(8, pocket).At(16, raised).At(e - 3, raised).At(e, Stand());
        return k.Eval(f);
    }
    case ANIM_WALK:
        return Stride(u, 0, true);
    case ANIM_POSE_01: // arms folded
        return Idle(u)
            .Set(kLShoulder, 50)
            .Set(kRShoulder, 50)
            .Set(kLElbow, 115)
            .Set(kRElbow, 110)
            .Set(kLSpread, -12)
            .Set(kRSpread, -12);
    case ANIM_POSE_02: // hands on the hips
        return Idle(u)
            .Set(kLSpread, 40)
            .Set(kRSpread, 40)
            .Set(kLShoulder, -15)
            .Set(kRShoulder, -15)
            .Set(kLElbow, 95)
            .Set(kRElbow, 95)
            .Set(kLHipSpread, 8)
            .Set(kRHipSpread, 8);
    default:
        return Celebration(id, f, e);
    }
}
