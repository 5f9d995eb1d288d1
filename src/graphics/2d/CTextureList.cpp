/*
 * Collects texture names, loads them in one pass and finds the results by name. An added name is
 * invisible to Find until LoadPending has run, and among equal names the earliest entry wins.
 */
#include "graphics/2d/CTextureList.h"

#include "app/Log.h"
#include "graphics/2d/TextureFiles.h"

#include <cstring>
#include <strings.h>

void CTextureList::Add(const char* szName)
{
    Entry entry;
    entry.pName = std::make_unique<char[]>(256); // zeroed
    // Copying at most 255 characters leaves the last zero byte as terminator.
    std::strncpy(entry.pName.get(), szName, 255);
    m_entries.push_back(std::move(entry));
}

void CTextureList::LoadPending()
{
    for (Entry& entry : m_entries)
    {
        if (entry.pTexture || !entry.pName)
            continue;
        const char* name = entry.pName.get();
        if (FileExists(name))
        {
            entry.pTexture = std::make_unique<CTexture>(name, false);
            OnTextureLoaded(name);
        }
        else
            DebugPrint("Open File %s Failed\n", name);
        // Freed after a failure too, so a later LoadPending does not try that file again.
        entry.pName.reset();
    }
}

CTexture* CTextureList::Find(const char* szName) const
{
    const size_t n = std::strlen(szName);
    if (n == 0)
        return nullptr;
    // Names of three characters or fewer have no stem: they must match whole.
    for (const Entry& entry : m_entries)
    {
        if (!entry.pTexture)
            continue;
        const char* name = entry.pTexture->m_szName;
        // For "wall.gtx" the first five characters, "wall.", are compared; the dot keeps
        // "wall2.gtx" from matching.
        bool bMatch = n > 3 ? strncasecmp(name, szName, n - 3) == 0 : strcasecmp(name, szName) == 0;
        if (bMatch)
            return entry.pTexture.get();
    }
    return nullptr;
}
