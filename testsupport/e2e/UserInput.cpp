/*
 * Input takes one of two routes. Most actions send messages straight to the window that owns the
 * control, while the System calls inject events with SendInput and use HookWatch to learn when the
 * hooks have passed them on. Presses aimed at a control lay the window out first and then ask
 * Reachable, because both the aim and the hit test rest on current positions. Queued messages are
 * dispatched after the input, so a caller sees its effects. The calls touch controls directly and
 * therefore belong on the thread that owns the windows.
 */
#include "e2e/UserInput.h"

#include <string>

#include "common/ThreadWindows.h"
#include "common/MessagePump.h"
#include "e2e/Dispatch.h"
#include "e2e/ControlState.h"
#include "base/TextConvert.h"
#include "profile/ScanCodeTable.h"
#include "ui/UIComboWnd.h"
#include "ui/UILib.h"

namespace e2e {

using namespace DuiLib;
using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

// Accepts null, so a failure message can name a control that was not found. Characters are
// narrowed one by one, which suits ASCII names.
std::string Named(CControlUI* control) {
    const std::wstring name = control ? control->GetName().str() : std::wstring(L"(none)");
    return "\"" + std::string(name.begin(), name.end()) + "\"";
}

// Climbs from inner through its parents. A control is within itself, and a null inner is within
// nothing.
bool IsWithin(CControlUI* inner, CControlUI* outer) {
    for (CControlUI* c = inner; c; c = c->GetParent()) {
        if (c == outer) return true;
    }
    return false;
}

// Division drops the fraction: edges 10 and 15 give 12.
POINT Middle(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

// Each coordinate keeps its low 16 bits. The button and move messages want client coordinates, the
// wheel message screen ones.
LPARAM At(POINT pt) { return MAKELPARAM(pt.x, pt.y); }

// The control can be pressed at `pt` by a user: shown, enabled, and the press would reach it.
AssertionResult Reachable(CControlUI* control, POINT pt) {
    if (!control) return AssertionFailure() << "no such control";
    CPaintManagerUI* pm = control->GetManager();
    if (!pm || !pm->GetPaintWindow()) return AssertionFailure() << Named(control) << " has no window";
    LayOut(*pm);
    const ControlState state = ReadControl(control);
    if (!state.visible) return AssertionFailure() << Named(control) << " is not shown: " << state;
    if (!state.enabled) return AssertionFailure() << Named(control) << " is disabled: " << state;
    CControlUI* hit = pm->FindControl(pt);
    // A child of the control may take the hit, as the press is still inside it. No hit at all
    // fails here too.
    if (!IsWithin(hit, control)) {
        return AssertionFailure() << "a press at (" << pt.x << ", " << pt.y << ") on " << Named(control)
                                  << " reaches " << Named(hit);
    }
    return AssertionSuccess();
}

// SendMessageW returns after the window has handled the message, so each step is complete before
// the next one starts.
void SendPress(HWND wnd, POINT pt, UINT down) {
    ::SendMessageW(wnd, WM_MOUSEMOVE, 0, At(pt));
    ::SendMessageW(wnd, down, MK_LBUTTON, At(pt));
    ::SendMessageW(wnd, WM_LBUTTONUP, 0, At(pt));
}

AssertionResult PressAt(CControlUI* control, UINT down) {
    if (!control) return AssertionFailure() << "no such control";
    if (control->GetManager()) LayOut(*control->GetManager());
    // For a control without a manager this point may be stale, but Reachable refuses such a
    // control before the point is used.
    const POINT pt = Middle(control->GetPos());
    AssertionResult reachable = Reachable(control, pt);
    if (!reachable) return reachable;
    // Fetched before the press, whose handlers may delete the control; the control is not touched
    // after this line.
    HWND wnd = control->GetManager()->GetPaintWindow();
    // A double click reaches a window as a click followed by a second press that is a double click.
    if (down == WM_LBUTTONDBLCLK) SendPress(wnd, pt, WM_LBUTTONDOWN);
    SendPress(wnd, pt, down);
    DispatchQueued(1, 0);
    return AssertionSuccess();
}

// A point on the slider's axis a pixel further in the direction of larger values.
POINT Step(POINT pt, bool horizontal, int direction) {
    // A vertical slider grows upwards, where y gets smaller: direction 1 takes (20, 50) to (20,
    // 49).
    if (horizontal)
        pt.x += direction;
    else
        pt.y -= direction;
    return pt;
}

// A row of an open list that lies past its shown part is brought up with the wheel, as a user scrolls to it.
void ScrollToRow(CPaintManagerUI& pm, CControlUI* row) {
    // Bounds the loop for a list that does not scroll far enough. Running out is not reported
    // here; the click on the row that follows fails with the reason.
    constexpr int kMostTurns = 40;
    HWND wnd = pm.GetPaintWindow();
    for (int turn = 0; turn < kMostTurns; ++turn) {
        // The last turn may have moved the rows, so their positions are settled again before the
        // row is tested.
        LayOut(pm);
        const POINT pt = Middle(row->GetPos());
        if (IsWithin(pm.FindControl(pt), row)) return;
        RECT client = {};
        ::GetClientRect(wnd, &client);
        const POINT middle = Middle(client);
        // The move needs the client point and the wheel the screen point, so both are kept.
        POINT at = middle;
        ::ClientToScreen(wnd, &at);
        // A negative delta scrolls down: a row at y 300 in a list whose middle is 100 gives -120,
        // which brings lower rows up.
        const short delta = pt.y > middle.y ? -WHEEL_DELTA : WHEEL_DELTA;
        ::SendMessageW(wnd, WM_MOUSEMOVE, 0, At(middle));
        ::SendMessageW(wnd, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), At(at));
        DispatchQueued(1, 0);
    }
}

// ---- System input ----

constexpr DWORD kDeliveryMs = 3000;

// Installed for one call, after every hook of the program, so the system calls it first: it counts an
// injected event only once the hooks after it have returned from it.
class HookWatch {
public:
    // A low-level hook watches the input of the whole desktop, not of one thread. The count
    // restarts here, so only one watch can be in use at a time.
    explicit HookWatch(int kind) {
        delivered = 0;
        m_hook = ::SetWindowsHookExW(kind, kind == WH_KEYBOARD_LL ? &KeyProc : &MouseProc,
                                     ::GetModuleHandleW(nullptr), 0);
    }
    ~HookWatch() {
        // Runs on each way out of Inject, so a failed injection leaves no hook behind.
        if (m_hook) ::UnhookWindowsHookEx(m_hook);
    }
    HookWatch(const HookWatch&) = delete;
    HookWatch& operator=(const HookWatch&) = delete;

