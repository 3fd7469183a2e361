/*
 * Stores one control's attributes, tells the manager what must be redrawn or laid out again, and
 * draws the layers. Setters for looks only invalidate the control's rectangle, while setters for
 * size and place go to the parent, because the parent computes the rectangle and hands it back
 * through SetPos. Sizes are stored in skin units and scaled by the getters with the manager's DPI,
 * so before a manager is set they come back unscaled. Skin attributes and styles run through the
 * same setters as code does.
 */
#include "ui/UIControl.h"

#include <cwchar>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIRender.h"
#include "ui/UIResourceManager.h"
#include "ui/UISkinLog.h"
#include "ui/UIStyle.h"

namespace DuiLib {

CControlUI::CControlUI() = default;

CControlUI::~CControlUI() {
    // The manager must drop its references now, since this pointer is about to become invalid.
    if (m_pManager) m_pManager->ReapObjects(this);
}

void CControlUI::SetName(LPCTSTR pstrName) {
    CDuiString old = m_sName;
    m_sName = pstrName;
    // Without a manager the name is only stored; SetManager announces it once there is one.
    if (m_pManager && old != m_sName) m_pManager->NameChanged(this, old);
}

LPCTSTR CControlUI::GetClass() const { return L"Control"; }

LPVOID CControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Control") == 0) return this;
    return nullptr;
}

bool CControlUI::Activate() { return IsVisible() && IsEnabled(); }

void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    // A control leaving a manager (detached from its tree, or moved to a popup's) is forgotten there, with
    // its whole subtree, so no name, focus or timer entry outlives its stay.
    if (m_pManager && m_pManager != pManager) m_pManager->ReapObjects(this);
    m_pManager = pManager;
    m_pParent = pParent;
    // A name set before the control was attached, or announced to an earlier manager, is made
    // known to the new one here.
    if (pManager && !m_sName.IsEmpty()) pManager->NameChanged(this, m_sName);
    if (bInit) Init();
}

CDuiString CControlUI::GetText() const {
    // The lookup runs on each call and m_sText keeps the key, so a changed translation shows on
    // the next read. A key without a translation is shown as it is.
    if (!m_bResourceText || m_sText.IsEmpty()) return m_sText;
    LPCTSTR translated = CResourceManager::GetInstance()->GetText(m_sText, GetClass());
    return translated ? CDuiString(translated) : m_sText;
}

void CControlUI::SetText(LPCTSTR pstrText) {
    // The comparison uses the stored key, not the translated text, and null counts as empty.
    if (m_sText == (pstrText ? pstrText : L"")) return;
    m_sText = pstrText;
    Invalidate();
}

void CControlUI::SetResourceText(bool bResource) {
    m_bResourceText = bResource;
    Invalidate();
}

void CControlUI::SetBkColor(DWORD dwColor) {
    m_dwBackColor = dwColor;
    Invalidate();
}

void CControlUI::SetBkImage(LPCTSTR pStrImage) {
    m_sBkImage = pStrImage;
    Invalidate();
}

void CControlUI::SetForeColor(DWORD dwColor) {
    m_dwForeColor = dwColor;
    Invalidate();
}

void CControlUI::SetForeImage(LPCTSTR pStrImage) {
    m_sForeImage = pStrImage;
    Invalidate();
}

void CControlUI::SetBorderColor(DWORD dwColor) {
    m_dwBorderColor = dwColor;
    Invalidate();
}

int CControlUI::GetBorderSize() const { return ScaleValue(m_nBorderSize); }

void CControlUI::SetBorderSize(int nSize) {
    m_nBorderSize = nSize < 0 ? 0 : nSize;
    Invalidate();
}

SIZE CControlUI::GetBorderRound() const {
    return SIZE{ScaleValue(m_cxyBorderRound.cx), ScaleValue(m_cxyBorderRound.cy)};
}

void CControlUI::SetBorderRound(SIZE cxyRound) {
    m_cxyBorderRound = cxyRound;
    Invalidate();
}

bool CControlUI::DrawImage(HDC hDC, LPCTSTR pStrImage, LPCTSTR pStrModify) {
    return CRenderEngine::DrawImageString(hDC, m_pManager, m_rcItem, m_rcPaint, pStrImage, pStrModify);
}

int CControlUI::ScaleValue(int value) const {
    return m_pManager ? m_pManager->GetDPIObj()->Scale(value) : value;
}

// Takes final pixels from the parent's layout and clears the update mark. An inverted rectangle
// collapses to an empty one at its left or top edge.
void CControlUI::SetPos(RECT rc, bool bNeedInvalidate) {
    if (rc.right < rc.left) rc.right = rc.left;
    if (rc.bottom < rc.top) rc.bottom = rc.top;
    // Invalidate works on m_rcItem, so it is called before the change for the area being left and
    // after it for the new one. A container passes false for its children.
    if (bNeedInvalidate) Invalidate();
    m_rcItem = rc;
    m_bUpdateNeeded = false;
    if (bNeedInvalidate) Invalidate();
}

