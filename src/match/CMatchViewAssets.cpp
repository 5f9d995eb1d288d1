// The per-match assets of the match view: player models, hair, referee, floodlights, ball,
// the pitch-side objects, the mesh cache of the commonest clips and the composed kits.
#include "app/CApp.h"
#include "app/CDevice.h"
#include "app/CMemoryStream.h"
#include "app/Log.h"
#include "game/CMatchController.h"
#include "game/PitchGeometry.h"
#include "game/rules/TeamManager.h"
#include "graphics/2d/CGraphics.h"
#include "graphics/2d/CPalettedImage.h"
#include "graphics/2d/CSurfaceImage.h"
#include "graphics/2d/CTexture.h"
#include "graphics/2d/CTextureList.h"
#include "graphics/2d/TextureFiles.h"
#include "graphics/model/CM3DAnimation.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DModel.h"
#include "graphics/model/CM3DPrimitive.h"
#include "graphics/model/M3DFormat.h"
#include "graphics/model/M3DMeshReader.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"
#include "match/CGoalNet.h"
#include "match/CGoalNetPart.h"
#include "match/CMatchView.h"
#include "match/Floodlights.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace
{
// Side of a composed kit picture in pixels; at 16 bits a pixel one row is 128 bytes, the pitch
// LoadPlayerTextures gives its surface.
constexpr int kTextureSize = 64;
constexpr int kFlagRecordBytes = 1024;

// A palette as the kit composition keeps it: a header word and 256 RGB565 colours.
struct CPlayerPalette
{
    uint32_t uHeader = 0;
    uint16_t auColours[256] = {};
};

// Takes the pointer by reference so that the owner's member becomes null as well; freeing the same
// member twice is then harmless, because delete ignores null.
template <typename T> void Free(T*& p)
{
    delete p;
    p = nullptr;
}

// A primitive of one type (2 lines, 7 quads) over int16 records: x, y, z and, for format
// 258, u and v (4096 = 1).
CM3DPrimitive* MakePrimitive(int32_t type, int32_t n, int32_t format, const int16_t* records)
{
    auto* p = new CM3DPrimitive;
    // A non-zero result means failure, so callers get either a finished primitive or null. The
    // last argument is 0 for lines (2 - 2) and 5 for quads (7 - 2).
    if (CM3DPrimitive::Create(p, type, n, format, records, type - 2) != 0)
        Free(p);
    return p;
}

// A flat quad on the ground from (x0, z0) to (x1, z1) over the whole texture.
CM3DPrimitive* GroundQuad(int16_t x0, int16_t z0, int16_t x1, int16_t z1)
{
    // Five values a corner: x, y, z, u, v. The height stays 0 and the corners run round the edge,
    // as a quad list needs; listing them crosswise would fold the quad.
    const int16_t r[4 * 5] = {x0, 0, z0, 0,    0,    x1, 0, z0, 4096, 0,
                              x1, 0, z1, 4096, 4096, x0, 0, z1, 0,    4096};
    return MakePrimitive(kM3DQuadList, 1, kM3DFormatXyzTex, r);
}

// The aim arrow from the goal (x 10) out to x1, its tip at u = 1.
CM3DPrimitive* ArrowQuad(int16_t x1)
{
    // Here u falls from 4096 at x 10 to 0 at x1, and v from 3392 at z -106 to 0 at z 106, so about
    // 83% of the texture's height is used (3392 / 4096).
    const int16_t r[4 * 5] = {10, 0, -106, 4096, 3392, x1, 0, -106, 0,    3392,
                              x1, 0, 106,  0,    0,    10, 0, 106,  4096, 0};
    return MakePrimitive(kM3DQuadList, 1, kM3DFormatXyzTex, r);
}

CM3DPrimitive* Line(int16_t x0, int16_t y0, int16_t z0, int16_t x1, int16_t y1, int16_t z1)
{
    // Records of this format are six values long; the last three stay 0 because a line without a
    // texture needs just a position.
    const int16_t r[2 * 6] = {x0, y0, z0, 0, 0, 0, x1, y1, z1, 0, 0, 0};
    return MakePrimitive(kM3DLineList, 1, kM3DFormatXyz, r);
}

// Gives null both for a missing file and for a picture that decodes to nothing, so callers test
// the pointer before drawing; the log line is written for the missing file alone.
std::unique_ptr<CPalettedImage> ReadPicture(const char* szPath)
{
    CMemoryStream stream(szPath);
    if (stream.IsEmpty())
    {
        LogError("%s: missing picture", szPath);
        return nullptr;
    }
    auto image = std::make_unique<CPalettedImage>(stream, szPath);
    stream.Close();
    if (image->IsEmpty())
        return nullptr;
    return image;
}

// Meshes 0 and 1 of a numbered pair: their textures from the list, or the one texture.
void LoadMeshPair(CM3DMesh* out[2], const char* szFormat, CM3DRenderer* pRenderer,
                  CTextureList* pList, CTexture* pTexture)
{
    for (int i = 0; i < 2; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof name, szFormat, i);
        // The old pointer is overwritten without a delete, so the pair must have been released
        // first; step 0 of LoadAssets does that through FreeAssets.
        out[i] = new CM3DMesh;
        if (pList)
            LoadM3DMeshWithTextureList(name, pRenderer, pList, out[i]);
        else
            LoadM3DMesh(name, pRenderer, pTexture, out[i]);
    }
}

