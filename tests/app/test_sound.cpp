// The sound manager over the built clips on the headless backend, and the WAV reader.
#include "app/ByteOrder.h"
#include "app/CSoundManager.h"
#include "app/CWaveStream.h"
#include "app/RunTrace.h"
#include "app/Shell.h"
#include "app/ShellGlobals.h"
#include "platform/headless/Headless.h"

#include "TempDataFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// The built data folder as the executable's folder, the trace collected.
class SoundFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The executable's folder is a global buffer, so it is saved here and put back in TearDown
        // for the tests that follow.
        std::memcpy(m_szSaved, g_szExeDir, sizeof g_szExeDir);
        // The clips are looked up below the executable's folder, so the parent of the data folder
        // is set, and that before Load.
        GetModuleDirectory(std::filesystem::path(STK_DATA_DIR).parent_path().c_str());
        HeadlessReset();
        SetRunTraceSink([](const char* szLine) { HeadlessTrace("%s", szLine); });
        m_sound.Load();
    }
    void TearDown() override
    {
        SetRunTraceSink(nullptr);
        std::memcpy(g_szExeDir, m_szSaved, sizeof g_szExeDir);
    }

    // Searches everything traced since the last HeadlessReset, so an older event can satisfy a
    // later check unless the trace is cleared between them.
    static bool Traced(const std::string& text)
    {
        for (const std::string& line : HeadlessTraceLines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    static std::string LastLine(const std::string& part)
    {
        // Stays empty when nothing matches. A search in it then finds nothing, so a check that
        // some text is absent needs a companion check that other text is present.
        std::string found;
        for (const std::string& line : HeadlessTraceLines())
            if (line.find(part) != std::string::npos)
                found = line;
        return found;
    }
    static std::string Dev(const CWaveStream* pClip)
    {
        // The closing space ends the number; without it dev=1 would also match dev=12.
        return "dev=" + std::to_string(pClip->m_hDevice) + " ";
    }

    char m_szSaved[sizeof g_szExeDir];
    CSoundManager m_sound;
};

// A canonical 16-bit mono 22050 Hz header over n data bytes.
std::vector<uint8_t> Wave(uint32_t dataBytes, uint32_t fileData)
{
    // dataBytes is what the header claims and fileData what really follows it. Giving different
    // values builds a file that is cut short.
    std::vector<uint8_t> w(44 + fileData, 0);
    auto put16 = [&](size_t at, uint32_t v) { StoreU16LE(&w[at], v); };
    auto put32 = [&](size_t at, uint32_t v) { StoreU32LE(&w[at], v); };
    std::memcpy(&w[0], "RIFF", 4);
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36, plus the samples.
    put32(4, 36 + dataBytes);
    std::memcpy(&w[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 22050);
    // The byte rate has to agree with the other fields: 22050 samples of 2 bytes make 44100.
    put32(28, 44100);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&w[36], "data", 4);
    put32(40, dataBytes);
    return w;
}
} // namespace

TEST_F(SoundFixture, EveryClipLoadsWithItsOwnDevice)
{
    for (int i = 0; i < kMusicCount; ++i)
        EXPECT_TRUE(m_sound.m_apMusic[i]->HasDevice()) << kMusicNames[i];
    for (int i = 0; i < kEffectCount; ++i)
        EXPECT_TRUE(m_sound.m_apEffects[i]->HasDevice()) << kEffectNames[i];
    EXPECT_EQ(m_sound.m_apMusic[0]->m_format.samplesPerSec, 22050u);
}

TEST_F(SoundFixture, MusicRequestsPlayTheirTracks)
{
    m_sound.PlayMusic(3, true);
    EXPECT_EQ(m_sound.m_nCurrentMusic, 3);
    // A looping track is given the largest 32-bit count, 4294967295, and a single play 0.
    EXPECT_TRUE(Traced("sound music 3 plays m_title loops=4294967295"));
    // The request number is not the index of the clip: request 3 plays m_apMusic[5] and request 1
    // plays m_apMusic[6].
    EXPECT_TRUE(Traced("sound write " + Dev(m_sound.m_apMusic[5]) + "len="));
    m_sound.PlayMusic(1, false);
    EXPECT_TRUE(Traced("sound music 1 plays m_outro loops=0"));
    const std::string write = LastLine("sound write " + Dev(m_sound.m_apMusic[6]));
    EXPECT_NE(write.find("loops=0"), std::string::npos) << write;
    m_sound.PlayMusic(7, true); // ignored
    EXPECT_EQ(m_sound.m_nCurrentMusic, 1);
}

