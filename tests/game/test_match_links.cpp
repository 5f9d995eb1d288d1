// The one link step: the match container and the headless machinery hand the same eight
// links to every member of the match machinery.
#include "game/MatchFixture.h"
#include "match/CMatch.h"

#include <gtest/gtest.h>

namespace
{
// Checks that distributing the match links leaves every linked member holding the same record as
// the one distributed. ExpectLinks compares two records field by field, with the member's name in
// the failure text, and ExpectEveryMemberLinked applies it to the six members a record points to.
// The tests feed it a record from the container's loading, one from the headless world and one
// that is filled in by hand.
void ExpectLinks(const MatchLinks& got, const MatchLinks& want, const char* member)
{
    EXPECT_EQ(got.m_pController, want.m_pController) << member;
    EXPECT_EQ(got.m_pBall, want.m_pBall) << member;
    EXPECT_EQ(got.m_pInputList, want.m_pInputList) << member;
    EXPECT_EQ(got.m_pManager, want.m_pManager) << member;
    EXPECT_EQ(got.m_pLinkRecord, want.m_pLinkRecord) << member;
    EXPECT_EQ(got.m_pView, want.m_pView) << member;
    EXPECT_EQ(got.m_pGrid, want.m_pGrid) << member;
    EXPECT_EQ(got.m_pMatch, want.m_pMatch) << member;
}

void ExpectEveryMemberLinked(const MatchLinks& links)
{
    // These asserts come first because the pointers are dereferenced below; a failed one leaves
    // this helper. m_pMatch and m_pLinkRecord are compared but may be null here.
    ASSERT_NE(links.m_pController, nullptr);
    ASSERT_NE(links.m_pBall, nullptr);
    ASSERT_NE(links.m_pInputList, nullptr);
    ASSERT_NE(links.m_pManager, nullptr);
    ASSERT_NE(links.m_pView, nullptr);
    ASSERT_NE(links.m_pGrid, nullptr);
    ExpectLinks(links.m_pController->m_Links, links, "controller");
    ExpectLinks(links.m_pBall->m_Links, links, "ball");
    ExpectLinks(links.m_pInputList->m_Links, links, "input list");
    ExpectLinks(links.m_pManager->m_Links, links, "team manager");
    ExpectLinks(links.m_pView->m_Links, links, "match view");
    ExpectLinks(links.m_pGrid->m_Links, links, "collision grid");
}
} // namespace

TEST(MatchLinks, TheContainersLoadingLinksEveryMember)
{
    BuiltPack pack;
    CMatch match(nullptr);
    // Loading runs in steps, and a return of zero ends it.
    while (match.LoadStep(nullptr) != 0)
    {
    }
    ASSERT_NE(match.m_pLinks, nullptr);
    EXPECT_EQ(match.m_pLinks->m_pMatch, &match);
    EXPECT_EQ(match.m_pLinks->m_pLinkRecord, match.m_pLinks);
    ExpectEveryMemberLinked(*match.m_pLinks);
}

TEST(MatchLinks, TheHeadlessMachineryLinksEveryMember)
{
    BuiltPack pack;
    MatchWorld world;
    EXPECT_EQ(world.links.m_pLinkRecord, &world.links);
    ExpectEveryMemberLinked(world.links);
}

TEST(MatchLinks, MembersLeftOutAreSkipped)
{
    // All links but the ball and the record itself stay unset, so distribution must cope with
    // absent members.
    CBall ball;
    MatchLinks links;
    links.m_pBall = &ball;
    links.m_pLinkRecord = &links;
    DistributeMatchLinks(links);
    ExpectLinks(ball.m_Links, links, "ball");
}
