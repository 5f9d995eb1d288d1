// Sound effects of the match go straight to the application's sound manager; without one
// (tests, headless matches) they are silent.
#pragma once

class CSoundManager;

enum MatchEffect
{
    EFFECT_CROWD_BOOING = 0,
    EFFECT_CROWD_EXCITEMENT = 7,
    EFFECT_CROWD_SCORE = 19,
    EFFECT_CATCH = 21,
    EFFECT_GOAL_POST = 22,
    EFFECT_HEAD_SHOT = 23,
    EFFECT_NET = 27,
    EFFECT_PASS = 28,
    EFFECT_SHOOT = 29,
    EFFECT_TACKLE = 30,
    EFFECT_WHISTLE_LONG = 31,
    EFFECT_WHISTLE_MEDIUM = 34,
    EFFECT_WHISTLE_SHORT = 35,
};

// The application's sound manager, or null.
CSoundManager* GetMatchSoundManager();
void PlayMatchEffect(int id);
