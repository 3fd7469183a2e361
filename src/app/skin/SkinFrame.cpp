/*
 * Shows the skin popup and turns its clicks into broadcasts to the skin receivers. Window messages
 * reach HandleMessage first and then the paint manager, whose click notifications come back
 * through Notify to OnSkinClick. A click may open a file dialog with its own message loop, so a
 * busy counter postpones closing until the handler has returned. The object is created on the heap
 * and deletes itself in OnFinalMessage.
 */
#include "app/skin/SkinFrame.h"

#include <string>

#include "app/skin/SkinChoiceFile.h"
#include "app/skin/SkinNames.h"
#include "app/skin/SkinObserver.h"
#include "app/window/FileDialogs.h"
#include "ui/UIDlgBuilder.h"
#include "ui/UITabLayout.h"

using namespace DuiLib;

namespace {

// The open popup, set by the constructor and cleared when that popup's window is gone. It does not
// own the object.
CSkinFrame* g_current = nullptr;

bool IsName(CControlUI* control, const wchar_t* name) { return _wcsicmp(control->GetName(), name) == 0; }

SkinChangedParam PictureChoice(const CDuiString& image) {
    SkinChangedParam param;
    param.isColour = false;
    param.bgImage = image;
    return param;
}

SkinChangedParam ColourChoice(DWORD colour) {
    SkinChangedParam param;
    param.isColour = true;
    param.bkColor = colour;
    return param;
}

void Tell(const SkinChangedParam& param) { GetSkinObserver().Broadcast(param); }

}  // namespace

