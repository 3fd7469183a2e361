// Tinted images and tagged text for CRenderEngine.
#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "base/ScopedHandle.h"
#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"
#include "ui/UIRenderImage.h"

namespace DuiLib {

namespace {

// Every channel of the image is scaled by the tint's channel, the alpha by the level and the fade.
Gdiplus::ColorMatrix TintMatrix(DWORD dwTint, int nLevel, BYTE uFade) {
    // The channel factors run from 0 to 1, so a tint byte of 255 leaves its channel as it is and 0
    // removes it.
    const float red = static_cast<float>(dwTint & 0xFF) / 255.0f;
    const float blue = static_cast<float>((dwTint >> 8) & 0xFF) / 255.0f;
    const float green = static_cast<float>((dwTint >> 16) & 0xFF) / 255.0f;
    // The level is clamped before use, so 300 counts as 255 and a negative level makes the image
    // fully transparent. Level 128 with fade 128 gives an alpha factor of about 0.25.
    const float level = static_cast<float>(std::max(0, std::min(nLevel, 255))) / 255.0f;
    const float alpha = level * static_cast<float>(uFade) / 255.0f;
    // Only the diagonal is filled, so no channel mixes into another and black pixels stay black
    // under any tint.
    Gdiplus::ColorMatrix m = {
        {{red, 0, 0, 0, 0}, {0, green, 0, 0, 0}, {0, 0, blue, 0, 0}, {0, 0, 0, alpha, 0}, {0, 0, 0, 0, 1}}};
    return m;
}

// ---- tagged text

struct TextRun {
    std::wstring text;
    // Not owned by the run: the handle is a base font or one made by the FontCache, so that cache
    // must outlive the runs.
    HFONT font;
    DWORD color;
    bool newLine;  // the run starts a new line
};

struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;
    // A stack, so closing an inner colour returns to the outer one. Bold, italic and underline are
    // plain flags instead: one closing tag ends them however often they were opened.
    std::vector<DWORD> colors;
};

// Makes the bold, italic and underlined variants of base fonts and deletes them when it goes out
// of scope. A base font is returned directly and never enters m_fonts, so it is not deleted here.
class FontCache {
public:
    ~FontCache() {
        for (auto& f : m_fonts) ::DeleteObject(f.second);
    }
    HFONT Get(CPaintManagerUI* pm, const TextStyle& style) {
        HFONT base = pm ? pm->GetFont(style.font) : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
        if (!style.bold && !style.italic && !style.underline) return base;
        LOGFONTW lf = {};
        ::GetObjectW(base, sizeof(lf), &lf);
        if (style.bold) lf.lfWeight = FW_BOLD;
        if (style.italic) lf.lfItalic = TRUE;
        if (style.underline) lf.lfUnderline = TRUE;
        // The key is the base handle as a decimal number plus one letter per style: bold italic on
        // handle 1234 gives "1234bi". Variants of different base fonts therefore stay apart.
        std::wstring key = std::to_wstring(reinterpret_cast<uintptr_t>(base)) + (style.bold ? L"b" : L"") +
                           (style.italic ? L"i" : L"") + (style.underline ? L"u" : L"");
        for (auto& f : m_fonts) {
            if (f.first == key) return f.second;
        }
        HFONT font = ::CreateFontIndirectW(&lf);
        m_fonts.emplace_back(key, font);
        return font;
    }

private:
    std::vector<std::pair<std::wstring, HFONT>> m_fonts;
};

// Applies one tag (the text between '<' and '>'); unknown tags are dropped.
bool ApplyTag(const std::wstring& tag, TextStyle& style) {
    if (tag == L"b")
        style.bold = true;
    else if (tag == L"/b")
        style.bold = false;
    else if (tag == L"i")
        style.italic = true;
    else if (tag == L"/i")
        style.italic = false;
    else if (tag == L"u")
        style.underline = true;
    else if (tag == L"/u")
        style.underline = false;
    else if (tag == L"/c") {
        // A closing colour tag with no colour open is ignored, which keeps pop_back off an empty
        // vector.
        if (!style.colors.empty()) style.colors.pop_back();
    } else if (tag.size() > 2 && tag[0] == L'c' && tag[1] == L' ') {
        style.colors.push_back(ParseColor(tag.c_str() + 2));
    } else if (tag == L"/f")
        style.font = -1;
    else if (tag.size() > 2 && tag[0] == L'f' && tag[1] == L' ')
        style.font = ParseInt(tag.c_str() + 2, -1);
    else if (tag == L"n" || tag == L"br")
        return true;
    // True is returned for the line break tags alone; the caller then starts a new line. Style
    // changes and unknown tags return false.
    return false;
}

// Cuts the text into runs of one font and colour. Style changes act on the text after them, so the
// characters gathered so far are flushed before a tag is applied.
std::vector<TextRun> SplitRuns(CPaintManagerUI* pm, LPCTSTR text, DWORD baseColor, FontCache& fonts,
                               int iFont) {
    std::vector<TextRun> runs;
    TextStyle style;
    style.font = iFont;
    std::wstring current;
    bool newLine = false;
    auto flush = [&]() {
        // An empty run is still stored when a line break is pending. Two breaks in a row thus give
        // a blank line, and a break at the very end keeps its line.
        if (current.empty() && !newLine) return;
        DWORD color = style.colors.empty() ? baseColor : style.colors.back();
        runs.push_back(TextRun{current, fonts.Get(pm, style), color, newLine});
        current.clear();
        newLine = false;
    };
    for (const wchar_t* p = text; *p; ++p) {
        if (*p == L'<') {
            // A '<' with no '>' after it is ordinary text and falls through to be appended.
            const wchar_t* end = wcschr(p, L'>');
            if (end) {
                flush();
                std::wstring tag(p + 1, end);
                if (ApplyTag(tag, style)) newLine = true;
                // The loop's own increment then steps past the '>'.
                p = end;
                continue;
            }
        }
        if (*p == L'\n') {
            flush();
            newLine = true;
            continue;
        }
        current += *p;
    }
    flush();
    return runs;
}

// GDI wants red in the lowest byte and takes no alpha: 0xFF102030 becomes 0x00302010.
COLORREF ToRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

}  // namespace

