// The resource pack of the built data folder beside the benchmark, current while the
// holder lives (benchmarks run without it when it is not there).
#pragma once
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/DataPath.h"
#include "app/Shell.h"
#include "platform/Platform.h"

struct BenchDataPack
{
    CResourcePack pack;
    CResourcePackList packs;

    BenchDataPack()
    {
        GetModuleDirectory(PlatformExeDir().c_str());
        if (pack.OpenPath(DataFilePath("res.pak").c_str()))
            packs.Add(&pack);
        CResourcePackList::SetCurrent(&packs);
    }
    ~BenchDataPack() { CResourcePackList::SetCurrent(nullptr); }
    BenchDataPack(const BenchDataPack&) = delete;
    BenchDataPack& operator=(const BenchDataPack&) = delete;
};