RECT CControlUI::GetPadding() const {
    return m_pManager ? m_pManager->GetDPIObj()->Scale(m_rcPadding) : m_rcPadding;
}

void CControlUI::SetPadding(RECT rcPadding) {
    m_rcPadding = rcPadding;
    NeedParentUpdate();
}

SIZE CControlUI::GetFixedXY() const { return SIZE{ScaleValue(m_cXY.cx), ScaleValue(m_cXY.cy)}; }

void CControlUI::SetFixedXY(SIZE szXY) {
    m_cXY = szXY;
    NeedParentUpdate();
}

int CControlUI::GetFixedWidth() const { return ScaleValue(m_cxyFixed.cx); }

void CControlUI::SetFixedWidth(int cx) {
    // A negative value is ignored and the old width stays. Zero is accepted and means no fixed
    // width to a plain container. The limits below follow the same rule for negatives.
    if (cx < 0) return;
    m_cxyFixed.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetFixedHeight() const { return ScaleValue(m_cxyFixed.cy); }

void CControlUI::SetFixedHeight(int cy) {
    if (cy < 0) return;
    m_cxyFixed.cy = cy;
    NeedParentUpdate();
}

int CControlUI::GetMinWidth() const { return ScaleValue(m_cxyMin.cx); }

void CControlUI::SetMinWidth(int cx) {
    if (cx < 0) return;
    m_cxyMin.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetMaxWidth() const { return ScaleValue(m_cxyMax.cx); }

void CControlUI::SetMaxWidth(int cx) {
    if (cx < 0) return;
    m_cxyMax.cx = cx;
    NeedParentUpdate();
}

int CControlUI::GetMinHeight() const { return ScaleValue(m_cxyMin.cy); }

void CControlUI::SetMinHeight(int cy) {
    if (cy < 0) return;
    m_cxyMin.cy = cy;
    NeedParentUpdate();
}

int CControlUI::GetMaxHeight() const { return ScaleValue(m_cxyMax.cy); }

void CControlUI::SetMaxHeight(int cy) {
    if (cy < 0) return;
    m_cxyMax.cy = cy;
    NeedParentUpdate();
}

void CControlUI::SetFloat(bool bFloat) {
    m_bFloat = bFloat;
    NeedParentUpdate();
}

// The base ignores the space offered and reports just the fixed size, where 0 means that nothing
// was fixed.
SIZE CControlUI::EstimateSize(SIZE) { return SIZE{GetFixedWidth(), GetFixedHeight()}; }

CDuiString CControlUI::GetToolTip() const {
    if (!m_bResourceText) return m_sToolTip;
    LPCTSTR translated = CResourceManager::GetInstance()->GetText(m_sToolTip, GetClass());
    return translated ? CDuiString(translated) : m_sToolTip;
}

CDuiString CControlUI::GetVirtualWnd() const {
    if (!m_sVirtualWnd.IsEmpty()) return m_sVirtualWnd;
    // The nearest ancestor with a virtual window wins; without one the result is empty.
    return m_pParent ? m_pParent->GetVirtualWnd() : CDuiString();
}

void CControlUI::SetVisible(bool bVisible) {
    if (m_bVisible == bVisible) return;
    const bool wasVisible = IsVisible();
    m_bVisible = bVisible;
    // A hidden control must not keep the keyboard focus. The manager is told, and m_bFocused
    // itself changes only when the focus event arrives.
    if (m_bFocused && !bVisible && m_pManager) m_pManager->SetFocus(nullptr);
    // The control's own flag may change while a parent keeps it hidden; nothing moves on screen
    // then, so no layout is asked for. On hiding, the parent's repaint also clears the area, as
    // Invalidate does nothing for a hidden control.
    if (IsVisible() != wasVisible) NeedParentUpdate();
}

// Leaves the control's own flag alone, so a child hidden by itself stays hidden when its container
// is shown again. It asks for no layout; in SetVisible of a container the base call has already
// done so.
void CControlUI::SetInternVisible(bool bVisible) {
    m_bInternVisible = bVisible;
    if (!bVisible && m_bFocused && m_pManager) m_pManager->SetFocus(nullptr);
}

bool CControlUI::IsEnabled() const {
    // The state is computed on each call by walking up from the control itself, so no copy of a
    // container's state has to be kept in step.
    for (const CControlUI* c = this; c; c = c->m_pParent) {
        if (!c->m_bEnabled) return false;
    }
    return true;
}

void CControlUI::SetEnabled(bool bEnable) {
    if (m_bEnabled == bEnable) return;
    const bool was = IsEnabled();
    m_bEnabled = bEnable;
    // Only a change in the effective state is reported. Inside a disabled container, switching the
    // own flag off and on calls nothing, because IsEnabled is false throughout.
    if (IsEnabled() != was) OnEnabledChanged();
}

void CControlUI::OnEnabledChanged() {
    // The manager is asked who has the focus. A container calls this for itself before its
    // children, so a focused child is released when its own turn comes.
    if (!IsEnabled() && m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
    Invalidate();
}

CControlUI* CControlUI::GetLayoutScope() const {
    // The search starts at the parent, so a layout root is not its own scope but gets the next
    // root above it.
    for (CControlUI* c = m_pParent; c; c = c->m_pParent) {
        if (c->m_bLayoutRoot) return c;
    }
    return nullptr;
}

void CControlUI::SetFocus() {
    if (m_pManager) m_pManager->SetFocus(this);
}

// The mouse flag counts only in a hit test; a search by another criterion still finds a control
// that ignores the mouse. pData must point to a POINT when UIFIND_HITTEST is set.
CControlUI* CControlUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) {
    if ((uFlags & UIFIND_VISIBLE) && !IsVisible()) return nullptr;
    if ((uFlags & UIFIND_ENABLED) && !IsEnabled()) return nullptr;
    if ((uFlags & UIFIND_HITTEST) &&
        (!IsMouseEnabled() || !::PtInRect(&m_rcItem, *static_cast<const POINT*>(pData)))) {
        return nullptr;
    }
    return Proc(this, pData);
}

void CControlUI::Invalidate() {
    if (!IsVisible() || !m_pManager) return;
    m_pManager->Invalidate(m_rcItem);
}

void CControlUI::NeedUpdate() {
    // A hidden control takes no space worth computing, so the request is dropped; SetVisible asks
    // again through the parent when it is shown.
    if (!IsVisible()) return;
    m_bUpdateNeeded = true;
    Invalidate();
    if (m_pManager) m_pManager->NeedUpdate();
}

// A changed size can move the siblings too, so the parent is laid out again; a control without a
// parent updates itself.
void CControlUI::NeedParentUpdate() {
    if (m_pParent) {
        m_pParent->NeedUpdate();
        m_pParent->Invalidate();
    } else {
        NeedUpdate();
    }
    // A hidden parent drops the request in its own NeedUpdate, but the manager still hears of it
    // here.
    if (m_pManager) m_pManager->NeedUpdate();
}

void CControlUI::Init() {
    if (m_bInited) return;
    // Set before DoInit, so a nested Init call does not run it twice. The mark also survives a
    // change of manager, where SetManager calls Init again.
    m_bInited = true;
    DoInit();
}

void CControlUI::DoEvent(TEventUI& event) {
    switch (event.Type) {
        case UIEVENT_SETCURSOR:
            ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
            break;
        case UIEVENT_SETFOCUS:
            // The focus events are what sets and clears m_bFocused, so an override that handles
            // them must pass them on here to keep IsFocused right.
            m_bFocused = true;
            Invalidate();
            break;
        case UIEVENT_KILLFOCUS:
            m_bFocused = false;
            Invalidate();
            break;
        case UIEVENT_TIMER:
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TIMER, event.wParam, event.lParam);
            break;
        case UIEVENT_CONTEXTMENU:
            if (m_bMenuUsed && m_pManager) {
                m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
            }
            break;
        default:
            break;
    }
}

void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"pos")) {
        // The four numbers are edges, not a size: "10,20,110,50" gives offset 10,20 and a fixed
        // size of 100 by 30. A plain container uses the offset only for a floating child.
        RECT rc = ParseRect(pstrValue);
        m_cxyFixed = SIZE{rc.right - rc.left, rc.bottom - rc.top};
        m_cXY = SIZE{rc.left, rc.top};
        NeedParentUpdate();
    } else if (IsAttribute(pstrName, L"padding")) {
        SetPadding(ParseRect(pstrValue));
    } else if (IsAttribute(pstrName, L"bkcolor")) {
        SetBkColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"forecolor")) {
        SetForeColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"bordercolor")) {
        SetBorderColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"bordersize")) {
        SetBorderSize(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"borderround")) {
        SetBorderRound(ParseSize(pstrValue));
    } else if (IsAttribute(pstrName, L"bkimage")) {
        SetBkImage(pstrValue);
    } else if (IsAttribute(pstrName, L"foreimage")) {
        SetForeImage(pstrValue);
    } else if (IsAttribute(pstrName, L"width")) {
        SetFixedWidth(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"height")) {
        SetFixedHeight(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"minwidth")) {
        SetMinWidth(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"minheight")) {
        SetMinHeight(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"maxwidth")) {
        SetMaxWidth(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"maxheight")) {
        SetMaxHeight(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"name")) {
        SetName(pstrValue);
    } else if (IsAttribute(pstrName, L"text")) {
        SetText(pstrValue);
    } else if (IsAttribute(pstrName, L"resourcetext")) {
        SetResourceText(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"tooltip")) {
        SetToolTip(pstrValue);
    } else if (IsAttribute(pstrName, L"userdata")) {
        SetUserData(pstrValue);
    } else if (IsAttribute(pstrName, L"enabled")) {
        SetEnabled(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"mouse")) {
        SetMouseEnabled(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"keyboard")) {
        SetKeyboardEnabled(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"visible")) {
        SetVisible(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"float")) {
        SetFloat(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"virtualwnd")) {
        SetVirtualWnd(pstrValue);
    } else if (IsAttribute(pstrName, L"menu")) {
        SetContextMenuUsed(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"style")) {
        ApplyStyle(pstrValue);
    } else {
        // Derived classes test their own names first and pass the rest down, so a name that gets
        // here is known to none of them.
        ReportUnknownSkinAttribute(pstrName);
    }
}