TEST_F(SoundFixture, WhistleFaultsPlayTheShortWhistle)
{
    m_sound.PlayEffect(32, false);
    m_sound.PlayEffect(33, false);
    EXPECT_TRUE(Traced("sound effect 32 plays sfx_whistle_short"));
    EXPECT_TRUE(Traced("sound effect 33 plays sfx_whistle_short"));
    EXPECT_FALSE(Traced("plays sfx_whistle_engagement_fault"));
}

TEST_F(SoundFixture, VolumeLevelsScaleToTheDevices)
{
    m_sound.SetVolume(150);
    // The expected values fit a percentage held at 99 and scaled by 256/100: 99 gives 253 and 33
    // gives 84. The device value repeats one 16-bit level, 253 * 256 - 1 = 0xFCFF, in both halves.
    EXPECT_EQ(m_sound.m_nVolume, 253);
    EXPECT_TRUE(Traced("sound volume " + Dev(m_sound.m_apEffects[36]) + "0xFCFFFCFF"));
    m_sound.SetVolume(33);
    EXPECT_EQ(m_sound.m_nVolume, 84);
    EXPECT_EQ(m_sound.GetVolumeLevel(), 1);
    m_sound.Pause();
    // While the sound is paused a new volume is dropped, not kept for later, so 84 remains.
    m_sound.SetVolume(99);
    EXPECT_EQ(m_sound.m_nVolume, 84);
}

TEST_F(SoundFixture, LoopFlagsAreSetForEveryPlay)
{
    m_sound.m_nLoopCount = 3;
    m_sound.PlayEffect(20, true);
    EXPECT_NE(LastLine("sound write " + Dev(m_sound.m_apEffects[20])).find("flags=0xe loops=3"),
              std::string::npos);
    // Plays the same clip again without looping. The flags and the count of the previous play must
    // not survive in it.
    m_sound.PlayEffect(20, false);
    const std::string once = LastLine("sound write " + Dev(m_sound.m_apEffects[20]));
    EXPECT_NE(once.find("loops=0"), std::string::npos) << once;
    EXPECT_EQ(once.find("flags=0xe"), std::string::npos) << once;
}

TEST_F(SoundFixture, SoundComesBackTwoSecondsAfterTheRestart)
{
    // For the last start value, t + 2000 wraps round to 1744, so the wait has to be measured as an
    // unsigned difference.
    for (uint32_t t : {0u, 5000u, 0xFFFFFF00u}) // 0 is a valid tick; so is one near the wrap
    {
        m_sound.PlayMusic(4, true);
        m_sound.Pause();
        EXPECT_FALSE(m_sound.CanPlay());
        m_sound.PlayEffect(25, false);
        EXPECT_FALSE(Traced("sound effect 25"));
        m_sound.RestartAll(t);
        // CanPlay already answers true during the wait, although m_bPaused stays set until more
        // than 2000 ms have passed.
        EXPECT_TRUE(m_sound.CanPlay());
        m_sound.Update(t + 2000);
        EXPECT_TRUE(m_sound.m_bPaused) << t;
        // Clears the trace, because the PlayMusic at the top of the loop left the very line that
        // is looked for below.
        HeadlessReset();
        m_sound.Update(t + 2001);
        EXPECT_FALSE(m_sound.m_bPaused) << t;
        EXPECT_TRUE(Traced("sound music 4 plays m_team_formation")) << t;
    }
}

TEST_F(SoundFixture, StopAllForgetsTheMusic)
{
    m_sound.PlayMusic(5, true);
    m_sound.StopAll();
    EXPECT_EQ(m_sound.m_nCurrentMusic, -1);
    // No effect was played here, yet the device of effect 36 is reset too, so stopping does not
    // depend on what is playing.
    EXPECT_TRUE(Traced("sound reset " + Dev(m_sound.m_apEffects[36])));
}

