// Fonts, images and DPI of a paint manager.
#include <cwchar>
#include <set>
#include <string>

#include "ui/UIControl.h"
#include "ui/UIImage.h"
#include "ui/UIImageCache.h"
#include "ui/UIManager.h"
#include "ui/UIManagerList.h"
#include "ui/UIParse.h"

namespace DuiLib {

namespace {

std::set<std::wstring>& OutsideImages() {
    static std::set<std::wstring> paths;
    return paths;
}

bool IsOutsideImageAllowed(LPCTSTR bitmap) { return OutsideImages().count(bitmap) != 0; }

// Shared fonts belong to the process; each is created at the scale of the manager that added it.
std::map<int, std::shared_ptr<TFontInfo>>& SharedFonts() {
    static std::map<int, std::shared_ptr<TFontInfo>> fonts;
    return fonts;
}

std::shared_ptr<TFontInfo>& SharedDefaultFont() {
    static std::shared_ptr<TFontInfo> font;
    return font;
}

void DeleteFontInfo(TFontInfo& font) {
    if (font.hFont) ::DeleteObject(font.hFont);
    font.hFont = nullptr;
}

}  // namespace

void CPaintManagerUI::RecreateFont(TFontInfo& font) {
    DeleteFontInfo(font);
    LOGFONTW lf = {};
    wcsncpy(lf.lfFaceName, font.sFontName.GetData(), LF_FACESIZE - 1);
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = -m_dpi.Scale(font.iSize);
    lf.lfWeight = font.bBold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = font.bUnderline;
    lf.lfItalic = font.bItalic;
    lf.lfQuality = CLEARTYPE_QUALITY;
    font.hFont = ::CreateFontIndirectW(&lf);
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, font.hFont);
    ::GetTextMetricsW(dc, &font.tm);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
}

std::shared_ptr<TFontInfo> CPaintManagerUI::MakeFont(LPCTSTR name, int size, bool bold, bool underline,
                                                     bool italic) {
    auto font = std::shared_ptr<TFontInfo>(new TFontInfo, [](TFontInfo* f) {
        DeleteFontInfo(*f);
        delete f;
    });
    font->sFontName = name;
    font->iSize = size > 0 ? size : 12;
    font->bBold = bold;
    font->bUnderline = underline;
    font->bItalic = italic;
    RecreateFont(*font);
    return font;
}

HFONT CPaintManagerUI::AddFont(int id, LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline,
                               bool bItalic, bool bShared) {
    auto font = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
    (bShared ? SharedFonts() : m_mFonts)[id] = font;
    return font->hFont;
}

const TFontInfo* CPaintManagerUI::GetFontInfo(int id) const {
    auto own = m_mFonts.find(id);
    if (own != m_mFonts.end()) return own->second.get();
    auto shared = SharedFonts().find(id);
    if (shared != SharedFonts().end()) return shared->second.get();
    return GetDefaultFontInfo();
}

HFONT CPaintManagerUI::GetFont(int id) const { return GetFontInfo(id)->hFont; }

bool CPaintManagerUI::RemoveFont(int id, bool bShared) {
    return (bShared ? SharedFonts() : m_mFonts).erase(id) > 0;
}

void CPaintManagerUI::RemoveAllFonts(bool bShared) {
    // The default font is part of the table: a window rebuilding its fonts starts from none of its own.
    if (bShared) {
        SharedFonts().clear();
        SharedDefaultFont().reset();
    } else {
        m_mFonts.clear();
        m_pDefaultFont.reset();
    }
}

void CPaintManagerUI::SetDefaultFont(LPCTSTR pStrFontName, int nSize, bool bBold, bool bUnderline,
                                     bool bItalic, bool bShared) {
    auto font = MakeFont(pStrFontName, nSize, bBold, bUnderline, bItalic);
    if (!bShared) {
        m_pDefaultFont = font;
        return;
    }
    SharedDefaultFont() = font;
    // The window that sets the shared default takes it as its own default too; an older default of its
    // own would hide it.
    m_pDefaultFont.reset();
}

const TFontInfo* CPaintManagerUI::GetDefaultFontInfo() const {
    if (m_pDefaultFont) return m_pDefaultFont.get();
    if (!SharedDefaultFont()) {
        // Before any skin font exists the system's message font stands in.
        NONCLIENTMETRICSW ncm = {};
        ncm.cbSize = sizeof(ncm);
        ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
        const wchar_t* face = ncm.lfMessageFont.lfFaceName[0] ? ncm.lfMessageFont.lfFaceName : L"Tahoma";
        SharedDefaultFont() = const_cast<CPaintManagerUI*>(this)->MakeFont(face, 12, false, false, false);
    }
    return SharedDefaultFont().get();
}

const TImageInfo* CPaintManagerUI::GetImageEx(LPCTSTR bitmap) {
    if (!bitmap || !*bitmap) return nullptr;
    auto it = m_mImageHash.find(bitmap);
    if (it != m_mImageHash.end()) return it->second.get();
    std::wstring path = IsOutsideImageAllowed(bitmap) ? std::wstring(bitmap)
                                                      : JoinSkinPath(GetResourcePath().str(), bitmap);
    std::unique_ptr<TImageInfo> image = path.empty() ? nullptr : LoadSkinImage(path);
    // A missing image is remembered too, so a broken skin costs one look-up, not one per paint.
    return (m_mImageHash[bitmap] = std::move(image)).get();
}

void CPaintManagerUI::AllowOutsideImage(LPCTSTR fullPath) {
    if (fullPath && *fullPath) OutsideImages().insert(fullPath);
}

void CPaintManagerUI::RemoveAllImages() {
    m_mImageHash.clear();
    if (m_pImageCache) m_pImageCache->Clear();
}

CImageCache* CPaintManagerUI::GetImageCache() {
    if (!m_pImageCache) m_pImageCache = std::make_unique<CImageCache>();
    return m_pImageCache.get();
}

void CPaintManagerUI::SetDPI(int iDPI) {
    const int before = m_dpi.GetDPI();
    m_dpi.SetScale(static_cast<UINT>(iDPI));
    const int after = m_dpi.GetDPI();
    if (before == after) return;
    ResetDPIAssets();
    if (m_hWndPaint) {
        RECT rc = {};
        ::GetWindowRect(m_hWndPaint, &rc);
        const int cx = MulDiv(rc.right - rc.left, after, before);
        const int cy = MulDiv(rc.bottom - rc.top, after, before);
        ::SetWindowPos(m_hWndPaint, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_pRoot) m_pRoot->NeedUpdate();
    NeedUpdate();
    Invalidate();
}

void CPaintManagerUI::SetAllDPI(int iDPI) {
    for (CPaintManagerUI* manager : AllPaintManagers()) manager->SetDPI(iDPI);
}

void CPaintManagerUI::ResetDPIAssets() {
    for (auto& f : m_mFonts) RecreateFont(*f.second);
    for (auto& f : SharedFonts()) RecreateFont(*f.second);
    if (m_pDefaultFont) RecreateFont(*m_pDefaultFont);
    if (SharedDefaultFont()) RecreateFont(*SharedDefaultFont());
    // An image is decoded at its own size whatever the scale; only the drawings made at the old scale go.
    // The window's placement passes through 96 DPI on its way to the monitor's, so decoding again would
    // cost every image twice per placement.
    if (m_pImageCache) m_pImageCache->Clear();
    if (m_pRoot) m_pRoot->NeedUpdate();
    NeedUpdate();
}

}  // namespace DuiLib
