// The flags of the menus: seven atlases of 21 x 14 cells, one column each (the national
// teams with the blank flag in row 0, four leagues, a fifth league and the other clubs),
// and "Flag.gtx" with a 29 x 20 flag for every team id, eight to a row.
#include "databuild/DataSet.h"
#include "databuild/FlagDesigns.h"
#include "databuild/KeyedPalette.h"
#include "databuild/TeamDatabaseSource.h"

namespace
{
constexpr int kCellWidth = 21;
constexpr int kCellHeight = 14;
constexpr int kBigWidth = 29;
constexpr int kBigHeight = 20;
constexpr int kBigPerRow = 8;

struct Atlas
{
    const char* szName;
    int nFirstTeam; // -1: row 0 is the blank flag, then the teams from 0
    int nRows;
};
constexpr Atlas kAtlases[] = {
    {"menu_flag_national.gtx", -1, 87}, {"menu_flag_England.gtx", 86, 20},
    {"menu_flag_Italian.gtx", 106, 20}, {"menu_flag_French.gtx", 126, 20},
    {"menu_flag_Spanish.gtx", 146, 20}, {"menu_flag_Bungesliga.gtx", 166, 18},
    {"menu_flag_other.gtx", 184, 24},
};

Bytes OpaqueGtx(const CPictureCanvas& picture)
{
    const std::vector<uint16_t> pixels = picture.ToRgb565();
    return WriteKeyedGtx(picture.GetWidth(), picture.GetHeight(), pixels,
                         std::vector<uint8_t>(pixels.size(), 0));
}

bool BuildMenuFlags(CDataSet& data)
{
    DatabaseSources db;
    if (!LoadDatabaseSources(db))
        return false;
    for (const Atlas& atlas : kAtlases)
    {
        CPictureCanvas picture(kCellWidth, kCellHeight * atlas.nRows, {1, 1, 1});
        for (int row = 0; row < atlas.nRows; ++row)
        {
            const int team = atlas.nFirstTeam + row;
            picture.Paste(team < 0 ? PaintBlankFlag(kCellWidth, kCellHeight)
                                   : PaintTeamFlag(db, team, kCellWidth, kCellHeight),
                          0, kCellHeight * row);
        }
        if (!data.AddFile(atlas.szName, OpaqueGtx(picture)))
            return false;
    }
    const int rows = (kDbTeamCount + kBigPerRow - 1) / kBigPerRow;
    CPictureCanvas big(kBigWidth * kBigPerRow, kBigHeight * rows, {1, 1, 1});
    for (int team = 0; team < kDbTeamCount; ++team)
        big.Paste(PaintTeamFlag(db, team, kBigWidth, kBigHeight), kBigWidth * (team % kBigPerRow),
                  kBigHeight * (team / kBigPerRow));
    return data.AddFile("Flag.gtx", OpaqueGtx(big));
}
} // namespace

DATABUILD_STEP(320, "menu flags", BuildMenuFlags);
