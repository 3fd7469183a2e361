#pragma once
// A plain top-level window that records what reaches it (the hook messages with a copy of their record,
// and the keys the system gives it), and the hook library stand-in's call log.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "macro/DeviceHook.h"
#include "macro/MouseHookRecord.h"

namespace hook_test {

struct Heard {
    int no = -1;       // the HookMessageNo, -1 for a key message of the system
    UINT message = 0;  // wParam of a hook message; the key message itself otherwise
    WPARAM key = 0;    // the virtual key of a system key message
    KBDLLHOOKSTRUCT keyRecord = {};
    MouseHookRecord mouseRecord = {};
    bool admitted = false;  // what IsOwnHookMessage answered while it was handled
    bool sentByOtherThread = false;
};

// Shown, brought to the front and given the focus, so keys the hooks let through reach it.
class RecordingWindow {
public:
    RecordingWindow();
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND Handle() const { return m_hwnd; }
    bool TakeFocus();
    std::vector<Heard>& Log() { return m_log; }
    std::vector<Heard> HookMessages() const;
    std::vector<Heard> KeyMessages() const;
    // The middle of the window's client area on the screen.
    POINT Centre() const;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd = nullptr;
    std::vector<Heard> m_log;
};

// The stand-in "HookDLL.dll" beside the test exe, as the program loaded it.
class StandIn {
public:
    enum Call { None = 0, Install = 1, UnInstall = 2 };
    static HMODULE Module();
    static std::vector<int> Calls();
    static int LastMode();
    static HWND LastTarget();
    static bool Hooked();
    static void Reset();
};

std::wstring ExeFolder();

// Runs `call` on this thread inside a message another thread of the process sends to it, while this thread
// keeps dispatching: where Windows calls a low-level hook. False when the message was not handled.
bool CallInsideSentMessage(const std::function<void()>& call);

// The sibling tool's probe, a process of its own, sends (or posts) one message to `window` while this
// thread dispatches; its exit code (0: sent and answered, or posted), or -1.
int ProbeToWindow(bool send, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Every test starts and ends unhooked, with the library of the program folder and the system's installer.
class HookTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    CDeviceHook hook;
};

}  // namespace hook_test
