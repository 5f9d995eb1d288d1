// Readers of mesh files (".mesh") and of the geometry shared with the mesh blocks of
// model files. All return 0 or kM3DFail; a refused file is logged with its name and
// leaves the mesh empty.
#pragma once
#include "graphics/model/M3DFormat.h"
#include <cstdint>

class CM3DMesh;
class CM3DReader;
class CM3DRenderer;
class CTexture;
class CTextureList;

// Every submesh gets the one texture. Format 338 vertices keep no texture coordinates.
int LoadM3DMesh(const char* szPath, CM3DRenderer* pRenderer, CTexture* pTexture, CM3DMesh* pMesh);
// Each submesh's texture is looked up by name in the list.
int LoadM3DMeshWithTextureList(const char* szPath, CM3DRenderer* pRenderer, CTextureList* pList,
                               CM3DMesh* pMesh);
// The same two readers with the mesh first.
int LoadM3DMesh(CM3DMesh* pMesh, const char* szPath, CM3DRenderer* pRenderer, CTexture* pTexture);
int LoadM3DMeshWithTextureList(CM3DMesh* pMesh, const char* szPath, CM3DRenderer* pRenderer,
                               CTextureList* pList);

// The mesh-file body after its file header: type word, mesh header, geometry.
int ReadM3DMeshFile(CM3DReader& reader, CM3DMesh& mesh, const CTextureList* pList,
                    CTexture* pTexture, bool bAllTexCoords);
// Submesh records, descriptors, vertices and indices of a mesh block whose header was
// read, then the expansion into one triangle list. False when the block is refused.
bool ReadM3DGeometry(CM3DReader& reader, const M3DMeshHeader& header, CM3DMesh& mesh,
                     const CTextureList* pList, CTexture* pTexture, bool bAllTexCoords);

// Rewrites the source indices into one triangle list by the submeshes' descriptors and
// sets each descriptor's count, each submesh's range and the mesh's index count. Null
// (logged through the reader) when a descriptor has an unknown type or the descriptors
// consume more indices than there are.
uint16_t* ExpandM3DIndices(CM3DReader& reader, const uint16_t* pSource, int32_t nSourceCount,
                           CM3DMesh& mesh);
