// A data folder under the test output for the 2D tests: files written there are found by
// CMemoryStream (no resource pack is searched).
#pragma once
#include "app/CResourcePackList.h"
#include "app/ShellGlobals.h"
#include "databuild/DataSet.h"

#include <cstdio>
#include <cstring>
#include <string>

inline std::string Test2dRoot()
{
    return std::string(STK_TEST_OUTPUT_DIR) + "/2d_data/";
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