void CControlUI::ApplyStyle(LPCTSTR pstrStyle) {
    // A style naming itself, or two naming each other, stop here instead of recursing forever.
    static int depth = 0;
    const StyleAttributes* attributes = CStyleTable::GetStyle(pstrStyle);
    if (!attributes) {
        ReportUnknownSkinStyle(pstrStyle);
        return;
    }
    // Calls run at depth 0 to 7, so eight styles can nest and a ninth is skipped. The counter is
    // shared by all controls.
    if (depth >= 8) return;
    ++depth;
    // Attributes apply in the order of the style and a later one overrides an earlier one. The
    // same holds for what the skin sets after naming the style. The call is virtual, so a style
    // can also set attributes of derived controls.
    for (const auto& attr : *attributes) SetAttribute(attr.first.c_str(), attr.second.c_str());
    --depth;
}

CControlUI* CControlUI::ApplyAttributeList(LPCTSTR pstrList) {
    for (const auto& attr : ParseAttributeList(pstrList))
        SetAttribute(attr.first.c_str(), attr.second.c_str());
    return this;
}

void CControlUI::DoPaint(HDC hDC, const RECT& rcPaint) {
    // The part to redraw is kept in m_rcPaint because the layer methods get only the device
    // context and read it from there.
    if (!::IntersectRect(&m_rcPaint, &rcPaint, &m_rcItem)) return;
    PaintBkColor(hDC);
    PaintBkImage(hDC);
    PaintStatusImage(hDC);
    PaintForeColor(hDC);
    PaintForeImage(hDC);
    PaintText(hDC);
    PaintBorder(hDC);
}

