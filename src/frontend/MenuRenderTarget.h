// The off-screen target of the menus' 3D pictures (kit shirts, line-up player): the display's
// back buffer of the orientation not shown, sized to the screen with magenta as its colour
// key, so the rendered picture can be drawn over the menu.
#pragma once
#include <cstdint>

class CApp;
class CSurfaceImage;

// Sets the target up and the renderer's surface on it, and aims the engine camera at the
// picture; bLandscape := whether the screen is landscape. Null without a display.
CSurfaceImage* SetupMenuRenderSurface(CApp& app, int32_t& bLandscape);
// Whether the target was made for another orientation than the current one.
bool MenuRenderSurfaceStale(const CApp& app, int32_t bLandscape);
// Clears the render context's colour (to the key) and depth.
void ClearMenuRenderSurface();
