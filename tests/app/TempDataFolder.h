// A fresh data folder for one test: g_szExeDir points at a new temporary directory
// holding an empty "Data/" and is restored afterwards.
#pragma once
#include "app/Shell.h"
#include "app/ShellGlobals.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

class TempDataFolder
{
public:
    // Saves the old directory first, because GetModuleDirectory then replaces it.
    TempDataFolder()
    {
        std::memcpy(m_szSavedExeDir, g_szExeDir, sizeof(g_szExeDir));
        std::string pattern = (std::filesystem::temp_directory_path() / "stk-XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable string.
        m_root = mkdtemp(pattern.data());
        std::filesystem::create_directories(m_root / "Data");
        GetModuleDirectory(m_root.c_str());
    }
    ~TempDataFolder()
    {
        std::memcpy(g_szExeDir, m_szSavedExeDir, sizeof(g_szExeDir));
        std::error_code ec;
        // The error_code form reports a failed removal without throwing, which a destructor must
        // not do.
        std::filesystem::remove_all(m_root, ec);
    }

    // An empty name gives the Data folder with a trailing slash, so one parent_path call only
    // strips that slash.
    std::filesystem::path Path(const std::string& name) const { return m_root / "Data" / name; }

    // Makes the subfolders in the name and replaces a file already there.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::filesystem::create_directories(Path(name).parent_path());
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // A file that cannot be opened reads as empty.
    std::vector<uint8_t> Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path m_root;
    char m_szSavedExeDir[sizeof(g_szExeDir)];
};
