/*
 * Turns a WAV file into samples in memory and plays them through the clip's own device.
 * CWaveStream_Load reads the file and CWaveStream_Parse checks and copies it; only after that may
 * CWaveStream_Create open the device and prepare the block. Play, stop, pause and resume then act
 * on that device, and do nothing without one. CWaveStream_Close undoes the setup and has to run
 * while the samples still exist.
 */
#include "app/CWaveStream.h"

#include "app/ByteOrder.h"
#include "app/CFile.h"
#include "app/Log.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{
uint16_t U16(const uint8_t* p)
{
    return uint16_t(LoadU16LE(p));
}

bool Tag(const uint8_t* p, const char* szTag)
{
    return std::memcmp(p, szTag, 4) == 0;
}

// Returns null for a usable header, else the reason for the log. The size test comes first because
// the later ones read up to offset 43.
const char* CheckHeader(const uint8_t* p, uint32_t uSize)
{
    if (uSize < uint32_t(CWaveStream::kHeaderSize))
        return "shorter than its header";
    if (!Tag(p, "RIFF") || !Tag(p + 8, "WAVE") || !Tag(p + 12, "fmt ") || LoadU32LE(p + 16) != 16)
        return "not a canonical WAV header";
    const uint16_t tag = U16(p + 20), channels = U16(p + 22), bits = U16(p + 34);
    const uint32_t rate = LoadU32LE(p + 24);
    if (tag != kSoundFormatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16))
        return "not 8- or 16-bit PCM in one or two channels";
    // For 16-bit stereo at 22050 Hz the block size must be 2 * 16 / 8 = 4 and the byte rate 88200.
    // The rate limits also keep the product within 32 bits.
    if (rate < 1000 || rate > 192000 || U16(p + 32) != channels * bits / 8 ||
        LoadU32LE(p + 28) != rate * channels * bits / 8)
        return "inconsistent format";
    if (!Tag(p + 36, "data"))
        return "no data chunk after the format";
    const uint32_t length = LoadU32LE(p + 40);
    if (length == 0)
        return "no samples";
    // Subtracting from uSize cannot wrap after the first test, while adding the header size to
    // length could. Extra bytes after the samples are accepted.
    if (length > uSize - CWaveStream::kHeaderSize)
        return "data longer than the file";
    return nullptr;
}

// The error mark is sticky: a later success does not clear it.
void Check(CWaveStream* pClip, int result)
{
    if (result != SOUND_OK)
        pClip->m_bError = 1;
}
} // namespace

CWaveStream::~CWaveStream()
{
    // Runs before the members are destroyed, so the device lets go of the block before m_pData is
    // freed.
    CWaveStream_Close(this);
}

bool CWaveStream_Parse(CWaveStream* pClip, const uint8_t* pFile, uint32_t uSize, const char* szName)
{
    // A rejected image leaves the clip as it was.
    if (const char* szFault = CheckHeader(pFile, uSize))
    {
        LogError("Sound clip %s: %s", szName, szFault);
        return false;
    }
    const uint8_t* p = pFile + 20;
    pClip->m_format = SoundFormat{U16(p),           U16(p + 2),  LoadU32LE(p + 4),
                                  LoadU32LE(p + 8), U16(p + 12), U16(p + 14)};
    pClip->m_uLength = LoadU32LE(pFile + 40);
    // The samples are copied, so the caller may free the file image on return, as CWaveStream_Load
    // does.
    pClip->m_pData.reset(new uint8_t[pClip->m_uLength]);
    std::memcpy(pClip->m_pData.get(), pFile + CWaveStream::kHeaderSize, pClip->m_uLength);
    return true;
}

bool CWaveStream_Load(CWaveStream* pClip, const char* szName)
{
    const std::string fileName = std::string(szName) + ".wav";
    CFile file;
    if (!file.Open(fileName.c_str(), kFileModeRead))
    {
        LogError("Sound clip %s: cannot open the file", fileName.c_str());
        return false;
    }
    const int32_t size = file.GetSize();
    std::vector<uint8_t> bytes(size > 0 ? size_t(size) : 0);
    // A short read counts as failure, and a size of 0 or less never reaches Read.
    const bool read = size > 0 && file.Read(bytes.data(), size) == size;
    file.Close();
    if (!read)
    {
        LogError("Sound clip %s: cannot read the file", fileName.c_str());
        return false;
    }
    return CWaveStream_Parse(pClip, bytes.data(), uint32_t(size), fileName.c_str());
}

void CWaveStream_Create(CWaveStream* pClip, bool bLoop)
{
    // The block points into m_pData, so the samples must not be replaced while the device is open.
    pClip->m_header =
        SoundBlock{pClip->m_pData.get(), pClip->m_uLength, bLoop ? CWaveStream::kLoopFlags : 0, 0};
    SoundHandle handle = 0;
    const int result = SoundOpen(&handle, pClip->m_format);
    Check(pClip, result);
    // The handle stays 0, which turns later operations on this clip into no-ops.
    if (result != SOUND_OK)
        return;
    pClip->m_hDevice = handle;
    Check(pClip, SoundPrepare(handle, &pClip->m_header));
}

void CWaveStream_Play(CWaveStream* pClip, uint32_t uLoops)
{
    if (!pClip->HasDevice())
        return;
    if (uLoops != 0)
        pClip->m_header.flags |= CWaveStream::kLoopFlags;
    else
        pClip->m_header.flags &= ~CWaveStream::kLoopFlags;
    pClip->m_header.loops = uLoops;
    Check(pClip, SoundWrite(pClip->m_hDevice, &pClip->m_header));
}

void CWaveStream_Stop(CWaveStream* pClip)
{
    if (pClip->HasDevice())
        Check(pClip, SoundReset(pClip->m_hDevice));
}

void CWaveStream_Pause(CWaveStream* pClip)
{
    if (pClip->HasDevice())
        Check(pClip, SoundPause(pClip->m_hDevice));
}

void CWaveStream_Resume(CWaveStream* pClip)
{
    if (pClip->HasDevice())
        Check(pClip, SoundRestart(pClip->m_hDevice));
}

void CWaveStream_SetVolume(CWaveStream* pClip, uint32_t v)
{
    v = v > 255 ? 255 : v;
    // Kept even when there is no device to apply it to.
    pClip->m_uVolume = v;
    if (!pClip->HasDevice())
        return;
    // Scales to 16 bits and puts the same value in both halves, one per channel: 128 gives 32767
    // and 255 gives 65279.
    const uint32_t half = (v * 0xFFFF) >> 8;
    Check(pClip, SoundSetVolume(pClip->m_hDevice, half | half << 16));
}

void CWaveStream_Close(CWaveStream* pClip)
{
    if (!pClip->HasDevice())
        return;
    // The reset takes the block out of the queue before it is unprepared, and the device closes
    // last because the other two calls need it.
    Check(pClip, SoundReset(pClip->m_hDevice));
    Check(pClip, SoundUnprepare(pClip->m_hDevice, &pClip->m_header));
    Check(pClip, SoundClose(pClip->m_hDevice));
    pClip->m_hDevice = 0;
}
