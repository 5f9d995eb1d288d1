// Packs every data file that is not folder-only into res.pak.
#include "app/ResourceDir.h"
#include "databuild/CPackWriter.h"
#include "databuild/DataSet.h"

namespace
{
bool WritePack(CDataSet& data)
{
    CPackWriter writer(kPackZlib);
    for (const auto& [name, file] : data.GetFiles())
        if (!file.bFolderOnly && !writer.Add(name, file.bytes))
            return false;
    Bytes pack;
    return writer.Build(pack) && data.WriteOut("res.pak", pack);
}
} // namespace

DATABUILD_STEP(900, "pack", WritePack);
