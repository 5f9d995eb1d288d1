// Build step: the footballer's two levels of detail, the close-up model with its skin
// records, and the two hair meshes.
#include "databuild/DataSet.h"
#include "databuild/M3dfWriter.h"
#include "databuild/PlayerRig.h"

namespace
{
bool BuildPlayerModels(CDataSet& data)
{
    return data.AddFile("Player0.smesh", WriteM3dfModel(BuildPlayerFrames(0, false))) &&
           data.AddFile("Player1.smesh", WriteM3dfModel(BuildPlayerFrames(1, false))) &&
           data.AddFile("Player1_Skin.smesh", WriteM3dfModel(BuildPlayerFrames(1, true))) &&
           data.AddFile("hair_0.mesh", WriteM3dfMesh(BuildHairMesh(0))) &&
           data.AddFile("hair_1.mesh", WriteM3dfMesh(BuildHairMesh(1)));
}
} // namespace

DATABUILD_STEP(400, "player models", BuildPlayerModels);
