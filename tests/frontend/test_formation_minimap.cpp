// The formation mini-map: its projection onto the trapezoid of the picture, the markers of
// the first team's players and their blinking.
#include "FrontendFixture.h"

#include "app/CDevice.h"
#include "frontend/CFormationMiniMap.h"
#include "game/rules/TeamManager.h"
#include "match/CMatch.h"

namespace
{
// Tests the mini-map first by its arithmetic and then by the pixels it draws. SetProjection and
// ProjectPoint leave their results in one projection record held by the device, so a box must be
// set before points are projected, and each new point replaces the last. MarkerOf uses this to
// work out where a player should appear, and the blinking test samples the screen there.
class MiniMapTest : public FrontendFixture
{
protected:
    void SetUp() override
    {
        FrontendFixture::SetUp();
        Start();
        m_pMap = Manager().GetFormationMiniMap();
        ASSERT_NE(m_pMap, nullptr);
    }
    const MiniMapProjection& Projection() const
    {
        return CDevice::GetInstance()->m_MiniMapProjection;
    }
    std::pair<int, int> Project(int depth, int lateral)
    {
        m_pMap->ProjectPoint(depth, lateral);
        return {Projection().m_nPointX, Projection().m_nPointY};
    }
    // Where player k of the first team is drawn in a box at (0, 0, 96, 56).
    std::pair<int, int> MarkerOf(int k)
    {
        const Player& p = App().m_pMatch->m_pTeamManager->m_aTeams[0].m_aPlayers[k];
        m_pMap->SetProjection(0, 0, m_pMap->m_nPictureWidth, m_pMap->m_nPictureHeight);
        // A larger depth lies nearer the viewer, so the zone is turned round: zone -16 gives 16 *
        // 32 = 512, zone 0 gives 256 and zone 16 gives 0, the far edge.
        return Project((16 - (p.m_aZone[0] + 16) / 2) * 32, p.m_aZone[1] * 32);
    }

    CFormationMiniMap* m_pMap = nullptr;
};
} // namespace

TEST_F(MiniMapTest, ProjectionNarrowsTowardTheFarEdge)
{
    m_pMap->SetProjection(10, 20, 96, 56);
    const MiniMapProjection& p = Projection();
    EXPECT_EQ(p.m_nFarX, 40);
    EXPECT_EQ(p.m_nFarWidth, 36);
    EXPECT_EQ(p.m_nNearY, 71);
    // The far edge runs from x 40 to 76 and the near one from 10 to 106, both centred on 58.
    // Halfway down, at depth 264, the same lateral 336 reaches x 90.
    const struct
    {
        int depth, lateral, x, y;
    } cases[] = {{0, 0, 58, 20},      {0, 336, 76, 20}, {0, -336, 40, 20}, {528, 336, 106, 71},
                 {528, -336, 10, 71}, {264, 0, 58, 45}, {264, 336, 90, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(Project(c.depth, c.lateral), std::make_pair(c.x, c.y))
            << c.depth << "," << c.lateral;
    m_pMap->SetProjection(0, 0, 96, 5); // no depth left: no division by zero
    EXPECT_EQ(Project(528, 336), std::make_pair(48, 0));
}

TEST_F(MiniMapTest, MarkersFollowTheFormationAndOnlyTheHighlightedOneBlinks)
{
    m_pMap->SetFormation(0);
    const auto keeper = MarkerOf(0);
    const auto striker = MarkerOf(10);
    EXPECT_GT(keeper.second, striker.second); // the keeper nearest the viewer
    const int length = m_pMap->m_nBlinkLength;
    // With a single step there would be no second frame to compare with the first.
    ASSERT_GE(length, 2);
    for (int highlight : {-1, 0})
    {
        // Both passes start at step 0 and draw one full round, so the step must come back to 0.
        m_pMap->m_nBlinkStep = 0;
        uint16_t keeperColours[16] = {}, strikerColours[16] = {};
        for (int frame = 0; frame < length; ++frame)
        {
            ClearScreen(0xFF000000);
            m_pMap->Draw(Graphics(), 0, 0, m_pMap->m_nPictureWidth, m_pMap->m_nPictureHeight,
                         highlight);
            keeperColours[frame] = PixelAt(keeper.first, keeper.second);
            strikerColours[frame] = PixelAt(striker.first, striker.second);
        }
        EXPECT_EQ(m_pMap->m_nBlinkStep, 0); // once round
        bool bKeeperChanged = false;
        for (int frame = 1; frame < length; ++frame)
        {
            EXPECT_EQ(strikerColours[frame], strikerColours[0]);
            bKeeperChanged |= keeperColours[frame] != keeperColours[0];
        }
        EXPECT_EQ(bKeeperChanged, highlight == 0);
    }
    // Twice in a frame: two steps.
    m_pMap->Draw(Graphics(), 0, 0, 96, 56, -1);
    m_pMap->Draw(Graphics(), 0, 0, 96, 56, -1);
    // The step advances by draws: from 0, two draws give 2, or 0 again if the length is 2.
    EXPECT_EQ(m_pMap->m_nBlinkStep, 2 % length);
    // Another formation shows at the next draw.
    int moved = 0;
    for (int formation = 1; formation < 24; ++formation)
    {
        m_pMap->SetFormation(formation);
        // Formations may share the striker's place, so it is enough that one of them moves him.
        moved += MarkerOf(10) != striker;
    }
    EXPECT_GT(moved, 0);
    m_pMap->SetFormation(0);
    ClearScreen(0xFF000000);
    m_pMap->Draw(Graphics(), 72, 100, 96, 56, 10);
    SaveScreen("formation_minimap.png");
}
