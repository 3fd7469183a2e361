/*
 * Shows a hand image through a window the size of the button and lets the mouse drag that window
 * over the image. Setting the image or resizing the button leads to FitImageSource, which has
 * m_pan choose the source rectangle; BuildDrawString then writes the rectangle into the string
 * that PaintStatusImage draws. A press starts a drag, moves go through PanImage to the same
 * string, and the release ends it. Whatever changes m_pan has to rebuild the string, or the old
 * part stays on screen.
 */
#include "controls/HandImgSelectButtonUI.h"

#include <cwchar>

#include "controls/HandImgButtonUI.h"
#include "ui/UIImage.h"
#include "ui/UIManager.h"
#include "ui/UIPressState.h"

using namespace DuiLib;

namespace {

struct CursorName {
    const wchar_t* name;
    LPCTSTR id;
};

// The ids are those of system cursors, which is why they are loaded with a null instance in
// DoEvent.
const CursorName kCursorNames[] = {
    {L"arrow", IDC_ARROW},   {L"ibeam", IDC_IBEAM},       {L"wait", IDC_WAIT},
    {L"cross", IDC_CROSS},   {L"uparrow", IDC_UPARROW},   {L"size", IDC_SIZE},
    {L"icon", IDC_ICON},     {L"sizenwse", IDC_SIZENWSE}, {L"sizenesw", IDC_SIZENESW},
    {L"sizewe", IDC_SIZEWE}, {L"sizens", IDC_SIZENS},     {L"sizeall", IDC_SIZEALL},
    {L"no", IDC_NO},         {L"hand", IDC_HAND},
};

}  // namespace

LPCTSTR FindHandCursor(LPCTSTR name) {
    if (!name) return nullptr;
    for (const CursorName& row : kCursorNames) {
        if (_wcsicmp(name, row.name) == 0) return row.id;
    }
    return nullptr;
}

CControlUI* CHandImgSelectButtonUI::CreateControl() { return new CHandImgSelectButtonUI(); }

LPCTSTR CHandImgSelectButtonUI::GetClass() const { return kHandImgSelectButtonClass; }

LPVOID CHandImgSelectButtonUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kHandImgSelectButtonClass) == 0)
        return static_cast<CHandImgSelectButtonUI*>(this);
    return CButtonUI::GetInterface(pstrName);
}

void CHandImgSelectButtonUI::SetHandImage(LPCTSTR pStrImage) {
    m_sHandImage = pStrImage ? pStrImage : L"";
    if (m_sHandImage.IsEmpty()) {
        // With no image there is nothing to fit, and FitImageSource returns at once, so the old
        // rectangle and draw string must be cleared here.
        m_pan = HandImagePan();
        m_sDrawString.Empty();
    }
    FitImageSource();
    Invalidate();
}

void CHandImgSelectButtonUI::FitImageSource() {
    // Without a manager the image's size cannot be looked up; the fit is then left to a later
    // call, such as the one from SetPos.
    if (m_sHandImage.IsEmpty() || !m_pManager) return;
    const TImageInfo* info = m_pManager->GetImageEx(m_sHandImage);
    if (!info) return;
    m_pan.Fit(SIZE{info->nX, info->nY}, SIZE{GetWidth(), GetHeight()});
    BuildDrawString();
}

// An image that fits is drawn by its plain string. For a larger one the rectangle is added:
// hand.png with source 20,0,120,50 gives file='hand.png' source='20,0,120,50'.
void CHandImgSelectButtonUI::BuildDrawString() {
    if (!m_pan.fitted) {
        m_sDrawString = m_sHandImage;
        return;
    }
    wchar_t source[64];
    swprintf(source, 64, L"source='%ld,%ld,%ld,%ld'", m_pan.source.left, m_pan.source.top, m_pan.source.right,
             m_pan.source.bottom);
    m_sDrawString = CDuiString(L"file='") + m_sHandImage + L"' " + source;
}

void CHandImgSelectButtonUI::PanImage(const TEventUI& event) {
    if (!m_bDragging) return;
    // The travel is counted from the last move, not from the press. With a 300 wide image on a 100
    // wide button, going from x 50 to 30 passes -20 and slides the source from 0..100 to 20..120.
    m_pan.Pan(event.ptMouse.x - m_ptLast.x, event.ptMouse.y - m_ptLast.y);
    // Updated even when the picture is already at its edge, so turning back moves it at once
    // instead of first making up the lost travel.
    m_ptLast = event.ptMouse;
    if (m_pan.fitted) BuildDrawString();
}

// The picture is fitted again whenever the button changes size: a layout gives the size only after the
// skin has set the image.
void CHandImgSelectButtonUI::SetPos(RECT rc, bool bNeedInvalidate) {
    const int oldWidth = GetWidth(), oldHeight = GetHeight();
    CButtonUI::SetPos(rc, bNeedInvalidate);
    // Fitting goes back to the top left corner, so a button that only moves is not fitted again
    // and keeps the part it shows.
    if (GetWidth() != oldWidth || GetHeight() != oldHeight) FitImageSource();
}

void CHandImgSelectButtonUI::DoEvent(TEventUI& event) {
    if (HandleHandHover(*this, m_uButtonState, event)) return;
    switch (event.Type) {
        case UIEVENT_BUTTONDOWN:
        // The second press of a double click must start a drag too, or holding it and moving would
        // pan nothing.
        case UIEVENT_DBLCLICK:
            CPressState::Track(m_uButtonState, *this, event);
            m_ptLast = event.ptMouse;
            m_bDragging = true;
            return;
        case UIEVENT_BUTTONUP:
            m_bDragging = false;
            CPressState::Track(m_uButtonState, *this, event);
            return;
        case UIEVENT_MOUSEMOVE:
            if (!m_bDragging) return;  // nothing to show differently
            PanImage(event);
            CPressState::Track(m_uButtonState, *this, event);
            Invalidate();
            return;
        case UIEVENT_SETCURSOR:
            if (m_cursor) {
                ::SetCursor(::LoadCursor(nullptr, m_cursor));
                return;
            }
            break;
        default:
            break;
    }
    CButtonUI::DoEvent(event);
}

void CHandImgSelectButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (_wcsicmp(pstrName, kHandImageAttribute) == 0) {
        SetHandImage(pstrValue);
    } else if (_wcsicmp(pstrName, kHandCursorAttribute) == 0) {
        // An unknown name leaves the cursor chosen before, or the button's own if there was none.
        if (LPCTSTR id = FindHandCursor(pstrValue)) m_cursor = id;
    } else {
        CButtonUI::SetAttribute(pstrName, pstrValue);
    }
}

void CHandImgSelectButtonUI::PaintStatusImage(HDC hDC) {
    CButtonUI::PaintStatusImage(hDC);
    if (!m_sDrawString.IsEmpty()) DrawImage(hDC, m_sDrawString);
}
