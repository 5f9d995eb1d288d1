// Objects a scene owns under a name; all are deleted with the list.
#pragma once
#include "graphics/2d/CNamedObject.h"

#include <memory>
#include <vector>

class CNamedObjectList
{
public:
    CNamedObjectList() = default;
    virtual ~CNamedObjectList() = default;
    CNamedObjectList(const CNamedObjectList&) = delete;
    CNamedObjectList& operator=(const CNamedObjectList&) = delete;

    // Takes the object (names are cut to 255 characters).
    void Add(const char* szName, std::unique_ptr<CNamedObject> pObject);
    int Count() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        char szName[256];
        std::unique_ptr<CNamedObject> pObject;
    };
    std::vector<Entry> m_entries;
};
