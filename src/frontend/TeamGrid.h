// The cursor moves of the team screens' flag grids and the loading of the focused team into
// a team slot. A grid shows one team group at a time; moving past a row's end crosses into
// the previous or next group of a range of groups, which wraps.
#pragma once

class CGraphics;
class CScreenManager;
struct CTeamSlot;

// The team screens' places by layout column: grid origin, the team panel and the grid's box.
struct TeamScreenLayout
{
    int nGridX, nGridY, nPanelWidth, nPanelTop, nPanelHeight, nBandOffset, nGridBoxTop,
        nGridBoxHeight;
};
extern const TeamScreenLayout kTeamScreenLayouts[4];

struct TeamGroupRange
{
    int nFirst, nCount;
};

// One row down (wrapping to the top row) or up (wrapping to the lowest row that holds the
// column) in a grid of n cells.
void TeamGridDown(CTeamSlot& slot, int columns);
void TeamGridUp(CTeamSlot& slot, int columns);
// One cell right or left; at a row's end the same row of the next or previous group.
void TeamGridRight(CTeamSlot& slot, int columns, TeamGroupRange range);
void TeamGridLeft(CTeamSlot& slot, int columns, TeamGroupRange range);
// The previous or next group of the range, on its first cell.
void TeamGridPrevGroup(CTeamSlot& slot, TeamGroupRange range);
void TeamGridNextGroup(CTeamSlot& slot, TeamGroupRange range);
// The same moves of a grid cursor kept apart from a team slot.
void TeamGridDown(int group, int& index, int columns);
void TeamGridUp(int group, int& index, int columns);
void TeamGridPrevGroup(int& group, int& index, TeamGroupRange range);
void TeamGridNextGroup(int& group, int& index, TeamGroupRange range);

// The slot's team id from its cell, its database record and its rating chart.
void LoadFocusedTeam(CTeamSlot& slot);
// The chart values of a team's six ratings: (rating - 30) * 3 / 2, axis by axis.
void TeamChartValues(const unsigned char ratings[6], int values[6]);

// The grid's translucent box and its frame, centred on a screen of that width.
void DrawTeamGridBox(CScreenManager& manager, CGraphics& g, const TeamScreenLayout& layout,
                     int screenWidth);