CTexture* LoadTexture(const char* szPath, bool keyed)
{
    return new CTexture(szPath, keyed);
}
} // namespace

// Does one step of the loading per call, so the caller can show progress between calls. kM3DFail
// here means that steps are left, and 0 that the last one is done. The order matters: step 0
// empties the members that later steps fill, and the clip caching needs the models of step 1. The
// last step does not advance the counter, so a further call composes the kits again.
int CMatchView::LoadAssets(CTextureList* pList)
{
    switch (m_nAssetStep)
    {
    case 0:
        FreeAssets();
        break;
    case 1:
        LoadPlayerModels(pList);
        break;
    case 2:
        LoadMeshPair(m_apHairMeshes, "hair_%d.mesh", m_pRenderer, pList, nullptr);
        break;
    case 4:
        LoadReferee();
        break;
    case 5:
        LoadFloodlights();
        break;
    case 6:
        m_pBallTexture = LoadTexture("FootBall0.gtx", false);
        LoadMeshPair(m_apBallMeshes, "FootBall%d.mesh", m_pRenderer, nullptr, m_pBallTexture);
        break;
    case 7:
        LoadPitchSide(pList);
        break;
    case kAssetSteps - 1:
        LoadPlayerTextures();
        return 0;
    default:
        // Steps from 8 on flatten one clip each: step 8 takes clip 0, step 9 clip 1. A number
        // without work of its own, such as 3, passes through here and just moves the counter on.
        if (m_nAssetStep >= 8 && m_nAssetStep < 8 + kCachedAnimations)
            CacheAnimation(m_nAssetStep - 8);
        break;
    }
    ++m_nAssetStep;
    FlagNetParts();
    return kM3DFail;
}

void CMatchView::FlagNetParts()
{
    // A missing net ends its inner loop at once, because the null test is part of the loop
    // condition.
    for (CGoalNet* net : m_apNets)
        for (int i = 0; net && i < CGoalNet::kParts; ++i)
            net->GetPart(i)->SetFlag();
}

