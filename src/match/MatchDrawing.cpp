/*
 * These helpers switch the render state shared by all drawing code and bracket profiler sections
 * by object lifetime. A state set here lasts until something changes it again, so callers restore
 * what they switch.
 */
#include "match/MatchDrawing.h"
#include "app/CDevice.h"
#include "app/CProfiler.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/RenderEnums.h"

void SetDrawColour(int32_t r, int32_t g, int32_t b, int32_t a)
{
    // With no current context the colour is dropped, not remembered.
    if (CRenderContext* ctx = RenderApi::GetContext())
    {
        ctx->m_color[0] = r;
        ctx->m_color[1] = g;
        ctx->m_color[2] = b;
        ctx->m_color[3] = a;
    }
}

void SetAlphaBlend(bool on)
{
    if (on)
    {
        RenderApi::Enable(kGlBlend);
        RenderApi::BlendFunc(kGlSrcAlpha, kGlOneMinusSrcAlpha);
    }
    else
        RenderApi::Disable(kGlBlend);
}

void SetDepthTest(bool on)
{
    if (on)
        RenderApi::Enable(kGlDepthTest);
    else
        RenderApi::Disable(kGlDepthTest);
}

namespace
{
CProfiler* Profiler()
{
    CDevice* d = CDevice::GetInstance();
    return d ? d->GetProfiler() : nullptr;
}
} // namespace

CProfiled::CProfiled(const char* szName) : m_szName(szName)
{
    if (CProfiler* p = Profiler())
        p->Start(szName);
}

// The name is kept as a pointer, so its text must outlive the object. Nested sections stop
// innermost first.
CProfiled::~CProfiled()
{
    if (CProfiler* p = Profiler())
        p->Stop(m_szName);
}
