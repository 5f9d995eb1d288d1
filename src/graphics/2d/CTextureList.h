// The textures a scene needs, collected by name and loaded in one step; meshes find
// their textures here by name.
#pragma once
#include "graphics/2d/CTexture.h"

#include <memory>
#include <vector>

class CTextureList
{
public:
    CTextureList() = default;
    virtual ~CTextureList() = default;
    CTextureList(const CTextureList&) = delete;
    CTextureList& operator=(const CTextureList&) = delete;

    // Called with each name after its texture was loaded.
    virtual void OnTextureLoaded(const char*) {}

    // Appends an entry without a texture (names are cut to 255 characters).
    void Add(const char* szName);
    // Loads every entry that has no texture yet; a file that cannot be opened leaves its
    // entry without one. Either way the entry's name buffer is freed.
    void LoadPending();
    // The first loaded texture whose name equals szName but for the last three
    // characters (the extension), compared case-insensitively; null for an empty name.
    CTexture* Find(const char* szName) const;
    int Count() const { return static_cast<int>(m_entries.size()); }

private:
    struct Entry
    {
        std::unique_ptr<char[]> pName; // 256 bytes, null once loaded
        std::unique_ptr<CTexture> pTexture;
    };
    std::vector<Entry> m_entries;
};
