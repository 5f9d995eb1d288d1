// The headless competition command: every type to its winner, a save and restore on the
// way that changes nothing, a save round the competition never reaches, and a save file
// whose other bytes stay as they were.
#include "HeadlessCompetition.h"
#include "app/CSaveData.h"
#include "game/HeadlessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Every test in this file goes through here. The tests expect nResult 0 for a run that completed,
// 1 for a valid request that failed on the way, and 2 for options that were refused.
TraceRun RunCompetition(std::vector<std::string> args)
{
    return RunRunnerCommand(RunHeadlessCompetition, "competition", std::move(args));
}

// Counts the lines of text that begin with start. The newline is part of the search string, so a
// word in the middle of a line does not count, and neither does a match on the very first line.
int CountLines(const std::string& text, const std::string& start)
{
    int count = 0;
    // The extra ++at steps past the newline just found; without it the same hit would be found for
    // ever.
    for (size_t at = 0; (at = text.find("\n" + start, at)) != std::string::npos; ++at)
        ++count;
    return count;
}

// Returns the last line without its newline, skipping blank lines at the end. For "a\nbc\n" end is
// 3 and the newline before it is at 1, giving two characters from 2. With a single line rfind
// gives npos, and the unsigned wrap turns npos + 1 into 0, so the whole line comes back.
std::string LastLine(const std::string& text)
{
    const size_t end = text.find_last_not_of('\n');
    return text.substr(text.rfind('\n', end) + 1, end - text.rfind('\n', end));
}

