// Sound effects of the match go straight to the application's sound manager; without one
// (tests, headless matches) they are silent.
#pragma once

enum MatchEffect
{
    EFFECT_CROWD_EXCITEMENT = 7,
    EFFECT_GOAL_POST = 22,
    EFFECT_NET = 27,
    EFFECT_PASS = 28,
};

void PlayMatchEffect(int id);
