// The nine stadiums as shapes: stands with their tiers, roofs on columns or cantilevered,
// floodlight pylons, masts, roof rails and gantries, screens, banks and trees. Heights
// are model units: the stadium is drawn 40 below the world, so the ground round the grass
// is y 0 and a light of the floodlight table at world height h hangs at h + 40.
#include "databuild/StadiumArt.h"

#include "match/Floodlights.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{
// Turns a stadium number into a CStadiumShape full of ground, stands, roofs, pylons, lamps,
// screens and trees. BuildStadiumShape owns the shape, hands it to a CDesigner that holds a
// reference and adds faces with each call, and picks the one design function that supplies the
// numbers. Tier, Roof and Stand are plain descriptions; AddStand resolves them in a local frame (s
// along the front line, d behind it, y up), so the same code serves sides, ends and slanted
// corners. Six of the designs also read the floodlight table through Lights, so that the modelled
// lamps sit at the table's positions, raised by kLift.
constexpr double kLift = 40;
constexpr double kCrowdTileU = 4200, kCrowdTileV = 2240; // 16 rows of 140
// Half the crowd tile's height, so 8 rows of 140; AddStand uses it for SURF_SEATS tiers, while
// crowd and terrace tiers take kCrowdTileV.
constexpr double kSeatsTileV = 1120;
constexpr double kFasciaTileU = 2600;
// Half the side of the square that Ground covers, measured from the centre.
constexpr double kGroundReach = 40000;
const P3 kUp{0, 1, 0};

// A spot on the ground plan; heights are given separately wherever one is used.
struct P2
{
    double x, z;
};

// One sloping block of a stand. A stand's tiers must be listed from front to back, because
// AddStand and Cap both carry the previous tier's back edge forward to fill the step up to the
// next. The designs set the four numbers, and sometimes the surface, by position, so the member
// order matters.
struct Tier
{
    double d0, y0, d1, y1; // front and back: distance behind the front line, height
    StadiumSurface surface = SURF_CROWD;
};

// One flat, possibly sloping roof slab in the stand's d and y. The heights are those of its top
// side; the underside lies thickness lower. A negative dFront reaches over the pitch side of the
// front line. The designs fill the first four members by position and the rest by name. dFront and
// dBack must differ, since AddRoof divides by their distance.
struct Roof
{
    double dFront, yFront, dBack, yBack;
    double thickness = 80;
    double fascia = 200; // the front edge hangs this far below the roof
    // Covers the front fascia and, when the stand has caps, the roof's two ends as well.
    StadiumSurface edge = SURF_ACCENT;
    // A wish rather than an exact distance: AddRoof rounds to a whole number of bays and spreads
    // the columns evenly over the front line.
    double columnStep = 0; // columns along the stand this far apart (0: none)
    // How far behind the front line the columns stand.
    double columnD = 0;
    double trussStep = 0; // trusses over the roof this far apart (0: none)
};

// A whole stand, described relative to its front line. Which end is p0 matters little: MakeFrame
// finds the side away from the pitch by itself, so swapping the ends just reverses the direction
// of s.
struct Stand
{
    P2 p0, p1; // the front line
    double wall = 220;
    std::vector<Tier> tiers;
    std::vector<Roof> roofs;
    double extendStart = 0, extendEnd = 0; // past the ends, hidden in the next stand
    // Closes the ends of the stand and of its roofs; switched off where the ends are buried in
    // neighbouring stands.
    bool bCaps = true;
    StadiumSurface front = SURF_FASCIA;
};

// Builds the parts of a stadium as faces in a CStadiumShape it refers to but does not own; the
// shape must outlive it. Parts are independent of each other, so the calls may come in any order.
class CDesigner
{
public:
    explicit CDesigner(CStadiumShape& shape) : m_s(shape) {}

    // Lays four rectangles round an open hole of 2 x 9472 by 2 x 6400 left for the grass. The
    // first two run the full width, the last two fill just the strips beside the hole, so none of
    // them overlap.
    void Ground()
    {
        const double gx = 9472, gz = 6400, r = kGroundReach;
        Flat({-r, 0, -r}, {r, 0, -gz});
        Flat({-r, 0, gz}, {r, 0, r});
        Flat({-r, 0, -gz}, {-gx, 0, gz});
        Flat({gx, 0, -gz}, {r, 0, gz});
    }

