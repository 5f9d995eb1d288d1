// Decoding speed of resource pack entries, stored, zlib and LZMA, for a 64 KiB and a
// 1 MiB entry of model-like data (MB/s of uncompressed output).
#include "app/ByteOrder.h"
#include "app/CResourcePack.h"
#include "app/TempDataFolder.h"
#include "databuild/CPackWriter.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Half little-endian 16-bit values drifting slowly, half repeated records: roughly the
// mix of vertex data and tables in the game's files.
Bytes SampleData(size_t size)
{
    Bytes b(size);
    uint32_t x = 12345;
    for (size_t i = 0; i + 1 < size; i += 2)
    {
        x = x * 1103515245u + 12345u;
        const uint32_t v = (i / 512) % 2 ? uint32_t(i / 16) + (x >> 29) : uint32_t(i % 48);
        StoreU16LE(&b[i], v);
    }
    return b;
}

struct BenchPack
{
    TempDataFolder folder;
    CResourcePack pack;
};

CResourcePack& PackOfType(int32_t type)
{
    static std::unique_ptr<BenchPack> packs[3];
    if (!packs[type])
    {
        packs[type] = std::make_unique<BenchPack>();
        CPackWriter writer(type);
        writer.Add("64k", SampleData(64 << 10));
        writer.Add("1m", SampleData(1 << 20));
        writer.WriteFile(packs[type]->folder.Path("res.pak").string());
        packs[type]->pack.Open("res.pak");
    }
    return packs[type]->pack;
}

void BM_DecodeEntry(benchmark::State& state)
{
    CResourcePack& pack = PackOfType(int32_t(state.range(0)));
    const ResourceDirEntry* pRecord = pack.Find(state.range(1) ? "1m" : "64k");
    if (!pRecord)
    {
        state.SkipWithError("pack entry missing");
        return;
    }
    Bytes out(pack.GetUncompressedSize(pRecord));
    for (auto _ : state)
    {
        if (!pack.ReadEntry(pRecord, out.data(), uint32_t(out.size())))
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(out.size()));
    state.counters["ratio"] = double(pack.GetEntryLength(pRecord)) / double(out.size());
}
} // namespace

// Arguments: compression type (0 stored, 1 zlib, 2 LZMA), entry (0: 64 KiB, 1: 1 MiB).
BENCHMARK(BM_DecodeEntry)
    ->ArgNames({"type", "1MiB"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
