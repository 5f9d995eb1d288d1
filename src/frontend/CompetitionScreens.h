// What the competition screens share: the running competition, the name text of a type and
// the size of the buttons of the save slot and of the overwrite question.
#pragma once

class CApp;
class CCupLeague;
class CSprite;

// The name of competition type t is text kCompetitionNameText + t.
constexpr int kCompetitionNameText = 26;

// The competition of the match set-up; null before the match machinery is built.
CCupLeague* GetCompetition(const CApp* pApp);

// The size of a button: the frame of the focused item bar's fourth step.
void GetButtonSize(const CSprite& menuSprite, int& width, int& height);