    // Walks the tiers from front to back, carrying the depth and height reached so far, and closes
    // each gap with a walkway or riser before adding the slope. In the frame, At takes (s, depth,
    // height). The parapet, back wall, caps and roofs depend on where the last tier ended, so they
    // come after the loop.
    void AddStand(const Stand& st)
    {
        const Frame f = MakeFrame(st.p0, st.p1);
        const double s0 = -st.extendStart, s1 = f.length + st.extendEnd;
        // The direction handed over with each face says which way it must be seen from; this one
        // points back to the pitch.
        const P3 pitchward = f.out * -1.0;
        // Front wall.
        m_s.Tiled(pitchward, f.At(s0, 0, st.wall), f.At(s1, 0, st.wall), f.At(s1, 0, 0),
                  f.At(s0, 0, 0), st.front, kFasciaTileU, std::max(st.wall, 1.0));
        // Starts at the top of the front wall. With wall 220 and tiers {0, 250, 3000, 1750} and
        // {3400, 2500, 6200, 4300}, the first tier gets a riser from 220 to 250 and no walkway;
        // the second gets a walkway at 1750 from depth 3000 to 3400, then a riser up to 2500.
        // Steps of 1 unit or less are skipped, which avoids sliver faces.
        double lastD = 0, lastY = st.wall;
        for (const Tier& t : st.tiers)
        {
            if (t.d0 > lastD + 1) // a walkway before the tier
                m_s.FaceToward(kUp, f.At(s0, t.d0, lastY), f.At(s1, t.d0, lastY),
                               f.At(s1, lastD, lastY), f.At(s0, lastD, lastY), SURF_CONCRETE);
            if (t.y0 > lastY + 1) // its riser
                m_s.Tiled(pitchward, f.At(s0, t.d0, t.y0), f.At(s1, t.d0, t.y0),
                          f.At(s1, t.d0, lastY), f.At(s0, t.d0, lastY), SURF_FASCIA, kFasciaTileU,
                          t.y0 - lastY);
            // Grass banks get a tile of 1e9 in both directions, far larger than any slope here, so
            // their picture does not repeat.
            const double tileV = t.surface == SURF_SEATS ? kSeatsTileV : kCrowdTileV;
            const double tileU = t.surface == SURF_BANK ? 1e9 : kCrowdTileU;
            m_s.Tiled(pitchward + kUp, f.At(s0, t.d1, t.y1), f.At(s1, t.d1, t.y1),
                      f.At(s1, t.d0, t.y0), f.At(s0, t.d0, t.y0), t.surface, tileU,
                      t.surface == SURF_BANK ? 1e9 : tileV);
            lastD = t.d1;
            lastY = t.y1;
        }
        // The parapet along the back, its top and the back wall.
        const double top = lastY + 150, back = lastD + 150;
        m_s.FaceToward(pitchward, f.At(s0, lastD, top), f.At(s1, lastD, top),
                       f.At(s1, lastD, lastY), f.At(s0, lastD, lastY), SURF_WALL);
        m_s.FaceToward(kUp, f.At(s0, back, top), f.At(s1, back, top), f.At(s1, lastD, top),
                       f.At(s0, lastD, top), SURF_CONCRETE);
        m_s.FaceToward(f.out, f.At(s0, back, top), f.At(s1, back, top), f.At(s1, back, 0),
                       f.At(s0, back, 0), SURF_WALL);
        // End 0 lies at s0 and faces against the line, end 1 at s1 and faces along it. The
        // extended positions are used, so a cap always closes the real end of the faces above.
        if (st.bCaps)
            for (int end = 0; end < 2; ++end)
                Cap(f, st, end ? s1 : s0, end ? f.along : f.along * -1.0, top, back);
        for (const Roof& r : st.roofs)
            AddRoof(f, st, r, s0, s1);
    }

    // A lamp bank's panel facing the direction (tilted a little down), with its back.
    void Lamp(const P3& centre, const P3& facing, double w, double h)
    {
        // Any height in the facing is dropped first, then the panel is tipped down by atan(0.35),
        // about 19 degrees. The facing therefore needs a horizontal part, or there is nothing to
        // normalise.
        const P3 n = Normalised(Normalised(P3{facing.x, 0, facing.z}) + P3{0, -0.35, 0});
        const P3 right = Normalised(Cross(kUp, n));
        const P3 up = Cross(n, right);
        // The housing is 80 deep and centred 40 behind, so its front lies exactly in the lamp's
        // plane; the lit panel goes 1 unit further forward so that the two do not share a plane
        // and flicker.
        OrientedBox(centre - n * 40.0, right, up, n, w / 2, h / 2, 40, SURF_MAST);
        const P3 c = centre + n * 1.0;
        m_s.FaceToward(n, c - right * (w / 2) + up * (h / 2), c + right * (w / 2) + up * (h / 2),
                       c + right * (w / 2) - up * (h / 2), c - right * (w / 2) - up * (h / 2),
                       SURF_LAMPS);
    }

