/*
 * Draws a text box itself while it is idle and lays a native EDIT window over it while it has the
 * focus. OpenNative creates and hooks that window, PullNativeText copies what was typed into
 * m_sText after the messages the window handles, and on focus loss Commit takes the final text and
 * limits numbers before CloseNative removes the window. m_hWndEdit tells the two modes apart:
 * while it is null, PaintText draws the text and characters arrive through DoEvent and TypeChar.
 * m_bReading keeps the control's own messages to the native window from being taken for typing.
 */
#include "ui/UIEdit.h"

#include <cwchar>
#include <string>

#include "ui/UIManager.h"
#include "ui/UIParse.h"
#include "ui/UIPressState.h"
#include "ui/UIRender.h"

namespace DuiLib {

namespace {

// Skin colours hold red above green above blue, while a COLORREF has red in the lowest byte:
// 0xFF112233 becomes 0x00332211. The alpha byte is dropped.
COLORREF ToColorRef(DWORD argb) { return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF); }

}  // namespace

// Colours of the native box come from its parent window's WM_CTLCOLOREDIT, which reaches the paint
// manager's filters.
class CEditUI::ColorFilter final : public IMessageFilterUI {
public:
    explicit ColorFilter(CEditUI* owner) : m_owner(owner) {}
    ~ColorFilter() = default;
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override {
        bHandled = false;
        // A read-only or disabled box asks for its colours with WM_CTLCOLORSTATIC instead of
        // WM_CTLCOLOREDIT. lParam is the window that asks, so boxes of other controls pass through
        // unhandled.
        if ((uMsg != WM_CTLCOLOREDIT && uMsg != WM_CTLCOLORSTATIC) ||
            reinterpret_cast<HWND>(lParam) != m_owner->m_hWndEdit) {
            return 0;
        }
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, ToColorRef(m_owner->m_dwTextColor));
        ::SetBkColor(dc, ToColorRef(m_owner->m_dwEditBkColor));
        // Made on first need and kept, because the system goes on using the brush after this call
        // returns. OpenNative discards it so that the next box picks up the current colour, and
        // the destructor frees the last one.
        if (!m_owner->m_hEditBrush)
            m_owner->m_hEditBrush = ::CreateSolidBrush(ToColorRef(m_owner->m_dwEditBkColor));
        bHandled = true;
        return reinterpret_cast<LRESULT>(m_owner->m_hEditBrush);
    }

private:
    CEditUI* m_owner;
};

CEditUI::CEditUI() {
    m_bKeyboardEnabled = true;
    // What the user typed comes back as typed, never as a translation.
    m_bResourceText = false;
    m_uTextStyle = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
    m_rcTextPadding = RECT{4, 0, 4, 0};
}

CEditUI::~CEditUI() {
    // Must run before the members go: it unhooks the native window, which holds a pointer to this
    // object, and removes the filter from the manager.
    CloseNative(false);
    if (m_hEditBrush) ::DeleteObject(m_hEditBrush);
}

LPCTSTR CEditUI::GetClass() const { return L"Edit"; }

LPVOID CEditUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, L"Edit") == 0) return static_cast<CEditUI*>(this);
    return CLabelUI::GetInterface(pstrName);
}

// A disabled box has no flags, so it is neither a tab stop nor asks for a cursor of its own.
UINT CEditUI::GetControlFlags() const { return IsEnabled() ? (UIFLAG_TABSTOP | UIFLAG_SETCURSOR) : 0; }

void CEditUI::SetText(LPCTSTR pstrText) {
    m_sText = pstrText;
    if (m_hWndEdit) {
        // Setting the window text runs through NativeProc, which would pull the text back and
        // could send a textchanged notification. The flag stops that, and clearing the modified
        // mark keeps a later pull from treating this text as typed.
        m_bReading = true;
        ::SetWindowTextW(m_hWndEdit, m_sText);
        ::SendMessageW(m_hWndEdit, EM_SETMODIFY, FALSE, 0);
        m_bReading = false;
    }
    Invalidate();
}

void CEditUI::OnEnabledChanged() {
    // The focus goes first, so what was typed before is committed as on any focus loss.
    CLabelUI::OnEnabledChanged();
    if (!IsEnabled()) {
        CPressState::Clear(m_uButtonState, *this);
        // Does nothing if the focus loss above has already closed the box.
        CloseNative(false);
    }
}

