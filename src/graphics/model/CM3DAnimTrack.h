// The keys of one frame's animation: one 4.12 matrix per key, keys 1024 time units
// apart from time 0. Evaluation picks the nearest key and copies it into every bound
// frame's animated matrix.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CM3DFrame;

class CM3DAnimTrack
{
public:
    static constexpr int kSlots = 3;
    static constexpr int kNameSize = 24;

    struct Key
    {
        int32_t nTime;
        int16_t anValues[12];
    };

    CM3DAnimTrack(const char* szName, int16_t capacity);
    virtual ~CM3DAnimTrack();
    CM3DAnimTrack(const CM3DAnimTrack&) = delete;
    CM3DAnimTrack& operator=(const CM3DAnimTrack&) = delete;

    void Reserve(int16_t capacity);
    // Dropped once the capacity is reached.
    void AddKey(const int16_t* pValues, int32_t time);
    void EvaluateMatrix(Mat34& out, int32_t time) const;
    void Evaluate(int32_t time);
    // The slot points at the frame's animated matrix, which is reset to identity.
    void Bind(CM3DFrame* pFrame, int slot);
    void Unbind();
    int32_t GetDuration() const { return m_nDuration; }
    const char* GetName() const { return m_szName; }
    int16_t GetKeyCount() const { return m_nKeyCount; }
    Mat34* GetBound(int slot) const { return m_apBound[slot]; }

private:
    Mat34* m_apBound[kSlots] = {};
    Key* m_pKeys = nullptr;
    int16_t m_nCapacity = 0;
    int16_t m_nKeyCount = 0;
    int32_t m_nFirstTime = 0;
    int32_t m_nLastTime = 0;
    int32_t m_nHalfInterval = 0;
    int32_t m_nFirstInterval = 0;
    int32_t m_nDuration = 0;
    char m_szName[kNameSize] = {};
};
