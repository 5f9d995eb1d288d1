/*
 * Builds a figure's frame tree from a file and keeps the head and hand settings that drawing uses
 * later. Load wraps the file in a reader for Read, which recurses through the frames, hangs meshes
 * and skins on them and finally ties the bones to frames by name. SetHeadFrame and SetHandFrame
 * search that tree, so they come after loading and are needed again after a reload. The head
 * settings go in the order SetHeadFrame, SetHeadMesh, SetHeadRotation.
 */
#include "graphics/model/CM3DModel.h"
#include "app/CMemoryStream.h"
#include "app/FixedMath.h"
#include "app/Log.h"
#include "graphics/model/CM3DAnimationList.h"
#include "graphics/model/CM3DFrame.h"
#include "graphics/model/CM3DMesh.h"
#include "graphics/model/CM3DMeshNode.h"
#include "graphics/model/CM3DReader.h"
#include "graphics/model/CM3DSkin.h"
#include "graphics/model/M3DMeshReader.h"
#include <cstring>

namespace
{
struct FrameReadState
{
    CM3DReader& r;
    CTextureList* pList;
    // Counts over the whole tree, since one state goes by reference through the recursion.
    int nFrames;
};

bool ReadSkin(CM3DReader& r, int32_t boneCount, CM3DMeshNode& node)
{
    // The count is held against the bytes left before the allocation, so a damaged file cannot ask
    // for a huge or negative array.
    if (!r.Require(boneCount, kM3DBoneRecordSize, "bones"))
        return false;
    node.m_pSkin = new CM3DSkin(boneCount);
    for (int32_t b = 0; b < boneCount; ++b)
    {
        M3DBone& bone = node.m_pSkin->m_pBones[b];
        if (!r.ReadName(bone.szName) || !r.ReadS32(bone.nInfluenceCount) ||
            !r.ReadMatrix(node.m_pSkin->m_pBoneMatrices[b]))
            return false;
        DebugPrint("----------Load Skin Info : %s\n", bone.szName);
        if (!r.Require(bone.nInfluenceCount, 4, "bone influences"))
            return false;
        bone.pInfluences = new int32_t[size_t(bone.nInfluenceCount) + 1];
        for (int32_t i = 0; i < bone.nInfluenceCount; ++i)
        {
            if (!r.ReadS32(bone.pInfluences[i]))
                return false;
        }
    }
    return true;
}

bool ReadMeshBlock(FrameReadState& s, CM3DFrame& frame)
{
    M3DMeshHeader header;
    if (!s.r.Skip(4) || !s.r.ReadMeshHeader(header))
        return false;
    CM3DMeshNode* node = new CM3DMeshNode;
    node->m_pMesh = new CM3DMesh;
    // The node joins the tail of the list before its geometry is read. File order matters because
    // drawing takes a frame's first mesh only, and a mesh that fails half way stays reachable from
    // the tree that Read frees.
    CM3DMeshNode** pp = &frame.m_pMeshes;
    while (*pp)
        pp = &(*pp)->m_pNext;
    *pp = node;
    if (!ReadM3DGeometry(s.r, header, *node->m_pMesh, s.pList, nullptr, true))
        return false;
    node->m_pMesh->m_pTextureList = s.pList;
    return header.nBoneCount == 0 || ReadSkin(s.r, header.nBoneCount, *node);
}

bool ReadM3DFrame(FrameReadState& s, CM3DFrame& parent, int depth)
{
    // Read starts at depth 1 and each child level adds one, so this also bounds the recursion.
    if (depth > kM3DMaxFrameDepth)
        return s.r.Fail("frame tree deeper than 20 levels");
    if (++s.nFrames > kM3DMaxFrames)
        return s.r.Fail("more than 512 frames");
    char name[kM3DNameSize];
    Mat34 mesh;
    int32_t childCount = 0, meshCount = 0;
    if (!s.r.ReadName(name) || !s.r.ReadMatrix(mesh) || !s.r.ReadS32(childCount) ||
        !s.r.ReadS32(meshCount))
        return false;
    CM3DFrame* frame = new CM3DFrame;
    std::memcpy(frame->m_szName, name, sizeof name);
    frame->m_mMesh = mesh;
    parent.AppendChild(frame);
    DebugPrint("----------Load M3DFile Frame : %s\n", frame->m_szName);
    if (!s.r.Require(meshCount, 4 + kM3DMeshHeaderSize, "meshes of a frame"))
        return false;
    for (int32_t m = 0; m < meshCount; ++m)
    {
        if (!ReadMeshBlock(s, *frame))
            return false;
    }
    if (!s.r.Require(childCount, 4 + kM3DFrameRecordSize, "child frames"))
        return false;
    for (int32_t c = 0; c < childCount; ++c)
    {
        if (!s.r.Skip(4) || !ReadM3DFrame(s, *frame, depth + 1))
            return false;
    }
    return true;
}
} // namespace

CM3DModel::CM3DModel()
    : m_mHead(), m_pHeadMesh(nullptr), m_pHeadFrame(nullptr), m_nHeadFlag(0), m_nHeadTilt(0),
      m_uHeadAngle(0), m_mHand(), m_pCard(nullptr), m_pHandFrame(nullptr), m_nCardColour(0),
      m_amStack()
{
}

CM3DModel::~CM3DModel()
{
    CM3DFrame::FreeTree(m_pRoot);
    FreeMeshCache();
}

