#include "graphics/renderer/RenderApi.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"

namespace
{
CRenderContext* g_pContext = nullptr;
} // namespace

CRenderContext* RenderApi::GetContext()
{
    return g_pContext;
}

void RenderApi::SetContext(CRenderContext* ctx)
{
    g_pContext = ctx;
}

int32_t RenderApi::Initialize(uint32_t display, int32_t* major, int32_t* minor)
{
    CRenderContext* c = g_pContext;
    return c ? c->Initialize(display, major, minor) : 0;
}

int32_t RenderApi::ChooseConfig(uint32_t display, const int32_t* attribs, int32_t* config,
                                int32_t configSize, int32_t* count)
{
    CRenderContext* c = g_pContext;
    return c ? c->ChooseConfig(display, attribs, config, configSize, count) : 0;
}

int32_t RenderApi::CreateWindowSurface(uint32_t display, int32_t config, RGB565* windowPixels,
                                       int32_t pitch)
{
    CRenderContext* c = g_pContext;
    return c ? c->CreateWindowSurface(display, config, windowPixels, pitch) : 0;
}

int32_t RenderApi::DestroySurface()
{
    CRenderContext* c = g_pContext;
    return c ? c->DestroySurface() : 0;
}

int32_t RenderApi::SwapBuffers(uint32_t display, int32_t surface)
{
    CRenderContext* c = g_pContext;
    return c ? c->SwapBuffers(display, surface) : 0;
}

int32_t RenderApi::GetError()
{
    return kEglSuccess;
}

void RenderApi::Viewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (CRenderContext* c = g_pContext)
        c->Viewport(x, y, width, height);
}

void RenderApi::VertexPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer)
{
    if (CRenderContext* c = g_pContext)
        c->VertexPointer(size, type, stride, pointer);
}

void RenderApi::TexCoordPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer)
{
    if (CRenderContext* c = g_pContext)
        c->TexCoordPointer(size, type, stride, pointer);
}

void RenderApi::EnableClientState(uint32_t array)
{
    if (CRenderContext* c = g_pContext)
        c->EnableClientState(array);
}

void RenderApi::DisableClientState(uint32_t array)
{
    if (CRenderContext* c = g_pContext)
        c->DisableClientState(array);
}

void RenderApi::Enable(uint32_t cap)
{
    if (CRenderContext* c = g_pContext)
        c->Enable(cap);
}

void RenderApi::Disable(uint32_t cap)
{
    if (CRenderContext* c = g_pContext)
        c->Disable(cap);
}

void RenderApi::ShadeModel(uint32_t mode)
{
    if (CRenderContext* c = g_pContext)
        c->ShadeModel(mode);
}

void RenderApi::CullFace(uint32_t mode)
{
    if (CRenderContext* c = g_pContext)
        c->CullFace(mode);
}

void RenderApi::Hint(uint32_t target, uint32_t mode)
{
    if (CRenderContext* c = g_pContext)
        c->Hint(target, mode);
}

void RenderApi::Color(Fix16 r, Fix16 g, Fix16 b, Fix16 a)
{
    if (CRenderContext* c = g_pContext)
        c->Color(r, g, b, a);
}

void RenderApi::ClearColor(Fix16 r, Fix16 g, Fix16 b, Fix16 a)
{
    if (CRenderContext* c = g_pContext)
        c->ClearColor(r, g, b, a);
}

void RenderApi::Clear(uint32_t)
{
    if (CRenderContext* c = g_pContext)
        c->Clear(kGlColorBufferBit | kGlDepthBufferBit);
}

void RenderApi::BlendFunc(uint32_t src, uint32_t dst)
{
    if (CRenderContext* c = g_pContext)
        c->BlendFunc(src, dst);
}

int32_t RenderApi::GenTextures(int32_t n, uint32_t* names)
{
    CRenderContext* c = g_pContext;
    return c ? c->GenTextures(n, names) : 0;
}

void RenderApi::DeleteTexture(int32_t n, const uint32_t* names)
{
    if (CRenderContext* c = g_pContext)
        c->DeleteTexture(n, names);
}

void RenderApi::BindTexture(uint32_t target, uint32_t name)
{
    if (CRenderContext* c = g_pContext)
        c->BindTexture(target, name);
}

void RenderApi::TexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                           int32_t height, int32_t border, uint32_t format, uint32_t type,
                           const void* pixels)
{
    if (CRenderContext* c = g_pContext)
        c->TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

void RenderApi::CompressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat,
                                     int32_t width, int32_t height, int32_t border,
                                     int32_t imageSize, const void* data)
{
    if (CRenderContext* c = g_pContext)
        c->CompressedTexImage2D(target, level, internalFormat, width, height, border, imageSize,
                                data);
}

void RenderApi::MatrixMode(uint32_t mode)
{
    if (CRenderContext* c = g_pContext)
        c->MatrixMode(mode);
}

void RenderApi::PushMatrix()
{
    if (CRenderContext* c = g_pContext)
        c->PushMatrix();
}

void RenderApi::PopMatrix()
{
    if (CRenderContext* c = g_pContext)
        c->PopMatrix();
}

void RenderApi::LoadIdentity()
{
    if (CRenderContext* c = g_pContext)
        c->LoadIdentity();
}

void RenderApi::LoadMatrix(const Mat34x16& m)
{
    if (CRenderContext* c = g_pContext)
        c->LoadMatrix(m);
}

void RenderApi::MultMatrix(const Mat34x16& m)
{
    if (CRenderContext* c = g_pContext)
        c->MultMatrix(m);
}

void RenderApi::Translate(Fix16 x, Fix16 y, Fix16 z)
{
    if (CRenderContext* c = g_pContext)
        c->Translate(x, y, z);
}

void RenderApi::Rotate(Fix16 angle, Fix16 x, Fix16 y, Fix16 z)
{
    if (CRenderContext* c = g_pContext)
        c->Rotate(angle, x, y, z);
}

void RenderApi::Frustum(Fix16 left, Fix16 right, Fix16 bottom, Fix16 top, Fix16 zNear, Fix16 zFar)
{
    if (CRenderContext* c = g_pContext)
        c->Frustum(left, right, bottom, top, zNear, zFar);
}

void RenderApi::DrawElements(uint32_t mode, int32_t count, uint32_t type, const uint16_t* indices)
{
    if (CRenderContext* c = g_pContext)
        c->DrawElements(mode, count, type, indices);
}

void RenderApi::Flush()
{
    if (CRenderContext* c = g_pContext)
        c->Finish();
}
