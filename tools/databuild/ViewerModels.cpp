// Build step: the model viewer's twelve models "01.mesh".."12.mesh" with their pictures
// "01.gtx".."12.gtx": the game's own models and objects (footballers in both levels of
// detail, the keeper, the referee, the ball in both levels, the goal frame, the net, the
// corner flag, the kit shirt, an advertising board, a pair of boots), each standing
// about the vertical axis through its middle and scaled to fill the viewer's panel.
#include "databuild/DataSet.h"
#include "databuild/GameObjectMeshes.h"
#include "databuild/GtxWriter.h"
#include "databuild/M3dfWriter.h"
#include "databuild/MeshBuilder.h"
#include "databuild/PlayerPictures.h"
#include "databuild/PlayerPose.h"
#include "databuild/PlayerRig.h"
#include "databuild/TeamDatabaseSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
namespace T = PlayerTexture;

// The size every model is scaled to, in the units the viewer draws at its scale of 24:
// at most this tall, and at most this far from the turning axis; its base this far below
// the origin, which puts it in the middle of the viewer's panel, raised by a share of its
// radius, since its near side comes down the panel as it turns.
constexpr double kFitHeight = 220;
constexpr double kFitRadius = 140;
constexpr double kFitBase = -50;
constexpr double kFitBaseRise = 0.3;
constexpr uint16_t kRgb565 = 0x8363;

// An affine map: the columns X, Y, Z and the translation T, as the 4.12 matrices are kept.
struct Affine
{
    double X[3], Y[3], Z[3], T[3];

    MeshPoint Apply(const MeshPoint& p) const
    {
        return {X[0] * p.x + Y[0] * p.y + Z[0] * p.z + T[0],
                X[1] * p.x + Y[1] * p.y + Z[1] * p.z + T[1],
                X[2] * p.x + Y[2] * p.y + Z[2] * p.z + T[2]};
    }
    Affine operator*(const Affine& b) const
    {
        Affine r;
        const auto column = [this](const double v[3], double out[3], double w)
        {
            const MeshPoint p = Apply({v[0], v[1], v[2]});
            out[0] = p.x - (1 - w) * T[0];
            out[1] = p.y - (1 - w) * T[1];
            out[2] = p.z - (1 - w) * T[2];
        };
        column(b.X, r.X, 0);
        column(b.Y, r.Y, 0);
        column(b.Z, r.Z, 0);
        column(b.T, r.T, 1);
        return r;
    }
};

Affine FromKey(const M3dfKey& k)
{
    const auto a = [&k](int i) { return k.values[i] / 4096.0; };
    return {{a(0), a(1), a(2)},
            {a(3), a(4), a(5)},
            {a(6), a(7), a(8)},
            {double(k.values[9]), double(k.values[10]), double(k.values[11])}};
}

Affine FromMat34(const Mat34& m)
{
    return {{m.X.x / 4096.0, m.X.y / 4096.0, m.X.z / 4096.0},
            {m.Y.x / 4096.0, m.Y.y / 4096.0, m.Y.z / 4096.0},
            {m.Z.x / 4096.0, m.Z.y / 4096.0, m.Z.z / 4096.0},
            {double(m.T.x), double(m.T.y), double(m.T.z)}};
}

// Vertices and triangles of `part`, through `map`, appended to the one submesh of `out`.
void Append(M3dfMesh& out, const M3dfMesh& part, const std::function<MeshPoint(MeshPoint)>& map)
{
    const size_t base = out.vertices.size();
    for (const M3dfVertex& v : part.vertices)
    {
        const MeshPoint p = map({double(v.x), double(v.y), double(v.z)});
        out.vertices.push_back({int32_t(std::lround(p.x)), int32_t(std::lround(p.y)),
                                int32_t(std::lround(p.z)), v.u, v.v});
    }
    for (const M3dfSubmesh& s : part.submeshes)
        for (uint16_t i : s.indices)
            out.submeshes[0].indices.push_back(uint16_t(base + i));
}

M3dfMesh EmptyMesh(int number)
{
    char name[16];
    std::snprintf(name, sizeof name, "%02d", number);
    M3dfMesh mesh;
    mesh.name = name;
    mesh.submeshes.push_back({std::string(name) + ".gtx", {}});
    return mesh;
}

