// One loaded figure: a tree of named frames with rigid meshes, an optional head mesh at
// the head frame and card at the hand frame, and a cache of flattened poses.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CM3DAnimationList;
class CM3DFrame;
class CM3DMesh;
class CM3DPrimitive;
class CM3DReader;
class CM3DRenderer;
class CTexture;
class CTextureList;

class CM3DModel
{
public:
    static constexpr int kCacheLists = 50;
    static constexpr int kStackLevels = 80;

    CM3DModel();
    ~CM3DModel();
    CM3DModel(const CM3DModel&) = delete;
    CM3DModel& operator=(const CM3DModel&) = delete;

    // Reads a model file, textures looked up in the list; 0 or kM3DFail.
    int Load(const char* szPath, CM3DRenderer* pRenderer, CTextureList* pList);
    // The same on a file already in memory (tests and fuzzing).
    int Read(CM3DReader& reader, CTextureList* pList);

    void Draw(CTexture* pOverride, int32_t word);
    void DrawFrame(CM3DFrame* pFrame);

    int SetHeadFrame(const char* szName, int variant);
    int SetHandFrame(const char* szName, int word);
    void SetHeadMesh(CM3DMesh* pMesh, int16_t headFlag);
    void SetHeadRotation(int16_t enable, Angle16 angle);
    void SetCard(CM3DPrimitive* pCard, int16_t colour);
    void BindAnimations(CM3DAnimationList* pList, int slot);

    void BuildMeshCache(int list, int32_t key);
    int DrawCachedMesh(int list, int32_t key, CTexture* pOverride);
    void FreeMeshCache();

    // Points every skin's bones at the mesh matrices of their frames; kM3DFail (logged
    // with szSource) when a bone names no frame.
    int BindAllSkins(const char* szSource);

    CM3DFrame* GetRoot() const { return m_pRoot; }
    CM3DMesh* GetCachedMesh(int list, int32_t key) const;

    struct CacheNode
    {
        int32_t nKey;
        CM3DMesh* pMesh;
        CacheNode* pNext;
    };

    Mat34 m_mHead;
    CM3DMesh* m_pHeadMesh;
    CM3DFrame* m_pHeadFrame;
    int16_t m_nHeadFlag;
    int16_t m_nHeadTilt;
    Angle16 m_uHeadAngle;
    Mat34 m_mHand;
    CM3DPrimitive* m_pCard;
    CM3DFrame* m_pHandFrame;
    int16_t m_nCardColour;
    CTexture* m_pOverride = nullptr;
    CM3DFrame* m_pRoot = nullptr;
    Vec3 m_vHeader = {};
    int32_t m_nHeaderWord = 0;
    CM3DRenderer* m_pRenderer = nullptr;
    CacheNode* m_apCache[kCacheLists] = {};
    int32_t m_nStackDepth = 0;
    Mat34x16 m_amStack[kStackLevels];

private:
    int BindSkin(CM3DFrame* pFrame, const char* szSource);
    void CountGeometry(const CM3DFrame* pFrame, int32_t& vertices, int32_t& indices) const;
    void FlattenFrame(const CM3DFrame* pFrame, CM3DMesh& target, int32_t& vertex, int32_t& index,
                      bool bIndices);
    void PushStack();
    void PopStack();
    void MultStack(const Mat34& m);
    void PushMultStack(const Mat34& m);
};