    // A steel lattice pylon from the ground to the height, square, tapering.
    void Pylon(const P2& at, double height, double baseWidth, double topWidth)
    {
        // Half the width at height y, running linearly from baseWidth at the ground to topWidth at
        // the top.
        const auto half = [&](double y)
        { return (baseWidth + (topWidth - baseWidth) * y / height) / 2; };
        // Makes each piece about five average widths tall, so the lattice picture is not stretched
        // much. For height 3600 and widths 420 and 160 that is 3600 / 1450 = 2.48, rounded to 2
        // pieces of 1800 each. A short pylon still gets one piece.
        const int pieces = std::max(1, int(std::lround(height / (2.5 * (baseWidth + topWidth)))));
        for (int j = 0; j < pieces; ++j)
        {
            const double ya = height * j / pieces, yb = height * (j + 1) / pieces;
            const double ha = half(ya), hb = half(yb);
            // The signs go round the square, so corner k and corner (k + 1) % 4 share a side and
            // the fourth side closes back to the first corner.
            const double sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k)
            {
                const int n = (k + 1) % 4;
                const auto corner = [&](int i, double h, double y) {
                    return P3{at.x + sx[i] * h, y, at.z + sz[i] * h};
                };
                m_s.Face(corner(k, hb, yb), corner(n, hb, yb), corner(n, ha, ya), corner(k, ha, ya),
                         SURF_LATTICE, 0, 0, 1, 1, true);
            }
        }
    }

    // A pylon whose head carries lamps at the given floodlights (world positions), the
    // head facing the point.
    void PylonWithLamps(const Vec3* lights, int count, const P2& toward, double push,
                        double baseWidth)
    {
        // The average of the lamp positions, lifted from world heights to the model's. The count
        // must be above zero because of the division below.
        P3 centre{0, 0, 0};
        for (int i = 0; i < count; ++i)
            centre = centre + P3{double(lights[i].x), lights[i].y + kLift, double(lights[i].z)};
        centre = centre * (1.0 / count);
        const P3 facing = Normalised(P3{toward.x - centre.x, 0, toward.z - centre.z});
        // The mast stands push units behind the lamps, as seen from the point they face. With the
        // push of 220 used by the designs, the head's front, 120 before the mast's axis, stays 100
        // behind the lamps' average position.
        const P3 base = centre - facing * push;
        // Treats the lamps as one evenly spaced row, giving each lamp its own spacing of width on
        // the head.
        const double spread = LampSpacing(lights, count) * count;
        Pylon({base.x, base.z}, centre.y - 300, baseWidth, baseWidth * 0.35);
        // The head: a frame across the pylon's top behind the lamps.
        const P3 right = Normalised(Cross(kUp, facing));
        // The head reaches from 470 below the lamps' average height to 370 above it, so it
        // swallows the mast's top, which ends 300 below.
        OrientedBox(base + P3{0, -50, 0}, right, kUp, facing, spread / 2 + 150, 420, 120,
                    SURF_MAST);
        LampRow(lights, count, facing);
    }

    // Lamps at the floodlights (world positions) facing the direction.
    void LampRow(const Vec3* lights, int count, const P3& facing)
    {
        // Lamps take 80 percent of the closest spacing, which leaves a gap between neighbours,
        // kept within 380 to 900. A spacing of 800 gives lamps 640 wide and about 397 tall.
        const double w = std::clamp(LampSpacing(lights, count) * 0.8, 380.0, 900.0);
        for (int i = 0; i < count; ++i)
            Lamp({double(lights[i].x), lights[i].y + kLift, double(lights[i].z)}, facing, w,
                 w * 0.62);
    }

    // A beam of steel from a to b, square of the given size.
    void Beam(const P3& a, const P3& b, double size, StadiumSurface s = SURF_MAST)
    {
        const P3 axis = Normalised(b - a);
        // A cross product with the up direction vanishes for an upright beam, so beams within
        // about 26 degrees of vertical take the x axis as their helper instead.
        const P3 side =
            Normalised(std::abs(axis.y) > 0.9 ? Cross(axis, P3{1, 0, 0}) : Cross(axis, kUp));
        const P3 third = Cross(side, axis);
        OrientedBox((a + b) * 0.5, axis, third, side, Length(b - a) / 2, size / 2, size / 2, s);
    }

    // A video screen on two legs, or hanging when legs is 0.
    void Screen(const P3& centre, const P3& facing, double w, double h, double legs)
    {
        // The facing should be level: the frame is built upright from kUp, and a tilted normal
        // would leave the box skewed.
        const P3 n = Normalised(facing);
        const P3 right = Normalised(Cross(kUp, n));
        // A frame 60 wider than the picture on every side, with its front in the centre's plane;
        // the picture goes 1 unit before it so that the two do not share a plane.
        OrientedBox(centre - n * 60.0, right, kUp, n, w / 2 + 60, h / 2 + 60, 60, SURF_MAST);
        const P3 c = centre + n * 1.0;
        m_s.FaceToward(n, c - right * (w / 2) + kUp * (h / 2), c + right * (w / 2) + kUp * (h / 2),
                       c + right * (w / 2) - kUp * (h / 2), c - right * (w / 2) - kUp * (h / 2),
                       SURF_SCREEN);
        // The value of legs is also their thickness. They run from the ground to the picture's
        // lower edge, which is 60 inside the frame, so no gap shows. A centre at 2200 with height
        // 1200 gives legs 1600 tall.
        if (legs > 0)
            for (double side : {-1.0, 1.0})
            {
                const P3 foot = centre - n * 60.0 + right * (side * w * 0.35);
                Beam({foot.x, 0, foot.z}, {foot.x, centre.y - h / 2, foot.z}, legs);
            }
    }

    // Two crossed cut-out boards of foliage.
    void Tree(const P2& at, double height, double width)
    {
        for (int k = 0; k < 2; ++k)
        {
            // The two directions are diagonals at right angles, so a tree shows some width from
            // any side at ground level.
            const P3 r = k ? P3{0.707, 0, 0.707} : P3{0.707, 0, -0.707};
            const P3 base{at.x, 0, at.z};
            m_s.Face(base - r * (width / 2) + P3{0, height, 0},
                     base + r * (width / 2) + P3{0, height, 0}, base + r * (width / 2),
                     base - r * (width / 2), SURF_TREE, 0, 0, 1, 1, true);
        }
    }

    // A plain lamp post with one lamp facing the point.
    void LampPost(const P2& at, double height, const P2& toward)
    {
        Beam({at.x, 0, at.z}, {at.x, height, at.z}, 90);
        const P3 facing = Normalised(P3{toward.x - at.x, 0, toward.z - at.z});
        // The lamp is 360 tall and centred 150 above the post, so its lower edge still overlaps
        // the post's top. Moving it 80 forward puts the back of its housing near the post's axis.
        Lamp(P3{at.x, height + 150, at.z} + facing * 80.0, facing, 520, 360);
    }

