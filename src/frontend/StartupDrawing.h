// Drawing shared by the start-up scenes.
#pragma once

class CApp;
class CImage;

// Fills the screen with the 2D context's colour, black when bBlack.
void FillScreen(CApp& app, bool bBlack);
// The black screen with the grey frame and light box of the choice scenes (200 x 100,
// centred); gives the box's left and top.
void DrawChoiceBox(CApp& app, int& left, int& top);
// Text id centred on x with its top at y, in the medium font and palette 0..1.
void DrawCentredText(CApp& app, int textId, int x, int y, int palette);
// The prompt line of the choice scenes, at the layout column's prompt point.
void DrawChoicePrompt(CApp& app);
// A picture at (x, y) when there is one.
void DrawPicture(CApp& app, const CImage* pImage, int x, int y);
// The first frame of a menu-sprite animation centred horizontally, its top at y (both plus
// the frame's offsets).
void DrawCentredMenuFrame(CApp& app, int anim, int y);