    bool Installed() const { return m_hook != nullptr; }
    bool WaitFor(int count) const {
        // The system calls a low-level hook through the message loop of the thread that installed
        // it, so waiting without pumping would keep the count from rising.
        return testsupport::PumpUntil([count] { return delivered >= count; }, kDeliveryMs);
    }

private:
    static LRESULT CALLBACK KeyProc(int code, WPARAM wParam, LPARAM lParam) {
        // Events from the physical keyboard are passed on uncounted, so a key touched during the
        // run does not end the wait early.
        const bool injected = code == HC_ACTION && lParam &&
                              (reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->flags & LLKHF_INJECTED);
        // The result goes back unchanged: an event that a later hook blocks stays blocked, and it
        // is still counted as seen.
        const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
        if (injected) ++delivered;
        return result;
    }
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
        const bool injected = code == HC_ACTION && lParam &&
                              (reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam)->flags & LLMHF_INJECTED);
        const LRESULT result = ::CallNextHookEx(nullptr, code, wParam, lParam);
        if (injected) ++delivered;
        return result;
    }

    // Static because a hook procedure is given no object to count in.
    static int delivered;
    HHOOK m_hook = nullptr;
};

int HookWatch::delivered = 0;

// The first row with the virtual key wins; null means the table has none.
const ScanCodeInfo* ScanCodeOf(WORD vk) {
    for (int i = 0; i < ScanCodeTableCount; ++i) {
        if (ScanCodeTable[i].VirtualKey == vk) return &ScanCodeTable[i];
    }
    return nullptr;
}

