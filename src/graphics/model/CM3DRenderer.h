// The model renderer: pushes 4.12 transforms onto the render context's modelview stack,
// binds textures, sets culling and draws primitives. Works on the global render context.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CApp;
class CM3DPrimitive;
class CRenderContext;
class CTexture;

class CM3DRenderer
{
public:
    CM3DRenderer(CRenderContext* pRenderer, CApp* pApp);
    virtual ~CM3DRenderer() = default;

    // Slot 0 loads the modelview matrix, slot 2 the texture matrix (ignored by the
    // context, which stays in texture mode), slot 1 only stores.
    void SetTransform(int slot, const Mat34& m);
    // Binds the texture's object (null unbinds) and returns its number.
    int32_t SetTexture(int32_t word, const CTexture* pTexture);
    // 0 off, 1 cull front faces, 2 cull back faces; returns 1, other modes change nothing.
    int32_t SetCullMode(int32_t mode);

    void PushMatrix(const Mat34& m);
    void PushTranslate(const Vec3& v);
    void PushScale(const Vec3& v);
    void PushRotateY(Angle16 angle);
    void PushRotateX(Angle16 angle);
    void PopMatrices(int n);

    int DrawPrimitive(const CM3DPrimitive* pPrimitive, int32_t word);

    CApp* GetApp() const { return m_pApp; }

    Mat34 m_amTransforms[3] = {};

private:
    void PushMult(const Mat34x16& m);

    CApp* m_pApp;
};
