/*
 * Reads teams and players out of three resource files, opening each on first need and keeping it
 * open until the destructor. The team file comes first, because its team count decides how many
 * player records are expected. Opening settles the usable counts once, and the load methods check
 * ids against them before they seek. A set stream pointer means the open was tried, so a file that
 * failed its checks is not opened again.
 */
#include "game/data/CGameDatabase.h"

#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "game/data/DatabaseRecords.h"

CGameDatabase::~CGameDatabase()
{
    // The streams belong to this object, whichever override of OpenStream made them; one never
    // opened is null, which delete ignores.
    delete m_pTeamStream;
    delete m_pPlayerStream;
    delete m_pNameStream;
}

CStream* CGameDatabase::OpenStream(const char* name)
{
    return new CMemoryStream(name);
}

void CGameDatabase::OpenTeamFile()
{
    m_pTeamStream = OpenStream(kTeamFileName);
    const int64_t size = m_pTeamStream->GetSize();
    if (size <= 0)
    {
        LogMissingResource("%s: missing", kTeamFileName);
        return;
    }
    if (size < 8)
    {
        LogError("%s: too short (%lld bytes)", kTeamFileName, (long long)size);
        return;
    }
    m_pTeamStream->Seek(0);
    // The first word gives the offset of the team count in 32-bit words, and the records follow
    // the count: with 3 words the count is at byte 12 and team 0 at byte 16. Going through
    // uint32_t keeps a large value positive, and 64-bit arithmetic keeps the product from
    // wrapping.
    const int64_t words = uint32_t(m_pTeamStream->ReadU32());
    const int64_t countOffset = 4 * words;
    if (words == 0 || countOffset + 4 > size)
    {
        LogError("%s: header of %lld words does not fit the file (%lld bytes)", kTeamFileName,
                 (long long)words, (long long)size);
        return;
    }
    m_pTeamStream->Seek(int32_t(countOffset));
    int64_t count = uint32_t(m_pTeamStream->ReadU32());
    m_nTeamRecordBase = countOffset + 4;
    // Whole records only: 40 bytes after the base hold 3 teams, and the last 4 bytes are ignored.
    const int64_t fits = (size - m_nTeamRecordBase) / kTeamRecordSize;
    if (count > fits)
    {
        LogError("%s: short file, %lld bytes hold %lld of %lld teams", kTeamFileName,
                 (long long)size, (long long)fits, (long long)count);
        count = fits;
    }
    if (count > kMaxTeamCount)
    {
        LogError("%s: %lld teams, only the first %d are used", kTeamFileName, (long long)count,
                 kMaxTeamCount);
        count = kMaxTeamCount;
    }
    m_nTeamCount = int(count);
}

void CGameDatabase::OpenPlayerFile()
{
    if (!m_pTeamStream)
        OpenTeamFile();
    m_pPlayerStream = OpenStream(kPlayerFileName);
    const int64_t size = m_pPlayerStream->GetSize();
    const int64_t expected = int64_t(m_nTeamCount) * kSquadSize;
    const int64_t fits = size / kPlayerRecordSize;
    if (fits < expected)
    {
        LogError("%s: short file, %lld bytes hold %lld of %lld players", kPlayerFileName,
                 (long long)size, (long long)fits, (long long)expected);
        m_nPlayerRecordCount = int(fits);
        return;
    }
    m_nPlayerRecordCount = int(expected);
}

int CGameDatabase::GetTeamCount()
{
    if (!m_pTeamStream)
        OpenTeamFile();
    return m_nTeamCount;
}

void CGameDatabase::LoadTeamInfo(int teamId, TeamInfo* out)
{
    if (!m_pTeamStream)
        OpenTeamFile();
    if (teamId < 0 || teamId >= m_nTeamCount)
        return;
    uint8_t rec[kTeamRecordSize];
    m_pTeamStream->Seek(int32_t(m_nTeamRecordBase + int64_t(kTeamRecordSize) * teamId));
    m_pTeamStream->Read(rec, kTeamRecordSize);
    if (!DecodeTeamRecord(rec, teamId, out))
        LogError("%s: team %d has formation %d, limited to %d", kTeamFileName, teamId, rec[2],
                 out->m_uDefaultFormation);
}

void CGameDatabase::LoadClubNationalInfo(int index, PlayerInfo* out)
{
    if (!m_pPlayerStream)
        OpenPlayerFile();
    if (index < 0 || index >= m_nPlayerRecordCount)
    {
        DebugPrint("CDevice::LoadClubNationalInfo index error %d / %d", index,
                   m_nTeamCount * kSquadSize);
        return;
    }
    uint8_t rec[kPlayerRecordSize];
    // Index 45 is team 2, slot 3, and its record starts at byte 1170.
    m_pPlayerStream->Seek(kPlayerRecordSize * index);
    m_pPlayerStream->Read(rec, kPlayerRecordSize);
    // Must come before the name is read, since decoding zeroes the name bytes and a shorter name
    // relies on them for its padding.
    DecodePlayerRecord(rec, index, out);

    if (!m_pNameStream)
        m_pNameStream = OpenStream(kNameFileName);
    CStream* names = m_pNameStream;
    const int64_t offset = PlayerNameOffset(rec);
    int64_t length = PlayerNameLength(rec);
    const int64_t size = names->GetSize();
    if (offset + length > size)
    {
        LogError("%s: name of player %d at %lld (%lld bytes) lies beyond the end (%lld bytes)",
                 kNameFileName, index, (long long)offset, (long long)length, (long long)size);
        // Keeps the part the file holds: in a 1000-byte file a 10-byte name at 995 is cut to 5,
        // and one at 1200 stays empty.
        length = offset < size ? size - offset : 0;
    }
    if (length > 0)
    {
        names->Seek(int32_t(offset));
        names->Read(out->m_szName, int32_t(length));
    }
}