void CControlUI::PaintBkColor(HDC hDC) {
    // Zero stands for no color in the fore and border layers as well.
    if (m_dwBackColor == 0) return;
    SIZE round = GetBorderRound();
    if (round.cx > 0 || round.cy > 0) {
        // The rounded shape needs the full rectangle, since corners computed from a partly exposed
        // area would land in the wrong place. The plain fill can stay within m_rcPaint.
        CRenderEngine::DrawRoundColor(hDC, m_rcItem, round.cx, round.cy, m_dwBackColor);
    } else {
        CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwBackColor);
    }
}

void CControlUI::PaintBkImage(HDC hDC) {
    if (!m_sBkImage.IsEmpty()) DrawImage(hDC, m_sBkImage);
}

// Empty here, as is PaintText: derived controls fill in these layers, and DoPaint fixes their
// place in the order.
void CControlUI::PaintStatusImage(HDC) {}

void CControlUI::PaintForeColor(HDC hDC) {
    if (m_dwForeColor != 0) CRenderEngine::DrawColor(hDC, m_rcPaint, m_dwForeColor);
}

void CControlUI::PaintForeImage(HDC hDC) {
    if (!m_sForeImage.IsEmpty()) DrawImage(hDC, m_sForeImage);
}

void CControlUI::PaintText(HDC) {}

void CControlUI::PaintBorder(HDC hDC) {
    const int size = GetBorderSize();
    // Both a size and a color are needed for a border. It follows the item rectangle, not
    // m_rcPaint, so a partial redraw does not draw edges around the exposed part.
    if (size <= 0 || m_dwBorderColor == 0) return;
    SIZE round = GetBorderRound();
    if (round.cx > 0 || round.cy > 0) {
        CRenderEngine::DrawRoundRect(hDC, m_rcItem, size, round.cx, round.cy, m_dwBorderColor);
    } else {
        CRenderEngine::DrawRect(hDC, m_rcItem, size, m_dwBorderColor);
    }
}

}  // namespace DuiLib
