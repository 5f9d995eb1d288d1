// Virtual clock, scripted input and the event queue of the headless backend.
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessScript.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// Drives the headless backend through scripted input and a virtual clock, then checks the events,
// clock values and trace lines that come out. A test usually loads a script, moves time on with
// PlatformSleep or the frame count with PresentFrame, and drains the queue to see what has fallen
// due. The backend's clock, script, queue and trace are shared by the whole process, so the
// fixture resets them before and after each test. The last test needs none of this state and
// checks the number parser alone.
class HeadlessEvents : public ::testing::Test
{
protected:
    void SetUp() override { HeadlessReset(); }
    void TearDown() override { HeadlessReset(); }

    // The assertion is fatal only to this helper: on a refused script it returns here, and the
    // calling test runs on without the script.
    void Script(const char* text)
    {
        std::string error;
        ASSERT_TRUE(HeadlessSetScript(text, error)) << error;
    }

    // Polls until the queue reports nothing more. Polling is also what carries out script items
    // that are due, so a drain can change the orientation or, through a stall, move the clock.
    static std::vector<PlatformEvent> Drain()
    {
        std::vector<PlatformEvent> events;
        for (PlatformEvent e; PlatformNextEvent(e);)
            events.push_back(e);
        return events;
    }

    static std::vector<PlatformEventType> Types(const std::vector<PlatformEvent>& events)
    {
        std::vector<PlatformEventType> types;
        for (const PlatformEvent& e : events)
            types.push_back(e.type);
        return types;
    }

    // One pixel is enough, because the tests only need the call to count as a presented frame.
    static void PresentFrame()
    {
        const uint16_t pixel = 0;
        PlatformPresent(&pixel, 1, 1, 2);
    }
};

TEST_F(HeadlessEvents, OnlySleepMovesTheClock)
{
    EXPECT_EQ(PlatformTicks(), 0u);
    Drain();
    // Neither draining nor presenting may cost time, so the clock still reads 0 here and the two
    // sleeps add up to exactly 41.
    PresentFrame();
    EXPECT_EQ(PlatformTicks(), 0u);
    PlatformSleep(40);
    PlatformSleep(1);
    EXPECT_EQ(PlatformTicks(), 41u);
}

TEST_F(HeadlessEvents, ClockWrapsAt32Bits)
{
    HeadlessSetStartTick(0xFFFFFFF0u);
    const uint32_t before = PlatformTicks();
    PlatformSleep(0x20);
    // 0xFFFFFFF0 + 0x20 passes 2^32 and leaves 0x10. The unsigned subtraction below wraps back the
    // same way, so the elapsed time is still 0x20.
    EXPECT_EQ(PlatformTicks(), 0x10u);
    EXPECT_EQ(PlatformTicks() - before, 0x20u);
}

TEST_F(HeadlessEvents, OpeningTheWindowPostsAnActivation)
{
    ASSERT_TRUE(PlatformOpenWindow("test", 240, 320));
    EXPECT_EQ(Types(Drain()), std::vector<PlatformEventType>{PlatformEventType::ACTIVATE});
    PlatformPostQuit(3);
    const std::vector<PlatformEvent> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PlatformEventType::QUIT);
    EXPECT_EQ(events[0].exitCode, 3);
}

TEST_F(HeadlessEvents, ItemsArriveAtTheirTimeInScriptOrder)
{
    Script("# comment\n"
           "0 key down 5\n"
           "\n"
           "100 key up 5   # trailing comment\n"
           "100 pen down 10 20\n"
           "f2 pen move 11 21\n"
           "150 pen up 12 22\n");
    std::vector<PlatformEvent> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, PlatformEventType::KEY_DOWN);
    EXPECT_EQ(events[0].key, '5');

    // One tick short of 100, to show that an item is not delivered early. The next tick releases
    // both items stamped 100, in script order.
    PlatformSleep(99);
    EXPECT_TRUE(Drain().empty());
    PlatformSleep(1);
    events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PlatformEventType::KEY_UP);
    EXPECT_EQ(events[1].type, PlatformEventType::PEN_DOWN);
    EXPECT_EQ(events[1].x, 10);
    EXPECT_EQ(events[1].y, 20);

    // The frame item holds back the later timed one until two frames were presented.
    PlatformSleep(100);
    PresentFrame();
    EXPECT_TRUE(Drain().empty());
    PresentFrame();
    // The clock already stands at 200, past the 150 of the pen up, so both events come in the same
    // drain once the second frame is presented.
    EXPECT_EQ(Types(Drain()), (std::vector<PlatformEventType>{PlatformEventType::PEN_MOVE,
                                                              PlatformEventType::PEN_UP}));
}