// The old popup is closed before the new one registers. If the old one is busy it outlives this
// call, and its later OnFinalMessage leaves the pointer alone because that then names the new
// popup.
CSkinFrame::CSkinFrame(HWND mainWnd, CControlUI* skinButton) : m_mainWnd(mainWnd), m_button(skinButton) {
    CloseCurrent();
    g_current = this;
    Create(nullptr, SkinNames::WindowTitle, WS_POPUP | WS_VISIBLE,
           WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    // A window the system refused gets no final message; nothing is open then.
    if (!m_hWnd && g_current == this) g_current = nullptr;
}

CSkinFrame* CSkinFrame::Current() { return g_current; }

void CSkinFrame::CloseCurrent() {
    if (g_current) g_current->Close();
}

CDuiString CSkinFrame::GetUserFolder() { return GetSkinUserFolder(); }

LPCTSTR CSkinFrame::GetWndClassName() const { return SkinNames::WindowClass; }

// Destroyed inside its own click (the file dialog runs a loop in which the main window can close it) the
// object would be gone under the handler; the close then waits for the handler's end.
void CSkinFrame::Close() {
    if (!::IsWindow(m_hWnd)) return;
    if (m_busy > 0) {
        m_closeAsked = true;
        return;
    }
    ::DestroyWindow(m_hWnd);
}

// The order matters: the manager needs its window before the layout is built, and the initial size
// is read once the layout has been loaded. Placement comes last because it uses that size.
LRESULT CSkinFrame::OnCreate() {
    const LONG style = ::GetWindowLongW(m_hWnd, GWL_STYLE);
    ::SetWindowLongW(m_hWnd, GWL_STYLE, (style & ~WS_CAPTION) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    m_pm.Init(m_hWnd);
    // The popup takes the scale the main window shows.
    if (m_button && m_button->GetManager()) m_pm.SetDPI(m_button->GetManager()->GetDPIObj()->GetDPI());
    CDialogBuilder builder;
    CControlUI* root = builder.Create(SkinNames::Layout, nullptr, nullptr, &m_pm);
    if (root) m_pm.AttachDialog(root);
    m_pm.AddNotifier(this);
    const SIZE size = m_pm.GetInitSize();
    if (size.cx > 0 && size.cy > 0) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    PlaceUnderButton();
    return 0;
}

// The popup's right edge lines up with the button's, its top with the button's bottom.
void CSkinFrame::PlaceUnderButton() {
    if (!m_button) return;
    // With the button's right edge at 800, its bottom at 40 and a popup 300 wide, the corner is
    // (500, 40) in the main window's client area, which is then converted to screen coordinates.
    const RECT button = m_button->GetPos();
    const SIZE size = m_pm.GetInitSize();
    POINT corner = {button.right - size.cx, button.bottom};
    ::ClientToScreen(m_mainWnd, &corner);
    ::SetWindowPos(m_hWnd, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CSkinFrame::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (uMsg) {
        case WM_CREATE:
            return OnCreate();
        // The close is posted, not carried out here, so the window is not destroyed in the middle
        // of the focus change.
        case WM_KILLFOCUS:
            ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
            break;
        case WM_CLOSE:
            // The file dialog's loop delivers it while a click is still being handled: it comes back after.
            if (m_busy > 0) {
                m_closeAsked = true;
                return 0;
            }
            break;
        // Returning 0 for the size calculation makes the whole window client area, and for the
        // paint message it keeps the system from drawing a frame.
        case WM_NCCALCSIZE:
        case WM_NCPAINT:
            return 0;
        case WM_NCACTIVATE:
            if (::IsIconic(m_hWnd)) break;
            // TRUE lets the deactivation go ahead while skipping the default handling, which would
            // redraw the non-client area.
            if (!wParam) return TRUE;
            break;
        default:
            break;
    }
    LRESULT lRes = 0;
    if (m_pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

// The last call the window makes on this object; no member may be touched after the delete.
void CSkinFrame::OnFinalMessage(HWND) {
    if (g_current == this) g_current = nullptr;
    delete this;
}

void CSkinFrame::Notify(TNotifyUI& msg) {
    if (msg.sType != L"click" || !msg.pSender) return;
    // A counter and not a flag, since the dialog's loop can deliver another click inside this one;
    // only the outermost handler, back at zero, acts on a postponed close.
    ++m_busy;
    OnSkinClick(msg.pSender);
    if (--m_busy == 0 && m_closeAsked) {
        m_closeAsked = false;
        ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
    }
}

// Receivers are told before the file is written, so a failed write does not hold back the new
// look. Colours and the custom picture are broadcast without being recorded.
void CSkinFrame::OnSkinClick(CControlUI* sender) {
    if (IsName(sender, SkinNames::ImageButton)) {
        const CDuiString image = sender->GetUserData();
        Tell(PictureChoice(image));
        WriteSkinChoice(GetUserFolder(), SkinNames::FlagsSetPicture, image);
    } else if (IsName(sender, SkinNames::ColorButton)) {
        Tell(ColourChoice(sender->GetBkColor()));
    } else if (IsName(sender, SkinNames::ColorPage)) {
        SelectPage(SkinNames::ColorTabPage);
    } else if (IsName(sender, SkinNames::ImagePage)) {
        SelectPage(SkinNames::ImageTabPage);
    } else if (IsName(sender, SkinNames::Reset)) {
        Tell(PictureChoice(SkinNames::DefaultImage));
        WriteSkinChoice(GetUserFolder(), SkinNames::FlagsReset, SkinNames::DefaultImage);
    } else if (IsName(sender, SkinNames::Custom)) {
        ChooseCustomPicture();
    }
}

void CSkinFrame::SelectPage(int page) {
    CControlUI* control = m_pm.FindControl(SkinNames::Tab);
    // A missing control or one that is not a tab layout gives null, and the click then changes
    // nothing.
    auto* tab = control ? static_cast<CTabLayoutUI*>(control->GetInterface(L"TabLayout")) : nullptr;
    if (tab) tab->SelectItem(page);
}

// The one picture that may come from outside the skin folder: the file the user just confirmed.
void CSkinFrame::ChooseCustomPicture() {
    FileDialogSetup dialog;
    dialog.kind = FileDialogKind::Open;
    dialog.owner = nullptr;
    dialog.barredFilter = SkinNames::CustomFilter;
    dialog.extension = SkinNames::CustomExtension;
    dialog.initialName = SkinNames::CustomInitialName;
    dialog.flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    std::wstring path;
    if (!ShowFileDialog(dialog, path)) return;
    // The path must be allowed before the broadcast, because receivers are called directly from
    // Tell and may load the picture at once.
    CPaintManagerUI::AllowOutsideImage(path.c_str());
    Tell(PictureChoice(CDuiString(path)));
}
