// Competition records over arbitrary bytes: the first byte picks the slot's competition
// type (0..12), the rest is the record. A record is refused or taken whole; one taken saves
// back to the bytes it came from and plays on to its end without stepping outside a table.
#include "game/competition/CCupLeague.h"

#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int type = data[0] % CCupLeague::kTypeCount;
    CCupLeague cup;
    cup.SetDefaults(nullptr);
    cup.SetType(type);
    std::vector<uint8_t> record(size_t(cup.GetRecordSize()), 0xFF);
    std::memcpy(record.data(), data + 1, std::min(size - 1, record.size()));
    if (!cup.LoadRecord(record.data()))
        return 0;

    // Everything but the difficulty's working copy and a qualifying order, which loading
    // rebuilds, comes back as it was read.
    std::vector<uint8_t> again = record;
    cup.SaveRecord(again.data());
    const bool variant = cup.m_bVariant != 0;
    const size_t copy = variant ? 636 : 420;
    again[copy] = record[copy];
    if (cup.m_nType == CCupLeague::kQualifying)
        std::memcpy(again.data() + 60, record.data() + 60, CCupLeague::kSavedOrder);
    if (again != record)
        std::abort();

    cup.MakeFixtures();
    for (int round = 0; round < 64 && !cup.IsFinished(); ++round)
    {
        cup.PlayRound();
        if (cup.m_nType == CCupLeague::kQualifying && cup.IsWon() && !cup.StartFinals())
            std::abort();
        cup.MakeFixtures();
        if (cup.m_nMatches > CCupLeague::kMaxFixtures ||
            cup.m_nGoalStats > CCupLeague::kGoalStatsSize)
            std::abort();
    }
    if (!cup.IsFinished())
        std::abort();
    return 0;
}
