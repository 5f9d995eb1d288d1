// Whether two kits can be told apart, on the kit pictures of the built data.
#include "game/MatchFixture.h"
#include "match/KitLook.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Teams run from 0 to 207, so this number is also the first one without a picture.
constexpr int kTeams = 208;

class KitLookTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test bodies from running on a pack that did not open.
    void SetUp() override { ASSERT_TRUE(m_pack.bOpen); }
    // A failed read is reported, but the test goes on with an empty look, so a later mismatch may
    // only follow from the first message.
    static KitLook Look(int team, int kit)
    {
        KitLook look{};
        EXPECT_TRUE(ReadKitLook(team, kit, look)) << team << " " << kit;
        return look;
    }
    BuiltPack m_pack;
};
} // namespace

TEST_F(KitLookTest, HomeKitsThatAPersonConfusesLookAlikeAndOthersDoNot)
{
    // The pairs are judged by eye and pin the limit from both sides: blue and navy shirts over
    // white shorts are alike, red and navy are not.
    const struct
    {
        int a, b;
        bool bAlike;
        const char* what;
    } cases[] = {
        {1, 2, true, "Germany and Austria: white shirts, black shorts"},
        {1, 3, true, "Germany and England: white shirts, dark shorts"},
        {6, 12, true, "Turkey and Switzerland: red and white"},
        {5, 14, true, "Ireland and Northern Ireland: green and white"},
        {0, 10, true, "France and Italy: blue shirts, white shorts"},
        {17, 90, true, "Portugal and Eastholt: maroon and claret shirts"},
        {0, 16, true, "France and Scotland: blue and navy shirts, white shorts both"},
        {1, 37, false, "Germany and Cyprus: white and sky shirts, black and white shorts"},
        {0, 1, false, "France and Germany: blue and white"},
        {9, 11, false, "Netherlands and Sweden: orange and yellow shirts, white and blue shorts"},
        {4, 16, false, "Croatia and Scotland: red and navy"},
        {3, 15, false, "England and Spain: white and red"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KitsLookAlike(Look(c.a, 0), Look(c.b, 0)), c.bAlike) << c.what;
    // A team against itself, and either order.
    EXPECT_TRUE(KitsLookAlike(Look(7, 0), Look(7, 0)));
    EXPECT_EQ(HomeKitsLookAlike(2, 1), HomeKitsLookAlike(1, 2));
}

TEST_F(KitLookTest, EveryTeamsAwayKitIsToldApartFromItsHomeKit)
{
    // This compares kits within one team. It says nothing about an away kit against another team's
    // kit.
    for (int team = 0; team < kTeams; ++team)
        EXPECT_FALSE(KitsLookAlike(Look(team, 0), Look(team, 1))) << "team " << team;
}

TEST_F(KitLookTest, AMissingPictureIsNoLook)
{
    KitLook look{};
    EXPECT_FALSE(ReadKitLook(kTeams, 0, look));
    EXPECT_FALSE(ReadKitLook(-1, 0, look));
    // A missing picture on one side gives false, so a caller cannot tell "different" from "could
    // not be read".
    EXPECT_FALSE(HomeKitsLookAlike(0, kTeams));
}
