/*
 * Opens and closes the trace stream of a runner command and keeps a resource pack current while
 * the command runs. The program folder is set before the pack's path is built from it, and the
 * list becomes current only once it is filled.
 */
#include "HeadlessSupport.h"

#include "app/DataPath.h"
#include "app/Shell.h"
#include "platform/Platform.h"

#include <cstring>

bool IsHelp(int argc, char** argv)
{
    return argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

FILE* OpenTrace(const std::string& file)
{
    if (file.empty())
        return stdout;
    FILE* out = std::fopen(file.c_str(), "w");
    if (out == nullptr)
        std::fprintf(stderr, "%s: cannot write the trace\n", file.c_str());
    return out;
}

void CloseTrace(FILE* out)
{
    if (out != stdout)
        std::fclose(out);
    else
        std::fflush(out);
}

CHeadlessData::CHeadlessData(const std::string& folder)
{
    const std::string root = folder.empty() ? PlatformExeDir() : folder;
    GetModuleDirectory(root.c_str());
    const std::string packPath = DataFilePath("res.pak");
    if (m_pack.OpenPath(packPath.c_str()))
        m_packs.Add(&m_pack);
    else
        m_packs.NotePackFailed();
    CResourcePackList::SetCurrent(&m_packs);
}

CHeadlessData::~CHeadlessData()
{
    // Members are destroyed after this body, so the list stops being current while it still
    // exists.
    CResourcePackList::SetCurrent(nullptr);
}
