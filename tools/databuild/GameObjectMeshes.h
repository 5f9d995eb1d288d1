// The meshes of the game's objects that their own build steps write, built again by the
// model viewer's step for its copies.
#pragma once
#include "databuild/M3dfWriter.h"

// The ball: a UV sphere of radius 30 ("FootBall0" 4 x 6, "FootBall1" 6 x 10).
M3dfMesh BallMesh(const char* szName, int bands, int segments);
// The goal frame "Cage.mesh": posts, bar and stanchions.
M3dfMesh GoalFrameMesh();
// The net "cage_01.mesh" behind the goal line.
M3dfMesh GoalNetMesh();
// Segment k (0..2) of the corner flag's cloth, hanging from its top left corner.
M3dfMesh CornerFlagSegment(int k);
// The kit selection's shirt "Strip.mesh".
M3dfMesh KitShirtMesh();
