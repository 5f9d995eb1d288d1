/*
 * Keeps two separate generator streams, so draws from one never advance the other's sequence.
 */
#include "app/Random.h"

namespace
{
CRandomStream s_game;
CRandomStream s_view;
} // namespace

int GameRand()
{
    return s_game.Next();
}
void GameSrand(uint32_t seed)
{
    s_game.Seed(seed);
}
int ViewRand()
{
    return s_view.Next();
}
void ViewSrand(uint32_t seed)
{
    s_view.Seed(seed);
}
