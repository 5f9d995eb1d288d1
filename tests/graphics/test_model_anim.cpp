// Animation tracks: key lookup, lengths and the animation file reader.
#include "M3dfTestBytes.h"
#include "graphics/model/CM3DAnimTrack.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/M3DAnimReader.h"
#include <gtest/gtest.h>
#include <string>

namespace
{
// Checks which key a track picks for a time, how lengths follow from keys, and what the animation
// reader accepts. AddKeys gives each key its own number as x translation and KeyAt returns the x
// of the evaluated matrix, so a test can tell which key was picked. The reader tests build files
// in memory, and each refused file must leave the animation empty.
void AddKeys(CM3DAnimTrack& track, std::initializer_list<int32_t> times)
{
    int16_t v[12] = {4096, 0, 0, 0, 4096, 0, 0, 0, 4096, 0, 0, 0};
    for (int32_t t : times)
    {
        track.AddKey(v, t);
        // v[9] is the x of the translation, after nine values of rotation. Keys added in one call
        // therefore carry 0, 1, 2 and so on.
        ++v[9];
    }
}

int KeyAt(const CM3DAnimTrack& track, int32_t time)
{
    // Zeroed first, so a track that writes nothing reads as 0.
    Mat34 m = {};
    track.EvaluateMatrix(m, time);
    return m.T.x;
}
} // namespace

TEST(M3DAnimTrack, PicksTheNearestKey)
{
    CM3DAnimTrack track("Bip01", 3);
    AddKeys(track, {0, 1024, 2048});
    // A time halfway between keys goes to the later one: 511 is nearer to 0, while 512 already
    // gives the key at 1024. Times before the first or after the last key take that end key.
    const std::pair<int32_t, int> cases[] = {{511, 0},  {512, 1},  {5000, 2},
                                             {-600, 0}, {1535, 1}, {1536, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(KeyAt(track, c.first), c.second) << c.first;
    EXPECT_EQ(track.GetDuration(), 2048);
}

TEST(M3DAnimTrack, OneKeyAndDroppedKeys)
{
    CM3DAnimTrack one("A", 1);
    AddKeys(one, {0, 1024});
    EXPECT_EQ(one.GetKeyCount(), 1) << "keys past the capacity are dropped";
    // The key at 1024 was dropped, so it must not lengthen the track either.
    EXPECT_EQ(one.GetDuration(), 0);
    for (int32_t t : {-5000, 0, 700, 100000})
        EXPECT_EQ(KeyAt(one, t), 0);

    CM3DAnimTrack none("B", 0);
    Mat34 m = {{1, 2, 3}, {}, {}, {4, 5, 6}};
    none.EvaluateMatrix(m, 0);
    EXPECT_EQ(m.T.z, 6) << "a track without keys leaves the matrix";
}

TEST(M3DAnimation, LengthIsTheLongestTrack)
{
    CM3DAnimation anim;
    CM3DAnimTrack* a = new CM3DAnimTrack("A", 3);
    CM3DAnimTrack* b = new CM3DAnimTrack("B", 4);
    AddKeys(*a, {0, 1024, 2048});
    AddKeys(*b, {0, 1024, 2048, 3072});
    anim.AddTrack(a);
    anim.AddTrack(b);
    // The longest track decides: b ends at 3072, a at 2048.
    EXPECT_EQ(anim.GetLength(), 3072);
    EXPECT_EQ(anim.TrackCount(), 2);
    EXPECT_EQ(anim.GetTrack(1), b);
    // An index equal to the track count gives null.
    EXPECT_EQ(anim.GetTrack(2), nullptr);
}

TEST(M3DAnimationFile, ReadsTracksAndKeys)
{
    M3dfTestBytes f;
    f.AnimHeader(2)
        .Track("Bip01", 3)
        .Key(0, 1)
        .Key(1024, 2)
        .Key(2048, 3)
        .Track("Bip01_Head", 1)
        .Key(0, 9);
    CM3DAnimation anim;
    CM3DReader reader(f.b.data(), f.b.size(), "test.anim");
    ASSERT_EQ(ReadM3DAnimation(reader, anim), 0);
    ASSERT_EQ(anim.TrackCount(), 2);
    EXPECT_STREQ(anim.GetTrack(1)->GetName(), "Bip01_Head");
    EXPECT_EQ(anim.m_nLength, 2048);
    // Here the x comes from the file's third key, which holds 3, and not from AddKeys' numbering.
    EXPECT_EQ(KeyAt(*anim.GetTrack(0), 2048), 3);
}

TEST(M3DAnimationFile, RefusesBadFilesWithALogLineNamingThem)
{
    M3dfTestBytes longName;
    // This name has 24 characters, one more than allowed.
    longName.AnimHeader(1).Track("Bip01_R_Forearm_Twist_01", 1).Key(0, 0);
    M3dfTestBytes manyKeys;
    // Announces three keys but supplies one.
    manyKeys.AnimHeader(1).Track("A", 3).Key(0, 0);
    M3dfTestBytes manyTracks;
    // A count this large must be checked against the remaining data before anything is sized by
    // it.
    manyTracks.AnimHeader(0x7FFFFFFF);
    M3dfTestBytes noNul;
    noNul.AnimHeader(1).Name("A", false).S32(0).S32(0).S32(0).S32(0);
    M3dfTestBytes negativeKeys;
    negativeKeys.AnimHeader(1).Track("A", -1);
    M3dfTestBytes wrongType;
    wrongType.AnimHeader(0, 0);
    const std::pair<const char*, M3dfTestBytes*> cases[] = {
        {"track name longer than 23", &longName}, {"keys beyond the data", &manyKeys},
        {"tracks beyond the data", &manyTracks},  {"name without nul", &noNul},
        {"negative key count", &negativeKeys},    {"type word 0", &wrongType},
    };
    for (const auto& c : cases)
    {
        CM3DAnimation anim;
        CM3DReader reader(c.second->b.data(), c.second->b.size(), "test.anim");
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadM3DAnimation(reader, anim), int32_t(0x80004005)) << c.first;
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("test.anim"), std::string::npos) << c.first << ": " << log;
        // Holds even where the fault comes after a valid track header, as with the missing keys.
        EXPECT_EQ(anim.TrackCount(), 0) << c.first;
    }
}

TEST(M3DAnimationList, MissingFileGivesNullAndKeepsTheList)
{
    CM3DAnimationList list;
    testing::internal::CaptureStderr();
    EXPECT_EQ(list.Load("Act\\NO_SUCH.anim", 0), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NO_SUCH.anim"), std::string::npos);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Get(0), nullptr);
}
