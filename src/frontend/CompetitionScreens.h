// What the competition screens share: the running competition, the chooser mode of a type
// and the way back to where the competition was started.
#pragma once

class CApp;
class CCupLeague;
class CScreenManager;

// The name of competition type t is text kCompetitionNameText + t.
constexpr int kCompetitionNameText = 26;

// The competition of the match set-up; null before the match machinery is built.
CCupLeague* GetCompetition(const CApp* pApp);
// The chooser's menu mode for a type: the cups below the first league, else the leagues.
int ChooserModeOf(int type);
// Leaves the competition screens for where the competition was started: the play menu for
// the qualifying (and the finals that follow it), the main menu for the nations cup, else
// the chooser of cups or leagues.
void LeaveToCompetitionStart(CScreenManager& manager, const CCupLeague& cup);

class CGraphics;
class CSprite;

// The size of a button: the frame of the focused item bar's fourth step.
void GetButtonSize(const CSprite& menuSprite, int& width, int& height);
// A button at (x, y): the focused one is the menu sprite's slot 0, any other the item bar.
void DrawButton(CGraphics& g, CSprite& menuSprite, bool bFocused, int x, int y);
