/*
 * Builds a list row from a layout file and notes when the user edits it. DoInit adds the content,
 * finds the named controls in it and registers the row as a listener with the manager. DoEvent
 * turns input into selection, activation and notifications, and passes what it does not use to the
 * list. Notify receives what controls report and sets the changed flag, which stays set until
 * SetChanged clears it.
 */
#include "controls/ComboEditContainerElementUI.h"

#include <cwchar>

#include "ui/UIDlgBuilder.h"
#include "ui/UIManager.h"

namespace DuiLib {

namespace {

bool IsMouse(int type) {
    switch (type) {
        case UIEVENT_MOUSEMOVE:
        case UIEVENT_MOUSELEAVE:
        case UIEVENT_MOUSEENTER:
        case UIEVENT_BUTTONDOWN:
        case UIEVENT_BUTTONUP:
        case UIEVENT_RBUTTONDOWN:
        case UIEVENT_RBUTTONUP:
        case UIEVENT_DBLCLICK:
        case UIEVENT_CONTEXTMENU:
        case UIEVENT_SCROLLWHEEL:
            return true;
        default:
            return false;
    }
}

}  // namespace

CComboEditContainerElementUI::~CComboEditContainerElementUI() {
    // The manager holds a pointer to this row from DoInit on, so it has to be withdrawn before the
    // row is gone.
    if (m_pListening) m_pListening->RemoveNotifier(this);
}

CControlUI* CComboEditContainerElementUI::CreateControl() { return new CComboEditContainerElementUI(); }

LPCTSTR CComboEditContainerElementUI::GetClass() const { return kComboEditContainerElementClass; }

LPVOID CComboEditContainerElementUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, kComboEditContainerElementClass) == 0)
        return static_cast<CComboEditContainerElementUI*>(this);
    return CListContainerElementUI::GetInterface(pstrName);
}

void CComboEditContainerElementUI::DoInit() {
    if (!m_pManager) return;
    CDialogBuilder builder;
    // The content must be added before the searches below, since they look among this row's
    // children. If the layout yields nothing, the searches have no content from it to find, so
    // users of the three pointers must allow for null.
    CControlUI* content = builder.Create(kComboEditElementLayout, nullptr, nullptr, m_pManager);
    if (content) Add(content);
    m_pText1 = m_pManager->FindSubControlByName(this, kComboEditText1);
    m_pText2 = m_pManager->FindSubControlByName(this, kComboEditText2);
    m_pDelayEdit = m_pManager->FindSubControlByName(this, kComboEditDelay);
    // The manager is remembered only when registration succeeds. That keeps a second DoInit from
    // registering again and tells the destructor whether there is anything to withdraw.
    if (!m_pListening && m_pManager->AddNotifier(this)) m_pListening = m_pManager;
}

// Goes to the owning list, or to the plain layout while the row has no owner. Either way the list
// row base class is bypassed, so its own event handling does not run on top of this one.
void CComboEditContainerElementUI::PassOn(TEventUI& event) {
    if (m_row.m_pOwner) {
        m_row.m_pOwner->DoEvent(event);
    } else {
        CHorizontalLayoutUI::DoEvent(event);
    }
}

void CComboEditContainerElementUI::DoEvent(TEventUI& event) {
    // With the mouse switched off for this row, pointer events reach the list as if the row were
    // not there; keys and timers still go through the switch below.
    if (!IsMouseEnabled() && IsMouse(event.Type)) {
        PassOn(event);
        return;
    }
    const bool enabled = IsEnabled();
    switch (event.Type) {
        case UIEVENT_DBLCLICK:
            if (enabled) {
                Invalidate();
                Activate();  // last: an "itemactivate" handler may remove this row
            }
            return;
        case UIEVENT_KEYDOWN:
            // Breaking out of the switch, unlike returning, leads to PassOn at the end, so other
            // keys, and Enter on a disabled row, still reach the list.
            if (!enabled || event.chKey != VK_RETURN) break;
            Invalidate();
            // Enter sends "return" first and then activates, so listeners hear of the key before
            // the activation. Activation comes last here too, as for a double click.
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
            Activate();
            return;
        case UIEVENT_BUTTONDOWN:
            m_row.SelectOnPress(this, event);
            return;
        case UIEVENT_BUTTONUP:
            if (enabled && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_ITEMCLICK);
            return;
        case UIEVENT_MOUSEENTER:
        case UIEVENT_MOUSELEAVE:
            m_row.TrackHot(this, event);
            return;
        case UIEVENT_TIMER:
            if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TIMER, event.wParam, event.lParam);
            return;
        case UIEVENT_CONTEXTMENU:
            if (IsContextMenuUsed() && m_pManager)
                m_pManager->SendNotify(this, DUI_MSGTYPE_MENU, event.wParam, event.lParam);
            return;
        default:
            break;
    }
    PassOn(event);
}

// The row's look comes from the list's row style, never from images of its own.
void CComboEditContainerElementUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    for (const wchar_t* ignored : {L"normalimage", L"hotimage", L"selectedimage"}) {
        if (_wcsicmp(pstrName, ignored) == 0) return;
    }
    CListContainerElementUI::SetAttribute(pstrName, pstrValue);
}

// Walks up the parents, starting with the control itself, so the row counts as holding itself and
// a null control gives false.
bool CComboEditContainerElementUI::HoldsControl(const CControlUI* control) const {
    for (const CControlUI* c = control; c; c = c->GetParent()) {
        if (c == this) return true;
    }
    return false;
}

// The manager tells every listener of every control: only this row's own options and edit count.
void CComboEditContainerElementUI::Notify(TNotifyUI& msg) {
    // A selection change sent by the row itself is about the list's selection, not an edit, hence
    // the last test.
    if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && HoldsControl(msg.pSender) && msg.pSender != this) {
        m_bChanged = true;
    } else if (msg.sType == DUI_MSGTYPE_RETURN && msg.pSender && msg.pSender == m_pDelayEdit) {
        m_bChanged = true;
    }
}

}  // namespace DuiLib
