// Replaces the program's nothrow operator new so that a test can make one allocation fail:
// FailNextNothrowNew(size) fails the next nothrow allocation of that many bytes (0: of
// any size). Include it in one source file of a test program only.
#pragma once
#include <cstddef>
#include <new>

namespace
{
bool g_bFailArmed = false;
std::size_t g_nFailSize = 0;
} // namespace

inline void FailNextNothrowNew(std::size_t size = 0)
{
    g_bFailArmed = true;
    g_nFailSize = size;
}

inline void DisarmNothrowNew()
{
    g_bFailArmed = false;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (g_bFailArmed && (g_nFailSize == 0 || g_nFailSize == size))
    {
        g_bFailArmed = false;
        return nullptr;
    }
    try
    {
        return ::operator new(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