private:
    // A stand's own axes. At turns distance along the line, depth behind it and height into a
    // model position; the height replaces whatever y the sum has, so it counts from the ground.
    struct Frame
    {
        P3 origin, along, out;
        double length;
        P3 At(double s, double d, double y) const
        {
            const P3 p = origin + along * s + out * d;
            return {p.x, y, p.z};
        }
    };

    static Frame MakeFrame(const P2& p0, const P2& p1)
    {
        Frame f;
        f.origin = {p0.x, 0, p0.z};
        const P3 d{p1.x - p0.x, 0, p1.z - p0.z};
        f.length = Length(d);
        f.along = Normalised(d);
        // One of the two level directions square to the line; the test below flips it if it points
        // toward the pitch centre. For a line at z -6800 running toward +x it is already -z. For
        // one at z 6800 it comes out as -z too and is flipped to +z. The line must not pass
        // through the centre, where the test cannot tell the sides apart.
        f.out = {f.along.z, 0, -f.along.x};
        const P3 mid{(p0.x + p1.x) / 2, 0, (p0.z + p1.z) / 2};
        if (Dot(f.out, mid) < 0)
            f.out = f.out * -1.0;
        return f;
    }

    // The smallest distance between any two of the lights. With fewer than two there is no pair,
    // the start value survives and 800 is returned instead.
    static double LampSpacing(const Vec3* lights, int count)
    {
        double spacing = 1e9;
        for (int i = 0; i < count; ++i)
            for (int j = i + 1; j < count; ++j)
            {
                const P3 d{double(lights[i].x - lights[j].x), double(lights[i].y - lights[j].y),
                           double(lights[i].z - lights[j].z)};
                spacing = std::min(spacing, Length(d));
            }
        return spacing > 1e8 ? 800 : spacing;
    }

    // A level piece of track at height 0; the heights in lo and hi are ignored.
    void Flat(const P3& lo, const P3& hi)
    {
        m_s.FaceToward(kUp, {lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z},
                       SURF_TRACK);
    }

    // The stand's end: its profile from the ground up, facing away along the stand.
    void Cap(const Frame& f, const Stand& st, double s, const P3& facing, double top, double back)
    {
        // The outline seen from the side, as (depth, height) points matching the faces AddStand
        // makes. It must follow the same tier steps, or the end would show gaps or stick out.
        std::vector<std::pair<double, double>> profile = {{0, st.wall}};
        double lastY = st.wall;
        for (const Tier& t : st.tiers)
        {
            profile.push_back({t.d0, lastY});
            profile.push_back({t.d0, t.y0});
            profile.push_back({t.d1, t.y1});
            lastY = t.y1;
        }
        // The parapet: straight up from the last tier's back, then 150 further back at the same
        // height.
        profile.push_back({profile.back().first, top});
        profile.push_back({back, top});
        for (size_t k = 0; k + 1 < profile.size(); ++k)
        {
            const auto [da, ya] = profile[k];
            const auto [db, yb] = profile[k + 1];
            // Risers are upright steps in the outline and have no width to fill. The tiers {0,
            // 250, 3000, 1750} and {3400, 2500, 6200, 4300} leave four panels, 3000, 400, 2800 and
            // 150 wide, each reaching down to the ground.
            if (db - da < 1)
                continue;
            m_s.FaceToward(facing, f.At(s, da, ya), f.At(s, db, yb), f.At(s, db, 0), f.At(s, da, 0),
                           SURF_WALL);
        }
    }

    // Adds the slab's top, underside, front fascia and back edge, then the optional ends, columns
    // and trusses. The slab spans the extended length, but columns and trusses are spread over the
    // front line alone, so they stay out of the neighbouring stands.
    void AddRoof(const Frame& f, const Stand& st, const Roof& r, double s0, double s1)
    {
        const double th = r.thickness;
        const P3 pitchward = f.out * -1.0;
        m_s.FaceToward(kUp, f.At(s0, r.dBack, r.yBack), f.At(s1, r.dBack, r.yBack),
                       f.At(s1, r.dFront, r.yFront), f.At(s0, r.dFront, r.yFront), SURF_ROOF_TOP);
        m_s.FaceToward(kUp * -1.0, f.At(s0, r.dFront, r.yFront - th),
                       f.At(s1, r.dFront, r.yFront - th), f.At(s1, r.dBack, r.yBack - th),
                       f.At(s0, r.dBack, r.yBack - th), SURF_ROOF_UNDER);
        m_s.FaceToward(pitchward, f.At(s0, r.dFront, r.yFront), f.At(s1, r.dFront, r.yFront),
                       f.At(s1, r.dFront, r.yFront - r.fascia),
                       f.At(s0, r.dFront, r.yFront - r.fascia), r.edge);
        m_s.FaceToward(f.out, f.At(s0, r.dBack, r.yBack), f.At(s1, r.dBack, r.yBack),
                       f.At(s1, r.dBack, r.yBack - th), f.At(s0, r.dBack, r.yBack - th), SURF_WALL);
        if (st.bCaps)
            for (int end = 0; end < 2; ++end)
            {
                const double s = end ? s1 : s0;
                // The end panel follows the fascia's depth at the front and narrows to the slab's
                // thickness at the back, so it meets both edges.
                m_s.FaceToward(end ? f.along : f.along * -1.0, f.At(s, r.dFront, r.yFront),
                               f.At(s, r.dBack, r.yBack), f.At(s, r.dBack, r.yBack - th),
                               f.At(s, r.dFront, r.yFront - r.fascia), r.edge);
            }
        // Height of the roof's top at depth d, on the straight line from front to back edge.
        const auto roofAt = [&r](double d)
        { return r.yFront + (r.yBack - r.yFront) * (d - r.dFront) / (r.dBack - r.dFront); };
        if (r.columnStep > 0)
        {
            // Rounds to whole bays and puts a column at both ends, so n bays have n + 1 columns. A
            // length of 17000 with a step of 2830 gives 6 bays, hence 7 columns about 2833 apart.
            // The columns end at the underside, thickness below the top.
            const int n = std::max(1, int(std::lround(f.length / r.columnStep)));
            for (int k = 0; k <= n; ++k)
            {
                const P3 at = f.At(f.length * k / n, r.columnD, 0);
                Beam(at, {at.x, roofAt(r.columnD) - th, at.z}, 90, SURF_STEEL);
            }
        }
        if (r.trussStep > 0)
        {
            const int n = std::max(1, int(std::lround(f.length / r.trussStep)));
            for (int k = 0; k <= n; ++k)
            {
                const double s = f.length * k / n;
                // Trusses start 200 behind the roof's front edge and rest on its top, rising 250
                // at the front and 700 at the back.
                const P3 front = f.At(s, r.dFront + 200, roofAt(r.dFront + 200));
                const P3 back = f.At(s, r.dBack, r.yBack);
                m_s.Face(back + P3{0, 700, 0}, front + P3{0, 250, 0}, front, back, SURF_TRUSS, 0, 0,
                         1, 1, true);
            }
        }
    }

    // A box about the centre along three unit axes with half sizes.
    void OrientedBox(const P3& c, const P3& ax, const P3& ay, const P3& az, double hx, double hy,
                     double hz, StadiumSurface s)
    {
        const auto corner = [&](double x, double y, double z)
        { return c + ax * (x * hx) + ay * (y * hy) + az * (z * hz); };
        // Each face toward its own axis; corners in any order round it.
        const struct
        {
            P3 n;
            P3 p[4];
        } faces[6] = {
            {az, {corner(-1, 1, 1), corner(1, 1, 1), corner(1, -1, 1), corner(-1, -1, 1)}},
            {az * -1.0,
             {corner(-1, 1, -1), corner(1, 1, -1), corner(1, -1, -1), corner(-1, -1, -1)}},
            {ax, {corner(1, 1, -1), corner(1, 1, 1), corner(1, -1, 1), corner(1, -1, -1)}},
            {ax * -1.0,
             {corner(-1, 1, -1), corner(-1, 1, 1), corner(-1, -1, 1), corner(-1, -1, -1)}},
            {ay, {corner(-1, 1, -1), corner(1, 1, -1), corner(1, 1, 1), corner(-1, 1, 1)}},
            {ay * -1.0,
             {corner(-1, -1, -1), corner(1, -1, -1), corner(1, -1, 1), corner(-1, -1, 1)}},
        };
        for (const auto& face : faces)
            m_s.FaceToward(face.n, face.p[0], face.p[1], face.p[2], face.p[3], s);
    }

    CStadiumShape& m_s;
};

