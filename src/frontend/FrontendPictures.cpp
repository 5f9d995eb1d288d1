/*
 * Builds a paletted image from a named stream and sets the colour key, when asked, after reading
 * it.
 */
#include "frontend/FrontendPictures.h"

#include "app/CMemoryStream.h"
#include "app/Types.h"
#include "graphics/2d/CPalettedImage.h"

std::unique_ptr<CPalettedImage> LoadPalettedPicture(const char* szName, bool bKeyed)
{
    CMemoryStream stream(szName);
    auto pPicture = std::make_unique<CPalettedImage>(stream, szName);
    if (bKeyed)
        pPicture->SetColorKey(kColorKey);
    return pPicture;
}
