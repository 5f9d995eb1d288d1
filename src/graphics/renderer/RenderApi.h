// Flat GL-style and EGL-style entry points on the one render context, the device
// object's. Each does what the context operation of the same name does; without a
// device object they do nothing.
#pragma once
#include "app/Types.h"
#include <cstdint>

class CRenderContext;

namespace RenderApi
{
// The device object's render context; null without a device object.
CRenderContext* GetContext();

int32_t Initialize(uint32_t display, int32_t* major, int32_t* minor);
int32_t ChooseConfig(uint32_t display, const int32_t* attribs, int32_t* config, int32_t configSize,
                     int32_t* count);
int32_t CreateWindowSurface(uint32_t display, int32_t config, RGB565* windowPixels, int32_t pitch);
int32_t DestroySurface();
int32_t SwapBuffers(uint32_t display, int32_t surface);
int32_t GetError();

void Viewport(int32_t x, int32_t y, int32_t width, int32_t height);
void VertexPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer);
void TexCoordPointer(int32_t size, uint32_t type, int32_t stride, const void* pointer);
void EnableClientState(uint32_t array);
void DisableClientState(uint32_t array);
void Enable(uint32_t cap);
void Disable(uint32_t cap);
void ShadeModel(uint32_t mode);
void CullFace(uint32_t mode);
void Hint(uint32_t target, uint32_t mode);
void Color(Fix16 r, Fix16 g, Fix16 b, Fix16 a);
void ClearColor(Fix16 r, Fix16 g, Fix16 b, Fix16 a);
void Clear(uint32_t mask);
void BlendFunc(uint32_t src, uint32_t dst);
int32_t GenTextures(int32_t n, uint32_t* names);
void DeleteTexture(int32_t n, const uint32_t* names);
void BindTexture(uint32_t target, uint32_t name);
void TexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                int32_t height, int32_t border, uint32_t format, uint32_t type, const void* pixels);
void CompressedTexImage2D(uint32_t target, int32_t level, uint32_t internalFormat, int32_t width,
                          int32_t height, int32_t border, int32_t imageSize, const void* data);
void MatrixMode(uint32_t mode);
void PushMatrix();
void PopMatrix();
void LoadIdentity();
void LoadMatrix(const Mat34x16& m);
void MultMatrix(const Mat34x16& m);
void Translate(Fix16 x, Fix16 y, Fix16 z);
void Rotate(Fix16 angle, Fix16 x, Fix16 y, Fix16 z);
void Frustum(Fix16 left, Fix16 right, Fix16 bottom, Fix16 top, Fix16 zNear, Fix16 zFar);
void DrawElements(uint32_t mode, int32_t count, uint32_t type, const uint16_t* indices);
void Flush();
} // namespace RenderApi
