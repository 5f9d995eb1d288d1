// A temporary folder with an empty "Data/" made the program's folder for the whole fuzz
// run, removed at exit.
#pragma once
#include "app/Shell.h"

#include <cstdlib>
#include <filesystem>
#include <string>

inline void UseFuzzDataFolder()
{
    static std::string s_root;
    if (!s_root.empty())
        return;
    std::string pattern = (std::filesystem::temp_directory_path() / "stk-fuzz-XXXXXX").string();
    s_root = mkdtemp(pattern.data());
    std::filesystem::create_directories(s_root + "/Data");
    GetModuleDirectory(s_root.c_str());
    std::atexit(
        []
        {
            std::error_code ec;
            std::filesystem::remove_all(s_root, ec);
        });
}
