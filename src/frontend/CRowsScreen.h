// A screen of settings rows 24 pixels apart inside a grey double frame and a translucent
// white box, centred on the screen: the options and the orientation screens.
#pragma once
#include "frontend/CMenuScreen.h"

class CRowsScreen : public CMenuScreen
{
public:
    static constexpr int kRowStep = 24;
    static constexpr int kRowWidth = 206;

    using CMenuScreen::CMenuScreen;

    // The base's, then the frame and the box round the item rows.
    void DrawBackground(CGraphics& g) override;

protected:
    // The rows' left edge.
    int RowX() const;
    // The top of row r of n rows.
    int RowY(int rows, int r) const;
    // The frame and the box round n rows (after the base's background).
    void DrawRowsPanel(CGraphics& g, int rows);
    // The row bar: the glowing focused bar of menu-sprite slot 3, or the plain one
    // translucent; the colour is white afterwards.
    void DrawRowBar(CGraphics& g, int x, int y, bool bFocused);
};
