/*
 * Follows all three sequences in parallel, with positions and done flags held in CDevice, so
 * without a device nothing is tracked or reported. CheckDebugSequences moves them on; the other
 * two functions read and clear the result.
 */
#include "app/DebugSequences.h"

#include "app/CDevice.h"
#include "app/KeyBits.h"

namespace
{
constexpr int kSequenceLengths[CDevice::kDebugSequences] = {8, 8, 4};
// Rows of 9 words, the first 8, 8 and 4 used. Once done, the next non-zero word breaks
// the sequence.
constexpr uint32_t kSequences[CDevice::kDebugSequences][9] = {
    {kKeyUp, kKeyUp, kKeyDown, kKeyDown, kKeyLeft, kKeyRight, kKeyLeft, kKeyRight, 0},
    {kKey1, kKey2, kKey3, kKey4, kKey5, kKey6, kKey7, kKey8, 0},
    {kKeyStar, kKeyHash, kKeyStar, kKeyHash, 0, 0, 0, 0, 0},
};
} // namespace

void CheckDebugSequences(uint32_t uKeys)
{
    CDevice* pDevice = CDevice::GetInstance();
    // A held key counts once. Pressing kKeyUp twice therefore needs another word between, normally
    // 0, which is remembered below but moves no sequence.
    if (pDevice == nullptr || uKeys == pDevice->m_wLastDebugKeys)
        return;
    for (int i = 0; uKeys != 0 && i < CDevice::kDebugSequences; ++i)
    {
        int& pos = pDevice->m_anDebugSequencePos[i];
        // The length test comes first so that a finished sequence fails here instead of matching
        // further. A wrong word only resets: a third kKeyUp is not taken as a new first step.
        if (pos < kSequenceLengths[i] && uKeys == kSequences[i][pos])
        {
            if (++pos == kSequenceLengths[i])
                pDevice->m_abDebugSequenceDone[i] = 1;
        }
        else
        {
            pDevice->m_abDebugSequenceDone[i] = 0;
            pos = 0;
        }
    }
    pDevice->m_wLastDebugKeys = uint16_t(uKeys);
}

bool IsDebugSequenceDone(int index)
{
    CDevice* pDevice = CDevice::GetInstance();
    return pDevice != nullptr && index >= 0 && index < CDevice::kDebugSequences &&
           pDevice->m_abDebugSequenceDone[index] != 0;
}

// The position stays at the end, so the next non-zero word is still spent on resetting it.
void ClearDebugSequence(int index)
{
    CDevice* pDevice = CDevice::GetInstance();
    if (pDevice != nullptr && index >= 0 && index < CDevice::kDebugSequences)
        pDevice->m_abDebugSequenceDone[index] = 0;
}