void CMatchView::LoadPlayerModels(CTextureList* pList)
{
    // The clips are shared, so bindings to the frames of earlier models must go before new ones
    // are made.
    m_Anims.UnbindAll();
    for (int d = 0; d < 2; ++d)
    {
        char name[32];
        std::snprintf(name, sizeof name, "Player%d.smesh", d);
        CM3DModel* model = new CM3DModel;
        model->Load(name, m_pRenderer, pList);
        model->m_pRenderer = m_pRenderer;
        // The three player models bind the same clip list under slots 0, 1 and 2. DrawPlayer can
        // therefore evaluate a clip without naming a model. The index d is also the detail level:
        // 0 for far players, 1 for near ones.
        model->BindAnimations(&m_Anims, d);
        model->SetHeadFrame("Bip01_Head", d);
        model->SetHandFrame("Bip01_R_Hand", 0);
        m_apPlayerModels[d] = model;
    }
    m_pCloseUpModel = new CM3DModel;
    m_pCloseUpModel->Load("Player1_Skin.smesh", m_pRenderer, pList);
    m_pCloseUpModel->m_pRenderer = m_pRenderer;
    m_pCloseUpModel->BindAnimations(&m_Anims, 2);
    m_pCloseUpModel->SetHeadFrame("Bip01_Head", 2);
    // Starts without a head mesh; DrawPlayer picks one from the hair style of the player at hand.
    m_pCloseUpModel->SetHeadMesh(nullptr, 0);
}

void CMatchView::LoadReferee()
{
    m_pRefereeTexture = LoadTexture("Referee.gtx", false);
    CreateCard(kCardRed);
}

void CMatchView::LoadFloodlights()
{
    m_pLightTexture = LoadTexture("Light.gtx", false);
    RenderApi::BindTexture(kGlTexture2D, uint32_t(m_pLightTexture->m_nTextureObject));
    // A square of 2000 by 2000 centred on the origin in the plane z = 0, so DrawFloodlights can
    // turn it about its middle towards the eye and scale it to the light's size.
    const int16_t r[4 * 5] = {-1000, 1000,  0, 0,    0,    1000,  1000,  0, 4096, 0,
                              1000,  -1000, 0, 4096, 4096, -1000, -1000, 0, 0,    4096};
    m_pLightQuad = MakePrimitive(kM3DQuadList, 1, kM3DFormatXyzTex, r);
    const CMatchController* controller = m_Links.m_pController;
    // Without a controller the lights of stadium 0 are taken, so the positions and sizes are
    // filled in either case.
    GetFloodlights(controller ? controller->m_nStadium : 0, m_aLightPos, m_aLightSize);
}

// Can be called again during a match to change the card, since it frees the old primitives first.
// The geometry is the same for both colours; the colour lives in m_bYellowCard, which DrawReferee
// hands to the model.
void CMatchView::CreateCard(int yellow)
{
    m_bYellowCard = yellow ? kCardYellow : kCardRed;
    Free(m_pCardQuad);
    Free(m_pCardOutline);
    RenderApi::BindTexture(kGlTexture2D, 0);
    // 120 wide and 200 high about the origin, with no texture coordinates.
    const int16_t quad[4 * 6] = {-60, -100, 0, 0, 0, 0, 60,  -100, 0, 0, 0, 0,
                                 60,  100,  0, 0, 0, 0, -60, 100,  0, 0, 0, 0};
    m_pCardQuad = MakePrimitive(kM3DQuadList, 1, kM3DFormatXyz, quad);
    // Six segments round the card: the top, the bottom, and each side in two.
    const int16_t outline[12 * 6] = {
        -60, 100, 0, 0, 0, 0, 60,  100, 0, 0, 0, 0, -60, -100, 0, 0, 0, 0, 60,  -100, 0, 0, 0, 0,
        -60, 100, 0, 0, 0, 0, -60, 0,   0, 0, 0, 0, -60, 0,    0, 0, 0, 0, -60, -100, 0, 0, 0, 0,
        60,  100, 0, 0, 0, 0, 60,  0,   0, 0, 0, 0, 60,  0,    0, 0, 0, 0, 60,  -100, 0, 0, 0, 0};
    m_pCardOutline = MakePrimitive(kM3DLineList, 6, kM3DFormatXyz, outline);
}

