/*
 * Shows a popup menu built from XML and reports the picked item to the window that opened it. Init
 * builds the controls, creates a hidden window of no size, then measures, places and shows it. A
 * click comes back through Notify to Pick, which copies the item's data into a command and posts
 * it to the owner, named by value so that it may be gone by then. Losing focus or activation,
 * Escape and a pick all close the menu by a posted WM_CLOSE. A shared list of open menu windows
 * lets DestroyMenu close them all.
 */
#include "ui/UIMenu.h"

#include <algorithm>
#include <cwchar>
#include <vector>

#include "ui/UIParse.h"
#include "ui/UIRender.h"

namespace DuiLib {

bool PostMenuCmd(const CPaintManagerUI::TPostTarget& owner, const MenuCmd& cmd);

namespace {

const int kDefaultWidth = 160;
const int kDefaultItemHeight = 28;

// Init adds a window here and OnFinalMessage takes it out. There is no lock, so it belongs to the
// UI thread.
std::vector<HWND>& OpenMenus() {
    static std::vector<HWND> menus;
    return menus;
}

// wcsncpy writes no terminator when the text fills the buffer, so the last place is set by hand:
// with size 4, "Print" becomes "Pri". Null gives an empty text; size must be at least 1.
void CopyText(wchar_t* to, size_t size, const wchar_t* from) {
    wcsncpy(to, from ? from : L"", size - 1);
    to[size - 1] = L'\0';
}

}  // namespace

// ---- CMenuUI

CMenuUI::CMenuUI() {
    m_ListInfo.dwSelectedBkColor = 0;
    m_ListInfo.dwBkColor = 0;
    m_ListInfo.dwHotBkColor = 0xFFE5F1FB;
    // The left padding is also the column in which DrawItemText puts the check mark, so a narrower
    // one squeezes the mark.
    m_ListInfo.rcTextPadding = RECT{12, 0, 12, 0};
    m_bShowBar = false;
}

LPCTSTR CMenuUI::GetClass() const { return L"Menu"; }

LPVOID CMenuUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Menu") == 0) return static_cast<CMenuUI*>(this);
    return CListUI::GetInterface(pstrName);
}

// ---- CMenuElementUI

CMenuElementUI::CMenuElementUI() { m_cxyFixed.cy = kDefaultItemHeight; }

LPCTSTR CMenuElementUI::GetClass() const { return L"MenuElement"; }

LPVOID CMenuElementUI::GetInterface(LPCTSTR pstrName) {
    // The cast fixes which base the untyped pointer refers to; Notify casts it back to this same
    // type.
    if (pstrName && wcscmp(pstrName, L"MenuElement") == 0) return static_cast<CMenuElementUI*>(this);
    return CListContainerElementUI::GetInterface(pstrName);
}

void CMenuElementUI::SetChecked(bool bChecked) {
    m_bChecked = bChecked;
    Invalidate();
}

void CMenuElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"checked")) {
        SetChecked(ParseBool(pstrValue));
    } else {
        CListContainerElementUI::SetAttribute(pstrName, pstrValue);
    }
}

void CMenuElementUI::DrawItemText(HDC hDC, const RECT& rcItem) {
    CDuiString text = GetText();
    const TListInfoUI* info = m_row.Info();
    const RECT padding =
        m_pManager ? m_pManager->GetDPIObj()->Scale(info->rcTextPadding) : info->rcTextPadding;
    RECT rc = {rcItem.left + padding.left, rcItem.top, rcItem.right - padding.right, rcItem.bottom};
    const DWORD color = m_row.RowTextColor(this);
    if (m_bChecked) {
        // The mark fills the strip that the text leaves free: with an item at x = 0 and a padding
        // of 12, it has 0 to 12 and the text begins at 12. At 144 DPI both become 18.
        RECT mark = {rcItem.left, rcItem.top, rcItem.left + padding.left, rcItem.bottom};
        CRenderEngine::DrawText(hDC, m_pManager, mark, L"\u2713", color, info->nFont,
                                DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    }
    if (!text.IsEmpty())
        CRenderEngine::DrawText(hDC, m_pManager, rc, text, color, info->nFont, info->uTextStyle);
}

void CMenuElementUI::PaintText(HDC hDC) { DrawItemText(hDC, m_rcItem); }

// ---- CMenuWnd

CMenuWnd::~CMenuWnd() {
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

CMenuWnd* CMenuWnd::CreateMenu(CMenuElementUI* pOwner, LPCTSTR xml, POINT point,
                               CPaintManagerUI* pMainPaintManager, CStdStringPtrMap* pMenuCheckInfo,
                               DWORD dwAlignment) {
    auto* menu = new CMenuWnd;
    menu->Init(pOwner, xml, point, pMainPaintManager, pMenuCheckInfo, dwAlignment);
    return menu;
}

bool CMenuWnd::Init(CMenuElementUI*, LPCTSTR xml, POINT point, CPaintManagerUI* pMainPaintManager,
                    CStdStringPtrMap*, DWORD dwAlignment) {
    if (::IsWindow(m_hWnd) || !pMainPaintManager) return false;
    m_hWndOwner = pMainPaintManager->GetPaintWindow();
    // A value, not a pointer, so a pick can still be posted after the owner has gone and is then
    // simply refused.
    m_ownerTarget = pMainPaintManager->GetPostTarget();
    m_ptOpen = point;
    m_dwAlignment = dwAlignment;
    CDialogBuilder builder;
    // Built before the window exists, so bad XML leaves nothing to tear down. The builder gets
    // this object as its callback for the menu classes.
    CControlUI* root = builder.Create(xml, nullptr, this, &m_pm);
    if (!root) return false;
    if (!Create(m_hWndOwner, nullptr, WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0, 0, 0, 0)) {
        // The tree is still ours until AttachDialog, so it is deleted here when no window could be
        // made.
        delete root;
        return false;
    }
    m_pm.Init(m_hWnd);
    m_pm.AttachDialog(root);
    m_pm.AddNotifier(this);
    // Must come before MenuSize, which measures with this manager's scale.
    m_pm.SetDPI(pMainPaintManager->GetDPIObj()->GetDPI());
    OpenMenus().push_back(m_hWnd);

    const SIZE size = MenuSize();
    POINT at = point;
    // The point becomes the right edge: x = 500 with a width of 160 starts the menu at 340.
    if (dwAlignment & eMenuAlignment_Right) at.x -= size.cx;
    if (dwAlignment & eMenuAlignment_Bottom) at.y -= size.cy;
    MONITORINFO mi = {sizeof(mi)};
    ::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &mi);
    // Keeps the menu in the work area: on one from 0 to 1920, a 160 wide menu asked for at 1900
    // moves to 1760. If it is wider than the area the outer max wins and the left edge stays
    // visible.
    at.x = std::max(mi.rcWork.left, std::min(at.x, mi.rcWork.right - size.cx));
    at.y = std::max(mi.rcWork.top, std::min(at.y, mi.rcWork.bottom - size.cy));
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, at.x, at.y, size.cx, size.cy, SWP_SHOWWINDOW);
    m_pm.UpdateLayout();  // items have their places before the first paint or click
    // A menu opened from the tray needs the foreground, or it would never lose the focus to close.
    ::SetForegroundWindow(m_hWnd);
    ::SetFocus(m_hWnd);
    return true;
}