// ---- the nine stadiums -------------------------------------------------------------

struct Lights
{
    Vec3 p[kFloodlights];
    Fix12 size[kFloodlights];
    explicit Lights(int stadium) { GetFloodlights(stadium, p, size); }
};

const P2 kCentre{0, 0};

// A stand along x on one side of the pitch; a negative z gives the north side of the designs.
Stand SideStand(double z, double x0, double x1)
{
    Stand s;
    s.p0 = {x0, z};
    s.p1 = {x1, z};
    return s;
}

// A stand along z behind one goal line, on the side given by the sign of x.
Stand EndStand(double x, double z0, double z1)
{
    Stand s;
    s.p0 = {x, z0};
    s.p1 = {x, z1};
    return s;
}

// Tall two-tier ends whose high roofs carry the lights, a screen between them.
void Stadium0(CDesigner& d)
{
    const Lights lights(0);
    Stand north = SideStand(-6800, -9000, 9000);
    north.tiers = std::vector<Tier>{{0, 250, 3000, 1750}, {3400, 2500, 6200, 4300}};
    north.roofs = std::vector<Roof>{{-200, 5000, 6600, 5300}};
    d.AddStand(north);
    Stand south = SideStand(6800, -9000, 9000);
    south.tiers = std::vector<Tier>{{0, 250, 3800, 2000}};
    south.roofs = std::vector<Roof>{{300, 3000, 4100, 3300}};
    d.AddStand(south);
    // The first eight lights belong to the end at +x, the last eight to the one at -x, each as two
    // rows of four.
    for (int side = 0; side < 2; ++side)
    {
        const double sign = side ? -1 : 1;
        Stand end = EndStand(sign * 9900, -5600, 5600);
        end.tiers = std::vector<Tier>{{0, 250, 2600, 1800}, {3000, 2400, 5600, 4300}};
        end.roofs = std::vector<Roof>{{-80, 6542 + 170, 6200, 6900}};
        end.roofs[0].edge = SURF_STEEL;
        end.roofs[0].fascia = 320;
        d.AddStand(end);
        const Vec3* row = lights.p + 8 * side;
        const P3 facing{-sign, 0, 0};
        d.LampRow(row, 4, facing);
        d.LampRow(row + 4, 4, facing);
        // Hangs from the roof's edge: the picture's top at 5850 + 650 = 6500 lies above the
        // fascia's lower edge at 6712 - 320 = 6392.
        d.Screen({sign * 9800, 5850, -160}, facing, 3200, 1300, 0);
    }
}