bool CRenderEngine::DrawImageString(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem,
                                    const RECT& rcPaint, LPCTSTR pStrImage, LPCTSTR pStrModify, DWORD dwTint,
                                    int nLevel, bool bTint) {
    if (!bTint) return DrawImageString(hDC, pManager, rcItem, rcPaint, pStrImage, pStrModify);
    if (!pStrImage || !*pStrImage) return false;
    // The modifying attributes are joined on before parsing, so they are already part of info when
    // the tinted overload draws it.
    const TDrawInfo info = ParseImageString(ComposeImageString(pStrImage, pStrModify).c_str());
    return DrawImage(hDC, pManager, rcItem, rcPaint, info, dwTint, nLevel, true);
}

bool CRenderEngine::DrawImage(HDC hDC, CPaintManagerUI* pManager, const RECT& rcItem, const RECT& rcPaint,
                              const TDrawInfo& drawInfo, DWORD dwTint, int nLevel, bool bTint) {
    if (!bTint) return DrawImage(hDC, pManager, rcItem, rcPaint, drawInfo);
    // The fade of the image string enters here as part of the matrix alpha, together with nLevel.
    Gdiplus::ColorMatrix m = TintMatrix(dwTint, nLevel, drawInfo.uFade);
    return DrawImageWithMatrix(hDC, pManager, rcItem, rcPaint, drawInfo, &m);
}

// Works in two passes: the runs are first measured and gathered into lines, then placed and drawn,
// because alignment needs the finished line widths and total height. Lines break only at explicit
// breaks, never to fit rc. With DT_CALCRECT it stops after measuring and changes the right and
// bottom of rc.
void CRenderEngine::DrawHtmlText(HDC hDC, CPaintManagerUI* pManager, RECT& rc, LPCTSTR pstrText,
                                 DWORD dwTextColor, int iFont, UINT uStyle) {
    if (!pstrText || !*pstrText) {
        if (uStyle & DT_CALCRECT) rc.right = rc.left, rc.bottom = rc.top;
        return;
    }
    FontCache fonts;
    std::vector<TextRun> runs = SplitRuns(pManager, pstrText, dwTextColor, fonts, iFont);
    // Lines: runs and their measured widths.
    struct Line {
        std::vector<size_t> runs;
        std::vector<SIZE> sizes;
        int width = 0;
        int height = 0;
    };
    std::vector<Line> lines(1);
    // Declared after fonts, so it is destroyed first: the old font is back in the DC before the
    // FontCache deletes its fonts. The measuring path has no SaveDC and relies on this.
    CScopedSelectObject restoreFont(hDC, ::GetStockObject(DEFAULT_GUI_FONT));
    for (size_t i = 0; i < runs.size(); ++i) {
        // A break before the very first run opens no extra line, since lines already starts with
        // an empty one.
        if (runs[i].newLine && (!lines.back().runs.empty() || i > 0)) lines.emplace_back();
        ::SelectObject(hDC, runs[i].font);
        SIZE size = {0, 0};
        TEXTMETRICW tm = {};
        ::GetTextMetricsW(hDC, &tm);
        if (!runs[i].text.empty()) {
            ::GetTextExtentPoint32W(hDC, runs[i].text.c_str(), static_cast<int>(runs[i].text.size()), &size);
        }
        // The font height stands in for runs without text, so a blank line still takes up space.
        size.cy = std::max(size.cy, tm.tmHeight);
        Line& line = lines.back();
        line.runs.push_back(i);
        line.sizes.push_back(size);
        line.width += size.cx;
        line.height = std::max(line.height, static_cast<int>(size.cy));
    }
    int total = 0;
    int widest = 0;
    for (const Line& l : lines) {
        total += l.height;
        widest = std::max(widest, l.width);
    }
    if (uStyle & DT_CALCRECT) {
        rc.right = rc.left + widest;
        rc.bottom = rc.top + total;
        return;
    }
    int y = rc.top;
    // Text taller than rc gets a negative offset and is cut evenly at both ends by the clip.
    // DT_BOTTOM is tested later and wins over DT_VCENTER, as DT_RIGHT wins over DT_CENTER below.
    if (uStyle & DT_VCENTER) y = rc.top + ((rc.bottom - rc.top) - total) / 2;
    if (uStyle & DT_BOTTOM) y = rc.bottom - total;
    const int saved = ::SaveDC(hDC);
    ::IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    ::SetBkMode(hDC, TRANSPARENT);
    for (const Line& line : lines) {
        int x = rc.left;
        if (uStyle & DT_CENTER) x = rc.left + ((rc.right - rc.left) - line.width) / 2;
        if (uStyle & DT_RIGHT) x = rc.right - line.width;
        for (size_t k = 0; k < line.runs.size(); ++k) {
            const TextRun& run = runs[line.runs[k]];
            ::SelectObject(hDC, run.font);
            ::SetTextColor(hDC, ToRef(run.color));
            const int baseline = y + line.height - line.sizes[k].cy;
            ::TextOutW(hDC, x, baseline, run.text.c_str(), static_cast<int>(run.text.size()));
            x += line.sizes[k].cx;
        }
        y += line.height;
    }
    ::RestoreDC(hDC, saved);
}

}  // namespace DuiLib