void CEditUI::SetVisible(bool bVisible) {
    CLabelUI::SetVisible(bVisible);
    // IsVisible is asked instead of bVisible because SetInternVisible also affects visibility.
    // CloseNative keeps the typed text but sends no textchanged itself.
    if (!IsVisible()) CloseNative(false);
}

void CEditUI::SetInternVisible(bool bVisible) {
    CLabelUI::SetInternVisible(bVisible);
    if (!IsVisible()) CloseNative(false);
}

void CEditUI::SetPos(RECT rc, bool bNeedInvalidate) {
    CLabelUI::SetPos(rc, bNeedInvalidate);
    // The native box is a separate child window and has to be moved along with the control.
    if (m_hWndEdit) {
        RECT r = NativeRect();
        ::SetWindowPos(m_hWndEdit, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CEditUI::SetMaxChar(UINT uMax) {
    m_uMaxChar = uMax;
    if (m_hWndEdit) ::SendMessageW(m_hWndEdit, EM_LIMITTEXT, m_uMaxChar, 0);
}

void CEditUI::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    if (m_hWndEdit) ::SendMessageW(m_hWndEdit, EM_SETREADONLY, bReadOnly, 0);
    Invalidate();
}

void CEditUI::SetPasswordMode(bool bPasswordMode) {
    m_bPasswordMode = bPasswordMode;
    Invalidate();
}

void CEditUI::SetPasswordChar(wchar_t cPasswordChar) {
    m_cPasswordChar = cPasswordChar;
    Invalidate();
}

void CEditUI::SetNumberOnly(bool bNumberOnly) { m_bNumberOnly = bNumberOnly; }

void CEditUI::SetMaxValue(int iMax) {
    m_iMaxValue = iMax;
    m_bHasMax = true;
}

void CEditUI::SetMinValue(int iMin) {
    m_iMinValue = iMin;
    m_bHasMin = true;
}

void CEditUI::SetTipValue(LPCTSTR pStrTipValue) {
    m_sTipValue = pStrTipValue;
    Invalidate();
}

void CEditUI::SetTipValueColor(DWORD dwColor) {
    m_dwTipValueColor = dwColor;
    Invalidate();
}

void CEditUI::SetNormalImage(LPCTSTR pStrImage) {
    m_sNormalImage = pStrImage;
    Invalidate();
}

void CEditUI::SetHotImage(LPCTSTR pStrImage) {
    m_sHotImage = pStrImage;
    Invalidate();
}

void CEditUI::SetFocusedImage(LPCTSTR pStrImage) {
    m_sFocusedImage = pStrImage;
    Invalidate();
}

void CEditUI::SetDisabledImage(LPCTSTR pStrImage) {
    m_sDisabledImage = pStrImage;
    Invalidate();
}

DWORD CEditUI::NativeStyle() const {
    DWORD style = WS_CHILD | ES_AUTOHSCROLL;
    // Multi-line replaces the whole style instead of adding to it: the box scrolls down rather
    // than sideways, and Enter breaks the line only with ES_WANTRETURN.
    if (m_bMultiLine) style = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL | (m_bWantReturn ? ES_WANTRETURN : 0);
    if (m_bReadOnly) style |= ES_READONLY;
    if (m_bPasswordMode) style |= ES_PASSWORD;
    if (m_bNumberOnly) style |= ES_NUMBER;
    return style;
}

RECT CEditUI::NativeRect() const {
    RECT padding = GetTextPadding();
    RECT rc = {m_rcItem.left + padding.left, m_rcItem.top + padding.top, m_rcItem.right - padding.right,
               m_rcItem.bottom - padding.bottom};
    if (!m_bMultiLine && m_pManager) {
        // One line of text, centred in the box.
        const TFontInfo* font = m_pManager->GetFontInfo(m_iFont);
        // The line is the font height plus 2, or 16 without a font. In a padded box 30 high with a
        // font height of 16, the line is 18, so it starts 6 down and ends at 24. A box no taller
        // than the line keeps its full padded area.
        const int lineHeight = font ? font->tm.tmHeight + 2 : 16;
        const int top = rc.top + ((rc.bottom - rc.top) - lineHeight) / 2;
        if (lineHeight < rc.bottom - rc.top) {
            rc.top = top;
            rc.bottom = top + lineHeight;
        }
    }
    return rc;
}

void CEditUI::OpenNative() {
    // The manager, its window and a visible, enabled control are all required; otherwise the
    // control stays in its self-drawn mode. An open box is never opened twice.
    if (m_hWndEdit || !m_pManager || !m_pManager->GetPaintWindow() || !IsVisible() || !IsEnabled()) return;
    const RECT rc = NativeRect();
    HWND hWnd = ::CreateWindowExW(0, L"EDIT", m_sText, NativeStyle(), rc.left, rc.top, rc.right - rc.left,
                                  rc.bottom - rc.top, m_pManager->GetPaintWindow(), nullptr,
                                  CPaintManagerUI::GetInstance(), nullptr);
    if (!hWnd) return;
    ::SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_pManager->GetFont(m_iFont)), FALSE);
    ::SendMessageW(hWnd, EM_LIMITTEXT, m_uMaxChar, 0);
    if (m_bPasswordMode) ::SendMessageW(hWnd, EM_SETPASSWORDCHAR, m_cPasswordChar, 0);
    ::SendMessageW(hWnd, EM_SETMODIFY, FALSE, 0);
    ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The old procedure is kept because OnNativeMessage passes messages on to it and CloseNative
    // puts it back. The owner pointer is stored before the hook, so NativeProc finds it from its
    // first message.
    m_pfnOldProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CEditUI::NativeProc)));
    // Set before the box is shown and focused, since NativeProc serves a window only when it
    // matches this handle.
    m_hWndEdit = hWnd;
    if (!m_pColorFilter) m_pColorFilter = new ColorFilter(this);
    // In place before ShowWindow, so the first painting already gets the control's colours.
    m_pManager->AddMessageFilter(m_pColorFilter);
    if (m_hEditBrush) {
        ::DeleteObject(m_hEditBrush);
        m_hEditBrush = nullptr;
    }
    ::ShowWindow(hWnd, SW_SHOW);
    ::SetFocus(hWnd);
    ::SendMessageW(hWnd, EM_SETSEL, 0, -1);
}

