/*
 * Turns free functions into calls on the one render context. GetContext finds the context through
 * the device object, and OnContext invokes the member named as its template argument, passing the
 * arguments on unchanged. No state is kept here: the context is looked up again on each call, so a
 * replaced or removed one takes effect at once. GetError, Clear and Flush do more or less than
 * forward to a namesake.
 */
#include "graphics/renderer/RenderApi.h"
#include "app/CDevice.h"
#include "graphics/renderer/CRenderContext.h"
#include "graphics/renderer/RenderEnums.h"
#include <utility>

namespace
{
// Calls the member on the device's context; with none, does nothing and gives 0.
template <auto Member, class... Args> auto OnContext(Args&&... args)
{
    // A device object that holds no context yet takes the same way out as no device object, since
    // GetContext gives null in both cases.
    if (CRenderContext* c = RenderApi::GetContext())
        return (c->*Member)(std::forward<Args>(args)...);
    // The call inside decltype is never run; it only names the member's return type. The trailing
    // () makes a zero of that type, and for a void member it becomes void(), which a void function
    // may return, so one template serves both kinds.
    return decltype((std::declval<CRenderContext&>().*Member)(std::forward<Args>(args)...))();
}
} // namespace

CRenderContext* RenderApi::GetContext()
{
    // The instance is tested before its field is read; the field is returned as it stands and may
    // itself be null.
    const CDevice* device = CDevice::GetInstance();
    return device ? device->m_pRenderContext : nullptr;
}

int32_t RenderApi::Initialize(uint32_t display, int32_t* major, int32_t* minor)
{
    // The member is deduced through an auto template parameter, so adding an overload of it to
    // CRenderContext would make this expression ambiguous. The same holds for the other wrappers.
    // Without a context, major and minor are left unwritten.
    return OnContext<&CRenderContext::Initialize>(display, major, minor);
}

int32_t RenderApi::ChooseConfig(uint32_t display, const int32_t* attribs, int32_t* config,
                                int32_t configSize, int32_t* count)
{
    // A result of 0 may mean that no context was there; config and count are then untouched and
    // must not be read.
    return OnContext<&CRenderContext::ChooseConfig>(display, attribs, config, configSize, count);
}

int32_t RenderApi::CreateWindowSurface(uint32_t display, int32_t config, RGB565* windowPixels,
                                       int32_t pitch)
{
    return OnContext<&CRenderContext::CreateWindowSurface>(display, config, windowPixels, pitch);
}

int32_t RenderApi::DestroySurface()
{
    return OnContext<&CRenderContext::DestroySurface>();
}

int32_t RenderApi::SwapBuffers(uint32_t display, int32_t surface)
{
    return OnContext<&CRenderContext::SwapBuffers>(display, surface);
}

int32_t RenderApi::GetError()
{
    // A constant: the context is not asked, so the answer is the same without a device object and
    // after a call that returned 0.
    return kEglSuccess;
}

void RenderApi::Viewport(int32_t x, int32_t y, int32_t width, int32_t height)
{
    OnContext<&CRenderContext::Viewport>(x, y, width, height);
}

void RenderApi::VertexPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer)
{
    OnContext<&CRenderContext::VertexPointer>(size, type, stride, pointer);
}

void RenderApi::TexCoordPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer)
{
    OnContext<&CRenderContext::TexCoordPointer>(size, type, stride, pointer);
}

void RenderApi::EnableClientState(uint32_t array)
{
    OnContext<&CRenderContext::EnableClientState>(array);
}

void RenderApi::DisableClientState(uint32_t array)
{
    OnContext<&CRenderContext::DisableClientState>(array);
}

void RenderApi::Enable(uint32_t cap)
{
    OnContext<&CRenderContext::Enable>(cap);
}

void RenderApi::Disable(uint32_t cap)
{
    OnContext<&CRenderContext::Disable>(cap);
}

void RenderApi::ShadeModel(uint32_t mode)
{
    OnContext<&CRenderContext::ShadeModel>(mode);
}

