// The match clock's steps per tick of play (hundredths of a second of match time) for the
// match length choices 0, 1, 2: a half takes 2, 4 or 6 minutes of running play.
#pragma once

constexpr int kClockStepChoices = 3;
constexpr int kClockSteps[kClockStepChoices] = {90, 45, 30};