void CEditUI::CloseNative(bool bDeferred) {
    HWND hWnd = m_hWndEdit;
    if (!hWnd) return;
    // Reads the text while the handle is still valid, without a notification. Callers that want
    // one run Commit first.
    PullNativeText(false);
    // Cleared before the steps that can send messages, so that code reached from them sees the box
    // as closed and a nested CloseNative returns at once.
    m_hWndEdit = nullptr;
    // Unhooked first, so nothing the window still does reaches this control.
    ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOldProc));
    ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
    // The manager must let go of the filter before it is deleted, or it would call a dead object
    // with the next message.
    if (m_pManager && m_pColorFilter) m_pManager->RemoveMessageFilter(m_pColorFilter);
    delete m_pColorFilter;
    m_pColorFilter = nullptr;
    if (bDeferred) {
        // Called from the box's own focus loss: it goes once that message is done.
        ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
        return;
    }
    // If the box has the keyboard, its parent gets it before the box is destroyed, so typing still
    // reaches the paint window.
    HWND parent = ::GetParent(hWnd);
    if (::GetFocus() == hWnd && parent) ::SetFocus(parent);
    ::DestroyWindow(hWnd);
    Invalidate();
}

void CEditUI::PullNativeText(bool bNotify) {
    // The messages sent below pass through NativeProc, which calls this method again after each
    // one. The flag ends that recursion at its first step.
    if (!m_hWndEdit || m_bReading) return;
    m_bReading = true;
    const bool modified = ::SendMessageW(m_hWndEdit, EM_GETMODIFY, 0, 0) != 0;
    if (modified) {
        ::SendMessageW(m_hWndEdit, EM_SETMODIFY, FALSE, 0);
        const int length = ::GetWindowTextLengthW(m_hWndEdit);
        // One more character for the closing null that GetWindowTextW writes. The reported length
        // can exceed the real one, so the buffer is then cut at the first null.
        std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
        ::GetWindowTextW(m_hWndEdit, &buffer[0], length + 1);
        buffer.resize(wcslen(buffer.c_str()));
        // Released before the notification, so a handler that changes the text or causes another
        // pull is not blocked.
        m_bReading = false;
        if (m_sText != buffer.c_str()) {
            m_sText = buffer.c_str();
            if (bNotify && m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
        }
        return;
    }
    m_bReading = false;
}

// Takes the final text with a notification, then brings a number-only value into its limits. Empty
// text stays empty and is not raised to the minimum.
void CEditUI::Commit() {
    PullNativeText(true);
    if (!m_bNumberOnly || m_sText.IsEmpty()) return;
    long long value = 0;
    for (int i = 0; i < m_sText.GetLength(); ++i) {
        if (m_sText[i] < L'0' || m_sText[i] > L'9') return;  // not a plain number: left as it is
        if (value < 1000000000LL) value = value * 10 + (m_sText[i] - L'0');
    }
    long long clamped = value;
    // The maximum is applied first, so the minimum wins if the two cross. With a maximum of 100,
    // typing 250 gives 100.
    if (m_bHasMax && clamped > m_iMaxValue) clamped = m_iMaxValue;
    if (m_bHasMin && clamped < m_iMinValue) clamped = m_iMinValue;
    // Text is rewritten only when the number changes: 007 stays as typed while 7 is within the
    // limits. SetText sends no textchanged for the corrected value.
    if (clamped != value) {
        CDuiString text;
        text.Format(L"%lld", clamped);
        SetText(text);
    }
}

LRESULT CALLBACK CEditUI::NativeProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<CEditUI*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    // A window that is not the owner's current box gets default handling, without touching the
    // control.
    if (!self || self->m_hWndEdit != hWnd) return ::DefWindowProcW(hWnd, uMsg, wParam, lParam);
    return self->OnNativeMessage(hWnd, uMsg, wParam, lParam);
}

