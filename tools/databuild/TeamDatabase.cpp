/*
 * Packs the parsed teams, squads and formations into four byte streams and adds them to the data
 * set, together with each team's names as texts. EncodeDatabase walks the teams in source order
 * and writes each squad right after its team, so players belong to a team by position alone.
 * Player records point into one shared block of names by offset and length. The encoders check no
 * ranges: they rely on the limits the source parsers have enforced.
 */
#include "databuild/TeamDatabase.h"

#include "databuild/PlayerGenerator.h"
#include "databuild/PutBytes.h"

#include <algorithm>
#include <cstring>

namespace
{
// Where the decoded record's attribute bytes 22..30 come from, by record byte 11..19.
constexpr int kRecordAttributeOrder[kDbAttributeCount] = {0, 1, 4, 2, 3, 5, 6, 7, 8};

void EncodeTeam(const TeamSource& t, Bytes& out)
{
    // Two colour indices share a byte, so each must be within 0..15.
    out.push_back(uint8_t(t.home.nShirt << 4 | t.home.nShorts));
    out.push_back(uint8_t(t.away.nShirt << 4 | t.away.nShorts));
    out.push_back(uint8_t(t.nFormation));
    out.push_back(uint8_t(t.home.nSocks << 4 | t.away.nSocks));
    out.push_back(uint8_t(t.nStrength));
    for (int r : t.anRatings)
        out.push_back(uint8_t(r));
    out.push_back(0);
}

void EncodePlayer(const GeneratedPlayer& p, uint32_t nameOffset, Bytes& out)
{
    PutU32(out, nameOffset);
    char shortText[4] = {};
    // At most three bytes are copied, so the fourth stays 0 and ends the text.
    std::memcpy(shortText, p.shortText.data(), std::min<size_t>(p.shortText.size(), 3));
    out.insert(out.end(), shortText, shortText + 4);
    // Day in bits 0..4, month in 5..8, years since 1960 from bit 9: 15 March 1985 gives 15 + 96 +
    // 12800 = 12911. Years outside 1960..2087 do not fit.
    PutU16(out, uint32_t(p.nDay | p.nMonth << 5 | (p.nYear - 1960) << 9));
    out.push_back(uint8_t(p.nSecondPosition << 4 | p.nPosition));
    for (int k : kRecordAttributeOrder)
        out.push_back(uint8_t(p.anAttributes[k]));
    // Skin, hair colour and hair style have two bits each; a value above 3 would spill into its
    // neighbour.
    out.push_back(uint8_t(p.nSkin << 6 | p.nHairColor << 4 | p.nHairStyle << 2));
    out.push_back(uint8_t(p.nHeight));
    out.push_back(uint8_t(p.nWeight));
    PutU16(out, p.uFlags);
    out.push_back(uint8_t(p.name.size()));
}

void EncodeFormation(const FormationSource& f, Bytes& out)
{
    out.push_back(0);
    // Exactly four characters are read, which ParseFormations guarantees.
    out.insert(out.end(), f.name.begin(), f.name.begin() + 4);
    for (const auto& z : f.anZones)
        for (int v : z)
            out.push_back(uint8_t(int8_t(v)));
    out.push_back(uint8_t(int8_t(f.nAttack)));
    out.push_back(uint8_t(int8_t(f.nDefence)));
}
} // namespace

DatabaseFiles EncodeDatabase(const DatabaseSources& sources)
{
    DatabaseFiles files;
    PutU32(files.team, 1); // one header word: the count follows at once
    PutU32(files.team, uint32_t(sources.teams.size()));
    for (const TeamSource& t : sources.teams)
    {
        EncodeTeam(t, files.team);
        for (const GeneratedPlayer& p : GenerateSquad(sources, t))
        {
            // The offset is the block's size before the name is appended, so this call must come
            // first. Names have no terminator; the record's last byte holds the length.
            EncodePlayer(p, uint32_t(files.name.size()), files.player);
            files.name.insert(files.name.end(), p.name.begin(), p.name.end());
        }
    }
    for (const FormationSource& f : sources.formations)
        EncodeFormation(f, files.formation);
    return files;
}

bool AddDatabase(CDataSet& data, const DatabaseSources& sources)
{
    DatabaseFiles files = EncodeDatabase(sources);
    if (!data.AddFile("db_team.bin", std::move(files.team)) ||
        !data.AddFile("db_player.bin", std::move(files.player)) ||
        !data.AddFile("db_name.bin", std::move(files.name)) ||
        !data.AddFile("form.bin", std::move(files.formation)))
        return false;
    for (const TeamSource& t : sources.teams)
        for (int lang = 0; lang < kLanguageCount; ++lang)
            if (!data.AddText(lang, kDbNameTextBase + t.nId, t.names[lang]) ||
                !data.AddText(lang, kDbShortNameTextBase + t.nId, t.shortName))
                return false;
    return true;
}

bool BuildTeamDatabase(CDataSet& data)
{
    DatabaseSources sources;
    return LoadDatabaseSources(sources) && AddDatabase(data, sources);
}

DATABUILD_STEP(200, "team database", BuildTeamDatabase);
