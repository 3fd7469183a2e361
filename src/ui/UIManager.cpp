/*
 * Keeps one window's control tree together with the tables that point into it. AttachDialog takes
 * a root, and InitControls ties its controls to the manager; from then on names, option groups,
 * focus, hover and press hold plain pointers, which ReapObjects must clear before a control goes.
 * Changes mark the layout as stale, EnsureLayout settles it, and invalidated areas go to the
 * window, to an open batch region or, when detached, to one remembered rectangle. Notifications
 * run synchronously, so listeners may call back into the manager in the middle of most operations
 * here.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <cwchar>

#include "base/ProgramFolder.h"
#include "ui/UIControl.h"
#include "ui/UIImage.h"
#include "ui/UIImageCache.h"
#include "ui/UIManagerList.h"
#include "ui/UIMessageWait.h"

namespace DuiLib {

namespace {

// These three belong to the process, not to one manager: a change made through the static setters
// is seen by every window.
HINSTANCE g_hInstance = nullptr;
CDuiString g_resourcePath;
int g_resourceType = UILIB_FILE;

CControlUI* CALLBACK FindControlFromPoint(CControlUI* pThis, LPVOID pData) {
    // PtInRect leaves out the right and bottom edges, so with controls at 0-10 and 10-20, x = 10
    // hits only the second.
    return ::PtInRect(&pThis->GetPos(), *static_cast<const POINT*>(pData)) ? pThis : nullptr;
}

CControlUI* CALLBACK FindControlFromName(CControlUI* pThis, LPVOID pData) {
    return pThis->GetName() == static_cast<LPCTSTR>(pData) ? pThis : nullptr;
}

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Removes every occurrence and keeps the order of the rest; a value that is not in the list
    // changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

}  // namespace

std::vector<CPaintManagerUI*>& AllPaintManagers() {
    // Built on first use, so a manager created during static initialisation still finds a ready
    // list.
    static std::vector<CPaintManagerUI*> managers;
    return managers;
}

CPaintManagerUI::CPaintManagerUI() : m_uiThread(GetCurrentThreadId()) {
    EnsureGdiplus();
    AllPaintManagers().push_back(this);
    RegisterForPosts();
}

CPaintManagerUI::~CPaintManagerUI() {
    m_bDestroying = true;
    if (m_hBatchRgn) ::DeleteObject(m_hBatchRgn);
    RemoveAllTimers();
    CControlUI* root = m_pRoot;
    // Cleared before the delete so that lookups made while the tree is torn down find no root
    // instead of a half-destroyed one. Timers are already gone by then, and fonts outlive the
    // controls.
    m_pRoot = nullptr;
    delete root;
    RemoveAllFonts(false);
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is put back and
    // the DC removed first.
    if (m_hDcOffscreen) {
        ::SelectObject(m_hDcOffscreen, m_hbmpOffscreenOld);
        ::DeleteDC(m_hDcOffscreen);
    }
    if (m_hbmpOffscreen) ::DeleteObject(m_hbmpOffscreen);
    EraseValue(AllPaintManagers(), this);
    DropPosts();
}

void CPaintManagerUI::Init(HWND hWnd, LPCTSTR pstrName) {
    m_hWndPaint = hWnd;
    m_sName = pstrName;
    // The thread that calls Init becomes the UI thread, even if another one constructed the
    // manager.
    m_uiThread = GetCurrentThreadId();
    UpdatePostWindow();
}

void CPaintManagerUI::SetInstance(HINSTANCE hInst) { g_hInstance = hInst; }

HINSTANCE CPaintManagerUI::GetInstance() { return g_hInstance ? g_hInstance : ::GetModuleHandleW(nullptr); }

CDuiString CPaintManagerUI::GetInstancePath() { return GetModuleFolder(GetInstance()); }

void CPaintManagerUI::SetResourcePath(LPCTSTR pStrPath) {
    g_resourcePath = pStrPath;
    // An empty path stays empty: there is no last character to look at, and a lone backslash would
    // mean the drive root. Otherwise "C:\skin" becomes "C:\skin\", so file names can be appended
    // directly.
    if (g_resourcePath.IsEmpty()) return;
    wchar_t last = g_resourcePath[g_resourcePath.GetLength() - 1];
    if (last != L'\\' && last != L'/') g_resourcePath += L'\\';
}

const CDuiString& CPaintManagerUI::GetResourcePath() { return g_resourcePath; }

void CPaintManagerUI::SetResourceType(int nType) { g_resourceType = nType; }

int CPaintManagerUI::GetResourceType() { return g_resourceType; }

int CPaintManagerUI::MessageLoop() {
    MSG msg = {};
    CMessageWait wait;
    while (wait.Next(msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

// The new root must not be the current one, which is deleted here. Returns false, leaving the old
// tree in place, when given null.
bool CPaintManagerUI::AttachDialog(CControlUI* pControl) {
    if (!pControl) return false;
    // Focus is dropped while the old tree still exists, because its focused control receives the
    // kill-focus event and notification.
    SetFocus(nullptr);
    m_pEventHover = nullptr;
    m_pEventClick = nullptr;
    CControlUI* old = m_pRoot;
    m_pRoot = nullptr;
    delete old;
    m_pRoot = pControl;
    m_bUpdateNeeded = true;
    // Each attached tree gets its own "windowinit" after its first layout.
    m_bFirstLayout = true;
    return InitControls(pControl);
}

bool CPaintManagerUI::InitControls(CControlUI* pControl, CControlUI* pParent) {
    if (!pControl) return false;
    // Without an explicit parent the control keeps the one it already has, so a subtree can be
    // initialised again in place.
    pControl->SetManager(this, pParent ? pParent : pControl->GetParent(), true);
    AssignControlIds(pControl);
    return true;
}

// Must run while the control can still report its name, since the name leads to its table entry.
// Clearing the pointers sends no events.
void CPaintManagerUI::ReapObjects(CControlUI* pControl) {
    if (!pControl) return;
    if (pControl == m_pEventHover) m_pEventHover = nullptr;
    if (pControl == m_pEventClick) m_pEventClick = nullptr;
    if (pControl == m_pFocus) m_pFocus = nullptr;
    if (pControl == m_pRoot) m_pRoot = nullptr;
    KillTimer(pControl);
    ForgetControlId(pControl);
    // A control is listed under its current name only (NameChanged keeps it so): looking through every
    // name for each control that goes would make clearing a long list cost rows times names.
    auto named = m_mNameHash.find(pControl->GetName().str());
    if (named != m_mNameHash.end()) {
        EraseValue(named->second, pControl);
        if (named->second.empty()) m_mNameHash.erase(named);
    }
    // Groups emptied here stay in the map, so GetOptionGroup may return an empty list as well as
    // null.
    for (auto& group : m_mOptionGroup) EraseValue(group.second, pControl);
}

// Call it after the control has taken its new name: the old one arrives as an argument, the new
// one is read from the control. An empty name is not listed.
void CPaintManagerUI::NameChanged(CControlUI* pControl, const CDuiString& oldName) {
    auto it = m_mNameHash.find(oldName.str());
    if (it != m_mNameHash.end()) {
        EraseValue(it->second, pControl);
        if (it->second.empty()) m_mNameHash.erase(it);
    }
    if (!pControl->GetName().IsEmpty()) m_mNameHash[pControl->GetName().str()].push_back(pControl);
}

CControlUI* CPaintManagerUI::FindControl(LPCTSTR pstrName) const {
    if (!pstrName) return nullptr;
    auto it = m_mNameHash.find(pstrName);
    // When several controls share a name, the one registered first wins; renaming a control away
    // and back moves it to the end.
    return it == m_mNameHash.end() || it->second.empty() ? nullptr : it->second.front();
}

CControlUI* CPaintManagerUI::FindControl(POINT pt) const {
    if (!m_pRoot) return nullptr;
    return m_pRoot->FindControl(FindControlFromPoint, &pt,
                                UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

// Searches by walking the tree below the parent, or below the root for null, so it can tell apart
// equal names in different subtrees, unlike the name table.
CControlUI* CPaintManagerUI::FindSubControlByName(CControlUI* pParent, LPCTSTR pstrName) const {
    if (!pParent) pParent = m_pRoot;
    if (!pParent || !pstrName) return nullptr;
    return pParent->FindControl(FindControlFromName, const_cast<LPTSTR>(pstrName), UIFIND_ALL);
}

// The size is stored unscaled and scaled on each call, so it follows a DPI change without being
// set again.
SIZE CPaintManagerUI::GetInitSize() const { return m_dpi.Scale(m_szInitWindowSize); }

SIZE CPaintManagerUI::GetClientSize() const {
    if (!m_hWndPaint) return m_szDetachedClient;
    RECT rc = {};
    ::GetClientRect(m_hWndPaint, &rc);
    return SIZE{rc.right - rc.left, rc.bottom - rc.top};
}

RECT CPaintManagerUI::GetCaptionRect() const { return m_dpi.Scale(m_rcCaption); }

void CPaintManagerUI::UpdateLayout() {
    // Cleared before the layout, so that a NeedUpdate raised while controls are being placed
    // survives and causes another pass.
    m_bUpdateNeeded = false;
    if (!m_pRoot) return;
    SIZE client = GetClientSize();
    m_pRoot->SetPos(RECT{0, 0, client.cx, client.cy}, false);
    Invalidate();
    if (m_bFirstLayout) {
        // Cleared before sending, so a handler that triggers another layout does not get
        // "windowinit" twice.
        m_bFirstLayout = false;
        SendNotify(m_pRoot, DUI_MSGTYPE_WINDOWINIT);
    }
}

void CPaintManagerUI::EnsureLayout() {
    // A notification handler of the layout may change the tree again; two passes settle it.
    for (int pass = 0; pass < 2 && m_bUpdateNeeded; ++pass) UpdateLayout();
}

void CPaintManagerUI::Invalidate() {
    SIZE client = GetClientSize();
    Invalidate(RECT{0, 0, client.cx, client.cy});
}

// Empty or inverted rectangles are ignored. If the batch region cannot take the piece, the
// rectangle goes straight to the window, so no area is lost.
void CPaintManagerUI::Invalidate(const RECT& rcItem) {
    if (rcItem.right <= rcItem.left || rcItem.bottom <= rcItem.top) return;
    if (m_hWndPaint && m_hBatchRgn) {
        HRGN piece = ::CreateRectRgnIndirect(&rcItem);
        if (piece && ::CombineRgn(m_hBatchRgn, m_hBatchRgn, piece, RGN_OR) != ERROR) {
            ::DeleteObject(piece);
            return;
        }
        if (piece) ::DeleteObject(piece);
    }
    if (m_hWndPaint) {
        ::InvalidateRect(m_hWndPaint, &rcItem, FALSE);
        return;
    }
    RECT merged = rcItem;
    // An empty remembered area is replaced, otherwise the result is the bounding box: (0,0,10,10)
    // and (20,20,30,30) give (0,0,30,30), including the gap.
    if (m_rcInvalid.right > m_rcInvalid.left) ::UnionRect(&merged, &m_rcInvalid, &rcItem);
    m_rcInvalid = merged;
}

void CPaintManagerUI::BeginInvalidateBatch() {
    // Only the outermost call creates the region; nested calls just count. Detached, the depth is
    // counted but rectangles keep merging into m_rcInvalid.
    if (m_nBatchDepth++ == 0 && m_hWndPaint) m_hBatchRgn = ::CreateRectRgn(0, 0, 0, 0);
}

void CPaintManagerUI::EndInvalidateBatch() {
    // An End without a Begin is ignored, and inner Ends only lower the depth: of two nested
    // batches, the first End takes it from 2 to 1 and hands over nothing.
    if (m_nBatchDepth == 0 || --m_nBatchDepth > 0 || !m_hBatchRgn) return;
    HRGN gathered = m_hBatchRgn;
    m_hBatchRgn = nullptr;
    RECT box = {};
    if (::GetRgnBox(gathered, &box) != NULLREGION) ::InvalidateRgn(m_hWndPaint, gathered, FALSE);
    ::DeleteObject(gathered);
}

bool CPaintManagerUI::AddNotifier(INotifyUI* pNotifier) {
    // Duplicates are refused, so a listener hears each message once and a single removal is
    // enough.
    if (!pNotifier || std::find(m_aNotifiers.begin(), m_aNotifiers.end(), pNotifier) != m_aNotifiers.end()) {
        return false;
    }
    m_aNotifiers.push_back(pNotifier);
    return true;
}

bool CPaintManagerUI::RemoveNotifier(INotifyUI* pNotifier) {
    auto it = std::find(m_aNotifiers.begin(), m_aNotifiers.end(), pNotifier);
    if (it == m_aNotifiers.end() || !pNotifier) return false;
    // Cleared, not erased: a listener may leave while a notification is being delivered.
    *it = nullptr;
    return true;
}

void CPaintManagerUI::SendNotify(TNotifyUI& Msg) {
    Msg.ptMouse = m_ptLastMouse;
    Msg.dwTimestamp = ::GetTickCount();
    if (Msg.pSender && Msg.sVirtualWnd.IsEmpty()) Msg.sVirtualWnd = Msg.pSender->GetVirtualWnd();
    ++m_nNotifyDepth;
    // Walks by index and reads the size each time, because a listener may add another and make the
    // vector reallocate; the newcomer then also gets the current message.
    for (size_t i = 0; i < m_aNotifiers.size(); ++i) {
        if (m_aNotifiers[i]) m_aNotifiers[i]->Notify(Msg);
    }
    // Only the outermost delivery compacts; a nested one still walks the list by index.
    if (--m_nNotifyDepth == 0) EraseValue(m_aNotifiers, static_cast<INotifyUI*>(nullptr));
}

void CPaintManagerUI::SendNotify(CControlUI* pControl, LPCTSTR pstrMessage, WPARAM wParam, LPARAM lParam) {
    TNotifyUI msg;
    msg.pSender = pControl;
    msg.sType = pstrMessage;
    msg.wParam = wParam;
    msg.lParam = lParam;
    SendNotify(msg);
}

bool CPaintManagerUI::AddMessageFilter(IMessageFilterUI* pFilter) {
    if (!pFilter ||
        std::find(m_aMessageFilters.begin(), m_aMessageFilters.end(), pFilter) != m_aMessageFilters.end()) {
        return false;
    }
    m_aMessageFilters.push_back(pFilter);
    return true;
}

bool CPaintManagerUI::RemoveMessageFilter(IMessageFilterUI* pFilter) {
    auto it = std::find(m_aMessageFilters.begin(), m_aMessageFilters.end(), pFilter);
    if (it == m_aMessageFilters.end()) return false;
    m_aMessageFilters.erase(it);
    return true;
}

void CPaintManagerUI::SetFocus(CControlUI* pControl) {
    if (pControl == m_pFocus) return;
    if (m_pFocus) {
        CControlUI* old = m_pFocus;
        // Cleared first, so handlers of the loss already see that the old control has no focus.
        m_pFocus = nullptr;
        SendEvent(old, UIEVENT_KILLFOCUS, m_ptLastMouse);
        SendNotify(old, DUI_MSGTYPE_KILLFOCUS);
    }
    // Tested after the old control has lost focus, so asking for a hidden, disabled or foreign
    // control leaves nothing focused.
    if (!pControl || pControl->GetManager() != this || !pControl->IsVisible() || !pControl->IsEnabled())
        return;
    m_pFocus = pControl;
    SendEvent(pControl, UIEVENT_SETFOCUS, m_ptLastMouse);
    // The event handler may have moved focus on; the notification is sent only if this control
    // still has it.
    if (m_pFocus == pControl) SendNotify(pControl, DUI_MSGTYPE_SETFOCUS);
}

bool CPaintManagerUI::AddOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    if (!pStrGroupName || !*pStrGroupName || !pControl) return false;
    auto& group = m_mOptionGroup[pStrGroupName];
    if (std::find(group.begin(), group.end(), pControl) != group.end()) return false;
    group.push_back(pControl);
    return true;
}

const std::vector<CControlUI*>* CPaintManagerUI::GetOptionGroup(LPCTSTR pStrGroupName) const {
    if (!pStrGroupName) return nullptr;
    auto it = m_mOptionGroup.find(pStrGroupName);
    // The pointer refers into the map and stays valid as other groups come and go, until
    // RemoveOptionGroup drops this group with its last member.
    return it == m_mOptionGroup.end() ? nullptr : &it->second;
}

void CPaintManagerUI::RemoveOptionGroup(LPCTSTR pStrGroupName, CControlUI* pControl) {
    if (!pStrGroupName) return;
    auto it = m_mOptionGroup.find(pStrGroupName);
    if (it == m_mOptionGroup.end()) return;
    EraseValue(it->second, pControl);
    if (it->second.empty()) m_mOptionGroup.erase(it);
}

// Makes element names match in any case: "Button" and "BUTTON" share one key. Null becomes the
// empty key.
static std::wstring LowerKey(LPCTSTR text) {
    std::wstring key = text ? text : L"";
    for (auto& c : key) c = static_cast<wchar_t>(towlower(c));
    return key;
}

void CPaintManagerUI::AddDefaultAttributeList(LPCTSTR pStrControlName, LPCTSTR pStrControlAttrList) {
    if (!pStrControlName || !pStrControlAttrList) return;
    // A later list for the same element replaces the earlier one whole; the two are not merged.
    m_mDefaultAttrs[LowerKey(pStrControlName)] = pStrControlAttrList;
}

LPCTSTR CPaintManagerUI::GetDefaultAttributeList(LPCTSTR pStrControlName) const {
    auto it = m_mDefaultAttrs.find(LowerKey(pStrControlName));
    // Points into the stored string, so it must not be kept across another AddDefaultAttributeList
    // for that element.
    return it == m_mDefaultAttrs.end() ? nullptr : it->second.c_str();
}

}  // namespace DuiLib