// A save folder of the test's own, its "Data/" holding the given file (or none).
std::string SaveFolder(const std::vector<uint8_t>& file = {})
{
    const std::string folder = TestOutputFolder() + "/save";
    // A test may ask for the folder several times, so whatever an earlier call or run left in it
    // has to go first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/Data");
    if (!file.empty())
    {
        std::ofstream out(folder + "/Data/" + CSaveData::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    return folder;
}
} // namespace

TEST(HeadlessCompetition, EveryTypePlaysToItsWinner)
{
    const struct
    {
        // rounds is the number of "round " lines expected. Type 12 counts both of its stages: 14
        // qualifying rounds and 6 rounds of finals.
        int type, team, rounds;
    } cases[] = {{0, 3, 7},     {1, 90, 6},   {2, 7, 6},      {3, 53, 3},   {4, 62, 3},
                 {5, 70, 3},    {6, 88, 38},  {7, 110, 38},   {8, 130, 38}, {9, 150, 38},
                 {10, 170, 34}, {11, 40, 38}, {12, 1, 14 + 6}};
    for (const auto& k : cases)
    {
        const TraceRun run = RunCompetition(
            {"--type", std::to_string(k.type), "--team", std::to_string(k.team), "--seed", "3"});
        ASSERT_EQ(run.nResult, 0) << k.type;
        EXPECT_EQ(CountLines(run.text, "round "), k.rounds) << k.type;
        const std::string last = LastLine(run.text);
        EXPECT_EQ(last.rfind("winner team=", 0), 0u) << last;
        // 255 is printed as the winner when the competition ends without one, as for team 40
        // further down, so it must not appear here.
        EXPECT_EQ(last.find("winner team=255"), std::string::npos) << k.type << ": " << last;
        // The space after the number keeps team 1 from matching a longer number such as 11.
        EXPECT_NE(last.find(" human=" + std::to_string(k.team) + " "), std::string::npos) << last;
    }
}

TEST(HeadlessCompetition, SavingAndRestoringOnTheWayChangesNothing)
{
    const struct
    {
        std::vector<std::string> args;
        int saveAt;
    } cases[] = {
        {{"--type", "0", "--team", "10"}, 2},
        {{"--type", "0", "--team", "10"}, 4},
        {{"--type", "0", "--team", "10"}, 6}, // before the final, the last round
        {{"--type", "9", "--team", "150"}, 19},
        {{"--type", "12", "--team", "1"}, 14}, // the finals, just drawn
        {{"--type", "12", "--team", "1"}, 17},
        {{"--type", "3", "--team", "52", "--play", "--half-length", "2"}, 1},
    };
    for (const auto& k : cases)
    {
        std::vector<std::string> args = k.args;
        // Both runs get the same seed and folder and differ only in --save-at, so any difference
        // in the output comes from the save and restore.
        args.insert(args.end(), {"--seed", "3", "--save", SaveFolder()});
        const TraceRun whole = RunCompetition(args);
        args.insert(args.end(), {"--save-at", std::to_string(k.saveAt)});
        const TraceRun resumed = RunCompetition(args);
        ASSERT_EQ(whole.nResult, 0) << k.args[1];
        ASSERT_EQ(resumed.nResult, 0) << k.args[1] << " " << k.saveAt;
        // The whole text is compared, so a restored run must repeat every later result and may
        // print nothing of its own about the save.
        EXPECT_EQ(resumed.text, whole.text) << k.args[1] << " " << k.saveAt;
    }
}

// Team 40 goes out in the qualifying groups: there are no finals to save in.
TEST(HeadlessCompetition, ARoundTheCompetitionNeverReachesIsAFailedSave)
{
    // Round 16 lies in the finals, after the 14 qualifying rounds. The option itself is accepted
    // and the competition still plays to its end; only the save that never happened turns the
    // result into 1.
    const TraceRun run =
        RunCompetition({"--type", "12", "--team", "40", "--save", SaveFolder(), "--save-at", "16"});
    EXPECT_EQ(run.nResult, 1);
    EXPECT_NE(run.text.find("winner team=255 human=40 won=0 out=1"), std::string::npos) << run.text;
}

TEST(HeadlessCompetition, TheSaveFileKeepsEveryOtherSlotAndItsChecksum)
{
    std::vector<uint8_t> before(size_t(CSaveData::kSize));
    // The factor 13 is odd, so the pattern goes through all 256 byte values before it repeats, and
    // a block written at the wrong place shows up.
    for (size_t i = 0; i < before.size(); ++i)
        before[i] = uint8_t(i * 13 + 1);
    const std::string folder = SaveFolder(before);
    const TraceRun run = RunCompetition(
        {"--type", "4", "--team", "63", "--seed", "2", "--save", folder, "--save-at", "1"});
    ASSERT_EQ(run.nResult, 0);

    std::ifstream in(folder + "/Data/" + CSaveData::kFileName, std::ios::binary);
    // The extra parentheses make this a variable; without them the line would declare a function.
    const std::vector<uint8_t> after((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    ASSERT_EQ(after.size(), before.size());
    // Type 4's slot starts at 356 + 4 * 422 = 2044.
    const int offset = CSaveData::CompetitionSlotOffset(4);
    int changed = 0;
    for (int i = 0; i < CSaveData::kSize; ++i)
    {
        const bool inSlot = i >= offset && i < offset + CSaveData::kSlotSize;
        ASSERT_TRUE(inSlot || after[size_t(i)] == before[size_t(i)]) << "byte " << i;
        changed += after[size_t(i)] != before[size_t(i)];
    }
    // Without this the test would also pass if the command had written nothing.
    EXPECT_GT(changed, 0);
    // Byte 419 of the 422-byte record is a gap that SaveRecord leaves alone, so the old file
    // content must show through even inside the slot.
    EXPECT_EQ(after[size_t(offset + 419)], before[size_t(offset + 419)]) << "not written";
}

TEST(HeadlessCompetition, ASaveFolderThatIsNotThereIsMade)
{
    // Two levels are missing here, "new" and "save", as well as "Data" below them.
    const std::string folder = TestOutputFolder() + "/new/save";
    std::filesystem::remove_all(TestOutputFolder() + "/new");
    const TraceRun run = RunCompetition(
        {"--type", "4", "--team", "63", "--seed", "2", "--save", folder, "--save-at", "1"});
    EXPECT_EQ(run.nResult, 0);
    EXPECT_TRUE(std::filesystem::exists(folder + "/Data/" + CSaveData::kFileName));
    // A file where the folder should be is an error, not a crash.
    std::filesystem::remove_all(TestOutputFolder() + "/new");
    std::filesystem::create_directories(TestOutputFolder() + "/new");
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // command runs.
    std::ofstream(TestOutputFolder() + "/new/save") << "x";
    EXPECT_EQ(
        RunCompetition({"--type", "4", "--team", "63", "--save", folder, "--save-at", "1"}).nResult,
        1);
}

TEST(HeadlessCompetition, BadOptionsAndTeamsAreRefused)
{
    // Several values sit just past a limit: type 13 follows the last type 12, 4294967296 is 2^32
    // and no longer fits 32 bits, and round 20 of type 12 would leave nothing to play after the
    // save. Team 11 goes straight to the finals and so cannot enter the qualifying. The last case
    // lacks its value.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--type", "13"},
                                                 {"--type", "12", "--team", "11"},
                                                 {"--type", "1", "--team", "5"},
                                                 {"--save-at", "0"},
                                                 {"--save-at", "7"},
                                                 {"--type", "12", "--save-at", "20"},
                                                 {"--max-ticks", "1000001"},
                                                 {"--seed", "4294967296"},
                                                 {"--bogus", "1"},
                                                 {"--seed"}})
        EXPECT_EQ(RunCompetition(args).nResult, 2) << args[0] << " " << args.back();
}
