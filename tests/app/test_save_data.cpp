// The save file: creation with its checksum, replacement of a file of another length,
// saves that never leave a half-written file, and clamped settings.
#include "TempDataFolder.h"
#include "app/CSaveData.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using Bytes = std::vector<uint8_t>;

// The buffer before any checksum is stored: zeros, with 0xFF from kSlotsOffset up to but not
// including kSlotsEnd. The four checksum bytes stay 0.
Bytes DefaultBytes()
{
    Bytes b(CSaveData::kSize, 0);
    std::fill(b.begin() + CSaveData::kSlotsOffset, b.begin() + CSaveData::kSlotsEnd, 0xFF);
    return b;
}

// The bytes a first run writes. The checksum is stored lowest byte first, so A2 CE 4B 0A is
// 0x0A4BCEA2. It is spelled out instead of computed, so the comparison does not depend on Checksum
// itself.
Bytes CreatedBytes()
{
    Bytes b = DefaultBytes();
    const uint8_t crc[] = {0xA2, 0xCE, 0x4B, 0x0A};
    std::copy(crc, crc + 4, b.begin() + CSaveData::kChecksumOffset);
    return b;
}

Bytes BufferOf(const CSaveData& save)
{
    return Bytes(save.GetBuffer(), save.GetBuffer() + CSaveData::kSize);
}

class SaveData : public ::testing::Test
{
protected:
    // Declared before m_save, so the folder exists when the save object is built and outlives it.
    TempDataFolder m_folder;
    CSaveData m_save;
};
} // namespace

TEST(SaveChecksum, KnownValues)
{
    CSaveData save;
    const uint8_t digits[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // The complement is compared, so Checksum itself returns 0x2DFD2D88 for the digits and 0 for
    // the hundred zero bytes below.
    EXPECT_EQ(~save.Checksum(digits, 9), 0xD202D277u);
    const Bytes zeros(100, 0);
    EXPECT_EQ(~save.Checksum(zeros.data(), 100), 0xFFFFFFFFu);
}

TEST_F(SaveData, FirstRunCreatesTheDefaultFile)
{
    ASSERT_FALSE(m_save.Exists());
    ASSERT_EQ(m_save.OpenOrCreate(), 0);
    EXPECT_TRUE(m_save.IsLoaded());
    EXPECT_FALSE(m_save.WasReset());

    const Bytes expected = CreatedBytes();
    EXPECT_EQ(m_folder.Read(CSaveData::kFileName), expected);
    EXPECT_EQ(BufferOf(m_save), expected);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path(CSaveData::kTempFileName)));
}

TEST_F(SaveData, AFileOfAnotherLengthIsReplacedByDefaults)
{
    // A whole file is 6063 bytes, so 6062 and 6064 miss it by one on either side. The empty file
    // must count as a wrong length too, not as a missing file.
    for (size_t size : {size_t(6062), size_t(0), size_t(6064), size_t(1)})
    {
        m_folder.Write(CSaveData::kFileName, Bytes(size, 0x07));
        CSaveData save;
        ASSERT_EQ(save.OpenOrCreate(), 0) << size;
        EXPECT_TRUE(save.WasReset()) << size;
        // Unlike the first run, which stores the checksum, a replacement is written with the
        // checksum bytes left at 0.
        EXPECT_EQ(m_folder.Read(CSaveData::kFileName), DefaultBytes()) << size; // checksum 0
        EXPECT_EQ(BufferOf(save), DefaultBytes()) << size;
    }
}

TEST_F(SaveData, AnExistingFileIsReadAndSavedWhole)
{
    Bytes stored = DefaultBytes();
    stored[CSaveData::kLanguageOffset] = 3;
    stored[400] = 0x12;
    stored[CSaveData::kChecksumOffset] = 0x55; // never checked
    m_folder.Write(CSaveData::kFileName, stored);

    ASSERT_EQ(m_save.OpenOrCreate(), 0);
    EXPECT_FALSE(m_save.WasReset());
    EXPECT_EQ(BufferOf(m_save), stored);
    EXPECT_EQ(m_save.GetLanguage(), 3);

    // SetByte changes the buffer alone; ReadWrite(true) puts it on disk. The comparison still
    // holds 0x55 in the checksum, so a save does not recompute it.
    m_save.SetByte(CSaveData::kLanguageOffset, 5);
    ASSERT_TRUE(m_save.ReadWrite(true));
    stored[CSaveData::kLanguageOffset] = 5;
    EXPECT_EQ(m_folder.Read(CSaveData::kFileName), stored);
}

