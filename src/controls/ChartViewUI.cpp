/*
 * Draws named values as a pie or as bars, straight onto the device context at each paint. AddItem
 * and RemoveAllItems change the shared item list and ask for a repaint; SetAttribute picks the
 * view and its images, sizes and text options. DoPaint lets the base control paint first and then
 * hands over to one of the two chart painters. Item order decides everything else: the place of a
 * slice or bar, and the palette colour that ties a slice to its legend row.
 */
#include "controls/ChartViewUI.h"

#include <algorithm>
#include <cwchar>

#include <objidl.h>
#include <gdiplus.h>

#include "ui/UIImage.h"

#include "controls/ChartPalette.h"
#include "ui/UIRender.h"

using namespace DuiLib;

namespace {

constexpr int kLegendWidth = 100;
constexpr int kLegendSquare = 18;
constexpr int kLegendGap = 4;
constexpr int kPieMargin = 5;
constexpr int kTextBand = 25;

// Splits 0xAARRGGBB into bytes, so 0xFF3C6FD1 becomes alpha 255, red 60, green 111, blue 209.
Gdiplus::Color ToColor(DWORD argb) {
    return Gdiplus::Color(static_cast<BYTE>(argb >> 24), static_cast<BYTE>(argb >> 16),
                          static_cast<BYTE>(argb >> 8), static_cast<BYTE>(argb));
}

// Parsing stops at the first character that is no digit: "25px" gives 25, and text without a
// leading number gives 0.
int ParseInt(LPCTSTR value) { return static_cast<int>(wcstol(value, nullptr, 10)); }

// Negative values count as nothing: a slice or a bar never turns backwards.
double Positive(double value) { return value > 0.0 ? value : 0.0; }

}  // namespace

CControlUI* CChartViewUI::CreateControl() { return new CChartViewUI(); }

void CChartViewUI::AddItem(LPCTSTR name, double value) {
    m_items.push_back(Item{name ? name : L"", value});
    Invalidate();
}

void CChartViewUI::RemoveAllItems() {
    m_items.clear();
    Invalidate();
}

// Attribute names match in any case, but the values compared here must match exactly. An unknown
// view leaves the current one, while for the two switches anything but "true" means off. Names not
// handled here go to the base control.
void CChartViewUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (_wcsicmp(pstrName, L"view") == 0) {
        if (wcscmp(pstrValue, L"pie") == 0) m_view = kPie;
        if (wcscmp(pstrValue, L"histpgram") == 0) m_view = kHistogram;
    } else if (_wcsicmp(pstrName, L"shadowimage") == 0) {
        m_sShadowImage = pstrValue;
    } else if (_wcsicmp(pstrName, L"shadowimageheight") == 0) {
        m_nShadowImageHeight = ParseInt(pstrValue);
    } else if (_wcsicmp(pstrName, L"pillarimage") == 0) {
        m_sPillarImage = pstrValue;
    } else if (_wcsicmp(pstrName, L"pillarimagewidth") == 0) {
        m_nPillarImageWidth = ParseInt(pstrValue);
    } else if (_wcsicmp(pstrName, L"showhtml") == 0) {
        m_bShowHtml = wcscmp(pstrValue, L"true") == 0;
    } else if (_wcsicmp(pstrName, L"showtext") == 0) {
        m_bShowText = wcscmp(pstrValue, L"true") == 0;
    } else if (_wcsicmp(pstrName, L"font") == 0) {
        m_iFont = ParseInt(pstrValue);
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

void CChartViewUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    RECT visible;
    if (!::IntersectRect(&visible, &rcPaint, &m_rcItem)) return;
    CControlUI::DoPaint(hDC, rcPaint);
    if (m_view == kPie) {
        DoPaintPie(hDC);
    } else {
        DoPaintHistogram(hDC);
    }
}

void CChartViewUI::DoPaintPie(HDC hDC) {
    double sum = 0.0;
    for (const Item& item : m_items) sum += Positive(item.value);
    // A sum of zero would make the division below meaningless, so a chart with no positive value
    // draws nothing, not even its legend.
    if (m_items.empty() || sum <= 0.0) return;
    const int legend = m_bShowText ? kLegendWidth : 0;
    const int room = GetWidth() - legend - 2 * kPieMargin;
    // The circle takes the smaller of the two free sides and is centred in the rest. At 400 by 200
    // with a legend, room is 400 - 100 - 10 = 290 and the diameter 190, so the pie starts 5 + 50 =
    // 55 pixels from the left and 5 from the top.
    const int diameter = std::min(room, GetHeight() - 2 * kPieMargin);
    if (diameter <= 0) return;
    const int x = m_rcItem.left + kPieMargin + (room - diameter) / 2;
    const int y = m_rcItem.top + kPieMargin + (GetHeight() - 2 * kPieMargin - diameter) / 2;

    // GDI+ has to be started before the first Graphics object is made.
    EnsureGdiplus();
    Gdiplus::Graphics g(hDC);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    Gdiplus::SolidBrush shadow(Gdiplus::Color(30, 30, 30, 30));
    // The two translucent discs, 4 and 1 pixels larger on each side, go down before the slices, so
    // that just their rims stay visible.
    g.FillEllipse(&shadow, x - 4, y - 4, diameter + 8, diameter + 8);
    Gdiplus::SolidBrush outline(Gdiplus::Color(100, 100, 100, 100));
    g.FillEllipse(&outline, x - 1, y - 1, diameter + 2, diameter + 2);
    float start = 0.0f;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Values 1, 0 and 3 sweep 90, 0 and 270 degrees. The empty slice is skipped but still uses
        // up its index, so colours keep matching the legend.
        const float sweep = static_cast<float>(Positive(m_items[i].value) / sum * 360.0);
        Gdiplus::SolidBrush slice(ToColor(ChartPaletteColor(i)));
        if (sweep > 0.0f) g.FillPie(&slice, x, y, diameter, diameter, start, sweep);
        start += sweep;
    }
    if (m_bShowText) DrawLegend(hDC, m_rcItem.right - legend);
}

