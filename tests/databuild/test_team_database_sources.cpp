/*
 * Feeds small source texts to the parsers for kit colours, teams, formations and name regions. One
 * valid text per parser, where given, pins how fields map to the parsed structs; lists of faulty
 * texts must then be refused with a message on stderr that names the source. Teams refer to kit
 * colours by name, so the colour list has to be parsed before any team line. Stderr is captured
 * anew for each faulty text, so a message from one cannot satisfy the check of the next.
 */
#include "databuild/TeamDatabaseSource.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A colour's index is what a parsed kit stores, so white becomes 0 and red becomes 1.
const char* const kColours = "0 white 0xFFFFFF\n1 red 0xFF0000\n";

TEST(TeamDatabaseSources, ParsesATeamLine)
{
    std::vector<std::string> colours;
    ASSERT_TRUE(ParseKitColours(kColours, "kit_colours.txt", colours));
    std::vector<TeamSource> teams;
    ASSERT_TRUE(ParseTeams("# comment\n0 | ABC | nordic | 3 | 70 | 60 61 62 63 64 65 | red white "
                           "red | white red white | Alpha; de=Älpha; br=Alfa\n",
                           "teams.txt", colours, teams));
    ASSERT_EQ(teams.size(), 1u);
    const TeamSource& t = teams[0];
    EXPECT_EQ(t.shortName, "ABC");
    EXPECT_EQ(t.region, "nordic");
    EXPECT_EQ(t.nFormation, 3);
    EXPECT_EQ(t.nStrength, 70);
    // Ratings keep their written order, so the last of the six is at index 5.
    EXPECT_EQ(t.anRatings[5], 65);
    // The kit is written shirt, shorts, socks: "red white red" gives 1, 0, 1.
    EXPECT_EQ(t.home.nShirt, 1);
    EXPECT_EQ(t.home.nShorts, 0);
    EXPECT_EQ(t.away.nShorts, 1);
    EXPECT_EQ(t.names[0], "Alpha");
    // The tags choose the language slot: "de" fills 2 and "br" fills 6.
    EXPECT_EQ(t.names[2], "Älpha");
    EXPECT_EQ(t.names[6], "Alfa");
    // A language without a tag of its own gets the untagged name, here "Alpha".
    EXPECT_EQ(t.names[5], "Alpha");
}

TEST(TeamDatabaseSources, BadTeamLinesAreRejectedWithTheirLine)
{
    const std::string good = "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white "
                             "red white | Alpha\n";
    const char* const bad[] = {
        "5 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white | A\n",
        "0 | ABCD | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white | A\n",
        "0 | ABC | x | 24 | 70 | 60 61 62 63 64 65 | red white red | white red white | A\n",
        "0 | ABC | x | 3 | 96 | 60 61 62 63 64 65 | red white red | white red white | A\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 | red white red | white red white | A\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 29 | red white red | white red white | A\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white blue | white red white | A\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white | \n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white | A; xx=B\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white | A\xC5\x81\n",
        "0 | ABC | x | 3 | 70 | 60 61 62 63 64 65 | red white red | white red white\n",
    };
    std::vector<std::string> colours;
    ASSERT_TRUE(ParseKitColours(kColours, "kit_colours.txt", colours));
    std::vector<TeamSource> teams;
    // The good line must pass alone first, so a refusal below can only come from what was
    // appended.
    ASSERT_TRUE(ParseTeams(good, "teams.txt", colours, teams));
    for (const char* line : bad)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseTeams(good + line, "teams.txt", colours, teams)) << line;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("teams.txt:2"), std::string::npos)
            << line;
    }
}

