// The frame-count source of the animation table and its checks.
#include "databuild/AnimTable.h"
#include "databuild/DataSet.h"
#include <gtest/gtest.h>
#include <sstream>

namespace
{
std::string ValidText()
{
    std::ostringstream out;
    out << "# comment\n\n";
    for (int id = 0; id < kAnimCount; ++id)
        out << id << " " << CAnimTable::GetClipName(id) << " " << CAnimTable::GetMinFrames(id)
            << "   # minimum\n";
    return out.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}
} // namespace

TEST(AnimFrameCounts, TheSourceIsValid)
{
    std::string text;
    ASSERT_TRUE(ReadSource("anim/frame_counts.txt", text));
    uint8_t counts[kAnimCount] = {};
    EXPECT_TRUE(ParseAnimFrameCounts(text, "frame_counts.txt", counts));
    EXPECT_GE(counts[48], 21);
}

TEST(AnimFrameCounts, BadSourcesAreRefusedNamingTheClip)
{
    struct Case
    {
        std::string text;
        const char* message;
    };
    const std::string valid = ValidText();
    const Case cases[] = {
        {Replace(valid, "48 SLIDETACKLE 21", "48 SLIDETACKLE 20"), "SLIDETACKLE"},
        // The header window of a pass runs 4 ticks past the contact frame.
        {Replace(valid, "35 HEADER_JUMP 17", "35 HEADER_JUMP 16"),
         "HEADER_JUMP has 16 frames, fewer than the 17 that SHORTPASS needs"},
        // A shot reads the fire-key latch at its third tick.
        {Replace(valid, "30 KICK_FAST 6", "30 KICK_FAST 5"), "KICK_FAST"},
        {Replace(valid, "42 STOPBALL 14", "42 STOPBALL 13"), "TRAP"},
        {Replace(valid, "76 GET_UP 13", ""), "GET_UP has no frame count"},
        // The rush-out smothers the ball up to tick 17 of the save.
        {Replace(valid, "64 GK_Rush_Out 19", "64 GK_Rush_Out 18"),
         "GK_Rush_Out has 18 frames, fewer than the 19 that GK_SAVE needs"},
        // A throw leaves the keeper's hands at tick 26 of its release.
        {Replace(valid, "65 GK_Kick_Out 28", "65 GK_Kick_Out 27"), "GK_KICKOUT"},
        // The flip-flap runs away with the ball at tick 16 of its clip.
        {Replace(valid, "61 FLIP_FLAP 18", "61 FLIP_FLAP 16"),
         "FLIP_FLAP has 16 frames, fewer than the 18 that SPECIALDRIBBLE needs"},
        {Replace(valid, "62 MARSILLE_ROULETTE 10", "62 MARSILLE_ROULETTE 9"), "SPECIALDRIBBLE"},
        // A standing tackle's contact frames end at 14, two frames before its clip.
        {Replace(valid, "47 TACKLE 17", "47 TACKLE 16"),
         "TACKLE has 16 frames, fewer than the 17 that TACKLE needs"},
        {Replace(valid, "0 WAIT 3", "0 WAIT 3\n0 WAIT 3"), "appears twice"},
        {Replace(valid, "1 RUN 3", "1 RUNNING 3"), "RUNNING"},
        {Replace(valid, "2 FASTRUN 3", "2 FASTRUN"), "expected"},
        {valid + "88 EXTRA 10\n", "88"},
        {Replace(valid, "5 STEPBACKWARD 3", "5 STEPBACKWARD 64"), "STEPBACKWARD"},
    };
    for (const Case& c : cases)
    {
        uint8_t counts[kAnimCount] = {};
        testing::internal::CaptureStderr();
        EXPECT_FALSE(ParseAnimFrameCounts(c.text, "src.txt", counts)) << c.message;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        EXPECT_NE(log.find("src.txt"), std::string::npos) << log;
    }
    uint8_t counts[kAnimCount] = {};
    EXPECT_TRUE(ParseAnimFrameCounts(valid, "src.txt", counts));
}