// Two deep side stands under cantilevered roofs that reach over the touchlines, their
// lights along the roof fronts; low open terraces at the ends.
void Stadium1(CDesigner& d)
{
    const Lights lights(1);
    Stand north = SideStand(-6800, -9600, 9600);
    north.tiers = std::vector<Tier>{{0, 250, 5800, 3300}};
    // The negative depth brings the front edge to z -6800 + 1492 = -5308, inside the front line.
    north.roofs = std::vector<Roof>{{-1492, 3920, 6200, 4600}};
    north.roofs[0].trussStep = 3200;
    north.roofs[0].thickness = 110;
    d.AddStand(north);
    Stand south = SideStand(6800, -9000, 9000);
    south.tiers = std::vector<Tier>{{0, 250, 3900, 2200}};
    south.roofs = std::vector<Roof>{{-1379, 2511, 4300, 3000}};
    south.roofs[0].trussStep = 3000;
    d.AddStand(south);
    for (double sign : {-1.0, 1.0})
    {
        Stand end = EndStand(sign * 9900, -4500, 4500);
        end.wall = 160;
        end.tiers = std::vector<Tier>{{0, 200, 2400, 1100, SURF_TERRACE}};
        d.AddStand(end);
    }
    d.LampRow(lights.p, 4, {0, 0, 1});
    d.LampRow(lights.p + 4, 4, {0, 0, 1});
    d.LampRow(lights.p + 8, 8, {0, 0, -1});
    // Stands behind the end stand at -x, whose back wall is at 9900 + 2400 + 150 = 12450. The
    // picture starts at 1600, above that stand's parapet at 1250.
    d.Screen({-12600, 2200, 0}, {1, 0, 0}, 3000, 1200, 120);
}

// An old ground: a main stand under a pitched roof on columns, a covered terrace opposite,
// open terraces at the ends, four slender masts in the corners.
void Stadium2(CDesigner& d)
{
    Stand north = SideStand(-6700, -6500, 6500);
    north.wall = 350;
    north.tiers = std::vector<Tier>{{300, 500, 3300, 1900, SURF_SEATS}};
    // The two slabs meet at depth 1800 and height 3400 to form the ridge. Both must change
    // together.
    Roof front{150, 2700, 1800, 3400};
    front.columnStep = 3250;
    front.columnD = 200;
    front.fascia = 160;
    Roof back{1800, 3400, 3600, 2800};
    // The back slab's front edge is the ridge itself; a short fascia keeps it within the 80 of
    // thickness instead of hanging down below the front slab.
    back.fascia = 10;
    north.roofs = std::vector<Roof>{front, back};
    d.AddStand(north);
    Stand south = SideStand(6700, -7500, 7500);
    south.wall = 150;
    south.tiers = std::vector<Tier>{{0, 150, 2400, 1100, SURF_TERRACE}};
    south.roofs = std::vector<Roof>{{100, 3000, 2600, 3200}};
    south.roofs[0].columnStep = 2500;
    south.roofs[0].columnD = 2000;
    south.roofs[0].fascia = 140;
    d.AddStand(south);
    for (double sign : {-1.0, 1.0})
    {
        Stand end = EndStand(sign * 9900, -4800, 4800);
        end.wall = 150;
        end.tiers = std::vector<Tier>{{0, 150, 1600, 800, SURF_TERRACE}};
        d.AddStand(end);
        for (double z : {-7800.0, 7800.0})
        {
            const P2 at{sign * 11300, z};
            d.Pylon(at, 3600, 420, 160);
            const P3 facing = Normalised(P3{-at.x, 0, -at.z});
            const P3 head{at.x, 3800, at.z};
            // Places two lamps side by side across the mast's head. Their centres are 520 apart
            // and each is 460 wide, which leaves 60 between them.
            d.Lamp(head + facing * 140.0 + Normalised(Cross({0, 1, 0}, facing)) * 260.0, facing,
                   460, 300);
            d.Lamp(head + facing * 140.0 - Normalised(Cross({0, 1, 0}, facing)) * 260.0, facing,
                   460, 300);
        }
        for (double z : {-4000.0, -1000.0, 2000.0, 5000.0})
            d.Tree({sign * 12600, z}, 2400 + std::abs(z) / 5, 2200);
    }
}

// Four separate stands, pillars under the main roof, big terraces at the ends and four
// lattice pylons behind the corners.
void Stadium3(CDesigner& d)
{
    const Lights lights(3);
    Stand north = SideStand(-6800, -8500, 8500);
    north.tiers = std::vector<Tier>{{0, 250, 2500, 1500}, {2900, 2100, 5000, 3300}};
    north.roofs = std::vector<Roof>{{400, 4000, 5300, 4200}};
    north.roofs[0].columnStep = 2830;
    north.roofs[0].columnD = 2700;
    d.AddStand(north);
    Stand south = SideStand(6800, -8000, 8000);
    south.tiers = std::vector<Tier>{{0, 250, 3300, 1700}};
    south.roofs = std::vector<Roof>{{300, 3100, 3500, 3300}};
    south.roofs[0].columnStep = 4000;
    south.roofs[0].columnD = 1900;
    d.AddStand(south);
    for (int side = 0; side < 2; ++side)
    {
        const double sign = side ? -1 : 1;
        Stand end = EndStand(sign * 9900, -5000, 5000);
        end.wall = 180;
        end.tiers = std::vector<Tier>{{0, 200, 4300, 2300, SURF_TERRACE}};
        // Just the end at +x gets a roof; the other terrace stays open.
        if (side == 0)
        {
            end.roofs = std::vector<Roof>{{600, 3000, 4600, 3300}};
            end.roofs[0].columnStep = 2500;
            end.roofs[0].columnD = 700;
        }
        d.AddStand(end);
        const Vec3* row = lights.p + 8 * side;
        d.PylonWithLamps(row, 4, kCentre, 220, 1100);
        d.PylonWithLamps(row + 4, 4, kCentre, 220, 1100);
    }
}

