// Enumerant values of the GL-style and EGL-style interface of the renderer.
#pragma once
#include <cstdint>

constexpr uint32_t kGlLines = 0x0001;
constexpr uint32_t kGlTriangles = 0x0004;

// Routine selection tells only kGlAlways apart: with it the depth test counts as off, and every
// other function picks the same testing routines.
constexpr uint32_t kGlLess = 0x0201;
constexpr uint32_t kGlAlways = 0x0207;
constexpr uint32_t kGlZero = 0;
// Values are unique only within a group: kGlOne equals kGlLines.
constexpr uint32_t kGlOne = 1;
constexpr uint32_t kGlSrcAlpha = 0x0302;
constexpr uint32_t kGlOneMinusSrcAlpha = 0x0303;

constexpr uint32_t kGlFront = 0x0404;
constexpr uint32_t kGlBack = 0x0405;
constexpr uint32_t kGlFrontAndBack = 0x0408;
constexpr uint32_t kGlCw = 0x0900;
constexpr uint32_t kGlCcw = 0x0901;

// Capabilities.
constexpr uint32_t kGlCullFace = 0x0B44;
constexpr uint32_t kGlDepthTest = 0x0B71;
constexpr uint32_t kGlAlphaTest = 0x0BC0;
constexpr uint32_t kGlBlend = 0x0BE2;
constexpr uint32_t kGlTexture2D = 0x0DE1;
constexpr uint32_t kGlPolygonOffsetFill = 0x8037;
// This and the next have no counterpart among GL's standard capabilities.
constexpr uint32_t kCapFlatDepthSpans = 0x80A1;
constexpr uint32_t kCapFrustumClip = 0x80A2;

// Client arrays.
constexpr uint32_t kGlVertexArray = 0x8074;
constexpr uint32_t kGlColorArray = 0x8076;
constexpr uint32_t kGlTexCoordArray = 0x8078;

constexpr uint32_t kGlFlat = 0x1D00;
// Takes effect in routine selection only while a colour array is enabled and set.
constexpr uint32_t kGlSmooth = 0x1D01;
constexpr uint32_t kGlNicest = 0x1102;
constexpr uint32_t kGlFastest = 0x1101;

constexpr uint32_t kGlModelView = 0x1700;
constexpr uint32_t kGlProjection = 0x1701;
constexpr uint32_t kGlTexture = 0x1702;

// Separate bits, meant to be ORed into one clear mask.
constexpr uint32_t kGlColorBufferBit = 0x4000;
constexpr uint32_t kGlDepthBufferBit = 0x0100;

// Texel types and formats.
constexpr uint32_t kGlUnsignedShort4444 = 0x8033;
constexpr uint32_t kGlUnsignedShort565 = 0x8363;
// The digit is the bits per texel index: 4 allows 16 palette entries, 8 allows 256.
constexpr uint32_t kGlPalette4R5G6B5 = 0x8B92;
constexpr uint32_t kGlPalette4Rgba4 = 0x8B93;
constexpr uint32_t kGlPalette4Rgb5A1 = 0x8B94;
constexpr uint32_t kGlPalette8R5G6B5 = 0x8B97;
constexpr uint32_t kGlPalette8Rgba4 = 0x8B98;
constexpr uint32_t kGlPalette8Rgb5A1 = 0x8B99;

// EGL-style values.
constexpr int32_t kEglSuccess = 0x3000;
constexpr int32_t kEglDepthSize = 0x3025;
