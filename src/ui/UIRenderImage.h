#pragma once
// The one image drawing of CRenderEngine, shared by its plain and tinted forms.
#include <windows.h>

#include <objidl.h>
#include <gdiplus.h>

#include <string>

#include "ui/UIImage.h"

namespace DuiLib {

class CPaintManagerUI;

// An image string with the attributes of pStrModify after its own (later ones win).
std::wstring ComposeImageString(LPCTSTR pStrImage, LPCTSTR pStrModify);

// Draws the image of drawInfo over rcItem, clipped to rcPaint, through an optional colour matrix.
bool DrawImageWithMatrix(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                         const TDrawInfo& drawInfo, const Gdiplus::ColorMatrix* matrix);

}  // namespace DuiLib