void CChartViewUI::DrawLegend(HDC hDC, int left) {
    const int rows = static_cast<int>(m_items.size());
    // There is one gap fewer than there are rows: three rows take 3 * 18 + 2 * 4 = 62 pixels,
    // centred in the control's height.
    const int total = rows * kLegendSquare + (rows - 1) * kLegendGap;
    int top = m_rcItem.top + (GetHeight() - total) / 2;
    for (std::size_t i = 0; i < m_items.size(); ++i, top += kLegendSquare + kLegendGap) {
        const RECT square = {left, top, left + kLegendSquare, top + kLegendSquare};
        CRenderEngine::DrawColor(hDC, square, ChartPaletteColor(i));
        RECT text = {left + kLegendSquare + kLegendGap, top, m_rcItem.right, top + kLegendSquare};
        const UINT style = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS;
        // The HTML switch matters for legend names; names under bars are drawn as plain text.
        if (m_bShowHtml) {
            CRenderEngine::DrawHtmlText(hDC, m_pManager, text, m_items[i].name, TextColor(), m_iFont, style);
        } else {
            CRenderEngine::DrawText(hDC, m_pManager, text, m_items[i].name, TextColor(), m_iFont, style);
        }
    }
}

void CChartViewUI::DoPaintHistogram(HDC hDC) {
    const int band = m_bShowText ? kTextBand : 0;
    const int baseline = m_rcItem.bottom - band;
    // The shadow image is drawn before the items are looked at, so it shows even on an empty
    // chart. A name that fails to draw is cleared, which keeps later paints from trying it again
    // until the attribute is set anew.
    if (!m_sShadowImage.IsEmpty()) {
        const RECT shadow = {m_rcItem.left, baseline - m_nShadowImageHeight, m_rcItem.right, baseline};
        if (!CRenderEngine::DrawImageString(hDC, m_pManager, shadow, m_rcPaint, m_sShadowImage))
            m_sShadowImage.Empty();
    }
    double largest = 0.0;
    for (const Item& item : m_items) largest = std::max(largest, item.value);
    // The checks on the largest value and on the pillar width also guard the two divisions that
    // follow.
    if (m_items.empty() || largest <= 0.0 || m_nPillarImageWidth <= 0) return;
    // The gap before each bar is twice the whole number of pillars that fit the width. For a width
    // of 300 and pillars of 30 that is 2 * 10 = 20, so bars start at 20, 70, 120 and so on from
    // the left edge.
    const int offset = 2 * (GetWidth() / m_nPillarImageWidth);
    const int room = GetHeight() - band;
    int x = m_rcItem.left + offset;
    for (const Item& item : m_items) {
        // Heights scale to the largest value, which fills the room: 50 against a largest of 200 in
        // 100 pixels gives 25. The fraction is cut off, and a bar that comes to 0 is not drawn,
        // though its name and its slot remain.
        const int height = static_cast<int>(Positive(item.value) / largest * room);
        const RECT bar = {x, baseline - height, x + m_nPillarImageWidth, baseline};
        if (height > 0 && !m_sPillarImage.IsEmpty())
            CRenderEngine::DrawImageString(hDC, m_pManager, bar, m_rcPaint, m_sPillarImage);
        if (m_bShowText) DrawBarName(hDC, item, x, baseline, offset);
        x += m_nPillarImageWidth + offset;
    }
}

// A name keeps to its bar's slot, so neighbours never run into each other.
void CChartViewUI::DrawBarName(HDC hDC, const Item& item, int barLeft, int textTop, int gap) {
    // With pillars of 30 and gaps of 20, a bar at 20 has its centre at 35 and its text from 10 to
    // 60; the next bar's text starts at 60.
    const int centre = barLeft + m_nPillarImageWidth / 2;
    const int half = (m_nPillarImageWidth + gap) / 2;
    RECT text = {centre - half, textTop, centre + half, m_rcItem.bottom};
    CRenderEngine::DrawText(hDC, m_pManager, text, item.name, TextColor(), m_iFont,
                            DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_END_ELLIPSIS);
}
