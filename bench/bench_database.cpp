// Loading one team and its 21 squad records through the database readers, from a pack
// holding the built database (every player read opens the name file afresh).
#include "app/CResourcePack.h"
#include "app/CResourcePackList.h"
#include "app/TempDataFolder.h"
#include "databuild/CPackWriter.h"
#include "databuild/TeamDatabase.h"
#include "game/data/CGameDatabase.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_LoadSquad(benchmark::State& state)
{
    DatabaseSources sources;
    if (!LoadDatabaseSources(sources))
    {
        state.SkipWithError("database sources missing");
        return;
    }
    DatabaseFiles files = EncodeDatabase(sources);
    TempDataFolder folder;
    CPackWriter writer(int32_t(state.range(0)));
    writer.Add("db_team.bin", files.team);
    writer.Add("db_player.bin", files.player);
    writer.Add("db_name.bin", files.name);
    writer.WriteFile(folder.Path("res.pak").string());
    CResourcePack pack;
    pack.Open("res.pak");
    CResourcePackList list;
    list.Add(&pack);
    CResourcePackList::SetCurrent(&list);

    CGameDatabase db;
    TeamInfo team;
    PlayerInfo squad[21];
    int id = 0;
    for (auto _ : state)
    {
        db.LoadTeamInfo(id, &team);
        for (int s = 0; s < 21; ++s)
            db.LoadClubNationalInfo(id * 21 + s, &squad[s]);
        benchmark::DoNotOptimize(squad);
        id = (id + 1) % 208;
    }
    CResourcePackList::SetCurrent(nullptr);
}
} // namespace

// Argument: the pack's compression type (0 stored, 1 zlib, 2 LZMA).
BENCHMARK(BM_LoadSquad)->ArgName("type")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