TEST_F(SaveData, AnInterruptedSaveLeavesThePreviousFileIntact)
{
    ASSERT_EQ(m_save.OpenOrCreate(), 0);
    const Bytes previous = m_folder.Read(CSaveData::kFileName);
    const auto temp = m_folder.Path(CSaveData::kTempFileName);
    // This change stays in the buffer through every failed save below, and the last assertion
    // finds it on disk.
    m_save.SetByte(CSaveData::kVolumeOffset, 2);

    // A save killed while writing: its partial temporary file is all that is left.
    m_folder.Write(CSaveData::kTempFileName, Bytes(1000, 0xAB));
    {
        // A second object stands for the next program start. It must load the old volume, not the
        // pending 2 that m_save holds.
        CSaveData next;
        ASSERT_EQ(next.OpenOrCreate(), 0);
        EXPECT_EQ(BufferOf(next), previous);
        EXPECT_FALSE(std::filesystem::exists(temp)) << "the next start removes it";
    }

    // The temporary file cannot be created.
    std::filesystem::remove(temp);
    // A directory under the temporary name makes opening that file for writing fail. It is removed
    // again afterwards because the symlink needs the same name.
    std::filesystem::create_directory(temp);
    EXPECT_FALSE(m_save.ReadWrite(true));
    EXPECT_EQ(m_folder.Read(CSaveData::kFileName), previous);
    std::filesystem::remove(temp);

    // The disk fills up during the write.
    if (std::filesystem::exists("/dev/full"))
    {
        // On Linux /dev/full can be opened, but writing to it fails with "no space", so the save
        // gets past the opening and fails later.
        std::filesystem::create_symlink("/dev/full", temp);
        EXPECT_FALSE(m_save.ReadWrite(true));
        EXPECT_EQ(m_folder.Read(CSaveData::kFileName), previous);
        // symlink_status looks at the link itself, where a plain exists would follow it to the
        // device. The failed save must have removed its temporary entry.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temp)));
    }

    // With room again the next save goes through.
    ASSERT_TRUE(m_save.ReadWrite(true));
    EXPECT_EQ(m_folder.Read(CSaveData::kFileName)[CSaveData::kVolumeOffset], 2);
}

TEST_F(SaveData, CreationFailureIsReported)
{
    // With the folder gone no file can be made. The buffer still ends up with the created bytes,
    // checksum included, so the getters have values to work with.
    std::filesystem::remove_all(m_folder.Path(""));
    EXPECT_EQ(m_save.OpenOrCreate(), CSaveData::kCreateFailed);
    EXPECT_FALSE(m_save.IsLoaded());
    EXPECT_FALSE(m_save.ReadWrite(true));
    EXPECT_FALSE(m_save.ReadWrite(false));
    EXPECT_EQ(BufferOf(m_save), CreatedBytes()); // the defaults stay in use
}

TEST_F(SaveData, ReadingKeepsTheBufferWhenTheFileIsNotWhole)
{
    m_save.SetByte(200, 9);
    EXPECT_FALSE(m_save.ReadWrite(false)); // missing
    m_folder.Write(CSaveData::kFileName, Bytes(100, 1));
    EXPECT_FALSE(m_save.ReadWrite(false)); // short
    EXPECT_EQ(m_save.GetByte(200), 9);
}

TEST_F(SaveData, SettingsAreClampedToTheirRanges)
{
    const struct
    {
        uint8_t stored;
        int volume, halfLength, setting2, language;
    } cases[] = {
        {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {3, 3, 2, 2, 3},
        {6, 3, 2, 2, 6}, {7, 3, 2, 2, 6}, {255, 3, 2, 2, 6},
    };
    // Volume is capped at 3, the half length and setting 2 at 2, the language at 6. A stored 7
    // therefore reads back as 3, 2, 2 and 6.
    for (const auto& c : cases)
    {
        Bytes stored = DefaultBytes();
        for (int i = CSaveData::kVolumeOffset; i <= CSaveData::kLanguageOffset; ++i)
            stored[i] = c.stored;
        m_folder.Write(CSaveData::kFileName, stored);
        CSaveData save;
        ASSERT_EQ(save.OpenOrCreate(), 0);
        // The int cast makes a failure print the number; a uint8_t would print as a character.
        EXPECT_EQ(save.GetVolumeLevel(), c.volume) << int(c.stored);
        EXPECT_EQ(save.GetDefaultHalfLength(), c.halfLength) << int(c.stored);
        EXPECT_EQ(save.GetDefaultSetting2(), c.setting2) << int(c.stored);
        EXPECT_EQ(save.GetLanguage(), c.language) << int(c.stored);
    }
}

TEST_F(SaveData, AccessOutsideTheBufferIsIgnored)
{
    m_save.SetByte(-1, 1);
    m_save.SetByte(CSaveData::kSize, 1);
    EXPECT_EQ(BufferOf(m_save), DefaultBytes());
    EXPECT_EQ(m_save.GetByte(-1), 0);
    EXPECT_EQ(m_save.GetByte(CSaveData::kSize), 0);
    uint8_t block[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight bytes from kSize - 4 would run four past the end, so the block is refused. From kSize
    // - 8 it fits exactly, and its last value lands in the last byte.
    EXPECT_FALSE(m_save.WriteBlock(CSaveData::kSize - 4, block, 8));
    EXPECT_FALSE(m_save.ReadBlock(-1, block, 2));
    EXPECT_TRUE(m_save.WriteBlock(CSaveData::kSize - 8, block, 8));
    EXPECT_EQ(m_save.GetByte(CSaveData::kSize - 1), 8);
    m_save.SetChecksumValue(0x0A4BCEA2);
    EXPECT_EQ(m_save.GetByte(CSaveData::kChecksumOffset), 0xA2);
    EXPECT_EQ(m_save.GetByte(CSaveData::kChecksumOffset + 3), 0x0A);
}
