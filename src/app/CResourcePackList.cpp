/*
 * Keeps the list that resource lookups search and passes each lookup on to its single pack. The
 * current list is a plain pointer that is not owned here.
 */
#include "app/CResourcePackList.h"

#include "app/CResourcePack.h"
#include "app/Log.h"

#include <cstdarg>

namespace
{
CResourcePackList* s_pCurrent = nullptr;
} // namespace

void CResourcePackList::Add(CResourcePack* pPack)
{
    // The first pack added stays; adding another changes nothing.
    if (!m_pPack)
        m_pPack = pPack;
}

void CResourcePackList::SetCurrent(CResourcePackList* pList)
{
    s_pCurrent = pList;
}

CResourcePackList* CResourcePackList::GetCurrent()
{
    return s_pCurrent;
}

bool FindResource(CResourcePackList* pList, const char* name, const ResourceDirEntry** ppRecord,
                  CResourcePack** ppPack, uint32_t* pSize)
{
    *ppRecord = nullptr;
    *ppPack = nullptr;
    *pSize = 0;
    CResourcePack* pPack = pList ? pList->GetPack() : nullptr;
    if (!pPack)
        return false;
    // Find returns null for absent and corrupt entries alike, so both leave the cleared outputs in
    // place.
    const ResourceDirEntry* pRecord = pPack->Find(name);
    if (!pRecord)
        return false;
    *ppRecord = pRecord;
    *ppPack = pPack;
    *pSize = pPack->GetUncompressedSize(pRecord);
    return true;
}

void LogMissingResource(const char* fmt, ...)
{
    if (s_pCurrent && s_pCurrent->HasPackFailed())
        return;
    std::va_list args;
    va_start(args, fmt);
    LogErrorV(fmt, args);
    va_end(args);
}