void CMatchView::LoadPitchSide(CTextureList* pList)
{
    const CMatchController* controller = m_Links.m_pController;
    const bool night = controller && controller->m_bNight;
    // Half sizes before scaling: DrawShadow applies 5000 / 4096, so 240 becomes about 293 on the
    // pitch.
    m_pShadowQuad = GroundQuad(-240, -240, 240, 240);
    // Without a controller the match counts as a day match and takes the second texture.
    m_pShadowTexture = LoadTexture(night ? "PShadow0.gtx" : "PShadow1.gtx", false);
    m_pBallShadowQuad = GroundQuad(-80, -80, 80, 80);
    m_pBallShadowTexture = LoadTexture("BallShadow.gtx", false);
    LoadStadiumFlags(pList);
    for (CGoalNet* net : m_apNets)
        if (net)
            net->Load(m_pRenderer, pList);
    constexpr int16_t z = kModelTouchLineZ;
    // 16 wide about x = 0 and reaching from one touchline to the other, so DrawOffsideLine has to
    // shift it along x and nothing else. The thin line made next runs down its middle.
    const int16_t strip[4 * 6] = {-8, 0, -z, 0, 0, 0, 8,  0, -z, 0, 0, 0,
                                  8,  0, z,  0, 0, 0, -8, 0, z,  0, 0, 0};
    m_pOffsideStrip = MakePrimitive(kM3DQuadList, 1, kM3DFormatXyz, strip);
    m_pOffsideLine = Line(0, 0, z, 0, 0, -z);
    LoadCornerFlags(pList);
    m_pArrowTexture = LoadTexture("ShootArrow.gtx", true);
    // The index is the goal's index in DrawAimArrow. Both quads are 256 long from x 10, one
    // towards positive x (266) and one towards negative x (-246).
    m_apArrowQuads[0] = ArrowQuad(266);
    m_apArrowQuads[1] = ArrowQuad(-246);
}

// The stadium flags: both teams' records of "Flag/flag.bin" (read to check them), the
// waving clip and the two flag palettes of the texture list. The drawing shows no flag.
void CMatchView::LoadStadiumFlags(CTextureList* pList)
{
    const char* szFlags = "Flag\\flag.bin";
    CMemoryStream flags(szFlags);
    const TeamManager* manager = m_Links.m_pManager;
    for (int t = 0; manager && t < 2; ++t)
    {
        const int id = manager->m_aTeams[t].m_nTeamId;
        // Record id ends at byte (id + 1) * 1024, so team 3 needs a file of at least 4096 bytes.
        // The 64-bit product cannot overflow for a large id, and negative ids are not checked.
        if (id >= 0 && (int64_t(id) + 1) * kFlagRecordBytes > flags.GetSize())
            LogError("%s: no flag record for team %d", szFlags, id);
    }
    flags.Close();
    m_FlagAnims = new CM3DAnimationList;
    if (CM3DAnimation* wave = m_FlagAnims->Load("TeamFlag.anim", 0))
        m_nFlagLength = wave->GetLength();
    m_nFlagClock = 0;
    // These two are borrowed from the texture list, which is why FreeAssets sets them to null
    // without deleting them.
    m_apFlagPalettes[0] = pList ? pList->Find("forPal.gtx") : nullptr;
    m_apFlagPalettes[1] = pList ? pList->Find("forPal2.gtx") : nullptr;
    // Eight flags a row, 2000 apart: i = 0 stands at x -7000 and i = 7 at x 7000. The first eight
    // lie at z -6600, later ones at z 6600.
    for (int i = 0; i < kFlags; ++i)
        m_aFlagPos[i] = Vec3{(i % 8 - 4) * 2000 + 1000, 900, i < 8 ? -6600 : 6600};
}

