// The database and formation readers over arbitrary bytes. The input is split into the
// four files by its first three bytes (the lengths of the team, player and formation
// parts in units of 8 bytes); the rest is the name file.
#include "app/CMemoryStream.h"
#include "game/data/CGameDatabase.h"
#include "game/data/FormationTable.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
class CFuzzDatabase : public CGameDatabase
{
public:
    std::vector<uint8_t> m_team, m_player, m_name;

protected:
    CStream* OpenStream(const char* name) override
    {
        const std::string n = name;
        const std::vector<uint8_t>& b = n == "db_team.bin"     ? m_team
                                        : n == "db_player.bin" ? m_player
                                                               : m_name;
        return new CMemoryStream(b.data(), int32_t(b.size()));
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    size_t lengths[3] = {size_t(data[0]) * 8, size_t(data[1]) * 8, size_t(data[2]) * 8};
    const uint8_t* p = data + 3;
    size_t left = size - 3;
    std::vector<uint8_t> parts[3];
    for (int k = 0; k < 3; ++k)
    {
        const size_t n = lengths[k] < left ? lengths[k] : left;
        parts[k].assign(p, p + n);
        p += n;
        left -= n;
    }
    CFuzzDatabase db;
    db.m_team = parts[0];
    db.m_player = parts[1];
    db.m_name.assign(p, p + left);

    const int teams = db.GetTeamCount();
    TeamInfo t;
    PlayerInfo pl;
    for (int id : {-1, 0, 1, teams - 1, teams, 207})
        db.LoadTeamInfo(id, &t);
    for (int i : {-1, 0, 20, 21, teams * 21 - 1, teams * 21, 5000})
        db.LoadClubNationalInfo(i, &pl);
    for (int i = 0; i < teams * 21 && i < 64; ++i)
        db.LoadClubNationalInfo(i, &pl);

    CMemoryStream form(parts[2].data(), int32_t(parts[2].size()));
    FormationRecord table[kFormationCount];
    ReadFormationTable(form, "form.bin", table);
    for (const FormationRecord& f : table)
        if (!IsValidFormation(f))
            __builtin_trap();
    return 0;
}
