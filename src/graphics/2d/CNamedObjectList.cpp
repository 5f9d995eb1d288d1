#include "graphics/2d/CNamedObjectList.h"

#include <cstdio>

void CNamedObjectList::Add(const char* szName, std::unique_ptr<CNamedObject> pObject)
{
    Entry entry;
    std::snprintf(entry.szName, sizeof entry.szName, "%s", szName);
    entry.pObject = std::move(pObject);
    m_entries.push_back(std::move(entry));
}
