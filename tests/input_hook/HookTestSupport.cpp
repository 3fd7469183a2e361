#include <gtest/gtest.h>

#include "HookTestSupport.h"

#include "common/ChildStart.h"
#include "common/MessagePump.h"
#include "e2e/OutsideSender.h"
#include "macro/HookGate.h"
#include "macro/HookMessages.h"

namespace hook_test {

namespace {

const wchar_t kClassName[] = L"RX7KAHookTestWindow";
const wchar_t kCallerClassName[] = L"RX7KAHookTestCaller";
constexpr UINT kRunCall = WM_APP + 1;
// Not 0, because 0 is what default handling gives for an unknown message; only a call that really
// ran answers 1.
constexpr LRESULT kCallRan = 1;
constexpr DWORD kProbeDeadlineMs = 20000;

// Gives null when the export is not found, so callers test the pointer before using it. The cast
// goes through void* because the function types are unrelated.
template <class Proc>
Proc StandInEntry(const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(StandIn::Module(), name)));
}

bool IsKeyMessage(UINT message) {
    return message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
}

// Decides which record type the lParam of a hook message points to: a MouseHookRecord for these
// numbers, a KBDLLHOOKSTRUCT for the rest.
bool IsMouseNo(int no) {
    return no == HookKeyMsMacro || no == HookKeyMsMacroPrevious || no == HookKeyMsMacroLater ||
           no == HookKeyMsMacroSingle;
}

// The lParam is the address of a function object owned by the sender's caller, so this message
// must be sent, never posted: the object has to outlive the handling.
LRESULT CALLBACK CallerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunCall) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    (*reinterpret_cast<const std::function<void()>*>(lParam))();
    return kCallRan;
}

}  // namespace

// Registering fails harmlessly when an earlier window already registered the class. The object
// pointer is stored only after creation, so messages during creation find no object and get
// default handling.
RecordingWindow::RecordingWindow() {
    WNDCLASSW cls = {};
    cls.lpszClassName = kClassName;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.lpfnWndProc = &Proc;
    ::RegisterClassW(&cls);
    m_hwnd = ::CreateWindowExW(WS_EX_TOPMOST, kClassName, L"hook test", WS_POPUP | WS_VISIBLE, 200, 200, 400,
                               300, nullptr, nullptr, cls.hInstance, nullptr);
    ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    TakeFocus();
}

RecordingWindow::~RecordingWindow() {
    if (m_hwnd) ::DestroyWindow(m_hwnd);
}

bool RecordingWindow::TakeFocus() {
    ::SetForegroundWindow(m_hwnd);
    ::SetActiveWindow(m_hwnd);
    ::SetFocus(m_hwnd);
    // Activation and focus changes arrive as messages, so some are dispatched before the focus is
    // checked.
    testsupport::PumpPending(3, 10);
    return ::GetFocus() == m_hwnd;
}

// Splits the shared log by its number, here 0 and above, and keeps the order of arrival. The
// result is a copy, so later messages do not change it.
std::vector<Heard> RecordingWindow::HookMessages() const {
    std::vector<Heard> out;
    for (const Heard& h : m_log)
        if (h.no >= 0) out.push_back(h);
    return out;
}

std::vector<Heard> RecordingWindow::KeyMessages() const {
    std::vector<Heard> out;
    for (const Heard& h : m_log)
        if (h.no < 0) out.push_back(h);
    return out;
}

POINT RecordingWindow::Centre() const {
    RECT rc = {};
    ::GetClientRect(m_hwnd, &rc);
    // Computed in client coordinates first: a 400 by 300 client area gives (200, 150), which is
    // then shifted to the screen.
    POINT pt = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ::ClientToScreen(m_hwnd, &pt);
    return pt;
}

