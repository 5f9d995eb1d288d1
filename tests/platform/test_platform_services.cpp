// Single instance, the executable folder and the message line.
#include "platform/Platform.h"
#include "platform/headless/Headless.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Exit status of a child process that tries to claim the lock: 0 claimed, 1 refused. The child
// first lets go of the descriptor it inherited, so that it asks as a fresh copy would.
int ClaimInChild(const char* name)
{
    // The child gets a copy of the parent's state, including a lock descriptor if one is open.
    const pid_t pid = fork();
    if (pid == 0)
    {
        PlatformReleaseSingleInstance();
        // Leaves by _exit so that the child does not run the exit handlers or flush the output
        // buffers it shares in copy with the test program.
        _exit(PlatformClaimSingleInstance(name) ? 0 : 1);
    }
    int status = -1;
    waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which matches neither expected answer.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(PlatformServices, SecondCopyIsRefusedWhileTheLockIsHeld)
{
    HeadlessReset();
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/locks";
    std::filesystem::create_directories(folder);
    HeadlessSetLockDir(folder);
    // The process id keeps test runs going on at the same time from claiming each other's lock.
    const std::string name = "stk-test-" + std::to_string(getpid());

    // The child's claim ends with its process, so the parent can claim the same name next.
    EXPECT_EQ(ClaimInChild(name.c_str()), 0); // nobody holds it yet
    ASSERT_TRUE(PlatformClaimSingleInstance(name.c_str()));
    EXPECT_TRUE(PlatformClaimSingleInstance(name.c_str())); // this copy holds it already
    EXPECT_EQ(ClaimInChild(name.c_str()), 1);
    PlatformReleaseSingleInstance();
    EXPECT_EQ(ClaimInChild(name.c_str()), 0);
    HeadlessReset();
}

TEST(PlatformServices, SecondCopyBringsTheRunningOneToTheFront)
{
    HeadlessReset();
    const std::string folder = std::string(STK_TEST_OUTPUT_DIR) + "/locks";
    std::filesystem::create_directories(folder);
    HeadlessSetLockDir(folder);
    const std::string name = "stk-raise-" + std::to_string(getpid());
    ASSERT_TRUE(PlatformClaimSingleInstance(name.c_str()));

    const pid_t pid = fork();
    if (pid == 0)
    {
        PlatformReleaseSingleInstance();
        // The claim must fail here, as the parent holds the lock. Status 1 reports that it did
        // not, and the parent then stops at its assertion.
        if (PlatformClaimSingleInstance(name.c_str()))
            _exit(1);
        PlatformRaiseRunningInstance(name.c_str());
        _exit(0);
    }
    int status = -1;
    // Once the child has ended, its raise request has been sent, so the polling below cannot run
    // too early.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    PlatformEvent event;
    // The request comes from another process, so the events are polled until none is left before
    // the trace is searched.
    while (PlatformNextEvent(event))
    {
    }
    bool bRaised = false;
    for (const std::string& line : HeadlessTraceLines())
        bRaised = bRaised || line.find("window raised") != std::string::npos;
    EXPECT_TRUE(bRaised);
    PlatformReleaseSingleInstance();
    HeadlessReset();
}

TEST(PlatformServices, ExeDirHoldsTheRunningProgram)
{
    const std::string dir = PlatformExeDir();
    // Fatal on failure, since back() needs a non-empty string.
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    // The trailing slash lets a file name be appended directly. The name must match that of this
    // test program.
    EXPECT_TRUE(std::filesystem::exists(dir + "test_platform"));
}

TEST(PlatformServices, MessageBoxAndBeepAreTraced)
{
    HeadlessReset();
    // Moves the virtual clock so that the tick in both lines is seen to come from it.
    PlatformSleep(3);
    PlatformMessageBox("Ball Position Buffer Full");
    PlatformBeep(0);
    const std::vector<std::string> expected = {"tick 3 message Ball Position Buffer Full",
                                               "tick 3 beep 0"};
    EXPECT_EQ(HeadlessTraceLines(), expected);
    HeadlessReset();
}
} // namespace