TEST_F(HeadlessEvents, ScriptTimesCountFromTheStartTick)
{
    HeadlessSetStartTick(0xFFFFFF00u);
    Script("0x200 key down up\n");
    // 0xFFFFFF00 + 0x1FF wraps to 0xFF, one tick before the item. The next tick makes 0x100, which
    // the trace prints as the absolute tick 256, not as the script's 0x200.
    PlatformSleep(0x1FF);
    EXPECT_TRUE(Drain().empty());
    PlatformSleep(1);
    const std::vector<PlatformEvent> events = Drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, kKeyCodeUp);
    EXPECT_EQ(HeadlessTraceLines().back(), "tick 256 input key down 0x26");
}

TEST_F(HeadlessEvents, OrientationIsFollowedByASettingsChange)
{
    Script("0 orientation 2\n"
           "10 orientation 0\n");
    int value = -1;
    // The item at time 0 is already due but has no effect until the queue is polled, so the first
    // read still gives 0 and the drain below turns it into 2.
    ASSERT_TRUE(PlatformReadOrientation(value));
    EXPECT_EQ(value, 0);
    EXPECT_EQ(Types(Drain()), std::vector<PlatformEventType>{PlatformEventType::SETTINGS_CHANGE});
    ASSERT_TRUE(PlatformReadOrientation(value));
    EXPECT_EQ(value, 2);
    PlatformSleep(10);
    EXPECT_EQ(Types(Drain()), std::vector<PlatformEventType>{PlatformEventType::SETTINGS_CHANGE});
    ASSERT_TRUE(PlatformReadOrientation(value));
    EXPECT_EQ(value, 0);
}

TEST_F(HeadlessEvents, FocusAndStall)
{
    Script("0 focus lost\n"
           "0 focus gained\n"
           "5 stall 2001\n"
           "2006 key down f1\n");
    EXPECT_EQ(Types(Drain()), (std::vector<PlatformEventType>{PlatformEventType::DEACTIVATE,
                                                              PlatformEventType::ACTIVATE}));
    PlatformSleep(5);
    // The stall runs when it is due and moves the clock, so the next item is due at once.
    const std::vector<PlatformEvent> events = Drain();
    // 5 ticks slept plus the stall's 2001 give 2006, exactly the time of the key item.
    EXPECT_EQ(PlatformTicks(), 2006u);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].key, kKeyCodeF1);
    const std::vector<std::string>& trace = HeadlessTraceLines();
    ASSERT_GE(trace.size(), 2u);
    // The last trace line belongs to the key that followed, so the stall is the one before it,
    // stamped with the tick at which it began.
    EXPECT_EQ(trace[trace.size() - 2], "tick 5 stall 2001");
}

// Letters give their upper-case code whichever case they are written in, names map to the key
// constants, and a hex number is taken as the code itself.
TEST_F(HeadlessEvents, KeyForms)
{
    const struct
    {
        const char* key;
        int code;
    } rows[] = {{"5", '5'},
                {"e", 'E'},
                {"H", 'H'},
                {"F2", kKeyCodeF2},
                {"return", kKeyCodeReturn},
                {"action", kKeyCodeAction},
                {"0x86", 0x86},
                {"slash", kKeyCodeSlash},
                {"clear", kKeyCodeClear},
                {"shift", kKeyCodeShift}};
    for (const auto& row : rows)
    {
        // Starts each row with an empty queue and the clock at 0, so the single event found
        // belongs to that row.
        HeadlessReset();
        Script((std::string("0 key down ") + row.key).c_str());
        const std::vector<PlatformEvent> events = Drain();
        ASSERT_EQ(events.size(), 1u) << row.key;
        EXPECT_EQ(events[0].key, row.code) << row.key;
    }
}