LRESULT CALLBACK RecordingWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<RecordingWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const int no = FindHookMessage(message);
    if (self && no >= 0) {
        Heard heard;
        heard.no = no;
        heard.message = static_cast<UINT>(wParam);
        heard.sentByOtherThread = ::InSendMessage() != FALSE;
        // Asked while the message is being handled, because the answer decides whether lParam may
        // be read as a pointer at all.
        heard.admitted = IsOwnHookMessage(no, lParam);
        // Only a record this program's own capture delivers is read.
        if (heard.admitted && IsMouseNo(no))
            heard.mouseRecord = *reinterpret_cast<const MouseHookRecord*>(lParam);
        if (heard.admitted && !IsMouseNo(no))
            heard.keyRecord = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        self->m_log.push_back(heard);
        // Hook messages end here with 0, whether admitted or not; a refused one is still logged,
        // with empty records.
        return 0;
    }
    // System keys are logged and then passed on, so default handling still takes place.
    if (self && IsKeyMessage(message)) {
        Heard heard;
        heard.message = message;
        heard.key = wParam;
        self->m_log.push_back(heard);
    }
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// Finds the library only if the process has already loaded it and adds no reference, so the handle
// must not be freed.
HMODULE StandIn::Module() { return ::GetModuleHandleW(L"HookDLL.dll"); }

std::vector<int> StandIn::Calls() {
    auto count = StandInEntry<int(WINAPI*)()>("StandInCallCount");
    auto at = StandInEntry<int(WINAPI*)(int)>("StandInCallAt");
    std::vector<int> calls;
    if (!count || !at) return calls;
    for (int i = 0; i < count(); ++i) calls.push_back(at(i));
    return calls;
}

int StandIn::LastMode() {
    auto last = StandInEntry<int(WINAPI*)()>("StandInLastMode");
    return last ? last() : -1;
}

HWND StandIn::LastTarget() {
    auto last = StandInEntry<HWND(WINAPI*)()>("StandInLastTarget");
    // Uses -1 because null is a target the library might really have been given.
    return last ? last() : reinterpret_cast<HWND>(-1);
}

bool StandIn::Hooked() {
    auto hooked = StandInEntry<int(WINAPI*)()>("StandInIsHooked");
    return hooked && hooked() != 0;
}

void StandIn::Reset() {
    if (auto reset = StandInEntry<void(WINAPI*)()>("StandInResetCalls")) reset();
}

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // Keeps the trailing separator so a file name can be appended directly: "C:\t\a.exe" becomes
    // "C:\t\". Without any separator the result is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

bool CallInsideSentMessage(const std::function<void()>& call) {
    WNDCLASSW cls = {};
    cls.lpszClassName = kCallerClassName;
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.lpfnWndProc = &CallerProc;
    ::RegisterClassW(&cls);
    // A message-only window is enough, since it only has to receive the one sent message and is
    // destroyed right after it.
    HWND caller = ::CreateWindowExW(0, kCallerClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                    cls.hInstance, nullptr);
    if (!caller) return false;
    const LRESULT answer = e2e::SendFromOutside(caller, kRunCall, 0, reinterpret_cast<LPARAM>(&call));
    ::DestroyWindow(caller);
    return answer == kCallRan;
}

int ProbeToWindow(bool send, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Numbers and the window handle are passed as decimal text, as the other process receives them
    // on its command line.
    const std::wstring arguments = std::wstring(send ? L"send " : L"post ") + std::to_wstring(message) +
                                   L" " + std::to_wstring(wParam) + L" " + std::to_wstring(lParam) +
                                   L" --window " + std::to_wstring(reinterpret_cast<ULONG_PTR>(window));
    return testsupport::RunPumpingUntilExit(ExeFolder() + L"TrellanProbe.exe", arguments, kProbeDeadlineMs);
}

void HookTest::SetUp() {
    SetHookInstallFunction(nullptr);
    LoadHookLibraryFrom(ExeFolder());
    hook.Unhook();
    // Comes last, after the library is loaded and unhooked, so the unhooking above does not appear
    // in the test's call log.
    StandIn::Reset();
}

void HookTest::TearDown() {
    // Unhooks first, while the library and installer the test used are still in place; only then
    // are the defaults restored.
    hook.Unhook();
    SetHookInstallFunction(nullptr);
    LoadHookLibraryFrom(ExeFolder());
}

}  // namespace hook_test