LRESULT CEditUI::OnNativeMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) {
    // Enter ends the input in a single-line box and in a multi-line box that does not want
    // returns. Elsewhere it goes on to the native box as a line break.
    const bool enterEnds = !m_bMultiLine || !m_bWantReturn;
    if (uMsg == WM_KEYDOWN && wParam == VK_RETURN && enterEnds) {
        Commit();
        if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
        return 0;
    }
    if (uMsg == WM_CHAR && wParam == L'\r' && enterEnds) return 0;  // no beep for the Enter handled above
    if (uMsg == WM_KILLFOCUS) {
        // The native box finishes its own focus loss first. The text is then committed while the
        // handle is still known, and the close is deferred because the window is still in the
        // middle of this message.
        LRESULT result = ::CallWindowProcW(m_pfnOldProc, hWnd, uMsg, wParam, lParam);
        Commit();
        CloseNative(true);
        // The box lost the keyboard to another window: the control's focus ends too.
        if (m_pManager && m_pManager->GetFocus() == this) m_pManager->SetFocus(nullptr);
        return result;
    }
    WNDPROC old = m_pfnOldProc;
    LRESULT result = ::CallWindowProcW(old, hWnd, uMsg, wParam, lParam);
    // The control may have closed the box while the message ran.
    if (m_hWndEdit == hWnd) PullNativeText(true);
    return result;
}

void CEditUI::ChangeText(const CDuiString& text) {
    if (m_sText == text) return;
    m_sText = text;
    Invalidate();
    // Sent after the text is stored, so a handler reads the new value. Equal text has returned
    // above without a notification.
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_TEXTCHANGED);
}

// Typing without a native box, at the end of the text only: backspace takes off the last
// character. Other control characters, non-digits in a number-only box and characters beyond the
// limit are ignored.
void CEditUI::TypeChar(wchar_t ch) {
    if (m_bReadOnly) return;
    if (ch == L'\b') {
        if (!m_sText.IsEmpty()) ChangeText(m_sText.Left(m_sText.GetLength() - 1));
        return;
    }
    if (ch < L' ') return;
    if (m_bNumberOnly && (ch < L'0' || ch > L'9')) return;
    if (static_cast<UINT>(m_sText.GetLength()) >= m_uMaxChar) return;
    ChangeText(m_sText + CDuiString(ch));
}