void CMatchView::LoadCornerFlags(CTextureList* pList)
{
    m_pCornerAnims = new CM3DAnimationList;
    // The list owns the clip and this member just points into it. The clip has to be loaded before
    // BindAnimations below can tie it to the model's frames.
    m_pCornerAnim = m_pCornerAnims->Load("CornerFlag_0.anim", 0);
    m_nCornerClock = 0;
    // Length 0 marks a missing clip; DrawCornerFlags then skips the wrap of its clock.
    m_nCornerLength = m_pCornerAnim ? m_pCornerAnim->GetLength() : 0;
    m_pCornerFlagMesh = new CM3DMesh;
    LoadM3DMeshWithTextureList("CornerFlag_1.mesh", m_pRenderer, pList, m_pCornerFlagMesh);
    m_pCornerFlagModel = new CM3DModel;
    m_pCornerFlagModel->Load("CornerFlag_0.smesh", m_pRenderer, pList);
    m_pCornerFlagModel->m_pRenderer = m_pRenderer;
    m_pCornerFlagModel->BindAnimations(m_pCornerAnims, 0);
    m_pCornerPole = Line(0, 0, 0, 0, 301, 0);
}

// Flattens the level-0 model in every frame of one of the commonest clips.
void CMatchView::CacheAnimation(int id)
{
    // Needs the models of the earlier loading step. A clip that is missing or empty leaves no
    // cache entry, and LoadAssets still goes on to the next one.
    const AnimEntry& e = m_AnimTable.Get(id);
    CM3DModel* model = m_apPlayerModels[0];
    CM3DAnimation* clip = const_cast<CM3DAnimation*>(e.m_pClip);
    if (!model || !clip || e.m_uLength < 1)
        return;
    // One frame is 1024 clock units, so a clip of length 3000 is flattened at 0, 1024 and 2048.
    // Evaluate has to come first, because it poses the frames that BuildMeshCache then flattens.
    for (int32_t t = 0; t < e.m_uLength; t += 1024)
    {
        clip->Evaluate(t);
        model->BuildMeshCache(id, t);
    }
}

