#pragma once
// CRenderEngine: drawing over a device context. Opaque fills and text use GDI; alpha, rounded
// shapes and images use GDI+ with anti-aliasing. Colours are 0xAARRGGBB.
#include <windows.h>

#include "ui/UIImage.h"

namespace DuiLib {

class CPaintManagerUI;

class CRenderEngine {
public:
    static void DrawColor(HDC hDC, const RECT& rc, DWORD color);
    static void DrawRoundColor(HDC hDC, const RECT& rc, int width, int height, DWORD color);
    static void DrawLine(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor);
    static void DrawRect(HDC hDC, const RECT& rc, int nSize, DWORD dwPenColor);
    static void DrawRoundRect(HDC hDC, const RECT& rc, int nSize, int width, int height, DWORD dwPenColor);
    // uStyle: DrawText format flags (DT_LEFT, DT_CENTER, DT_VCENTER, DT_SINGLELINE, DT_CALCRECT ...).
    static void DrawText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText, DWORD dwTextColor,
                         int iFont, UINT uStyle);
    // An image string over a control rectangle, clipped to the paint rectangle. pStrModify holds
    // attributes that override the string's own (for example a changed source).
    static bool DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                LPCTSTR pStrImage, LPCTSTR pStrModify = nullptr);
    static bool DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                          const TDrawInfo& drawInfo);
    // An image string drawn tinted (see UIRenderExtras.cpp): dwTint packs red | blue << 8 | green << 16,
    // nLevel (0-255) scales its strength; with bTint false the image is drawn as it is.
    static bool DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                                LPCTSTR pStrImage, LPCTSTR pStrModify, DWORD dwTint, int nLevel, bool bTint);
    // The same from an image string parsed once by the caller.
    static bool DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                          const TDrawInfo& drawInfo, DWORD dwTint, int nLevel, bool bTint);
    // Text with inline tags: <b> <i> <u> <c #AARRGGBB> <f id> and their closing forms, <n> for a new line.
    static void DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText,
                             DWORD dwTextColor, int iFont, UINT uStyle);
};

}  // namespace DuiLib