TEST_F(HeadlessEvents, ASoftKeySendsItsKeyDownOnly)
{
    Script("0 key down f2\n0 key down 5\n0 key up f2\n0 key up 5\n");
    const std::vector<PlatformEvent> events = Drain();
    // Four items give three events: the key up of F2 is dropped, while the 5 sends both of its
    // halves.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, PlatformEventType::KEY_DOWN);
    EXPECT_EQ(events[0].key, kKeyCodeF2);
    EXPECT_EQ(events[1].key, '5');
    EXPECT_EQ(events[2].type, PlatformEventType::KEY_UP);
    EXPECT_EQ(events[2].key, '5');
    // The trace still lists every item of the script.
    const std::vector<std::string>& trace = HeadlessTraceLines();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "tick 0 input key up 0x71"), trace.end());
}

TEST_F(HeadlessEvents, BadScriptsNameTheLineAndKeepTheOldScript)
{
    Script("0 key down 1\n");
    const char* bad[] = {
        "key down 1",       "x key down 1",  "0 key press 1", "0 key down",
        "0 key down 0x100", "0 key down ab", "0 pen down 1",  "0 pen tap 1 2",
        "0 pen down -1 2",  "0 orientation", "0 focus",       "0 stall 1 2",
        "-5 stall 10",      "f key down 1",  "0 jump",        "0 key down 1 2",
    };
    for (const char* line : bad)
    {
        std::string error;
        EXPECT_FALSE(HeadlessSetScript(std::string("0 key up 1\n") + line + "\n", error)) << line;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
    // The script set at the start survived all the refusals, and its one event is still delivered.
    EXPECT_EQ(Drain().size(), 1u);
    std::string error;
    EXPECT_FALSE(HeadlessLoadScript("/nonexistent/script.txt", error));
    EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
    // On POSIX systems a folder can be opened for reading and fails only when read, so a
    // successful open is not enough to accept a path.
    EXPECT_FALSE(HeadlessLoadScript(STK_TEST_SOURCE_DIR, error)); // a folder
    EXPECT_NE(error.find(STK_TEST_SOURCE_DIR), std::string::npos);
}

// The one number reader of the script and the runner's options.
TEST(HeadlessNumber, WholeTokensInRange)
{
    struct Case
    {
        const char* token;
        // Both bounds are inclusive: with 0 to 10, "10" passes and "11" is refused.
        long long lo, hi;
        bool ok;
        long long value;
    };
    // The last row exceeds long long itself, so it must be refused as an overflow even though the
    // upper bound is LLONG_MAX. A leading plus, an empty token and trailing characters are refused
    // too.
    const Case cases[] = {
        {"0", 0, 10, true, 0},
        {"10", 0, 10, true, 10},
        {"11", 0, 10, false, 0},
        {"0x1F", 0, 255, true, 31},
        {"4294967295", 0, 0xFFFFFFFFLL, true, 0xFFFFFFFFLL},
        {"4294967296", 0, 0xFFFFFFFFLL, false, 0},
        {"-1", 0, 10, false, 0},
        {"-1", -1, 10, true, -1},
        {"-2", -1, 10, false, 0},
        {"+1", 0, 10, false, 0},
        {"", 0, 10, false, 0},
        {"7x", 0, 10, false, 0},
        {"99999999999999999999", 0, LLONG_MAX, false, 0},
    };
    for (const Case& c : cases)
    {
        long long value = 0;
        EXPECT_EQ(ParseHeadlessNumber(c.token, c.lo, c.hi, value), c.ok) << c.token;
        EXPECT_EQ(value, c.ok ? c.value : 0) << c.token; // untouched when refused
    }
}
} // namespace
