// Named millisecond timers around expensive sections. A name gets an entry the first
// time it is started and keeps it; once all entries are used, new names are ignored.
#pragma once
#include "app/ProfilerEntry.h"

class CProfiler
{
public:
    static constexpr int kMaxEntries = 256;

    // Restarts the timer of that name, adding it when new (names are cut to 255 characters).
    void Start(const char* szName);
    // Stamps the end tick of every entry of that name; unknown names change nothing.
    void Stop(const char* szName);
    // Empties the table (a per-frame overlay does so at the start of each frame).
    void Clear() { m_nCount = 0; }

    int GetCount() const { return m_nCount; }
    const ProfilerEntry& GetEntry(int index) const { return m_aEntries[index]; }

private:
    ProfilerEntry m_aEntries[kMaxEntries] = {};
    int m_nCount = 0;
};
