/*
 * Loads the formation table so that the caller gets a full set of records whatever the file holds.
 * Bytes are read straight into the array, each complete record is checked, and a bad or absent one
 * is overwritten with a single shared fallback. The return value tells whether the file was good
 * as it stood; the table is filled in both cases.
 */
#include "game/data/FormationTable.h"

#include "app/CMemoryStream.h"
#include "app/CResourcePackList.h"
#include "app/Log.h"
#include "game/PitchGeometry.h"

#include <cstring>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Four defenders, four midfielders and two forwards on their home cells.
FormationRecord PlainFormation()
{
    static const int8_t kZones[10][6] = {
        {-10, -7, 3, 6, 3, 3}, {-11, -2, 3, 5, 3, 3}, {-11, 2, 3, 5, 3, 3}, {-10, 7, 3, 6, 3, 3},
        {-2, -7, 5, 6, 3, 3},  {-3, -2, 5, 6, 3, 3},  {-3, 2, 5, 6, 3, 3},  {-2, 7, 5, 6, 3, 3},
        {6, -3, 5, 6, 4, 4},   {6, 3, 5, 6, 4, 4},
    };
    FormationRecord f = {};
    // Exactly four characters and no terminator; IsValidFormation does not look at the fourth. The
    // levels stay 0 from the initialiser.
    std::memcpy(f.m_acName, "442A", 4);
    std::memcpy(f.m_aanZones, kZones, sizeof kZones);
    return f;
}
} // namespace

bool IsValidFormation(const FormationRecord& f)
{
    // Digits first, so that the sum below adds only values 0..9: "433" gives 10 and passes, "443"
    // gives 11 and fails.
    if (!IsDigit(f.m_acName[0]) || !IsDigit(f.m_acName[1]) || !IsDigit(f.m_acName[2]))
        return false;
    if ((f.m_acName[0] - '0') + (f.m_acName[1] - '0') + (f.m_acName[2] - '0') != 10)
        return false;
    if (f.m_nAttackLevel < -15 || f.m_nAttackLevel > 15 || f.m_nDefenceLevel < -15 ||
        f.m_nDefenceLevel > 15)
        return false;
    for (const auto& z : f.m_aanZones)
    {
        if (z[0] < -kCellColumnMax || z[0] > kCellColumnMax || z[1] < -kCellRowMax ||
            z[1] > kCellRowMax)
            return false;
        for (int k = 2; k < 6; ++k)
            if (z[k] < 0 || z[k] > 2 * kCellColumnMax)
                return false;
    }
    return true;
}

bool ReadFormationTable(CStream& stream, const char* fileName, FormationRecord out[kFormationCount])
{
    bool bOk = true;
    const int size = stream.GetSize();
    if (size <= 0)
    {
        LogMissingResource("%s: missing", fileName);
        bOk = false;
    }
    else if (size < kFormationFileSize)
    {
        LogError("%s: short file, %d of %d bytes", fileName, size, kFormationFileSize);
        bOk = false;
    }
    // A short read leaves the tail of the table unwritten, so it is zeroed first.
    std::memset(static_cast<void*>(out), 0, kFormationFileSize);
    stream.Seek(0);
    if (size > 0)
        stream.Read(out, size < kFormationFileSize ? size : kFormationFileSize);

    // A 200-byte file holds 2 complete records of 67 bytes; the 66 bytes left over are a partial
    // third, which is replaced without being checked.
    const int complete = size > 0 ? size / int(sizeof(FormationRecord)) : 0;
    const FormationRecord* pGood = nullptr;
    for (int i = 0; i < kFormationCount && i < complete && !pGood; ++i)
        if (IsValidFormation(out[i]))
            pGood = &out[i];
    const FormationRecord fallback = pGood ? *pGood : PlainFormation();
    for (int i = 0; i < kFormationCount; ++i)
    {
        if (i < complete && IsValidFormation(out[i]))
            continue;
        // Absent records get no message of their own, since the file size was already reported
        // above.
        if (i < complete)
            LogError("%s: formation %d is invalid, replaced", fileName, i);
        out[i] = fallback;
        bOk = false;
    }
    return bOk;
}

bool LoadFormationTable(FormationRecord out[kFormationCount])
{
    CMemoryStream stream(kFormationFileName);
    return ReadFormationTable(stream, kFormationFileName, out);
}