INPUT KeyInput(const ScanCodeInfo& key, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key.VirtualKey;
    input.ki.wScan = key.ScanCode;
    // The flags combine: the release of an extended key carries 1 | 2 = 3. Without the scan code
    // flag, the system takes the key from wVk.
    input.ki.dwFlags = (key.Extended ? KEYEVENTF_EXTENDEDKEY : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// dx and dy count only when flags has the move bit.
INPUT MouseInput(DWORD flags, DWORD data, LONG dx, LONG dy) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = dx;
    input.mi.dy = dy;
    input.mi.mouseData = data;
    input.mi.dwFlags = flags;
    return input;
}

AssertionResult Inject(int hookKind, INPUT* inputs, UINT count) {
    // Installed before the input is sent, so that no event can pass unseen.
    HookWatch watch(hookKind);
    if (!watch.Installed()) return AssertionFailure() << "no hook to watch the input with";
    // A short count means that some events were refused. Waiting for the full number would then
    // only run into the time-out.
    if (::SendInput(count, inputs, sizeof(INPUT)) != count)
        return AssertionFailure() << "the system took no input (error " << ::GetLastError() << ")";
    if (!watch.WaitFor(static_cast<int>(count)))
        return AssertionFailure() << "the hooks did not see all " << count << " events";
    // Passing the hooks only lets an event go on to a window; its message still has to be
    // dispatched.
    DispatchQueued(2, 0);
    return AssertionSuccess();
}

AssertionResult SystemKey(WORD vk, bool down, bool up) {
    const ScanCodeInfo* key = ScanCodeOf(vk);
    if (!key) return AssertionFailure() << "virtual key 0x" << std::hex << vk << " has no scan code";
    // Both events go into one SendInput call, press first, so no other input can fall between
    // them.
    INPUT inputs[2];
    UINT count = 0;
    if (down) inputs[count++] = KeyInput(*key, false);
    if (up) inputs[count++] = KeyInput(*key, true);
    return Inject(WH_KEYBOARD_LL, inputs, count);
}

}  // namespace

AssertionResult Click(CPaintManagerUI& pm, const wchar_t* name) {
    CControlUI* control = pm.FindControl(name);
    if (!control)
        return AssertionFailure() << "no control named \"" << std::string(name, name + wcslen(name)) << "\"";
    return Click(control);
}

AssertionResult Click(CControlUI* control) { return PressAt(control, WM_LBUTTONDOWN); }

AssertionResult DoubleClick(CControlUI* control) { return PressAt(control, WM_LBUTTONDBLCLK); }

AssertionResult DragSlider(CPaintManagerUI& pm, const wchar_t* name, int value) {
    CControlUI* control = pm.FindControl(name);
    // GetInterface gives null for a control of another kind, and null stays null through the cast.
    auto* slider = control ? static_cast<CSliderUI*>(control->GetInterface(L"Slider")) : nullptr;
    if (!slider) return AssertionFailure() << Named(control) << " is no slider";
    // Refused before the press, since the drag could never arrive at such a value.
    if (value < slider->GetMinValue() || value > slider->GetMaxValue()) {
        return AssertionFailure() << "value " << value << " lies outside " << Named(control) << "'s range "
                                  << slider->GetMinValue() << "-" << slider->GetMaxValue();
    }
    LayOut(pm);
    // The drag starts from the thumb, wherever the present value has put it, not from the slider's
    // middle.
    POINT pt = Middle(slider->GetThumbRect());
    AssertionResult reachable = Reachable(slider, pt);
    if (!reachable) return reachable;
    HWND wnd = pm.GetPaintWindow();
    ::SendMessageW(wnd, WM_MOUSEMOVE, 0, At(pt));
    ::SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, At(pt));
    // The press itself may already have moved the value by the thumb's rounding.
    const RECT rc = slider->GetPos();
    // The whole length of the slider limits the loop, as no two values lie further apart in
    // pixels.
    const int travel = slider->IsHorizontal() ? rc.right - rc.left : rc.bottom - rc.top;
    // Chosen after the press, from the value it left.
    const int direction = value >= slider->GetValue() ? 1 : -1;
    for (int i = 0; i <= travel && slider->GetValue() != value; ++i) {
        const int before = slider->GetValue();
        pt = Step(pt, slider->IsHorizontal(), direction);
        ::SendMessageW(wnd, WM_MOUSEMOVE, MK_LBUTTON, At(pt));
        // Positive once the value has passed the target, either way: from 49 to 51 with target 50
        // gives 1 * 1, from 51 to 49 gives -1 * -1. The button is released before failing, so the
        // slider is not left in a drag.
        if ((slider->GetValue() - value) * direction > 0) {
            ::SendMessageW(wnd, WM_LBUTTONUP, 0, At(pt));
            return AssertionFailure()
                   << Named(control) << " cannot show " << value << ": one pixel moves it from " << before
                   << " to " << slider->GetValue();
        }
    }
    ::SendMessageW(wnd, WM_LBUTTONUP, 0, At(pt));
    DispatchQueued(1, 0);
    // Checked again after the release, because a handler may have set another value.
    if (slider->GetValue() != value)
        return AssertionFailure() << Named(control) << " shows " << slider->GetValue() << ", not " << value;
    return AssertionSuccess();
}

