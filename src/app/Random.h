// The run-time library's rand and srand, our own: a seedable linear congruential
// generator with RAND_MAX 32767. The simulation draws from GameRand only; anything
// that must not disturb a match (presentation effects) draws from ViewRand.
#pragma once
#include <cstdint>

constexpr int kRandMax = 32767;

class CRandomStream
{
public:
    void Seed(uint32_t seed) { m_uState = seed; }
    int Next()
    {
        m_uState = m_uState * 214013u + 2531011u;
        return static_cast<int>((m_uState >> 16) & 0x7FFF);
    }
    uint32_t GetState() const { return m_uState; }

private:
    uint32_t m_uState = 1;
};

int GameRand();
void GameSrand(uint32_t seed);
int ViewRand();
void ViewSrand(uint32_t seed);
