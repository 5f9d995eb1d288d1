// The data builder run twice into fresh folders writes the same files, byte for byte: the
// build is deterministic, and the files it writes are the ones it declares (databuild
// fails otherwise).
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Runs the databuild program as a child process into two temporary folders, reads each tree into a
// map from relative path to bytes, and compares the maps. The program is expected beside the data
// folder, in the parent of STK_DATA_DIR.
const fs::path kDatabuild = fs::path(STK_DATA_DIR).parent_path() / "databuild";

std::map<std::string, std::vector<char>> ReadTree(const fs::path& root)
{
    std::map<std::string, std::vector<char>> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file())
        {
            std::ifstream in(e.path(), std::ios::binary);
            // Keys relative to the root let files from two different folders be matched; binary
            // mode keeps the bytes as they are.
            files[fs::relative(e.path(), root).generic_string()] =
                std::vector<char>(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

void Build(const fs::path& folder)
{
    const std::string command = kDatabuild.string() + " " + (folder / "Data").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}
} // namespace

TEST(DataBuild, TwoFreshBuildsAreByteIdentical)
{
    ASSERT_TRUE(fs::exists(kDatabuild)) << "build the databuild target: " << kDatabuild;
    TempFolder first("stk-databuild"), second("stk-databuild");
    Build(first.Path());
    Build(second.Path());
    const auto a = ReadTree(first.Path());
    const auto b = ReadTree(second.Path());
    // Two empty trees would compare equal.
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(a.count("Data/res.pak"));
    ASSERT_EQ(a.size(), b.size());
    // With equal counts, finding each name of the first build in the second proves that the sets
    // of names are the same.
    for (const auto& [name, bytes] : a)
    {
        const auto other = b.find(name);
        ASSERT_NE(other, b.end()) << name << " is missing from the second build";
        EXPECT_TRUE(bytes == other->second) << name << " differs between the builds";
    }
}
