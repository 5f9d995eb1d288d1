// The packs searched by every CMemoryStream. The list does not own its pack.
#pragma once
#include <cstdint>

class CResourcePack;
struct ResourceDirEntry;

class CResourcePackList
{
public:
    virtual ~CResourcePackList() = default;

    // Stores the pack in the empty slot unless the slot already holds it.
    void Add(CResourcePack* pPack);
    CResourcePack* GetPack() const { return m_pPack; }
    // Notes that the pack meant for this list did not open (its one log line said why).
    void NotePackFailed() { m_bPackFailed = true; }
    bool HasPackFailed() const { return m_bPackFailed; }

    // The list CMemoryStream searches (null: every resource comes from the folder).
    // The application sets it once its pack is open and clears it before deleting it.
    static void SetCurrent(CResourcePackList* pList);
    static CResourcePackList* GetCurrent();

private:
    CResourcePack* m_pPack = nullptr;
    bool m_bPackFailed = false;
};

// Logs a resource that neither the pack nor the data folder holds, unless the current
// list's pack did not open: the pack's own line then covers every such resource.
void LogMissingResource(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Searches the packs of the list in slot order. On success sets the record and the
// pack and the entry's uncompressed size and returns true; otherwise the outputs are
// null, null and 0. A null list finds nothing.
bool FindResource(CResourcePackList* pList, const char* name, const ResourceDirEntry** ppRecord,
                  CResourcePack** ppPack, uint32_t* pSize);
