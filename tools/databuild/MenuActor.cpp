// The footballer of the main menu, "menu_actor": a player in side view, facing the menu,
// who plays with a ball in twelve moves. Moves 0 and 1 juggle on the feet, 6 lifts the ball
// onto the thigh, 2 and 3 juggle on the thigh and the head, 7 brings it down under the sole,
// 4 and 5 play it on the ground (step-over, drag-back) and 8 flicks it up to the feet again;
// 9, 10 and 11 send it away (volley, header, low shot) from the feet, the thigh and the
// ground. Each move ends where the next one begins.
#include "databuild/CSpriteSheet.h"
#include "databuild/DataSet.h"

#include <cmath>
#include <vector>

namespace
{
constexpr float kPi = 3.14159265f;
constexpr int kCellW = 56, kCellH = 74;
constexpr float kAnchorX = 30, kAnchorY = 70; // where the feet meet the ground
constexpr int kStepsPerMove = 6;
constexpr int kStepFrames = 2;

constexpr Rgb kSkin = {0.87f, 0.66f, 0.5f};
constexpr Rgb kHair = {0.22f, 0.13f, 0.07f};
constexpr Rgb kShirt = {0.86f, 0.12f, 0.12f};
constexpr Rgb kShorts = {0.96f, 0.96f, 0.96f};
constexpr Rgb kSocks = {0.86f, 0.12f, 0.12f};
constexpr Rgb kBoot = {0.08f, 0.08f, 0.1f};
constexpr Rgb kOutline = {0.05f, 0.04f, 0.06f};

struct Leg
{
    float thigh, knee, ankle; // degrees: thigh from straight down toward the front, knee bend
};
struct Arm
{
    float shoulder, elbow;
};
struct Pose
{
    float hipDrop, lean;
    Leg nearLeg, farLeg;
    Arm nearArm, farArm;
    float ballX, ballY; // ball centre relative to the feet, or ballY > 50: none
};

constexpr Pose kStand = {0, 6, {5, 6, 0}, {-6, 8, 0}, {-18, -20}, {14, 25}, -11, -4};
// The three states between moves: the ball on the raised foot, on the raised thigh, and
// on the ground under the sole.
constexpr Pose kFoot = {1, 4, {48, 38, 0}, {-4, 6, 0}, {-40, -10}, {35, 30}, -16, -13};
constexpr Pose kKnee = {1, 2, {80, 95, 0}, {-3, 6, 0}, {-45, -20}, {40, 30}, -9, -34};
constexpr Pose kGround = {2, 8, {30, 44, -20}, {-8, 12, 0}, {-20, -30}, {20, 30}, -14, -4};

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

Pose Blend(const Pose& a, const Pose& b, float t)
{
    auto leg = [t](const Leg& x, const Leg& y) {
        return Leg{Lerp(x.thigh, y.thigh, t), Lerp(x.knee, y.knee, t), Lerp(x.ankle, y.ankle, t)};
    };
    auto arm = [t](const Arm& x, const Arm& y) {
        return Arm{Lerp(x.shoulder, y.shoulder, t), Lerp(x.elbow, y.elbow, t)};
    };
    return {Lerp(a.hipDrop, b.hipDrop, t), Lerp(a.lean, b.lean, t),   leg(a.nearLeg, b.nearLeg),
            leg(a.farLeg, b.farLeg),       arm(a.nearArm, b.nearArm), arm(a.farArm, b.farArm),
            Lerp(a.ballX, b.ballX, t),     Lerp(a.ballY, b.ballY, t)};
}

// A move: key poses at times 0..1 (linear between them), the ball's path a parabola
// between its key positions with the given extra rise.
struct Key
{
    float t;
    Pose pose;
    float rise; // extra height of the ball's path from this key to the next
};

Pose Sample(const std::vector<Key>& keys, float t)
{
    for (size_t i = 0; i + 1 < keys.size(); ++i)
        if (t <= keys[i + 1].t)
        {
            const float u = (t - keys[i].t) / (keys[i + 1].t - keys[i].t);
            Pose p = Blend(keys[i].pose, keys[i + 1].pose, u);
            p.ballY -= keys[i].rise * 4 * u * (1 - u);
            return p;
        }
    return keys.back().pose;
}

Pose WithBall(Pose p, float x, float y)
{
    p.ballX = x;
    p.ballY = y;
    return p;
}

Pose WithLegs(Pose p, Leg nearLeg, Leg farLeg)
{
    p.nearLeg = nearLeg;
    p.farLeg = farLeg;
    return p;
}

// The unit vector at angle degrees from straight down, turning toward the front (left).
PointF Down(float degrees)
{
    const float a = degrees * kPi / 180;
    return {-std::sin(a), std::cos(a)};
}

void Limb(CPictureCanvas& c, PointF a, PointF b, float width, Rgb colour)
{
    c.Line(a.x, a.y, b.x, b.y, width + 1.4f, kOutline);
    c.Line(a.x, a.y, b.x, b.y, width, colour);
}

Rgb Shade(Rgb c, float f)
{
    return {c.r * f, c.g * f, c.b * f};
}

void DrawLeg(CPictureCanvas& c, PointF hip, const Leg& leg, float shade)
{
    const PointF t = Down(leg.thigh), s = Down(leg.thigh - leg.knee),
                 f = Down(leg.thigh - leg.knee + 90 + leg.ankle);
    const PointF knee = {hip.x + 12 * t.x, hip.y + 12 * t.y};
    const PointF ankle = {knee.x + 12 * s.x, knee.y + 12 * s.y};
    const PointF toe = {ankle.x + 5.5f * f.x, ankle.y + 5.5f * f.y};
    Limb(c, hip, {hip.x + 7 * t.x, hip.y + 7 * t.y}, 6.0f, Shade(kShorts, shade));
    Limb(c, {hip.x + 6 * t.x, hip.y + 6 * t.y}, knee, 4.2f, Shade(kSkin, shade));
    Limb(c, knee, ankle, 3.8f, Shade(kSocks, shade));
    Limb(c, ankle, toe, 3.2f, kBoot);
}

void DrawArm(CPictureCanvas& c, PointF shoulder, const Arm& arm, float shade)
{
    const PointF u = Down(arm.shoulder), l = Down(arm.shoulder + arm.elbow);
    const PointF elbow = {shoulder.x + 8 * u.x, shoulder.y + 8 * u.y};
    const PointF hand = {elbow.x + 7 * l.x, elbow.y + 7 * l.y};
    Limb(c, shoulder, {shoulder.x + 4 * u.x, shoulder.y + 4 * u.y}, 3.6f, Shade(kShirt, shade));
    Limb(c, {shoulder.x + 3.5f * u.x, shoulder.y + 3.5f * u.y}, hand, 2.6f, Shade(kSkin, shade));
}

CPictureCanvas DrawPlayer(const Pose& p)
{
    CPictureCanvas c = CPictureCanvas::Transparent(kCellW, kCellH);
    const PointF hip = {kAnchorX, kAnchorY - 25 + p.hipDrop};
    const PointF up = {-std::sin(p.lean * kPi / 180), -std::cos(p.lean * kPi / 180)};
    const PointF shoulder = {hip.x + 14 * up.x, hip.y + 14 * up.y};
    const PointF neck = {hip.x + 16 * up.x, hip.y + 16 * up.y};
    const PointF head = {neck.x + 5.5f * up.x - 0.5f, neck.y + 5.5f * up.y};
    DrawArm(c, shoulder, p.farArm, 0.72f);
    DrawLeg(c, hip, p.farLeg, 0.72f);
    Limb(c, hip, shoulder, 9.0f, kShirt);
    c.Line(hip.x, hip.y, hip.x + 3 * up.x, hip.y + 3 * up.y, 8.5f, kShorts);
    // Collar and number stripe of the shirt.
    c.Line(shoulder.x - 1.5f, shoulder.y + 1, shoulder.x + 1.5f, shoulder.y + 1, 1.2f, kShorts);
    c.Disc(neck.x, neck.y, 2.2f, kSkin);
    c.Disc(head.x, head.y, 5.2f, kOutline);
    c.Disc(head.x, head.y, 4.4f, kSkin);
    c.Disc(head.x + 1.2f, head.y - 1.4f, 4.3f, kHair); // hair over the back of the head
    c.Disc(head.x - 1.4f, head.y + 0.6f, 3.0f, kSkin);
    c.Disc(head.x - 2.6f, head.y - 0.4f, 0.7f, kOutline); // eye
    DrawLeg(c, hip, p.nearLeg, 1.0f);
    DrawArm(c, shoulder, p.nearArm, 1.0f);
    return c;
}

CPictureCanvas DrawBall()
{
    CPictureCanvas c = CPictureCanvas::Transparent(9, 9);
    c.Disc(4.5f, 4.5f, 4.5f, kOutline);
    c.Disc(4.5f, 4.5f, 3.7f, {1, 1, 1});
    c.Disc(4.5f, 4.5f, 1.3f, kOutline);
    for (int k = 0; k < 5; ++k)
    {
        const float a = 2 * kPi * float(k) / 5 - kPi / 2;
        c.Disc(4.5f + 3.2f * std::cos(a), 4.5f + 3.2f * std::sin(a), 0.8f, kOutline);
    }
    return c;
}

// The twelve moves by animation number.
std::vector<std::vector<Key>> Moves()
{
    const Pose footHigh = WithBall(Blend(kFoot, kStand, 0.6f), -13, -30);
    const Pose farFoot = WithBall(WithLegs(kFoot, kStand.nearLeg, {34, 30, 0}), -13, -10);
    const Pose kneeHigh = WithBall(Blend(kKnee, kStand, 0.5f), -9, -46);
    const Pose onHead =
        WithBall(Pose{0, -4, {4, 6, 0}, {-4, 8, 0}, {-50, -30}, {45, 30}, 0, 0}, -5, -60);
    const Pose stepOver = WithBall(WithLegs(kGround, {55, 70, 0}, {-8, 12, 0}), -14, -4);
    const Pose stepOverWide = WithBall(WithLegs(kGround, {20, 60, 10}, {-8, 12, 0}), -14, -4);
    const Pose dragBack = WithBall(WithLegs(kGround, {12, 30, -10}, {-10, 10, 0}), -6, -4);
    const Pose volley =
        WithBall(Pose{0, 14, {70, 10, 0}, {-10, 8, 0}, {-50, -10}, {60, 20}, 0, 0}, -24, -20);
    const Pose followThrough = Pose{0, 10, {40, 20, 0}, {-8, 8, 0}, {-40, -10}, {30, 30}, 0, 0};
    const Pose header =
        WithBall(Pose{0, 22, {4, 6, 0}, {-6, 8, 0}, {-40, -30}, {30, 30}, 0, 0}, -12, -60);
    const Pose shot =
        WithBall(Pose{2, 12, {50, 20, -10}, {-10, 10, 0}, {-45, -10}, {40, 30}, 0, 0}, -22, -4);
    std::vector<std::vector<Key>> moves(12);
    moves[0] = {{0, kFoot, 0}, {0.5f, footHigh, 4}, {1, kFoot, 0}};
    moves[1] = {{0, kFoot, 12}, {0.5f, farFoot, 12}, {1, kFoot, 0}};
    moves[6] = {
        {0, kFoot, 22}, {0.55f, WithBall(Blend(kFoot, kKnee, 0.5f), -12, -44), 0}, {1, kKnee, 0}};
    moves[2] = {{0, kKnee, 0}, {0.5f, kneeHigh, 4}, {1, kKnee, 0}};
    moves[3] = {{0, kKnee, 14}, {0.35f, onHead, 12}, {0.7f, onHead, 16}, {1, kKnee, 0}};
    moves[7] = {{0, kKnee, 0},
                {0.45f, WithBall(kStand, -13, -4), 6},
                {0.7f, WithBall(kStand, -13, -12), 0},
                {1, kGround, 0}};
    moves[4] = {{0, kGround, 0}, {0.3f, stepOver, 0}, {0.65f, stepOverWide, 0}, {1, kGround, 0}};
    moves[5] = {{0, kGround, 0}, {0.5f, dragBack, 0}, {1, kGround, 0}};
    moves[8] = {{0, kGround, 10},
                {0.4f, WithBall(Blend(kGround, kFoot, 0.5f), -13, -22), 0},
                {1, kFoot, 0}};
    const Pose gone = WithBall(followThrough, -200, -48);
    moves[9] = {{0, kFoot, 20},
                {0.4f, volley, 0},
                {0.6f, WithBall(followThrough, -60, -30), 0},
                {1, gone, 0}};
    moves[10] = {{0, kKnee, 26},
                 {0.45f, header, 0},
                 {0.65f, WithBall(header, -60, -64), 0},
                 {1, WithBall(header, -200, -70), 0}};
    moves[11] = {{0, kGround, 0},
                 {0.35f, WithBall(kGround, -14, -4), 0},
                 {0.5f, shot, 0},
                 {0.7f, WithBall(followThrough, -70, -5), 0},
                 {1, WithBall(followThrough, -200, -6), 0}};
    return moves;
}

bool BuildMenuActor(CDataSet& data)
{
    CSpriteSheet sheet;
    const int ball = sheet.AddModule(DrawBall());
    const std::vector<std::vector<Key>> moves = Moves();
    for (size_t m = 0; m < moves.size(); ++m)
    {
        std::vector<CSpriteSheet::Step> steps;
        for (int k = 0; k < kStepsPerMove; ++k)
        {
            const Pose p = Sample(moves[m], float(k) / kStepsPerMove);
            const int body = sheet.AddModule(DrawPlayer(p));
            const int frame = sheet.AddFrame(
                {{body, -int(kAnchorX), -int(kAnchorY), 0},
                 {ball, int(std::lround(p.ballX - 4.5f)), int(std::lround(p.ballY - 4.5f)), 0}},
                kCellW, kCellH);
            steps.push_back({frame, kStepFrames, 0, 0, 0});
        }
        sheet.SetAnim(int(m), steps);
    }
    return sheet.Write(data, "menu_actor");
}
} // namespace

DATABUILD_STEP(335, "menu actor", BuildMenuActor);
