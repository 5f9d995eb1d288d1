// The data builder: databuild <data folder>. Runs every build step in order, writes the
// whole default data folder and checks it against the list of files the build declares.
#include "app/Log.h"
#include "databuild/DataSet.h"

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: databuild <data folder>\n");
        return 2;
    }
    CDataSet data(argv[1]);
    auto steps = BuildSteps();
    std::stable_sort(steps.begin(), steps.end(),
                     [](const BuildStep& a, const BuildStep& b) { return a.nOrder < b.nOrder; });
    for (const BuildStep& step : steps)
    {
        if (!step.fn(data))
        {
            LogError("databuild: step \"%s\" failed", step.szName);
            return 1;
        }
    }
    return MatchesDeclaredOutputs(data.GetWritten(), STK_DATABUILD_OUTPUTS) ? 0 : 1;
}