void CEditUI::DoEvent(TEventUI& event) {
    // A box has no pushed look: the press only brings the typing back.
    CPressState::Track(m_uButtonState, *this, event);
    switch (event.Type) {
        case UIEVENT_SETFOCUS:
            CLabelUI::DoEvent(event);
            OpenNative();
            return;
        case UIEVENT_KILLFOCUS:
            // Commit has to come before CloseNative, which reads the text without notifying; the
            // other way round, the last change would be stored with no textchanged.
            Commit();
            CloseNative(false);
            CLabelUI::DoEvent(event);
            return;
        case UIEVENT_BUTTONDOWN:
        case UIEVENT_DBLCLICK:
            // A press on a focused box whose native window went away brings it back.
            if (IsEnabled() && IsFocused() && !m_hWndEdit) OpenNative();
            return;
        case UIEVENT_CHAR:
            // An open native box receives its characters directly, so this path serves only a
            // focused control that has none.
            if (IsEnabled() && !m_hWndEdit) TypeChar(event.chKey);
            return;
        case UIEVENT_KEYDOWN:
            // The same rule for Enter as in OnNativeMessage, for a control without a native box.
            if (IsEnabled() && !m_hWndEdit && event.chKey == VK_RETURN && (!m_bMultiLine || !m_bWantReturn)) {
                Commit();
                if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_RETURN);
            }
            return;
        case UIEVENT_MOUSEENTER:
        case UIEVENT_MOUSELEAVE:
        case UIEVENT_MOUSEMOVE:
        case UIEVENT_BUTTONUP:
            return;
        case UIEVENT_SETCURSOR:
            ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
            return;
        default:
            CLabelUI::DoEvent(event);
    }
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !pstrValue) return;
    if (IsAttribute(pstrName, L"readonly")) {
        SetReadOnly(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"numberonly")) {
        SetNumberOnly(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"password")) {
        SetPasswordMode(ParseBool(pstrValue));
    } else if (IsAttribute(pstrName, L"passwordchar")) {
        // An empty value keeps the current character.
        if (*pstrValue) SetPasswordChar(pstrValue[0]);
    } else if (IsAttribute(pstrName, L"maxchar")) {
        const int n = ParseInt(pstrValue, 255);
        // A negative number becomes 0 before the cast, which would otherwise turn -1 into
        // 4294967295.
        SetMaxChar(n < 0 ? 0u : static_cast<UINT>(n));
    } else if (IsAttribute(pstrName, L"maxvalue")) {
        SetMaxValue(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"minvalue")) {
        SetMinValue(ParseInt(pstrValue));
    } else if (IsAttribute(pstrName, L"tipvalue")) {
        SetTipValue(pstrValue);
    } else if (IsAttribute(pstrName, L"tipvaluecolor")) {
        SetTipValueColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"nativebkcolor")) {
        SetNativeEditBkColor(ParseColor(pstrValue));
    } else if (IsAttribute(pstrName, L"normalimage")) {
        SetNormalImage(pstrValue);
    } else if (IsAttribute(pstrName, L"hotimage")) {
        SetHotImage(pstrValue);
    } else if (IsAttribute(pstrName, L"focusedimage")) {
        SetFocusedImage(pstrValue);
    } else if (IsAttribute(pstrName, L"disabledimage")) {
        SetDisabledImage(pstrValue);
    } else {
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

// Disabled comes before focused, and focused before hot. When the chosen image is empty or cannot
// be drawn, the normal image takes its place, so a skin may supply that one alone.
void CEditUI::PaintStatusImage(HDC hDC) {
    const CDuiString* image = nullptr;
    if (!IsEnabled()) {
        image = &m_sDisabledImage;
    } else if (IsFocused()) {
        image = &m_sFocusedImage;
    } else if (m_uButtonState & UISTATE_HOT) {
        image = &m_sHotImage;
    }
    if (image && !image->IsEmpty() && DrawImage(hDC, *image)) return;
    if (!m_sNormalImage.IsEmpty()) DrawImage(hDC, m_sNormalImage);
}

void CEditUI::PaintText(HDC hDC) {
    if (m_hWndEdit) return;  // the native box draws the text while it is open
    RECT padding = GetTextPadding();
    RECT rc = {m_rcItem.left + padding.left, m_rcItem.top + padding.top, m_rcItem.right - padding.right,
               m_rcItem.bottom - padding.bottom};
    UINT style = m_uTextStyle;
    // DT_WORDBREAK has no effect on single-line text, and DT_VCENTER works only with
    // DT_SINGLELINE, so both flags are removed.
    if (m_bMultiLine) style = (style & ~(DT_SINGLELINE | DT_VCENTER)) | DT_WORDBREAK | DT_TOP;
    if (m_sText.IsEmpty()) {
        // The tip stands in for empty text and is drawn as it is, even in password mode.
        if (!m_sTipValue.IsEmpty())
            CRenderEngine::DrawText(hDC, m_pManager, rc, m_sTipValue, m_dwTipValueColor, m_iFont, style);
        return;
    }
    CDuiString shown = GetText();
    if (m_bPasswordMode) {
        shown.Empty();
        // One mark for each character stored, counted on m_sText, so the drawn string never
        // contains the password itself.
        for (int i = 0; i < m_sText.GetLength(); ++i) shown += m_cPasswordChar;
    }
    CRenderEngine::DrawText(hDC, m_pManager, rc, shown, IsEnabled() ? m_dwTextColor : m_dwDisabledTextColor,
                            m_iFont, style);
}

}  // namespace DuiLib
