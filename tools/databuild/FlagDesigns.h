// The flags of the teams of the game database: recognisable flags for the national teams,
// invented ones for the special teams and for the clubs (drawn in the club's colours).
#pragma once
#include "databuild/CPictureCanvas.h"
#include "databuild/TeamDatabaseSource.h"

// The flag of a team at width x height.
CPictureCanvas PaintTeamFlag(const DatabaseSources& db, int teamId, int width, int height);
// The flag of no team.
CPictureCanvas PaintBlankFlag(int width, int height);