void RenderApi::CullFace(uint32_t mode)
{
    OnContext<&CRenderContext::CullFace>(mode);
}

void RenderApi::Hint(uint32_t target, uint32_t mode)
{
    OnContext<&CRenderContext::Hint>(target, mode);
}

void RenderApi::Color(Fix16 r, Fix16 g, Fix16 b, Fix16 a)
{
    OnContext<&CRenderContext::Color>(r, g, b, a);
}

void RenderApi::ClearColor(Fix16 r, Fix16 g, Fix16 b, Fix16 a)
{
    OnContext<&CRenderContext::ClearColor>(r, g, b, a);
}

void RenderApi::Clear(uint32_t)
{
    // The caller's mask is ignored and both bits go on, 0x4000 | 0x0100 = 0x4100, so asking for
    // depth alone requests a colour clear too.
    OnContext<&CRenderContext::Clear>(kGlColorBufferBit | kGlDepthBufferBit);
}

void RenderApi::BlendFunc(uint32_t src, uint32_t dst)
{
    OnContext<&CRenderContext::BlendFunc>(src, dst);
}

int32_t RenderApi::GenTextures(int32_t n, uint32_t* names)
{
    // Gives 0 without a context and leaves names as it was, so callers should not rely on the
    // array being filled.
    return OnContext<&CRenderContext::GenTextures>(n, names);
}

void RenderApi::DeleteTexture(int32_t n, const uint32_t* names)
{
    OnContext<&CRenderContext::DeleteTexture>(n, names);
}

void RenderApi::BindTexture(uint32_t target, uint32_t name)
{
    OnContext<&CRenderContext::BindTexture>(target, name);
}

void RenderApi::TexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                           int32_t height, int32_t border, uint32_t format, uint32_t type,
                           const void* pixels)
{
    OnContext<&CRenderContext::TexImage2D>(target, level, internalFormat, width, height, border,
                                           format, type, pixels);
}

void RenderApi::CompressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat,
                                     int32_t width, int32_t height, int32_t border,
                                     int32_t imageSize, const void* data)
{
    OnContext<&CRenderContext::CompressedTexImage2D>(target, level, internalFormat, width, height,
                                                     border, imageSize, data);
}

void RenderApi::MatrixMode(uint32_t mode)
{
    OnContext<&CRenderContext::MatrixMode>(mode);
}

void RenderApi::PushMatrix()
{
    OnContext<&CRenderContext::PushMatrix>();
}

void RenderApi::PopMatrix()
{
    OnContext<&CRenderContext::PopMatrix>();
}

void RenderApi::LoadIdentity()
{
    OnContext<&CRenderContext::LoadIdentity>();
}

void RenderApi::LoadMatrix(const Mat34x16& m)
{
    // The matrix travels through OnContext as a reference, so the wrapper makes no copy of its
    // own.
    OnContext<&CRenderContext::LoadMatrix>(m);
}

void RenderApi::MultMatrix(const Mat34x16& m)
{
    OnContext<&CRenderContext::MultMatrix>(m);
}

void RenderApi::Translate(Fix16 x, Fix16 y, Fix16 z)
{
    OnContext<&CRenderContext::Translate>(x, y, z);
}

void RenderApi::Rotate(Fix16 angle, Fix16 x, Fix16 y, Fix16 z)
{
    OnContext<&CRenderContext::Rotate>(angle, x, y, z);
}

void RenderApi::Frustum(Fix16 left, Fix16 right, Fix16 bottom, Fix16 top, Fix16 zNear, Fix16 zFar)
{
    OnContext<&CRenderContext::Frustum>(left, right, bottom, top, zNear, zFar);
}

void RenderApi::DrawElements(uint32_t mode, int32_t count, uint32_t type, const uint16_t* indices)
{
    // The indices are 16-bit by signature whatever type says, so one call can address vertices 0
    // to 65535 at most.
    OnContext<&CRenderContext::DrawElements>(mode, count, type, indices);
}

void RenderApi::Flush()
{
    // Goes to Finish, the one wrapper here whose context operation has a different name.
    OnContext<&CRenderContext::Finish>();
}
