// A data folder under the test output for the 2D tests: files written there are found by
// CMemoryStream (no resource pack is searched).
#pragma once
#include "app/CResourcePackList.h"
#include "app/ShellGlobals.h"
#include "databuild/DataSet.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

// The folder of this process, removed when it exits: ctest runs the tests of one suite in
// parallel processes, which must not write over each other's files.
class Test2dRootFolder
{
public:
    Test2dRootFolder()
        : m_path(std::string(STK_TEST_OUTPUT_DIR) + "/2d_data_" + std::to_string(getpid()) + "/")
    {
    }
    ~Test2dRootFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    Test2dRootFolder(const Test2dRootFolder&) = delete;
    Test2dRootFolder& operator=(const Test2dRootFolder&) = delete;

    const std::string m_path;
};

inline const std::string& Test2dRoot()
{
    static const Test2dRootFolder folder;
    return folder.m_path;
}

// Points the data folder at the test root while it lives.
class Test2dFolderScope
{
public:
    Test2dFolderScope()
    {
        std::memcpy(m_szSaved, g_szExeDir, sizeof m_szSaved);
        std::snprintf(g_szExeDir, sizeof g_szExeDir, "%s", Test2dRoot().c_str());
        CResourcePackList::SetCurrent(nullptr);
    }
    ~Test2dFolderScope() { std::memcpy(g_szExeDir, m_szSaved, sizeof m_szSaved); }
    Test2dFolderScope(const Test2dFolderScope&) = delete;
    Test2dFolderScope& operator=(const Test2dFolderScope&) = delete;

private:
    char m_szSaved[sizeof g_szExeDir];
};

inline bool WriteTest2dFile(const std::string& name, const Bytes& bytes)
{
    return WriteFileAtomic(Test2dRoot() + "Data/" + name, bytes);
}
