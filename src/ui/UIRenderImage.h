#pragma once
// The one image drawing of CRenderEngine, shared by its plain and tinted forms.
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <string>

#include "ui/UIImage.h"

namespace DuiLib {

class CDPI;
class CPaintManagerUI;

// An image string with the attributes of pStrModify after its own (later ones win).
std::wstring ComposeImageString(LPCTSTR pStrImage, LPCTSTR pStrModify);

// Draws the image of drawInfo over rcItem, clipped to rcPaint, through an optional colour matrix.
bool DrawImageWithMatrix(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                         const TDrawInfo& drawInfo, const Gdiplus::ColorMatrix* matrix);

// Every part of the image of info (src of it onto dst) into g, under g's clip, through an optional matrix.
void RenderImageParts(Gdiplus::Graphics& g, const TImageInfo& image, const TDrawInfo& info, const RECT& src,
                      const RECT& dst, const CDPI* dpi, const Gdiplus::ColorMatrix* matrix);

// The same drawing from the manager's image cache; false when it must be drawn directly instead.
bool DrawImageCached(HDC hDC, CPaintManagerUI* pManager, const TImageInfo& image, const TDrawInfo& info,
                     const RECT& src, const RECT& dst, const RECT& clip, const Gdiplus::ColorMatrix* matrix);

// Rows act on (r, g, b, a, 1); the product applies a first, then b.
Gdiplus::ColorMatrix Multiply(const Gdiplus::ColorMatrix& a, const Gdiplus::ColorMatrix& b);
// The hue, saturation and lightness change of info.
Gdiplus::ColorMatrix HslMatrix(const TDrawInfo& info);

}  // namespace DuiLib