void CMatchView::LoadPlayerTextures()
{
    // The pixels come from the first skin picture alone; the other skin tones are made by
    // exchanging its palette.
    const std::unique_ptr<CPalettedImage> skinHair = ReadPicture("Texture\\Texture_SkinHair1.gtx");
    const std::unique_ptr<CPalettedImage> shoe = ReadPicture("Texture\\Texture_Shoe1.gtx");
    CPlayerPalette skins[3];
    for (int s = 0; s < 3; ++s)
    {
        char name[48];
        std::snprintf(name, sizeof name, "Texture\\Texture_SkinHair%d.gtx", s + 1);
        LoadGtxPalette(&skins[s], name);
    }
    CPlayerPalette hair[kHairColourRamps];
    const CDevice* device = CDevice::GetInstance();
    // The device's ramps take precedence, and the built-in table serves when there is no device.
    for (int r = 0; r < kHairColourRamps; ++r)
        ConvertColours(&hair[r], device ? device->m_pHairColours[r] : kHairColourTable[r]);

    const TeamManager* manager = m_Links.m_pManager;
    for (int t = 0; manager && t < 2; ++t)
    {
        const Team& team = manager->m_aTeams[t];
        // Starts at zero and is shared by the whole team: each player's picture is drawn over the
        // one before, and the surface below writes straight into this memory.
        std::unique_ptr<uint16_t[]> pixels(new uint16_t[kTextureSize * kTextureSize]());
        CSurfaceImage image(kTextureSize, kTextureSize, kTextureSize * 2, pixels.get());
        CGraphics g;
        g.SetTarget(&image);
        char kitName[48];
        std::unique_ptr<CPalettedImage> kit;
        if (team.GetKitTextureName(kitName, sizeof kitName, -1))
            kit = ReadPicture(kitName);
        char keeperName[48];
        // The variant becomes a letter: 0 gives A and 2 gives C.
        std::snprintf(keeperName, sizeof keeperName, "Texture\\Texture_gk_%c.gtx",
                      'A' + team.m_nKitVariant);
        const std::unique_ptr<CPalettedImage> keeper = ReadPicture(keeperName);
        for (int i = 0; i < kTeamPlayers; ++i)
        {
            Player* p = m_apPlayers[t * kTeamPlayers + i];
            const PlayerInfo* info = p ? p->m_pInfo : nullptr;
            if (skinHair)
            {
                // A missing player or a skin number above 2 falls back to the first palette, which
                // keeps the index inside skins.
                const int skin = info && info->m_uSkin < 3 ? info->m_uSkin : 0;
                // The skin palette has to go in first: it covers entries 0 to 95, and the hair
                // ramp then replaces some from entry 6 on. It also wipes the ramp of the previous
                // player, so style 2, which gets no ramp, shows the skin picture's own colours.
                skinHair->SetPalette(0, skins[skin].auColours, 96);
                if (!info || info->m_uHairStyle != 2)
                    skinHair->SetPalette(
                        6, hair[info && info->m_uHairColor < 4 ? info->m_uHairColor : 0].auColours,
                        kHairColourSteps);
            }
            // Slot 0 of each team is the goalkeeper and wears the keeper's shirt.
            const CPalettedImage* shirt = i == 0 ? keeper.get() : kit.get();
            if (shirt)
                g.DrawImage(*shirt, 0, 0);
            // Drawn after the shirt, so skin, hair and shoes cover whatever the shirt has at x 45
            // and beyond.
            if (skinHair)
                g.DrawImage(*skinHair, 45, 6);
            if (shoe)
                g.DrawImage(*shoe, 45, 0);
            CTexture* texture = new CTexture;
            texture->CreateFromPixels(pixels.get(), kTextureSize, kTextureSize, "Player.gtx");
            const int index = t * kTeamPlayers + i;
            // Releasing the old texture lets this step run more than once. The array owns the
            // texture, and the player merely borrows the pointer.
            delete m_apKitTextures[index];
            m_apKitTextures[index] = texture;
            if (p)
                p->m_pKitTexture = texture;
        }
    }
}

void CMatchView::FreeAssets()
{
    // Leaves the pointers null, so it works on a view that was loaded partly or not at all. The
    // clips of m_Anims are unbound but stay loaded.
    for (CM3DModel*& model : m_apPlayerModels)
        Free(model);
    Free(m_pCloseUpModel);
    m_Anims.UnbindAll(); // the clips were bound to the frames of those models
    for (CM3DMesh*& mesh : m_apHairMeshes)
        Free(mesh);
    for (CM3DMesh*& mesh : m_apBallMeshes)
        Free(mesh);
    Free(m_pShadowTexture);
    Free(m_pBallShadowTexture);
    Free(m_pBallTexture);
    Free(m_pRefereeTexture);
    Free(m_pLightTexture);
    Free(m_pShadowQuad);
    Free(m_pBallShadowQuad);
    Free(m_pLightQuad);
    Free(m_pCardQuad);
    Free(m_pCardOutline);
    Free(m_pCornerFlagModel);
    Free(m_pCornerFlagMesh);
    Free(m_pCornerAnims);
    // Pointed into the list just freed.
    m_pCornerAnim = nullptr;
    Free(m_FlagAnims);
    m_apFlagPalettes[0] = m_apFlagPalettes[1] = nullptr;
    for (CTexture*& texture : m_apKitTextures)
        Free(texture);
    // The players borrowed the kit textures freed above, so their pointers must be cleared before
    // anything draws them again.
    for (Player* p : m_apPlayers)
        if (p)
            p->m_pKitTexture = nullptr;
    Free(m_pOffsideStrip);
    Free(m_pOffsideLine);
    Free(m_pCornerPole);
    Free(m_pArrowTexture);
    for (CM3DPrimitive*& quad : m_apArrowQuads)
        Free(quad);
}