int CM3DModel::Load(const char* szPath, CM3DRenderer*, CTextureList* pList)
{
    CMemoryStream stream(szPath);
    CM3DReader reader(stream.GetBuffer(), size_t(stream.GetSize()), szPath);
    if (stream.IsEmpty())
    {
        CM3DFrame::FreeTree(m_pRoot);
        m_pRoot = nullptr;
        reader.FailMissing();
        return kM3DFail;
    }
    return Read(reader, pList);
}

int CM3DModel::Read(CM3DReader& reader, CTextureList* pList)
{
    CM3DFrame::FreeTree(m_pRoot);
    m_pRoot = nullptr;
    // Both pointed into the tree just freed.
    m_pHeadFrame = m_pHandFrame = nullptr;
    M3DFileHeader header;
    if (!reader.ReadFileHeader(header) ||
        !reader.Require(header.nFrameCount, 4 + kM3DFrameRecordSize, "top-level frames"))
        return kM3DFail;
    // The file's top-level frames become children of this extra root. It turns into the model's
    // tree only once all of them are read; after a failure m_pRoot stays null.
    CM3DFrame* root = new CM3DFrame;
    FrameReadState state{reader, pList, 0};
    for (int32_t f = 0; f < header.nFrameCount; ++f)
    {
        if (!reader.Skip(4) || !ReadM3DFrame(state, *root, 1))
        {
            CM3DFrame::FreeTree(root);
            return kM3DFail;
        }
    }
    m_pRoot = root;
    m_vHeader = header.vVector;
    m_nHeaderWord = header.nWord;
    // Needs m_pRoot in place, as bones are looked up from there. A bone without a frame makes the
    // result kM3DFail but leaves the tree loaded.
    return BindAllSkins(reader.GetName());
}

int CM3DModel::BindAllSkins(const char* szSource)
{
    return m_pRoot ? BindSkin(m_pRoot, szSource) : 0;
}

// Takes siblings in the loop and children by recursion, while each name is searched from the root
// because a bone may lie anywhere in the tree. It goes on after a miss, so one load logs every
// unmatched bone.
int CM3DModel::BindSkin(CM3DFrame* pFrame, const char* szSource)
{
    int result = 0;
    for (CM3DFrame* f = pFrame; f; f = f->m_pNext)
    {
        for (CM3DMeshNode* node = f->m_pMeshes; node; node = node->m_pNext)
        {
            CM3DSkin* skin = node->m_pSkin;
            for (int32_t b = 0; skin && b < skin->m_nBoneCount; ++b)
            {
                CM3DFrame* bone = m_pRoot->FindByName(skin->m_pBones[b].szName);
                // The skin keeps the matrix's address, not a copy, so later changes to the frame
                // reach it and the frame must outlive the skin's use of it.
                skin->m_ppFrameMatrices[b] = bone ? &bone->m_mMesh : nullptr;
                if (!bone)
                {
                    LogError("%s: bad M3DF file: bone %s names no frame", szSource,
                             skin->m_pBones[b].szName);
                    result = kM3DFail;
                }
            }
        }
        if (f->m_pChild && BindSkin(f->m_pChild, szSource) != 0)
            result = kM3DFail;
    }
    return result;
}

int CM3DModel::SetHeadFrame(const char* szName, int variant)
{
    m_pHeadFrame = m_pRoot ? m_pRoot->FindByName(szName) : nullptr;
    if (!m_pHeadFrame)
        return 0;
    if (variant == 0 || variant == 1)
    {
        Mat34RotateY(0x8000, m_mHead);
        m_mHead.T = {0, 220, -10};
    }
    else
    {
        Mat34RotateZ(0xC000, m_mHead);
        m_mHead.T = {15, 0, 5};
    }
    // Choosing a frame drops the head mesh, so SetHeadMesh has to follow.
    m_pHeadMesh = nullptr;
    return 1;
}

int CM3DModel::SetHandFrame(const char* szName, int)
{
    m_pHandFrame = m_pRoot ? m_pRoot->FindByName(szName) : nullptr;
    if (!m_pHandFrame)
        return 0;
    Mat34 rot1, move, scale, rot2, a, b;
    Mat34RotateZ(0xE000, rot1);
    Mat34Identity(move);
    move.T = {-175, 20, 0};
    // 4096 is one in these matrices, so 450 shrinks to about 0.11.
    Mat34Scale(450, scale);
    Mat34RotateZ(0xF400, rot2);
    // Combined from the inside out into rot1, move, scale, rot2. With move and scale swapped, the
    // offset would shrink too.
    Mat34Mul(scale, rot2, a);
    Mat34Mul(move, a, b);
    Mat34Mul(rot1, b, m_mHand);
    return 1;
}

void CM3DModel::SetHeadMesh(CM3DMesh* pMesh, int16_t headFlag)
{
    m_pHeadMesh = pMesh;
    m_nHeadFlag = headFlag;
}

void CM3DModel::SetHeadRotation(int16_t enable, Angle16 angle)
{
    m_uHeadAngle = angle;
    // The tilt is held off while the head flag is set: enable 1 gives 1 with flag 0, but 0 with
    // flag 1. The flag is read now, so SetHeadMesh goes first.
    m_nHeadTilt = m_nHeadFlag == 0 ? enable : 0;
}

void CM3DModel::SetCard(CM3DPrimitive* pCard, int16_t colour)
{
    m_pCard = pCard;
    m_nCardColour = colour;
}

void CM3DModel::BindAnimations(CM3DAnimationList* pList, int slot)
{
    if (pList)
        pList->BindToFrames(m_pRoot, slot);
}
