#include "app/CResourcePackList.h"

#include "app/CResourcePack.h"

namespace
{
CResourcePackList* s_pCurrent = nullptr;
} // namespace

void CResourcePackList::Add(CResourcePack* pPack)
{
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
    const ResourceDirEntry* pRecord = pPack->Find(name);
    if (!pRecord)
        return false;
    *ppRecord = pRecord;
    *ppPack = pPack;
    *pSize = pPack->GetUncompressedSize(pRecord);
    return true;
}