// An open main stand of three tiers with a gantry of lights above its back, covered
// stands elsewhere, two pylons behind the corners opposite.
void Stadium4(CDesigner& d)
{
    const Lights lights(4);
    Stand north = SideStand(-6800, -9000, 9000);
    north.tiers = std::vector<Tier>{
        {0, 250, 3000, 1600}, {3400, 2200, 6200, 3500}, {6500, 3900, 8300, 4500, SURF_SEATS}};
    // The posts below start on this stand's parapet: its top is 4500 + 150 = 4650 and its back is
    // at z -(6800 + 8300 + 150) = -15250. Changing the last tier means moving the gantry too.
    d.AddStand(north);
    // The gantry: posts from the stand's back up to a rail of eight lamps.
    for (double x : {-4400.0, -1500.0, 1500.0, 4400.0})
        d.Beam({x, 4650, -15300}, {x, 6500, -15300}, 160);
    d.Beam({-4600, 6350, -15350}, {4600, 6350, -15350}, 220);
    d.LampRow(lights.p, 8, {0, 0, 1});
    Stand south = SideStand(6800, -8500, 8500);
    south.tiers = std::vector<Tier>{{0, 250, 3500, 1900}};
    south.roofs = std::vector<Roof>{{200, 3200, 3800, 3500}};
    d.AddStand(south);
    for (double sign : {-1.0, 1.0})
    {
        Stand end = EndStand(sign * 9900, -5500, 5500);
        end.tiers = std::vector<Tier>{{0, 250, 3200, 1700}};
        end.roofs = std::vector<Roof>{{200, 2900, 3500, 3200}};
        d.AddStand(end);
    }
    d.PylonWithLamps(lights.p + 8, 4, kCentre, 220, 1000);
    d.PylonWithLamps(lights.p + 12, 4, kCentre, 220, 1000);
}

// A bowl with no roof: the sides rise far back to rails of lights on their rims, the
// ends lower, the corners cut across.
void Stadium5(CDesigner& d)
{
    const Lights lights(5);
    // The corner stands turn by 45 degrees against their neighbours, so a wedge would open behind
    // each shared front point. Running every stand on past its ends makes them overlap there, and
    // the buried ends need no caps.
    const double ext = 2600;
    for (double sign : {-1.0, 1.0})
    {
        Stand side = SideStand(sign * 7400, -9000, 9000);
        side.tiers = std::vector<Tier>{{0, 200, 7600, 3800}};
        side.extendStart = side.extendEnd = ext;
        side.bCaps = false;
        d.AddStand(side);
        Stand end = EndStand(sign * 11000, -5400, 5400);
        end.tiers = std::vector<Tier>{{0, 200, 5000, 2400}};
        end.extendStart = end.extendEnd = ext;
        end.bCaps = false;
        d.AddStand(end);
        for (double other : {-1.0, 1.0})
        {
            // The front line joins the end of the side stand's line to the end of the end stand's,
            // so these coordinates must follow the 7400, 9000, 11000 and 5400 above.
            Stand corner;
            corner.p0 = {sign * 9000, other * 7400};
            corner.p1 = {sign * 11000, other * 5400};
            corner.tiers = std::vector<Tier>{{0, 200, 6300, 3100}};
            corner.extendStart = corner.extendEnd = ext;
            corner.bCaps = false;
            d.AddStand(corner);
        }
    }
    for (int row = 0; row < 2; ++row)
    {
        // The rim of the side stands: 7400 + 7600 + 150 = 15150, with the parapet's top at 3800 +
        // 150 = 3950, where the posts begin. Row 0 is on the +z side and its lamps face -z.
        const double z = row ? -15150 : 15150;
        for (double x : {-3000.0, 0.0, 3000.0})
            d.Beam({x, 3950, z}, {x, 4100, z}, 160);
        d.Beam({-3900, 4050, z}, {3900, 4050, z}, 180);
        d.LampRow(lights.p + 8 * row, 8, {0, 0, row ? 1.0 : -1.0});
    }
}

// An arena: two tiers all round under one roof whose edge is a strip of lights.
void Stadium6(CDesigner& d)
{
    const double ext = 2600;
    Roof ring{900, 4600, 6500, 4900};
    ring.edge = SURF_LIGHT_STRIP;
    ring.fascia = 260;
    // Sides, ends and corners share the same tiers and roof, so rows and roof edge carry on at
    // equal heights round the whole ring.
    const std::vector<Tier> tiers = {{0, 250, 2800, 1600}, {3300, 2300, 6000, 3800}};
    for (double sign : {-1.0, 1.0})
    {
        Stand side = SideStand(sign * 7300, -9000, 9000);
        side.tiers = tiers;
        side.roofs = std::vector<Roof>{ring};
        side.extendStart = side.extendEnd = ext;
        side.bCaps = false;
        d.AddStand(side);
        Stand end = EndStand(sign * 11200, -5100, 5100);
        end.tiers = tiers;
        end.roofs = std::vector<Roof>{ring};
        end.extendStart = end.extendEnd = ext;
        end.bCaps = false;
        d.AddStand(end);
        for (double other : {-1.0, 1.0})
        {
            Stand corner;
            corner.p0 = {sign * 9000, other * 7300};
            corner.p1 = {sign * 11200, other * 5100};
            corner.tiers = tiers;
            corner.roofs = std::vector<Roof>{ring};
            corner.extendStart = corner.extendEnd = ext;
            corner.bCaps = false;
            d.AddStand(corner);
        }
    }
    // The screens hang under the corner roofs. This spot lies (19000 - 16300) / 1.414, about 1909,
    // behind the corner's front line, where the underside is at about 4574; the frame's top is at
    // 3900 + 550 + 60 = 4510.
    d.Screen({-11300, 3900, -7700}, Normalised(P3{1, 0, 1}), 2600, 1100, 0);
    d.Screen({11300, 3900, 7700}, Normalised(P3{-1, 0, -1}), 2600, 1100, 0);
}