TEST_F(SoundFixture, CrowdLoopsCanOverlapAfterASwitch)
{
    m_sound.StartCrowd();
    EXPECT_TRUE(Traced("sound crowd 16 plays sfx_crowd_loop_quiet"));
    m_sound.SetCrowdExcited(true);
    m_sound.UpdateCrowd();
    EXPECT_TRUE(Traced("sound crowd 12 plays sfx_crowd_loop_busy"));
    // The switch starts the busy loop without resetting the quiet one, so both can be heard for a
    // while.
    EXPECT_FALSE(Traced("sound reset " + Dev(m_sound.m_apEffects[16])));
}

TEST(WaveStream, CanonicalHeaderLoads)
{
    std::vector<uint8_t> file = Wave(6, 6);
    CWaveStream clip;
    ASSERT_TRUE(CWaveStream_Parse(&clip, file.data(), uint32_t(file.size()), "good.wav"));
    // The length counts the samples alone: 6 of the file's 50 bytes.
    EXPECT_EQ(clip.m_uLength, 6u);
    EXPECT_EQ(clip.m_format.bitsPerSample, 16);
    EXPECT_EQ(clip.m_format.channels, 1);
}

TEST(WaveStream, BadClipsAreRejectedWithTheirName)
{
    struct Case
    {
        const char* what;
        size_t at;
        uint8_t value;
        uint32_t dataBytes, fileData;
    };
    // Each case overwrites one byte of a good file. Where 'R' is written at 0 nothing changes, and
    // the sizes make the clip bad: no samples, or 8 claimed with 4 present. Clearing the low byte
    // of the rate turns 44100 into 44032, which no longer fits the format.
    const Case cases[] = {
        {"riff tag", 0, 'X', 4, 4},   {"format tag", 20, 3, 4, 4},
        {"bits", 34, 12, 4, 4},       {"channels", 22, 3, 4, 4},
        {"block size", 32, 4, 4, 4},  {"data tag", 36, 'x', 4, 4},
        {"no samples", 0, 'R', 0, 0}, {"data past the file", 0, 'R', 8, 4},
        {"byte rate", 28, 0, 4, 4},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> file = Wave(c.dataBytes, c.fileData);
        file[c.at] = c.value;
        CWaveStream clip;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(CWaveStream_Parse(&clip, file.data(), uint32_t(file.size()), "bad.wav"))
            << c.what;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("bad.wav"), std::string::npos)
            << c.what;
        // A rejected clip must not keep a pointer into the file's bytes, since that buffer ends
        // with the loop pass.
        EXPECT_EQ(clip.m_pData, nullptr) << c.what;
    }
    std::vector<uint8_t> shortFile = Wave(4, 4);
    CWaveStream clip;
    testing::internal::CaptureStderr();
    // The buffer holds 48 bytes, but the length passed is one short of the 44-byte header. The
    // parser must go by that length.
    EXPECT_FALSE(CWaveStream_Parse(&clip, shortFile.data(), 43, "short.wav"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("short.wav"), std::string::npos);
}

TEST(WaveStream, MissingOrBadFileLeavesTheClipSilent)
{
    TempDataFolder folder;
    // Four bytes hold the first tag and nothing else, so this clip is present but bad, while
    // m_title.wav is missing altogether. Both must be named in the log.
    folder.Write("sfx_net.wav", {'R', 'I', 'F', 'F'});
    HeadlessReset();
    CSoundManager sound;
    testing::internal::CaptureStderr();
    sound.Load();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("sfx_net.wav"), std::string::npos);
    EXPECT_NE(log.find("m_title.wav"), std::string::npos);
    EXPECT_FALSE(sound.m_apEffects[27]->HasDevice());
    // Playing, setting the volume and stopping must all cope with clips that have no device.
    sound.PlayEffect(27, false);
    sound.SetVolume(50);
    sound.StopAll();
    for (const std::string& line : HeadlessTraceLines())
        EXPECT_EQ(line.find("sound open"), std::string::npos) << line;
}