// Centred on the vertical axis, scaled to the viewer's fit, its base at the fit's height.
void Fit(M3dfMesh& mesh)
{
    if (mesh.vertices.empty())
        return;
    double lo[3] = {1e18, 1e18, 1e18}, hi[3] = {-1e18, -1e18, -1e18};
    for (const M3dfVertex& v : mesh.vertices)
    {
        const double p[3] = {double(v.x), double(v.y), double(v.z)};
        for (int i = 0; i < 3; ++i)
        {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    const double cx = (lo[0] + hi[0]) / 2, cz = (lo[2] + hi[2]) / 2;
    double radius = 1;
    for (const M3dfVertex& v : mesh.vertices)
        radius = std::max(radius, std::hypot(v.x - cx, v.z - cz));
    const double scale = std::min(kFitHeight / std::max(1.0, hi[1] - lo[1]), kFitRadius / radius);
    const double base = kFitBase + kFitBaseRise * radius * scale;
    for (M3dfVertex& v : mesh.vertices)
    {
        v.x = int32_t(std::lround((v.x - cx) * scale));
        v.y = int32_t(std::lround((v.y - lo[1]) * scale + base));
        v.z = int32_t(std::lround((v.z - cz) * scale));
    }
}

// ---- the footballers ------------------------------------------------------------------

struct Figure
{
    int nLod;       // 0 far, 1 near
    int nHairStyle; // 0 long, 1 short, -1 none
    Pose pose;
};

// Every segment of the rig placed by the pose, and the hair on the head.
M3dfMesh PosedFigure(int number, const Figure& figure)
{
    std::vector<M3dfTrack> tracks = MakeRigTracks();
    PoseToKeys(figure.pose, tracks);
    M3dfMesh mesh = EmptyMesh(number);
    Affine head{};
    const std::function<void(const M3dfFrame&, const Affine&)> place =
        [&](const M3dfFrame& frame, const Affine& parent)
    {
        Affine local{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
        for (const M3dfTrack& t : tracks)
            if (t.frame == frame.name && !t.keys.empty())
                local = FromKey(t.keys[0]);
        const Affine world = parent * local;
        if (frame.name == GetRigJoint(RIG_HEAD).szName)
            head = world;
        const Affine meshSpace = world * FromMat34(frame.mesh);
        for (const M3dfMesh& part : frame.meshes)
            Append(mesh, part, [&meshSpace](MeshPoint p) { return meshSpace.Apply(p); });
        for (const M3dfFrame& child : frame.children)
            place(child, world);
    };
    for (const M3dfFrame& top : BuildPlayerFrames(figure.nLod, false))
        place(top, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}});
    if (figure.nHairStyle >= 0)
        // The hair is kept in the head attachment's space: a half turn after (0, 220, -10).
        Append(mesh, BuildHairMesh(figure.nHairStyle),
               [&head](MeshPoint p) {
                   return head.Apply({-p.x, p.y + 220, -p.z - 10});
               });
    return mesh;
}

Pose RunningPose()
{
    Pose p;
    return p.Set(POSE_LEAN, 8)
        .Set(POSE_L_HIP, 30)
        .Set(POSE_L_KNEE, 25)
        .Set(POSE_R_HIP, -22)
        .Set(POSE_R_KNEE, 55)
        .Set(POSE_R_FOOT, 20)
        .Set(POSE_L_SHOULDER, -30)
        .Set(POSE_R_SHOULDER, 35)
        .Set(POSE_L_ELBOW, 60)
        .Set(POSE_R_ELBOW, 70)
        .Set(POSE_L_SPREAD, 8)
        .Set(POSE_R_SPREAD, 8)
        .Set(POSE_ROOT_Y, -30);
}

Pose StandingPose()
{
    Pose p;
    return p.Set(POSE_L_SPREAD, 10)
        .Set(POSE_R_SPREAD, 10)
        .Set(POSE_L_ELBOW, 10)
        .Set(POSE_R_ELBOW, 10);
}

// Knees bent, arms spread and forward, ready to dive.
Pose KeeperPose()
{
    Pose p;
    return p.Set(POSE_LEAN, 18)
        .Set(POSE_ROOT_Y, -150)
        .Set(POSE_L_HIP, 40)
        .Set(POSE_R_HIP, 40)
        .Set(POSE_L_KNEE, 55)
        .Set(POSE_R_KNEE, 55)
        .Set(POSE_L_FOOT, -15)
        .Set(POSE_R_FOOT, -15)
        .Set(POSE_L_HIP_SPREAD, 12)
        .Set(POSE_R_HIP_SPREAD, 12)
        .Set(POSE_L_SHOULDER, 45)
        .Set(POSE_R_SHOULDER, 45)
        .Set(POSE_L_SPREAD, 35)
        .Set(POSE_R_SPREAD, 35)
        .Set(POSE_L_ELBOW, 30)
        .Set(POSE_R_ELBOW, 30)
        .Set(POSE_HEAD_BEND, -10);
}

// Standing, the right arm raised high to show a card.
Pose RefereePose()
{
    Pose p;
    return p.Set(POSE_R_SPREAD, 160).Set(POSE_R_ELBOW, 5).Set(POSE_L_SPREAD, 10);
}

Bytes PlayerPicture(const KitColours& kit, int tone, int hairColour)
{
    return WriteGtx16(T::kSize, T::kSize, kRgb565,
                      ComposePlayerTexture(KitPicture(kit), tone, hairColour));
}

// ---- the objects ----------------------------------------------------------------------

// The corner flag: a pole banded red on white (the picture's right half) and the three
// segments of the cloth at its top (its left half, red and yellow quarters).
M3dfMesh CornerFlag(int number)
{
    constexpr double kPoleHeight = 300, kPoleHalf = 4;
    M3dfMesh mesh = EmptyMesh(number);
    CMeshBuilder pole("pole", mesh.submeshes[0].texture);
    const UvRect poleRect = {33, 0, 62, 63};
    pole.AddPrism(RingY(kPoleHeight, 0, 0, kPoleHalf, kPoleHalf),
                  RingY(0, 0, 0, kPoleHalf, kPoleHalf), poleRect, &poleRect, nullptr);
    Append(mesh, pole.GetMesh(), [](MeshPoint p) { return p; });
    for (int k = 0; k < 3; ++k)
    {
        M3dfMesh segment = CornerFlagSegment(k);
        for (M3dfVertex& v : segment.vertices)
        {
            v.u = int16_t(v.u / 2);
            v.v = int16_t(v.v / 2);
        }
        Append(mesh, segment,
               [k](MeshPoint p) {
                   return MeshPoint{p.x + 30 * k, p.y + kPoleHeight, p.z};
               });
    }
    return mesh;
}

uint16_t Rgb(int r, int g, int b)
{
    return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

Bytes CornerFlagPicture()
{
    constexpr int kSize = 64;
    const GtxPalette palette = {Rgb(220, 30, 20), Rgb(250, 214, 26), Rgb(244, 244, 240),
                                Rgb(190, 24, 20)};
    std::vector<uint8_t> indices(size_t(kSize) * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            indices[size_t(y) * kSize + x] =
                x < 32 ? uint8_t((x / 16 + y / 16) % 2) : uint8_t(y / 8 % 2 == 0 ? 2 : 3);
    return WriteGtxPaletted(kSize, kSize, {palette}, indices);
}

// A quad a, b, c, d (in wrap order) mapped on the texel rectangle (u0, v0)-(u1, v1) of a
// picture w x h.
void AddQuad(M3dfMesh& mesh, const MeshPoint (&p)[4], double u0, double v0, double u1, double v1,
             int w, int h)
{
    const double us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    const uint16_t base = uint16_t(mesh.vertices.size());
    for (int k = 0; k < 4; ++k)
        mesh.vertices.push_back({int32_t(std::lround(p[k].x)), int32_t(std::lround(p[k].y)),
                                 int32_t(std::lround(p[k].z)),
                                 int16_t(std::lround(us[k] / w * 16383)),
                                 int16_t(std::lround(vs[k] / h * 16383))});
    mesh.submeshes[0].indices.insert(mesh.submeshes[0].indices.end(),
                                     {base, uint16_t(base + 1), uint16_t(base + 2), base,
                                      uint16_t(base + 2), uint16_t(base + 3)});
}

// An advertising board on its two legs: the first brand of "Adv01.gtx" on the front, the
// fourth on the back, its edges and legs in the dark of the fourth brand.
M3dfMesh AdBoard(int number)
{
    constexpr int kW = 256, kH = 64;
    constexpr double half = 300, top = 130, bottom = 40, depth = 10;
    constexpr double brandW = 256.0 / 3;
    M3dfMesh mesh = EmptyMesh(number);
    // The front faces +z, toward the viewer's eye at the first angle.
    AddQuad(
        mesh,
        {{-half, top, depth}, {half, top, depth}, {half, bottom, depth}, {-half, bottom, depth}},
        0.5, 0.5, brandW - 0.5, 31.5, kW, kH);
    AddQuad(mesh,
            {{half, top, -depth},
             {-half, top, -depth},
             {-half, bottom, -depth},
             {half, bottom, -depth}},
            0.5, 32.5, brandW - 0.5, 63.5, kW, kH);
    const double dark[4] = {40, 33, 42, 35}; // the fourth brand's ground above its name
    const auto side = [&](const MeshPoint(&q)[4])
    { AddQuad(mesh, q, dark[0], dark[1], dark[2], dark[3], kW, kH); };
    side({{-half, top, depth}, {half, top, depth}, {half, top, -depth}, {-half, top, -depth}});
    side({{-half, top, depth},
          {-half, top, -depth},
          {-half, bottom, -depth},
          {-half, bottom, depth}});
    side({{half, top, -depth}, {half, top, depth}, {half, bottom, depth}, {half, bottom, -depth}});
    for (double x : {-half + 40, half - 40})
        for (double z : {-depth, depth})
            side({{x - 6, bottom, z}, {x + 6, bottom, z}, {x + 6, 0, z}, {x - 6, 0, z}});
    return mesh;
}

// The two boots of the near footballer, side by side and toes forward.
M3dfMesh Boots(int number)
{
    M3dfMesh mesh = EmptyMesh(number);
    std::function<void(const M3dfFrame&)> find = [&](const M3dfFrame& frame)
    {
        const bool left = frame.name == GetRigJoint(RIG_L_FOOT).szName;
        if (left || frame.name == GetRigJoint(RIG_R_FOOT).szName)
            for (const M3dfMesh& part : frame.meshes)
                Append(mesh, part,
                       [left](MeshPoint p) {
                           return MeshPoint{p.x + (left ? -70 : 70), p.y, p.z};
                       });
        for (const M3dfFrame& child : frame.children)
            find(child);
    };
    for (const M3dfFrame& top : BuildPlayerFrames(1, false))
        find(top);
    return mesh;
}

// The mesh with its submeshes named after the model's picture.
M3dfMesh Renamed(int number, const M3dfMesh& source)
{
    M3dfMesh mesh = EmptyMesh(number);
    Append(mesh, source, [](MeshPoint p) { return p; });
    return mesh;
}

const TeamSource* Team(const DatabaseSources& sources, int id)
{
    return id >= 0 && id < int(sources.teams.size()) ? &sources.teams[size_t(id)] : nullptr;
}

bool BuildViewerModels(CDataSet& data)
{
    DatabaseSources sources;
    if (!LoadDatabaseSources(sources))
        return false;
    const TeamSource* pHome = Team(sources, 10);
    const TeamSource* pAway = Team(sources, 1);
    const TeamSource* pShirt = Team(sources, 120);
    if (pHome == nullptr || pAway == nullptr || pShirt == nullptr)
    {
        std::fprintf(stderr, "databuild: the model viewer's teams are not in the database\n");
        return false;
    }
    const auto copy = [&data](const char* szName, Bytes& out)
    {
        const auto it = data.GetFiles().find(szName);
        if (it == data.GetFiles().end())
        {
            std::fprintf(stderr, "databuild: the model viewer needs %s\n", szName);
            return false;
        }
        out = it->second.bytes;
        return true;
    };
    struct Model
    {
        M3dfMesh mesh;
        Bytes picture;
    };
    std::vector<Model> models;
    const auto add = [&models](M3dfMesh mesh, Bytes picture) {
        models.push_back({std::move(mesh), std::move(picture)});
    };
    add(PosedFigure(1, {1, 1, RunningPose()}), PlayerPicture(TeamKit(sources, *pHome, 0), 0, 1));
    add(PosedFigure(2, {0, 0, StandingPose()}), PlayerPicture(TeamKit(sources, *pAway, 1), 2, 0));
    add(PosedFigure(3, {1, 1, KeeperPose()}), PlayerPicture(KeeperKit(0), 1, 2));
    add(PosedFigure(4, {1, 1, RefereePose()}), PlayerPicture(RefereeKit(), 0, 3));
    Bytes ball, frame, net, board;
    if (!copy("FootBall0.gtx", ball) || !copy("Cage.gtx", frame) || !copy("cage_01.gtx", net) ||
        !copy("Adv01.gtx", board))
        return false;
    add(Renamed(5, BallMesh("FootBall1", 6, 10)), ball);
    add(Renamed(6, BallMesh("FootBall0", 4, 6)), ball);
    add(Renamed(7, GoalFrameMesh()), frame);
    add(Renamed(8, GoalNetMesh()), net);
    add(CornerFlag(9), CornerFlagPicture());
    add(Renamed(10, KitShirtMesh()), PlayerPicture(TeamKit(sources, *pShirt, 0), 0, 1));
    add(AdBoard(11), board);
    add(Boots(12), PlayerPicture(TeamKit(sources, *pHome, 0), 0, 1));
    for (size_t i = 0; i < models.size(); ++i)
    {
        Fit(models[i].mesh);
        char name[16];
        std::snprintf(name, sizeof name, "%02d", int(i + 1));
        if (!data.AddFile(std::string(name) + ".mesh", WriteM3dfMesh(models[i].mesh)) ||
            !data.AddFile(std::string(name) + ".gtx", models[i].picture))
            return false;
    }
    return true;
}
} // namespace

DATABUILD_STEP(450, "model viewer", BuildViewerModels);
