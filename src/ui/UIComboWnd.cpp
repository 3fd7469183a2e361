/*
 * Runs the popup that shows a combo's rows in a scroll layout under its own paint manager. The
 * rows are borrowed when the window is created and returned when it is destroyed, while the combo
 * keeps them in its child list throughout. Selection goes through the combo, so its index and
 * notifications stay in one place. Key, focus and mouse handlers close the window by posting
 * WM_CLOSE, and the object deletes itself on the final message.
 */
#include "ui/UIComboWnd.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/UICombo.h"
#include "ui/UIScrollLayout.h"

namespace DuiLib {

RECT CComboWnd::DropRect() const {
    CPaintManagerUI* pm = m_pOwner->GetManager();
    RECT rc = m_pOwner->GetPos();
    const SIZE box = m_pOwner->GetDropBoxSize();
    int height = 2;  // the border
    for (int i = 0; i < m_pOwner->GetCount(); ++i) {
        CControlUI* c = m_pOwner->GetItemAt(i);
        if (!c->IsVisible()) continue;
        // A fixed height comes first, then the row's own estimate at the combo's width, then a
        // scaled 24, so every visible row adds some height.
        int h = c->GetFixedHeight();
        if (h <= 0) h = c->EstimateSize(SIZE{rc.right - rc.left, 0}).cy;
        if (h <= 0) h = pm->GetDPIObj()->Scale(24);
        height += h;
    }
    // The box height is only a cap: ten rows of 24 plus the border make 242, cut to 150 by a box
    // of that height, while two rows need just 50. A zero height means no cap, and a zero width
    // means the combo's width.
    if (box.cy > 0) height = std::min(height, static_cast<int>(box.cy));
    const int width = box.cx > 0 ? static_cast<int>(box.cx) : static_cast<int>(rc.right - rc.left);
    RECT drop = {rc.left, rc.bottom, rc.left + width, rc.bottom + height};
    ::MapWindowPoints(pm->GetPaintWindow(), HWND_DESKTOP, reinterpret_cast<POINT*>(&drop), 2);
    // Opens upwards when the list would leave the bottom of the monitor.
    MONITORINFO mi = {sizeof(mi)};
    ::GetMonitorInfoW(::MonitorFromWindow(pm->GetPaintWindow(), MONITOR_DEFAULTTONEAREST), &mi);
    if (drop.bottom > mi.rcWork.bottom) {
        POINT top = {rc.left, rc.top};
        ::ClientToScreen(pm->GetPaintWindow(), &top);
        // The list then ends at the combo's top edge and leaves the combo uncovered. With the
        // combo at 1000 to 1024 on screen, a height of 150 and a work area ending at 1040, the
        // list spans 850 to 1000.
        drop.bottom = top.y;
        drop.top = top.y - height;
    }
    return drop;
}

bool CComboWnd::Open() {
    HWND owner = m_pOwner->GetManager()->GetPaintWindow();
    // WM_CREATE arrives during creation, so the rows are already in place when the window is
    // shown.
    if (!Create(owner, nullptr, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, DropRect())) return false;
    ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetFocus(m_hWnd);
    // The owner keeps looking active while its list is open.
    ::SendMessageW(owner, WM_NCACTIVATE, TRUE, 0);
    return true;
}

void CComboWnd::BorrowRows() {
    m_pLayout = new CScrollLayoutUI;
    // The combo still owns the rows; with automatic destruction on, ReturnRows would delete them
    // when it empties the layout.
    m_pLayout->SetAutoDestroy(false);
    m_pLayout->SetBkColor(m_pOwner->GetDropBoxBkColor());
    // The list draws its own border in the skin's colour instead of the system's frame.
    m_pLayout->SetBorderColor(m_pOwner->GetDropBoxBorderColor());
    m_pLayout->SetBorderSize(1);
    // Keeps the rows off the one-pixel border; top and bottom together are the 2 that DropRect
    // starts from.
    m_pLayout->SetInset(RECT{1, 1, 1, 1});
    for (int i = 0; i < m_pOwner->GetCount(); ++i) m_pLayout->Add(m_pOwner->GetItemAt(i));
    m_pm.AttachDialog(m_pLayout);
    RECT client = {};
    ::GetClientRect(m_hWnd, &client);
    m_pLayout->SetPos(client, false);
    // Comes after SetPos, since scrolling to a row needs its laid-out position.
    if (CControlUI* selected = m_pOwner->GetItemAt(m_pOwner->GetCurSel())) m_pLayout->EnsureVisible(selected);
}

// Empties the layout first and then points each row back to the combo and its manager; in the
// reverse order the layout's removal would come after the rows were handed back. A second call
// does nothing.
void CComboWnd::ReturnRows() {
    if (!m_pLayout) return;
    m_pLayout->RemoveAll();
    for (int i = 0; i < m_pOwner->GetCount(); ++i) {
        m_pOwner->GetItemAt(i)->SetManager(m_pOwner->GetManager(), m_pOwner, false);
    }
    m_pLayout = nullptr;
    m_pOwner->Invalidate();
}

void CComboWnd::ScrollBy(TEventUI& event) {
    if (m_pLayout) m_pLayout->DoEvent(event);
}

void CComboWnd::SelectNeighbour(bool bForward) {
    const int cur = m_pOwner->GetCurSel();
    const int next = m_pOwner->FindSelectable(bForward ? cur + 1 : cur - 1, bForward);
    // At either end of the list the search falls back to the current row, so there is nothing to
    // select or scroll to.
    if (next < 0 || next == cur) return;
    m_pOwner->SelectItem(next, false, true);
    if (m_pLayout) m_pLayout->EnsureVisible(m_pOwner->GetItemAt(next));
}

LRESULT CComboWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_CREATE:
            // The manager needs its window before BorrowRows attaches the layout to it.
            m_pm.Init(m_hWnd);
            BorrowRows();
            return 0;
        case WM_DESTROY:
            ReturnRows();
            break;
        case WM_KILLFOCUS:
            // Posted and not destroyed directly, so the window and this object outlive the message
            // being handled.
            if (m_hWnd != reinterpret_cast<HWND>(wParam)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE || wParam == VK_RETURN) {
                ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            } else if (wParam == VK_UP || wParam == VK_DOWN) {
                SelectNeighbour(wParam == VK_DOWN);
            }
            return 0;
        case WM_MOUSEWHEEL: {
            // Wheel messages carry screen coordinates, unlike the button messages, so the point is
            // converted before the layout gets it.
            POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            ::ScreenToClient(m_hWnd, &pt);
            TEventUI event;
            event.Type = UIEVENT_SCROLLWHEEL;
            event.ptMouse = pt;
            event.wParam = MAKEWPARAM(GET_WHEEL_DELTA_WPARAM(wParam) < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
            ScrollBy(event);
            return 0;
        }
        case WM_LBUTTONUP: {
            LRESULT lRes = 0;
            POINT pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // Read before the manager handles the release, which ends the click.
            CControlUI* pressed = m_pm.GetEventClick();
            m_pm.MessageHandler(uMsg, wParam, lParam, lRes);
            // A release over the row that was pressed is the pick; the press already selected it.
            if (pressed && pressed != m_pLayout && m_pm.FindControl(pt) == pressed) {
                ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            }
            return 0;
        }
        default:
            break;
    }
    LRESULT lRes = 0;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CComboWnd::OnFinalMessage(HWND) {
    // The combo must forget the window before the object goes, or IsDropped and CloseDropDown
    // would use a dead pointer.
    m_pOwner->OnDropWindowGone();
    delete this;
}

}  // namespace DuiLib