TEST(TeamDatabaseSources, BadFormationsAreRejected)
{
    // Nine of the ten zones a formation needs, six numbers each. The tenth is kept apart so that
    // cases can drop it, double it or put a faulty one in its place.
    const std::string zones = "  -10 -7 3 6 3 3\n  -10 -2 3 6 3 3\n  -10 2 3 6 3 3\n"
                              "  -10 7 3 6 3 3\n  -2 -7 5 6 3 3\n  -2 -2 5 6 3 3\n"
                              "  -2 2 5 6 3 3\n  -2 7 5 6 3 3\n  7 -3 5 6 4 4\n";
    const std::string last = "  7 3 5 6 4 4\n";
    std::vector<FormationSource> out;
    ASSERT_TRUE(ParseFormations("0 | 442A | 8 | -8\n" + zones + last, "formations.txt", out));
    ASSERT_EQ(out.size(), 1u);
    // Zone 9 is the tenth line, "7 3 5 6 4 4", and its second number is 3.
    EXPECT_EQ(out[0].anZones[9][1], 3);
    // The digits of the name have to add up to ten outfield players: 4 + 4 + 2 passes, 4 + 4 + 1
    // does not. The three cases without a note swap the last zone for one with a first number of
    // 17, a third number of -1, or only five numbers.
    const std::string bad[] = {
        "0 | 441A | 8 | -8\n" + zones + last,        // 9 players
        "0 | 4X2A | 8 | -8\n" + zones + last,        // not a digit
        "0 | 442A | 16 | -8\n" + zones + last,       // attack level
        "0 | 442A | 8 | -16\n" + zones + last,       // defence level
        "0 | 442A | 8 | -8\n" + zones,               // nine zones
        "0 | 442A | 8 | -8\n" + zones + last + last, // eleven zones
        "0 | 442A | 8 | -8\n" + zones + "  17 0 1 1 1 1\n",
        "0 | 442A | 8 | -8\n" + zones + "  7 3 -1 6 4 4\n",
        "0 | 442A | 8 | -8\n" + zones + "  7 3 5 6 4\n",
        "1 | 442A | 8 | -8\n" + zones + last, // index out of order
        "  7 3 5 6 4 4\n",                    // zone before a formation
    };
    for (const std::string& text : bad)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseFormations(text, "formations.txt", out)) << text;
        // Only the source name is looked for here, not a line number as with the team lines.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("formations.txt"), std::string::npos);
    }
}

TEST(TeamDatabaseSources, NameFlavours)
{
    std::vector<NameRegion> out;
    // A "middle" key with nothing after it is accepted and leaves the list empty.
    ASSERT_TRUE(ParseNameRegions("[a]\nskin 1 0 0\nhair 1 1 1 1\ninitials A B\nstart Ål Bo\n"
                                 "middle\nend son\n",
                                 "names.txt", out));
    ASSERT_EQ(out.size(), 1u);
    // The source is UTF-8, where the first letter takes two bytes; parsed, it is the single byte
    // 0xC5, so the name is two bytes long.
    EXPECT_EQ(out[0].starts[0], "\xC5l"); // Latin-1
    EXPECT_TRUE(out[0].middles.empty());
    // Å is U+00C5 and fits in one Latin-1 byte; ł is U+0142 and does not.
    const char* const bad[] = {
        "skin 1 0 0\n",                                      // before a section
        "[a]\nskin 1 0\ninitials A\nstart B\n",              // two weights
        "[a]\nskin 0 0 0\ninitials A\nstart B\n",            // all zero
        "[a]\nskin 1 0 0\ninitials A\nstart Bł\n",           // outside Latin-1
        "[a]\nskin 1 0 0\ninitials A\nstart Bartholomews\n", // longer than 8
        "[a]\nskin 1 0 0\nstart B\n",                        // no initials
        "[a]\nskin 1 0 0\ninitials A\nstart B\ncolour 1\n",  // unknown key
    };
    for (const char* text : bad)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseNameRegions(text, "names.txt", out)) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("names.txt"), std::string::npos);
    }
}

TEST(TeamDatabaseSources, KitColours)
{
    std::vector<std::string> out;
    // Indexes start at 0, and a colour has at most 24 bits: 0x1000000 is one more than 0xFFFFFF.
    // An empty text is refused as well, so a list without colours never counts as parsed.
    const char* const bad[] = {"1 white 0xFFFFFF\n", "0 white\n", "0 white 0x1000000\n",
                               "0 white 0xGG\n", ""};
    for (const char* text : bad)
    {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseKitColours(text, "kit_colours.txt", out)) << text;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("kit_colours.txt"),
                  std::string::npos);
    }
}
} // namespace
