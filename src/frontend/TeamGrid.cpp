/*
 * Moves a cursor made of a group and a cell index over grids whose last row may be short. Up and
 * down stay in the group, while right and left cross into a neighbouring group at a row's end. The
 * moves change only the group and index, so LoadFocusedTeam has to follow before the slot's team
 * id, record and chart agree with the cell.
 */
#include "frontend/TeamGrid.h"

#include "app/CDevice.h"
#include "frontend/CScreenManager.h"
#include "frontend/CTeamSlot.h"
#include "graphics/2d/CGraphics.h"

const TeamScreenLayout kTeamScreenLayouts[4] = {{35, 210, 220, 53, 120, 32, 178, 120},
                                                {34, 159, 300, 28, 103, 20, 134, 87},
                                                {35, 226, 220, 69, 120, 32, 194, 120},
                                                {34, 158, 300, 28, 103, 20, 134, 87}};

namespace
{
// The team record's rating bytes 18, 22, 20, 19, 21, 23 give the chart's axes 0..5.
constexpr int kRatingOfAxis[CRadarChart::kAxes] = {0, 4, 2, 1, 3, 5};

int CellCount(const CTeamSlot& slot)
{
    return CScreenManager::GroupCellCount(slot.m_nGroup);
}

int LastGroup(TeamGroupRange range)
{
    return range.nFirst + range.nCount - 1;
}
} // namespace

void TeamGridDown(int group, int& index, int columns)
{
    index += columns;
    // The remainder is the column, which puts the cursor in the top row. With 10 cells in 4
    // columns, 7 goes to 11 and so to 3.
    if (index >= CScreenManager::GroupCellCount(group))
        index %= columns;
}

void TeamGridUp(int group, int& index, int columns)
{
    const int n = CScreenManager::GroupCellCount(group);
    // From the top row the jump may land past the last cell, and the check below then steps back
    // one row. With 10 cells in 4 columns, 1 goes to 9, but 3 goes to 11 and back to 7.
    if (index < columns)
        index += columns * (n / columns);
    else
        index -= columns;
    if (index >= n)
        index -= columns;
}

void TeamGridDown(CTeamSlot& slot, int columns)
{
    TeamGridDown(slot.m_nGroup, slot.m_nIndex, columns);
}

void TeamGridUp(CTeamSlot& slot, int columns)
{
    TeamGridUp(slot.m_nGroup, slot.m_nIndex, columns);
}

void TeamGridRight(CTeamSlot& slot, int columns, TeamGroupRange range)
{
    // The second test ends a short last row at its last cell.
    if ((slot.m_nIndex + 1) % columns != 0 && slot.m_nIndex + 1 != CellCount(slot))
    {
        ++slot.m_nIndex;
        return;
    }
    // The row is taken before the index changes, and the group changes before the cells are
    // counted, so the limit is the new group's. Row 2 of 4 columns starts at 8; in a group of 6
    // cells it becomes 5.
    const int row = slot.m_nIndex / columns;
    slot.m_nGroup = slot.m_nGroup < LastGroup(range) ? slot.m_nGroup + 1 : range.nFirst;
    slot.m_nIndex = row * columns;
    if (slot.m_nIndex >= CellCount(slot))
        slot.m_nIndex = CellCount(slot) - 1;
}

void TeamGridLeft(CTeamSlot& slot, int columns, TeamGroupRange range)
{
    if (slot.m_nIndex % columns != 0)
    {
        --slot.m_nIndex;
        return;
    }
    const int row = slot.m_nIndex / columns;
    slot.m_nGroup = slot.m_nGroup - 1 >= range.nFirst ? slot.m_nGroup - 1 : LastGroup(range);
    // The last column of the same row, or the group's last cell if that comes first: row 2 of 4
    // columns gives 11, or 9 in a group of 10.
    slot.m_nIndex = (row + 1) * columns - 1;
    if (slot.m_nIndex >= CellCount(slot) - 1)
        slot.m_nIndex = CellCount(slot) - 1;
}

void TeamGridPrevGroup(int& group, int& index, TeamGroupRange range)
{
    // Adding nCount keeps the left side of the remainder from going negative. In a range of 3
    // groups from 2, group 2 goes to 4. nCount must not be zero.
    group = range.nFirst + (group - range.nFirst + range.nCount - 1) % range.nCount;
    index = 0;
}

void TeamGridNextGroup(int& group, int& index, TeamGroupRange range)
{
    group = range.nFirst + (group - range.nFirst + 1) % range.nCount;
    index = 0;
}

void TeamGridPrevGroup(CTeamSlot& slot, TeamGroupRange range)
{
    TeamGridPrevGroup(slot.m_nGroup, slot.m_nIndex, range);
}

void TeamGridNextGroup(CTeamSlot& slot, TeamGroupRange range)
{
    TeamGridNextGroup(slot.m_nGroup, slot.m_nIndex, range);
}

void TeamChartValues(const unsigned char ratings[6], int values[6])
{
    // A rating of 30 gives 0, 80 gives 75, and lower ratings than 30 give negative values.
    for (int k = 0; k < CRadarChart::kAxes; ++k)
        values[k] = (int(ratings[kRatingOfAxis[k]]) - 30) * 3 / 2;
}

void LoadFocusedTeam(CTeamSlot& slot)
{
    slot.m_nTeamId = CScreenManager::TeamIdOfCell(slot.m_nGroup, slot.m_nIndex);
    // Without a device the old record stays, and the chart below is made from it.
    if (CDevice* pDevice = CDevice::GetInstance())
        pDevice->LoadTeamInfo(slot.m_nTeamId, &slot.m_Info);
    int values[CRadarChart::kAxes];
    TeamChartValues(slot.m_Info.m_auRatings, values);
    slot.m_Chart.SetValues(values, nullptr);
}

void DrawTeamGridBox(CScreenManager& manager, CGraphics& g, const TeamScreenLayout& layout,
                     int screenWidth)
{
    const int x0 = (screenWidth - layout.nPanelWidth) / 2;
    g.m_uColor = 0xA0E0E0E0;
    manager.DrawBox(g, x0, layout.nGridBoxTop, layout.nPanelWidth, layout.nGridBoxHeight);
    g.m_uColor = 0xFF808080;
    manager.DrawFrame(g, x0 - 1, layout.nGridBoxTop - 1, layout.nPanelWidth + 1,
                      layout.nGridBoxHeight + 1);
}
