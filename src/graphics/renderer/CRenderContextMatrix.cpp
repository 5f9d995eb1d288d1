// Modelview stack of the render context. Every operation but Rotate's matrix build is
// ignored outside GL_MODELVIEW mode.
#include "app/FixedMath.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/MatrixBuilders16.h"
#include "graphics/renderer/RenderEnums.h"

void CRenderContext::MatrixMode(uint32_t mode)
{
    m_uMatrixMode = mode;
}

void CRenderContext::PushMatrix()
{
    if (m_uMatrixMode != kGlModelView)
        return;
    // With 33 levels, depth runs from 0 to 32. A push at depth 32 is counted and changes nothing.
    if (m_matrixDepth + 1 >= kMatrixLevels)
    {
        ++m_drops.stackOverflows;
        return;
    }
    // The new top starts as a copy, so later operations build on the current transform while the
    // level below keeps it for PopMatrix.
    m_pMatrixTop[1] = m_pMatrixTop[0];
    ++m_pMatrixTop;
    ++m_matrixDepth;
}

void CRenderContext::PopMatrix()
{
    if (m_uMatrixMode != kGlModelView)
        return;
    // The base level can't be popped, so m_pMatrixTop stays inside the stack.
    if (m_matrixDepth <= 0)
    {
        ++m_drops.stackUnderflows;
        return;
    }
    --m_pMatrixTop;
    --m_matrixDepth;
}

void CRenderContext::LoadIdentity()
{
    if (m_uMatrixMode == kGlModelView)
        *m_pMatrixTop = {{0x10000, 0, 0}, {0, 0x10000, 0}, {0, 0, 0x10000}, {0, 0, 0}};
}

void CRenderContext::LoadMatrix(const Mat34x16& m)
{
    if (m_uMatrixMode == kGlModelView)
        *m_pMatrixTop = m;
}

void CRenderContext::MultMatrix(const Mat34x16& m)
{
    // The top is both a factor and the result.
    if (m_uMatrixMode == kGlModelView)
        Mat34Mul16(*m_pMatrixTop, m, *m_pMatrixTop);
}

void CRenderContext::Translate(Fix16 x, Fix16 y, Fix16 z)
{
    // Identity axes with the offset in T, so the product only moves the origin.
    const Mat34x16 t = {{0x10000, 0, 0}, {0, 0x10000, 0}, {0, 0, 0x10000}, {x, y, z}};
    MultMatrix(t);
}

void CRenderContext::Rotate(Fix16 angle, Fix16 x, Fix16 y, Fix16 z)
{
    Mat34x16 r;
    Mat34RotateAxis16(r, angle, x, y, z);
    MultMatrix(r);
}
