// paktool: lists, extracts from and builds resource packs.
//   paktool list <pak>
//   paktool extract <pak> <name> <outfile>
//   paktool build <folder> <pak> [--type 0|1|2]
#include "app/CResourcePack.h"
#include "databuild/CPackWriter.h"
#include "databuild/DataSet.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Returns the exit code for bad arguments, so that main can return the call itself.
int Usage()
{
    std::fprintf(stderr, "usage: paktool list <pak>\n"
                         "       paktool extract <pak> <name> <outfile>\n"
                         "       paktool build <folder> <pak> [--type 0|1|2]\n");
    return 2;
}

// Returns 1 when the pack cannot be opened or an entry fails to decode. A bad entry does not stop
// the listing; the rest are still checked and printed.
int List(const char* pakPath)
{
    CResourcePack pack;
    if (!pack.OpenPath(pakPath))
        return 1;
    std::printf("%d entries, compression type %d\n", pack.GetEntryCount(),
                pack.GetCompressionType());
    std::printf("index  hash        offset      stored  uncompressed\n");
    int32_t nBad = 0;
    for (int32_t i = 0; i < pack.GetEntryCount(); ++i)
    {
        // Each entry is decoded, so a damaged one is logged and marked.
        const ResourceDirEntry* pRecord = pack.GetRecord(i);
        const uint32_t uSize = pack.GetUncompressedSize(pRecord);
        // The size comes from the pack and may be damaged, so the buffer is capped at
        // kPackMaxEntrySize. The table still prints the size as stored.
        Bytes bytes(std::min(uSize, kPackMaxEntrySize));
        const bool bGood = pack.ReadEntry(pRecord, bytes.data(), uint32_t(bytes.size()));
        nBad += bGood ? 0 : 1;
        std::printf("%5d  0x%08X  %10u  %10u  %10u%s\n", i, pRecord->uHash, pRecord->uOffset,
                    pack.GetEntryLength(pRecord), uSize, bGood ? "" : "  bad");
    }
    if (nBad > 0)
        std::fprintf(stderr, "paktool: %s: %d of %d entries are bad\n", pakPath, nBad,
                     pack.GetEntryCount());
    return nBad == 0 ? 0 : 1;
}

// The entry is decoded completely in memory first, so a failed read leaves an existing output file
// as it was.
int Extract(const char* pakPath, const char* name, const char* outPath)
{
    CResourcePack pack;
    if (!pack.OpenPath(pakPath))
        return 1;
    const ResourceDirEntry* pRecord = pack.Find(name);
    if (!pRecord)
    {
        std::fprintf(stderr, "paktool: %s: no usable entry \"%s\"\n", pakPath, name);
        return 1;
    }
    Bytes bytes(pack.GetUncompressedSize(pRecord));
    if (!pack.ReadEntry(pRecord, bytes.data(), uint32_t(bytes.size())))
        return 1;
    return WriteFileAtomic(outPath, bytes) ? 0 : 1;
}

// Replaces what out held. An empty file gives no bytes and still succeeds; false means that it
// could not be opened or read.
bool ReadWhole(const std::filesystem::path& path, Bytes& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The pack is written only after every file has been read and added, so a failure before that
// leaves an existing pack as it was.
int Build(const char* folder, const char* pakPath, int32_t compression)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> files;
    // Errors from opening the folder and from each step arrive in ec, which ends the loop and is
    // reported below it. A partial list of files is therefore never packed.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(it->path());
    if (ec)
    {
        std::fprintf(stderr, "paktool: cannot read folder %s: %s\n", folder, ec.message().c_str());
        return 1;
    }
    // The order of a directory walk is unspecified; sorting adds the same files in the same order
    // each time.
    std::sort(files.begin(), files.end());
    CPackWriter writer(compression);
    for (const fs::path& file : files)
    {
        Bytes bytes;
        if (!ReadWhole(file, bytes))
        {
            std::fprintf(stderr, "paktool: cannot read %s\n", file.c_str());
            return 1;
        }
        // Entries are named relative to the folder, with forward slashes: for the folder Data, the
        // file Data/a/b.bin becomes a/b.bin.
        if (!writer.Add(file.lexically_relative(folder).generic_string(), std::move(bytes)))
            return 1;
    }
    return writer.WriteFile(pakPath) ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "list") == 0)
        return List(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "extract") == 0)
        return Extract(argv[2], argv[3], argv[4]);
    if (argc >= 4 && std::strcmp(argv[1], "build") == 0)
    {
        int32_t compression = 1;
        // The type must be a single digit, so "12" is refused. The second character is read only
        // after the first proved to be a digit, which keeps an empty argument within its bounds.
        // Without --type the type is 1.
        if (argc == 6 && std::strcmp(argv[4], "--type") == 0 && argv[5][0] >= '0' &&
            argv[5][0] <= '2' && argv[5][1] == '\0')
            compression = argv[5][0] - '0';
        else if (argc != 4)
            return Usage();
        return Build(argv[2], argv[3], compression);
    }
    return Usage();
}
