/*
 * Builds the keeper's pose and window tables at compile time and publishes them as the two
 * constants the header declares. MakePoseTable feeds a PoseBuilder row by row, writing one side of
 * a paired action in full and deriving the other by mirroring, and Finish closes the table and
 * checks its length. Because look-ups take the first match, an action's row for any frame must
 * stand after its rows for named frames.
 */
#include "game/keeper/SaveTables.h"

#include <array>
#include <cstddef>

namespace
{
struct Pose
{
    int32_t nSaveType, nFrame, x, y, z;
};

// Builds the pose table in its order; a mirrored group repeats the group before it with x
// negated, for the other action of the pair and its own save types.
class PoseBuilder
{
public:
    constexpr void Add(int32_t action, const Pose& p)
    {
        // The two closing zeros are the reach angle and length; a zero length in the first row is
        // what makes FillReach compute them later.
        m_table.aRows[m_n++] = SavePoseRow{action, p.nSaveType, p.nFrame, p.x, p.y, p.z, 0, 0};
    }
    template <std::size_t N> constexpr void Group(int32_t action, const std::array<Pose, N>& poses)
    {
        for (const Pose& p : poses)
            Add(action, p);
    }
    template <std::size_t N>
    constexpr void Mirror(int32_t action, const std::array<int32_t, N>& saveTypes)
    {
        // The source is the last N rows, so a Mirror must directly follow the Group of the same
        // size. After group 107 the count is 13 and N is 6, so copying starts at row 7: frame 5
        // with x 2706 becomes frame 5 with x -2706 and save type 9. The start is fixed before the
        // loop because Add moves the count on.
        const int first = m_n - int(N);
        for (std::size_t i = 0; i < N; ++i)
        {
            const SavePoseRow& r = m_table.aRows[first + int(i)];
            Add(action, Pose{saveTypes[i], r.nFrame, -r.nHandX, r.nHandY, r.nHandZ});
        }
    }
    constexpr SavePoseTable Finish()
    {
        Add(kSaveTableEnd, Pose{0, 0, 0, 0, 0});
        // A wrong count yields an all-zero table, whose last action is 0 instead of 137, and the
        // static_assert below then stops the build. Too many rows fail earlier, as a write past
        // the array is not allowed in a constant expression.
        return m_n == kSavePoseRows ? m_table : SavePoseTable{};
    }

private:
    SavePoseTable m_table{};
    int m_n = 0;
};

constexpr SavePoseTable MakePoseTable()
{
    PoseBuilder b;
    b.Add(113, {15, -1, 0, 5120, -1024});
    for (int32_t frame : {0, 1, 2, -1})
        b.Add(104, {16, frame, 0, 1280, -2048});
    b.Add(105, {1, -1, 2310, 3852, 704});
    b.Add(106, {2, -1, -2310, 3852, 704});
    // Frames 7 and 11 of this action's window have no row of their own and fall to the last one,
    // save type 5.
    b.Group(107, std::array<Pose, 6>{{{3, 5, 2706, 1358, -1056},
                                      {4, 6, 2992, 1138, -330},
                                      {6, 8, 2992, 522, -132},
                                      {7, 9, 2970, 280, 88},
                                      {8, 10, 2794, -314, 572},
                                      {5, -1, 2992, 830, -330}}});
    // Types follow the order of the rows, not of the frames: the 11 at the end belongs to the row
    // for any frame.
    b.Mirror(108, std::array<int32_t, 6>{9, 10, 12, 13, 14, 11});
    b.Add(112, {17, -1, 0, 3080, -256});
    b.Group(115, std::array<Pose, 5>{{{25, 3, 308, 2788, -1672},
                                      {26, 4, 418, 3140, -1804},
                                      {28, 6, 836, 3514, -968},
                                      {29, 7, 1056, 3514, -704},
                                      {27, -1, 638, 3448, -1738}}});
    b.Mirror(114, std::array<int32_t, 5>{20, 21, 23, 24, 22});
    // There is no row for any frame here, so the named frames must cover the whole window, 5 to
    // 15.
    b.Group(102, std::array<Pose, 11>{{{19, 5, 528, -28, -1496},
                                       {19, 6, 990, -28, -1804},
                                       {19, 7, 1188, -28, -2332},
                                       {19, 8, 1188, -28, -2134},
                                       {19, 9, 1012, -28, -1936},
                                       {19, 10, 858, -28, -2046},
                                       {19, 11, 704, -248, -1892},
                                       {19, 12, 550, -94, -1276},
                                       {19, 13, 616, -94, -968},
                                       {19, 14, 704, -28, -880},
                                       {19, 15, 1122, -116, -1276}}});
    b.Mirror(101, std::array<int32_t, 11>{18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18});
    b.Group(50,
            std::array<Pose, 3>{
                {{30, 1, 616, 396, -836}, {30, 2, 616, 638, -1980}, {30, 3, 484, 1430, -1958}}});
    // Pairs actions 44 to 49 with save types 31 to 36, the hand at the keeper's own position.
    for (int32_t k = 0; k < 6; ++k)
        b.Add(44 + k, {31 + k, -1, 0, 0, 0});
    return b.Finish();
}

constexpr SaveWindowRow Window(int32_t action, int32_t first, int32_t last, int32_t reachX,
                               int32_t reachY, int32_t reachZ)
{
    // The contact box is the same for each action; only the quick reach box varies.
    return SaveWindowRow{action, first, last, {reachX, reachY, reachZ}, {1000, 1600, 1000}};
}

constexpr SaveWindowTable kWindows = {{
    Window(113, 6, 10, 4000, 4800, 4000),
    Window(104, 0, 4, 4000, 4800, 4000),
    Window(105, 7, 11, 4000, 4800, 4000),
    Window(106, 7, 11, 4000, 4800, 4000),
    Window(107, 5, 11, 4000, 1600, 4000),
    Window(108, 5, 11, 4000, 1600, 4000),
    Window(112, 7, 10, 1000, 1600, 1000),
    Window(115, 3, 8, 1000, 1600, 1000),
    Window(114, 3, 8, 1000, 1600, 1000),
    Window(102, 5, 15, 3000, 1600, 3000),
    Window(101, 5, 15, 3000, 1600, 3000),
    Window(50, 1, 3, 1000, 1600, 1000),
    Window(44, 3, 10, 1000, 1600, 1000),
    Window(45, 3, 10, 1000, 1600, 1000),
    Window(46, 3, 10, 1000, 1600, 1000),
    Window(47, 3, 10, 1000, 1600, 1000),
    Window(48, 3, 10, 1000, 1600, 1000),
    Window(49, 3, 10, 1000, 1600, 1000),
    Window(kSaveTableEnd, -1, -1, 1000, 1600, 1000),
}};

constexpr SavePoseTable kPoses = MakePoseTable();
static_assert(kPoses.aRows[kSavePoseRows - 1].nAction == kSaveTableEnd,
              "the pose rows fill the table exactly");
} // namespace

// Both constants are initialised at compile time, so other static initialisers can read them at
// once.
const SavePoseTable kSavePoseTable = kPoses;
const SaveWindowTable kSaveWindowTable = kWindows;
