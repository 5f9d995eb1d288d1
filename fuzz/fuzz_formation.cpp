// "form.bin" from any bytes: the match controller reads it by its name, every formation it
// keeps passes the check, and both teams take each formation and place their players by it
// for every ball column without reading outside a zone or dividing by zero.
#include "FuzzDataFolder.h"
#include "FuzzMemoryPack.h"
#include "game/data/FormationTable.h"
#include "match/MatchMachinery.h"

#include <cstdlib>
#include <memory>

namespace
{
std::unique_ptr<MatchMachinery> g_pWorld;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    UseFuzzDataFolder();
    g_pWorld = std::make_unique<MatchMachinery>(kNoTeam);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4 * size_t(kFormationFileSize))
        return 0;
    CFuzzMemoryPack pack(kFormationFileName, data, size);
    CMatchController& controller = g_pWorld->controller;
    LoadFormationTable(controller.m_aFormations);
    for (const FormationRecord& f : controller.m_aFormations)
        if (!IsValidFormation(f))
            std::abort();
    for (int i = -1; i <= kFormationCount; ++i)
    {
        Team& a = g_pWorld->manager.m_aTeams[0];
        Team& b = g_pWorld->manager.m_aTeams[1];
        a.LoadFormation(i);
        b.LoadFormation(kFormationCount - 1 - i);
        for (int column = -17; column <= 17; column += 3)
        {
            a.UpdateTactics(column);
            b.UpdateTactics(-column);
        }
    }
    return 0;
}