AssertionResult TypeText(CPaintManagerUI& pm, const wchar_t* name, const wchar_t* text) {
    CControlUI* control = pm.FindControl(name);
    auto* edit = control ? static_cast<CEditUI*>(control->GetInterface(L"Edit")) : nullptr;
    if (!edit) return AssertionFailure() << Named(control) << " is no text box";
    AssertionResult clicked = Click(edit);
    if (!clicked) return clicked;
    // The native field is looked up after the click, which is what opens it.
    HWND native = edit->GetNativeWindow();
    if (!native) return AssertionFailure() << Named(control) << " opened no text field on the click";
    // What a user's typing does to a field whose text the click selected: the first character replaces it.
    ::SendMessageW(native, EM_SETSEL, 0, -1);
    // Only character messages are sent, so code that listens for key-down messages sees nothing of
    // this typing.
    for (const wchar_t* c = text; *c; ++c) ::SendMessageW(native, WM_CHAR, *c, 1);
    // With no character to replace the selection, a backspace deletes it.
    if (!*text) ::SendMessageW(native, WM_CHAR, VK_BACK, 1);
    DispatchQueued(1, 0);
    return AssertionSuccess();
}

AssertionResult FocusAway(CPaintManagerUI& pm) {
    LayOut(pm);
    CControlUI* root = pm.GetRoot();
    if (!root) return AssertionFailure() << "the window has no controls";
    const RECT rc = root->GetPos();
    // Scan the window on a coarse grid for a spot whose control takes neither clicks nor keys.
    for (int y = rc.top + 2; y < rc.bottom; y += 8) {
        for (int x = rc.left + 2; x < rc.right; x += 8) {
            const POINT pt = {x, y};
            CControlUI* hit = pm.FindControl(pt);
            // Only the control directly under the spot is judged, not its parents. A spot without
            // any control is passed over as well.
            if (!hit || hit->IsKeyboardEnabled() || hit->GetInterface(L"Button") ||
                hit->GetInterface(L"Edit") || hit->GetInterface(L"Combo") || hit->GetInterface(L"Slider") ||
                hit->GetInterface(L"List"))
                continue;
            SendPress(pm.GetPaintWindow(), pt, WM_LBUTTONDOWN);
            DispatchQueued(1, 0);
            return AssertionSuccess();
        }
    }
    return AssertionFailure() << "no spot of the window takes a press without acting on it";
}

AssertionResult PickComboItem(CPaintManagerUI& pm, const wchar_t* name, int index) {
    return PickComboItem(pm.FindControl(name), index);
}

AssertionResult PickComboItem(CControlUI* control, int index) {
    auto* combo = control ? static_cast<CComboUI*>(control->GetInterface(L"Combo")) : nullptr;
    if (!combo) return AssertionFailure() << Named(control) << " is no combo";
    // The row is looked up before the list opens, so a bad index fails without leaving a list
    // open.
    CControlUI* row = combo->GetItemAt(index);
    if (!row) return AssertionFailure() << Named(control) << " has no row " << index;
    AssertionResult opened = Click(combo);
    if (!opened) return opened;
    HWND drop = nullptr;
    // The search goes by window class within the thread, so no other combo list may be open at
    // this time.
    testsupport::PumpUntil([&] { return (drop = testsupport::FindThreadWindow(L"ComboWnd")) != nullptr; },
                           1000);
    if (!drop) return AssertionFailure() << Named(control) << " opened no list";
    // The UI library keeps a window's object in its user data; the cast then proves that it is a
    // combo list.
    auto* list =
        dynamic_cast<CComboWnd*>(reinterpret_cast<CWindowWnd*>(::GetWindowLongPtrW(drop, GWLP_USERDATA)));
    if (!list) return AssertionFailure() << "the list window of " << Named(control) << " is no combo list";
    LayOut(*list->GetPaintManager());
    ScrollToRow(*list->GetPaintManager(), row);
    AssertionResult picked = Click(row);
    // Waits for the list to close so that the next pick cannot find it. A list that stays open is
    // not reported; the result is that of the click.
    testsupport::PumpUntil([&] { return !::IsWindow(drop); }, 1000);
    return picked;
}

