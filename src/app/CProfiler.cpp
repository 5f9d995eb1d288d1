/*
 * Keeps a linear table of named timers: Start finds or adds an entry and stamps it, and Stop
 * stamps the end.
 */
#include "app/CProfiler.h"

#include "platform/Platform.h"

#include <cstring>

namespace
{
bool SameName(const ProfilerEntry& entry, const char* szName)
{
    // Compares only as many characters as an entry stores, so a longer name still matches its own
    // cut copy.
    return std::strncmp(entry.name, szName, sizeof(entry.name) - 1) == 0;
}
} // namespace

void CProfiler::Start(const char* szName)
{
    const uint32_t now = PlatformTicks();
    for (int i = 0; i < m_nCount; ++i)
    {
        if (SameName(m_aEntries[i], szName))
        {
            m_aEntries[i].uStartTick = now;
            return;
        }
    }
    if (m_nCount == kMaxEntries)
        return;
    ProfilerEntry& entry = m_aEntries[m_nCount++];
    std::strncpy(entry.name, szName, sizeof(entry.name) - 1);
    entry.name[sizeof(entry.name) - 1] = '\0';
    entry.uStartTick = now;
    // Equal ticks make a new timer read 0 until its first Stop.
    entry.uEndTick = now;
}

void CProfiler::Stop(const char* szName)
{
    const uint32_t now = PlatformTicks();
    for (int i = 0; i < m_nCount; ++i)
        if (SameName(m_aEntries[i], szName))
            m_aEntries[i].uEndTick = now;
}
