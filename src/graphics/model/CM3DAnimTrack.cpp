/*
 * Holds sampled matrices and writes the one chosen for a time into the bound frames. Reserve makes
 * the room, AddKey fills it in time order and derives the timing, and Evaluate writes through the
 * pointers set by Bind. Those pointers are not owned, so call Unbind before the frames are freed.
 */
#include "graphics/model/CM3DAnimTrack.h"
#include "app/FixedMath.h"
#include "graphics/model/CM3DFrame.h"
#include <cstdio>

CM3DAnimTrack::CM3DAnimTrack(const char* szName, int16_t capacity)
{
    std::snprintf(m_szName, sizeof m_szName, "%s", szName ? szName : "");
    Reserve(capacity);
}

CM3DAnimTrack::~CM3DAnimTrack()
{
    delete[] m_pKeys;
}

void CM3DAnimTrack::Reserve(int16_t capacity)
{
    // Reserving again discards the stored keys.
    delete[] m_pKeys;
    m_nCapacity = capacity > 0 ? capacity : 0;
    m_pKeys = m_nCapacity ? new Key[size_t(m_nCapacity)] : nullptr;
    m_nKeyCount = 0;
}

void CM3DAnimTrack::AddKey(const int16_t* pValues, int32_t time)
{
    if (m_nKeyCount >= m_nCapacity)
        return;
    Key& key = m_pKeys[m_nKeyCount];
    key.nTime = time;
    for (int i = 0; i < 12; ++i)
        key.anValues[i] = pValues[i];
    if (m_nKeyCount == 0)
    {
        m_nFirstTime = time;
    }
    else if (m_nKeyCount == 1)
    {
        // Unsigned subtraction wraps where a signed one could overflow.
        const int32_t interval = int32_t(uint32_t(time) - uint32_t(m_nFirstTime));
        m_nFirstInterval = interval;
        m_nHalfInterval = interval / 2;
        m_nDuration = interval;
    }
    else
    {
        m_nDuration = int32_t(uint32_t(time) - uint32_t(m_nFirstTime));
    }
    ++m_nKeyCount;
    m_nLastTime = time;
}

void CM3DAnimTrack::EvaluateMatrix(Mat34& out, int32_t time) const
{
    if (m_nKeyCount == 0)
        return;
    // Adding half an interval turns the shift into rounding: with keys 1024 apart, time 1500 gives
    // 2012 >> 10 = 1 and 1600 gives 2112 >> 10 = 2. Times outside the keys use the first or last
    // one.
    const int64_t t = int64_t(time) + m_nHalfInterval;
    int64_t index = t < 0 ? 0 : t >> 10;
    if (index >= m_nKeyCount)
        index = m_nKeyCount - 1;
    const int16_t* v = m_pKeys[index].anValues;
    out = {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, {v[6], v[7], v[8]}, {v[9], v[10], v[11]}};
}

void CM3DAnimTrack::Evaluate(int32_t time)
{
    if (m_nKeyCount == 0)
        return;
    Mat34 m;
    EvaluateMatrix(m, time);
    for (Mat34* bound : m_apBound)
    {
        if (bound)
            *bound = m;
    }
}

void CM3DAnimTrack::Bind(CM3DFrame* pFrame, int slot)
{
    if (!pFrame || slot < 0 || slot >= kSlots)
        return;
    m_apBound[slot] = &pFrame->m_mAnimated;
    Mat34Identity(pFrame->m_mAnimated);
}

void CM3DAnimTrack::Unbind()
{
    for (Mat34*& bound : m_apBound)
        bound = nullptr;
}