// Long side stands whose roofs carry lights along their whole fronts; covered ends.
void Stadium7(CDesigner& d)
{
    const Lights lights(7);
    Stand north = SideStand(-6800, -10500, 10500);
    north.tiers = std::vector<Tier>{{0, 250, 3000, 1700}, {3500, 2400, 7000, 4400}};
    north.roofs = std::vector<Roof>{{1535, 5144, 7300, 5500}};
    north.roofs[0].trussStep = 3500;
    d.AddStand(north);
    Stand south = SideStand(6800, -10500, 10500);
    south.tiers = std::vector<Tier>{{0, 250, 4500, 2600}};
    south.roofs = std::vector<Roof>{{2654, 3780, 4800, 4000}};
    south.roofs[0].trussStep = 3500;
    d.AddStand(south);
    for (double sign : {-1.0, 1.0})
    {
        Stand end = EndStand(sign * 9900, -5800, 5800);
        end.tiers = std::vector<Tier>{{0, 250, 3000, 1500}};
        end.roofs = std::vector<Roof>{{500, 2500, 3200, 2700}};
        end.roofs[0].edge = SURF_STEEL;
        d.AddStand(end);
    }
    // The first eight lights face -z here, while in Stadium1 the first eight face +z; the
    // directions go with each stadium's own table order.
    d.LampRow(lights.p, 8, {0, 0, -1});
    d.LampRow(lights.p + 8, 8, {0, 0, 1});
}

// A country ground: a small stand and a covered shed, grass banks, trees and lamp posts.
void Stadium8(CDesigner& d)
{
    Stand stand = SideStand(-6700, -3500, 3500);
    stand.wall = 300;
    stand.tiers = std::vector<Tier>{{200, 450, 1600, 1100, SURF_SEATS}};
    stand.roofs = std::vector<Roof>{{0, 1700, 1900, 1900}};
    stand.roofs[0].columnStep = 1750;
    stand.roofs[0].columnD = 100;
    d.AddStand(stand);
    // The two banks run from -9500 to -3500 and from 3500 to 9500, directly beside the stand
    // between them.
    for (double x0 : {-9500.0, 3500.0})
    {
        Stand bank = SideStand(-6700, x0, x0 + 6000);
        bank.wall = 60;
        bank.tiers = std::vector<Tier>{{0, 60, 2600, 700, SURF_BANK}};
        d.AddStand(bank);
    }
    Stand south = SideStand(6700, -9500, 9500);
    south.wall = 60;
    south.tiers = std::vector<Tier>{{0, 60, 2600, 650, SURF_BANK}};
    d.AddStand(south);
    Stand shed = SideStand(8900, -2500, 2500);
    shed.wall = 100;
    shed.tiers = std::vector<Tier>{{0, 100, 900, 500, SURF_TERRACE}};
    shed.roofs = std::vector<Roof>{{0, 1300, 1100, 1400}};
    // columnD keeps its default of 0, so the five columns stand on the shed's front line.
    shed.roofs[0].columnStep = 1250;
    d.AddStand(shed);
    for (double sign : {-1.0, 1.0})
    {
        Stand end = EndStand(sign * 9800, -6000, 6000);
        end.wall = 60;
        end.tiers = std::vector<Tier>{{0, 60, 2200, 550, SURF_BANK}};
        d.AddStand(end);
        // Height and distance grow with the tree's own z, which varies the row without random
        // numbers: z -6000 gives a tree 4100 tall at x 13350 from the centre.
        for (double z : {-6000.0, -2500.0, 1500.0, 5200.0})
            d.Tree({sign * (12600 + std::abs(z) / 8), z}, 2600 + std::abs(z) / 4, 2400);
        // Each post looks at the point with its own x on the centre line, so its lamp faces
        // straight across the pitch.
        for (double x : {-6000.0, 0.0, 6000.0})
            d.LampPost({x, sign > 0 ? 8800.0 : -7150.0}, 2800, {x, 0});
        for (double x : {-9000.0, -2000.0, 6500.0})
            d.Tree({x, sign * 10200}, 3000, 2600);
    }
}
} // namespace

// Lays the ground, then adds one design. Numbers outside 0 to 7 all get the country ground, so an
// out-of-range stadium yields a valid shape rather than an empty one.
CStadiumShape BuildStadiumShape(int stadium)
{
    CStadiumShape shape;
    CDesigner d(shape);
    d.Ground();
    switch (stadium)
    {
    case 0:
        Stadium0(d);
        break;
    case 1:
        Stadium1(d);
        break;
    case 2:
        Stadium2(d);
        break;
    case 3:
        Stadium3(d);
        break;
    case 4:
        Stadium4(d);
        break;
    case 5:
        Stadium5(d);
        break;
    case 6:
        Stadium6(d);
        break;
    case 7:
        Stadium7(d);
        break;
    default:
        Stadium8(d);
        break;
    }
    return shape;
}
