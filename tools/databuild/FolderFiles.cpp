// Writes the files that are always read from the data folder, never from the pack.
#include "databuild/DataSet.h"

namespace
{
bool WriteFolderFiles(CDataSet& data)
{
    for (const auto& [name, file] : data.GetFiles())
        if (file.bFolderOnly && !data.WriteOut(name, file.bytes))
            return false;
    return true;
}
} // namespace

DATABUILD_STEP(950, "folder files", WriteFolderFiles);
