// Start-up stops with one clear error when the match container cannot be built, and the
// program ends with a failure instead of running on without its match machinery.
#include "FailingNothrowNew.h"
#include "ShellFixture.h"
#include "game/CMatchController.h"

#include <gtest/gtest.h>

TEST_F(ShellFixture, AMatchMemberThatCannotBeMadeStopsTheStartUp)
{
    std::string error;
    ASSERT_TRUE(HeadlessSetScript("", error)) << error;
    ShellOptions options;
    options.bSeed = true;
    options.uSeed = 1;
    options.szExeDir = m_exeDir.c_str();
    FailNextNothrowNew(sizeof(CMatchController));
    testing::internal::CaptureStderr();
    const int code = ShellMain(options);
    const std::string log = testing::internal::GetCapturedStderr();
    DisarmNothrowNew();
    EXPECT_EQ(code, 1);
    EXPECT_NE(log.find("the match controller cannot be made; start-up stops"), std::string::npos)
        << log;
    EXPECT_EQ(g_pApp, nullptr) << "everything made so far is destroyed";
    EXPECT_EQ(HeadlessFrameCount(), 0u) << "no frame is drawn";
}
