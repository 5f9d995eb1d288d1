// The 3D frame of a match as the match scene draws it, shared with the headless drawing:
// the scene's texture list, the camera set-up and the stadium, weather and match passes.
#pragma once

class CApp;
class CM3DRenderer;
class CMatch;
class CMatchCamera;
class CMatchController;
class CStadium;
class CTextureList;

// Adds the match textures of the controller's stadium, weather and time of day to an empty
// list and loads them; a list that holds entries is left alone.
void LoadMatchTextures(CTextureList& list, const CMatchController& controller);
// The camera's frame (already updated): the renderer's view slot from its eye and target, the
// engine camera of the application aimed the same way with the match's near and far planes.
void AimMatchCamera(CApp& app, CM3DRenderer& renderer, CMatchCamera& camera);
// Clears, draws the stadium (near boards unless in a throw-in), the weather and the match
// container's live or replay frame, each pass flushed.
void DrawMatch3D(CApp& app, CStadium& stadium, CMatch& match);
