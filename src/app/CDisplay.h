// The two RGB565 back buffers, 240x320 for the portrait screen and 320x240 for the
// landscape one, with an image over each for the 2D and 3D drawing, and the present of
// the buffer the current orientation uses.
#pragma once
#include <cstdint>
#include <memory>

class CSurfaceImage;

class CDisplay
{
public:
    static constexpr int kPortrait = 0;
    static constexpr int kLandscape = 1;
    static constexpr int kOrientationPortrait = 1;
    static constexpr int kOrientationLandscape = 2;

    CDisplay();
    ~CDisplay();
    CDisplay(const CDisplay&) = delete;
    CDisplay& operator=(const CDisplay&) = delete;

    // Makes both buffers and their images; true when both exist.
    bool Create();
    // Shows the buffer of the current orientation.
    void Present();
    // Codes 1 and 4 are portrait, any other landscape.
    bool IsLandscape() const { return !IsPortraitCode(m_nOrientation); }

    int GetOrientation() const { return m_nOrientation; }
    // The orientation codes 1, 2, 4 and 8 in order 0..3 (any other code: 0), the index of
    // the per-orientation tables.
    static int OrientationIndex(int code)
    {
        return code == 2 ? 1 : code == 4 ? 2 : code == 8 ? 3 : 0;
    }
    void SetOrientation(int code) { m_nOrientation = code; }
    // kPortrait or kLandscape: the buffer the last Present showed.
    int GetShownIndex() const { return m_nShown; }

    // Buffer kPortrait or kLandscape; null before Create.
    CSurfaceImage* GetImage(int index) const { return m_apImages[index].get(); }
    uint16_t* GetPixels(int index) const { return m_apPixels[index].get(); }
    static int GetWidth(int index) { return index == kPortrait ? 240 : 320; }
    static int GetHeight(int index) { return index == kPortrait ? 320 : 240; }
    // Bytes per row: (2 x width + 3) rounded down to a multiple of 4.
    static int GetPitch(int index) { return (2 * GetWidth(index) + 3) & ~3; }

private:
    static bool IsPortraitCode(int code) { return code == 1 || code == 4; }

    int m_nOrientation = kOrientationPortrait;
    std::unique_ptr<uint16_t[]> m_apPixels[2];
    std::unique_ptr<CSurfaceImage> m_apImages[2];
    int m_nShown = kPortrait;
};