SIZE CMenuWnd::MenuSize() const {
    CControlUI* root = m_pm.GetRoot();
    CControlUI* list = root ? static_cast<CControlUI*>(root->GetInterface(L"Menu")) : nullptr;
    // A width set on the root wins; otherwise the default is scaled, 160 becoming 240 at 144 DPI.
    int width =
        root && root->GetFixedWidth() > 0 ? root->GetFixedWidth() : m_pm.GetDPIObj()->Scale(kDefaultWidth);
    int height = 0;
    if (auto* container = list ? static_cast<CContainerUI*>(list->GetInterface(L"Container")) : nullptr) {
        const RECT inset = container->GetInset();
        height = inset.top + inset.bottom;
        for (int i = 0; i < container->GetCount(); ++i) {
            CControlUI* item = container->GetItemAt(i);
            // Hidden items take no room. Three items of 28 with no child padding and insets of 4
            // and 4 give 92.
            if (item->IsVisible()) height += item->GetFixedHeight() + container->GetChildPadding();
        }
    }
    if (root && root->GetFixedHeight() > 0) height = root->GetFixedHeight();
    // Never less than one pixel, even for an empty menu.
    return SIZE{width, std::max(height, 1)};
}

void CMenuWnd::DestroyMenu() {
    // A copy, because destroying a window ends in OnFinalMessage, which erases from the shared
    // list. The IsWindow test passes over menus that went down with an earlier one.
    std::vector<HWND> menus = OpenMenus();
    for (HWND hWnd : menus) {
        if (::IsWindow(hWnd)) ::DestroyWindow(hWnd);
    }
}

CControlUI* CMenuWnd::CreateControl(LPCTSTR pstrClass) {
    if (_wcsicmp(pstrClass, L"Menu") == 0) return new CMenuUI;
    if (_wcsicmp(pstrClass, L"MenuElement") == 0) return new CMenuElementUI;
    return nullptr;
}

void CMenuWnd::Pick(CMenuElementUI* pItem) {
    MenuCmd cmd = {};
    CopyText(cmd.szName, 256, pItem->GetName());
    CopyText(cmd.szUserData, 1024, pItem->GetUserData());
    CopyText(cmd.szText, 1024, pItem->GetText());
    cmd.bChecked = pItem->IsChecked() ? TRUE : FALSE;
    // The close is posted, not sent, so the window and the item outlive this call, which runs
    // inside the item's own notification.
    const CPaintManagerUI::TPostTarget owner = m_ownerTarget;
    ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    if (owner.window) PostMenuCmd(owner, cmd);
}

void CMenuWnd::Notify(TNotifyUI& msg) {
    if (msg.sType != DUI_MSGTYPE_ITEMCLICK || !msg.pSender) return;
    // Clicks from controls that are not menu elements give null here and are ignored, as are
    // disabled items.
    auto* item = static_cast<CMenuElementUI*>(msg.pSender->GetInterface(L"MenuElement"));
    if (item && item->IsEnabled()) Pick(item);
}

LRESULT CMenuWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_KILLFOCUS:
            // wParam is the window gaining the focus. Posting lets the current message finish
            // before the window is destroyed.
            if (m_hWnd != reinterpret_cast<HWND>(wParam)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            break;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) {
                ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
                // Escape ends here and does not reach the controls.
                return 0;
            }
            break;
        case WM_MOUSEACTIVATE:
            // A click on the menu does not activate it, but the click itself is still delivered.
            return MA_NOACTIVATE;
        default:
            break;
    }
    LRESULT lRes = 0;
    // The paint manager goes first; what it leaves unhandled gets the window's default treatment.
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CMenuWnd::OnFinalMessage(HWND hWnd) {
    auto& menus = OpenMenus();
    // Runs however the window was closed, so the list keeps no dead handle.
    menus.erase(std::remove(menus.begin(), menus.end(), hWnd), menus.end());
    m_pm.RemoveNotifier(this);
}

}  // namespace DuiLib