void LayOut(CPaintManagerUI& pm) {
    // A handler of the layout may change the tree again; two passes settle it, as the paint does.
    for (int pass = 0; pass < 2 && pm.IsUpdateNeeded(); ++pass) pm.UpdateLayout();
}

void PressKey(CPaintManagerUI& pm, WPARAM vk) {
    HWND target = ::GetFocus();
    // Focus outside this window is ignored, and the key goes to the window itself.
    if (!target || (target != pm.GetPaintWindow() && !::IsChild(pm.GetPaintWindow(), target)))
        target = pm.GetPaintWindow();
    ::SendMessageW(target, WM_KEYDOWN, vk, 1);
    ::SendMessageW(target, WM_KEYUP, vk, 0xC0000001);
    DispatchQueued(1, 0);
}

// The system holds the key as down after this returns, until SystemKeyUp releases it.
AssertionResult SystemKeyDown(WORD vk) { return SystemKey(vk, true, false); }

AssertionResult SystemKeyUp(WORD vk) { return SystemKey(vk, false, true); }

AssertionResult SystemKeyPress(WORD vk) { return SystemKey(vk, true, true); }

AssertionResult SystemMouseEvent(DWORD flags, DWORD data, LONG dx, LONG dy) {
    INPUT input = MouseInput(flags, data, dx, dy);
    return Inject(WH_MOUSE_LL, &input, 1);
}

AssertionResult SystemClick(CControlUI* control) {
    if (!control) return AssertionFailure() << "no such control";
    if (control->GetManager()) LayOut(*control->GetManager());
    POINT pt = Middle(control->GetPos());
    AssertionResult reachable = Reachable(control, pt);
    if (!reachable) return reachable;
    HWND wnd = control->GetManager()->GetPaintWindow();
    ::ClientToScreen(wnd, &pt);
    // Reachable looks only inside the control's own window, so a different window lying on top has
    // to be ruled out here, or it would get the click.
    HWND under = ::WindowFromPoint(pt);
    if (under != wnd && !::IsChild(wnd, under))
        return AssertionFailure() << "another window covers " << Named(control) << " on the screen";
    // The button events below carry no position and act where the pointer is, so it has to be
    // moved first.
    if (!::SetCursorPos(pt.x, pt.y)) return AssertionFailure() << "the pointer cannot be moved";
    INPUT inputs[2] = {MouseInput(MOUSEEVENTF_LEFTDOWN, 0, 0, 0), MouseInput(MOUSEEVENTF_LEFTUP, 0, 0, 0)};
    return Inject(WH_MOUSE_LL, inputs, 2);
}

AssertionResult SystemClick(CPaintManagerUI& pm, const wchar_t* name) {
    CControlUI* control = pm.FindControl(name);
    if (!control)
        return AssertionFailure() << "no control named \"" << std::string(name, name + wcslen(name)) << "\"";
    return SystemClick(control);
}

namespace {

// Null covers a missing page, a page without a manager and a missing name alike, so callers need a
// single check.
CControlUI* InPage(CControlUI* page, const wchar_t* name) {
    if (!page || !page->GetManager() || !name) return nullptr;
    return page->GetManager()->FindSubControlByName(page, name);
}

// A null name is shown as empty text, so the message can be built for it too.
AssertionResult NotInPage(const wchar_t* name) {
    return ::testing::AssertionFailure() << "the page has no " << WideToUtf8(name ? name : L"");
}

}  // namespace

AssertionResult ClickIn(CControlUI* page, const wchar_t* name) {
    CControlUI* control = InPage(page, name);
    return control ? Click(control) : NotInPage(name);
}

AssertionResult PickIn(CControlUI* page, const wchar_t* name, int index) {
    CControlUI* control = InPage(page, name);
    return control ? PickComboItem(control, index) : NotInPage(name);
}

}  // namespace e2e
