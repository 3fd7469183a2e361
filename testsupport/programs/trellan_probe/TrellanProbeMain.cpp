// The sibling tool's window, as the process tests need it: a program of its own that owns a top-level
// window titled "Trellan" and records what reaches it, or that sends or posts one message to the program's
// main window.
//
//   TrellanProbe.exe listen <log file> [--stall <ms>] [--hang <ms>] [--life <ms>]
//       Owns a hidden "Trellan" window until WM_CLOSE (or --life, 120 s by default) and appends one line per
//       message to the log: "ready <pid>" once the window exists, "copydata <dwData> <cbData> <bytes as
//       hex>", "lightcontrol <wParam> <lParam>", "activate <wParam> <lParam>". --stall keeps the window's
//       thread busy that long after each WM_COPYDATA (before answering it); --hang stops it pumping that
//       long right after "ready".
//   TrellanProbe.exe send|post <message> <wParam> <lParam> [--timeout <ms>] [--window <handle>]
//       To the window "RX7KA Driver" of class "MainWnd", or to the window of that handle (a test's own
//       window standing in for the program's). <message> is a number (0x.. or decimal) or one of
//       status-query, light-control-set, light-control-notify, update-progress, instance-activate. A send
//       waits --timeout ms (5000 by default), giving up at once on a hung window. Prints the result.
//       Exit code: 0 done, 1 no such window, 2 the send failed or timed out, 3 bad arguments.
//   TrellanProbe.exe copydata <bytes> <dwData> [--timeout <ms>]
//       Sends the same window one WM_COPYDATA carrying that many zero bytes (at most 64 MiB); exit codes as
//       for send, except that a send the system refused is 0 too (what counts is what the window did).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include "app/window/AppMessages.h"
#include "app/window/StatusBlock.h"
#include "devices/DevicePaths.h"

namespace {

constexpr wchar_t kProbeClass[] = L"RX7KATrellanProbe";
constexpr wchar_t kMainClass[] = L"MainWnd";
constexpr DWORD kDefaultLifeMs = 120000;
constexpr DWORD kDefaultSendTimeoutMs = 5000;
constexpr UINT_PTR kLifeTimer = 1;

struct ListenState {
    HANDLE log = INVALID_HANDLE_VALUE;
    DWORD stallMs = 0;
};
ListenState g_listen;

void WriteLine(const std::string& line) {
    if (g_listen.log == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    ::WriteFile(g_listen.log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::FlushFileBuffers(g_listen.log);
}

std::string Hex(const void* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; data && i < size; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

std::string Pair(const char* what, WPARAM wParam, LPARAM lParam) {
    char line[96];
    snprintf(line, sizeof(line), "%s %llu %lld", what, static_cast<unsigned long long>(wParam),
             static_cast<long long>(lParam));
    return line;
}

// Only the copy the system made for this process is read, within the size it states.
void RecordCopyData(LPARAM lParam) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!data) {
        WriteLine("copydata none");
        return;
    }
    char head[64];
    snprintf(head, sizeof(head), "copydata %llu %lu ", static_cast<unsigned long long>(data->dwData),
             static_cast<unsigned long>(data->cbData));
    WriteLine(head + Hex(data->lpData, data->lpData ? data->cbData : 0));
}

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COPYDATA) {
        RecordCopyData(lParam);
        if (g_listen.stallMs) ::Sleep(g_listen.stallMs);
        return TRUE;
    }
    if (WM_LIGHT_CONTROL_NOTIFY_MSG != 0 && message == WM_LIGHT_CONTROL_NOTIFY_MSG) {
        WriteLine(Pair("lightcontrol", wParam, lParam));
        return 0;
    }
    if (WM_INSTANCE_ACTIVATE_MSG != 0 && message == WM_INSTANCE_ACTIVATE_MSG) {
        WriteLine(Pair("activate", wParam, lParam));
        return 0;
    }
    switch (message) {
        case WM_TIMER:
            if (wParam == kLifeTimer) ::DestroyWindow(hwnd);
            return 0;
        case WM_CLOSE:
            ::DestroyWindow(hwnd);
            return 0;
        case WM_DESTROY:
            ::PostQuitMessage(0);
            return 0;
        default:
            return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

DWORD NumberOption(int argc, wchar_t** argv, const wchar_t* name, DWORD fallback) {
    for (int i = 0; i + 1 < argc; ++i)
        if (wcscmp(argv[i], name) == 0) return static_cast<DWORD>(wcstoul(argv[i + 1], nullptr, 0));
    return fallback;
}

// The window of --window (null when it names none), else the program's.
HWND TargetWindow(int argc, wchar_t** argv) {
    for (int i = 0; i + 1 < argc; ++i) {
        if (wcscmp(argv[i], L"--window") != 0) continue;
        HWND hwnd = reinterpret_cast<HWND>(static_cast<ULONG_PTR>(wcstoull(argv[i + 1], nullptr, 0)));
        return ::IsWindow(hwnd) ? hwnd : nullptr;
    }
    return ::FindWindowW(kMainClass, kProductName);
}

void RegisterMessages() {
    WM_INSTANCE_ACTIVATE_MSG = ::RegisterWindowMessageW(kProductName);
    RegisterAppMessages();
}

int Listen(const wchar_t* logPath, int argc, wchar_t** argv) {
    g_listen.stallMs = NumberOption(argc, argv, L"--stall", 0);
    const DWORD hangMs = NumberOption(argc, argv, L"--hang", 0);
    const DWORD lifeMs = NumberOption(argc, argv, L"--life", kDefaultLifeMs);
    g_listen.log =
        ::CreateFileW(logPath, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (g_listen.log == INVALID_HANDLE_VALUE) return 3;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kProbeClass;
    ::RegisterClassW(&wc);
    HWND hwnd = ::CreateWindowExW(WS_EX_TOOLWINDOW, kProbeClass, StatusBlock::kToolWindowTitle, WS_POPUP, 0,
                                  0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
    if (!hwnd) return 3;
    ::SetTimer(hwnd, kLifeTimer, lifeMs, nullptr);
    WriteLine("ready " + std::to_string(::GetCurrentProcessId()));
    if (hangMs) ::Sleep(hangMs);
    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    ::CloseHandle(g_listen.log);
    return 0;
}

bool MessageNumber(const wchar_t* text, UINT& message) {
    struct Named {
        const wchar_t* name;
        const UINT* number;
    };
    const Named names[] = {{L"status-query", &WM_STATUS_QUERY_MSG},
                           {L"light-control-set", &WM_LIGHT_CONTROL_SET_MSG},
                           {L"light-control-notify", &WM_LIGHT_CONTROL_NOTIFY_MSG},
                           {L"update-progress", &WM_UPDATE_PROGRESS_MSG},
                           {L"instance-activate", &WM_INSTANCE_ACTIVATE_MSG}};
    for (const Named& n : names) {
        if (wcscmp(text, n.name) == 0) {
            message = *n.number;
            return message != 0;
        }
    }
    wchar_t* end = nullptr;
    message = static_cast<UINT>(wcstoul(text, &end, 0));
    return end && *end == 0 && end != text;
}

int SendOrPost(bool send, int argc, wchar_t** argv) {
    if (argc < 5) return 3;
    UINT message = 0;
    if (!MessageNumber(argv[2], message)) return 3;
    const WPARAM wParam = static_cast<WPARAM>(wcstoull(argv[3], nullptr, 0));
    const LPARAM lParam = static_cast<LPARAM>(wcstoll(argv[4], nullptr, 0));
    HWND target = TargetWindow(argc, argv);
    if (!target) {
        std::printf("no window\n");
        return 1;
    }
    if (!send) {
        const BOOL posted = ::PostMessageW(target, message, wParam, lParam);
        std::printf("posted %d\n", posted ? 1 : 0);
        return posted ? 0 : 2;
    }
    const DWORD timeoutMs = NumberOption(argc, argv, L"--timeout", kDefaultSendTimeoutMs);
    DWORD_PTR result = 0;
    const LRESULT done =
        ::SendMessageTimeoutW(target, message, wParam, lParam, SMTO_ABORTIFHUNG, timeoutMs, &result);
    std::printf("sent %d result %llu\n", done ? 1 : 0, static_cast<unsigned long long>(result));
    return done ? 0 : 2;
}

int SendCopyData(int argc, wchar_t** argv) {
    constexpr unsigned long long kMostBytes = 64ull << 20;
    if (argc < 4) return 3;
    const unsigned long long size = wcstoull(argv[2], nullptr, 0);
    if (size > kMostBytes) return 3;
    HWND target = ::FindWindowW(kMainClass, kProductName);
    if (!target) {
        std::printf("no window\n");
        return 1;
    }
    const DWORD timeoutMs = NumberOption(argc, argv, L"--timeout", kDefaultSendTimeoutMs);
    std::string bytes(static_cast<size_t>(size), '\0');
    COPYDATASTRUCT data = {};
    data.dwData = static_cast<ULONG_PTR>(wcstoull(argv[3], nullptr, 0));
    data.cbData = static_cast<DWORD>(size);
    data.lpData = bytes.empty() ? nullptr : &bytes[0];
    DWORD_PTR result = 0;
    const LRESULT done = ::SendMessageTimeoutW(target, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                               SMTO_ABORTIFHUNG, timeoutMs, &result);
    const DWORD error = done ? 0 : ::GetLastError();
    std::printf("sent %d error %lu\n", done ? 1 : 0, error);
    return error == ERROR_TIMEOUT ? 2 : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    RegisterMessages();
    if (argc >= 3 && wcscmp(argv[1], L"listen") == 0) return Listen(argv[2], argc, argv);
    if (argc >= 2 && wcscmp(argv[1], L"send") == 0) return SendOrPost(true, argc, argv);
    if (argc >= 2 && wcscmp(argv[1], L"post") == 0) return SendOrPost(false, argc, argv);
    if (argc >= 2 && wcscmp(argv[1], L"copydata") == 0) return SendCopyData(argc, argv);
    std::printf(
        "usage: TrellanProbe listen <log> [--stall ms] [--hang ms] [--life ms] | send|post <msg> <w> <l>"
        " | copydata <bytes> <dwData>\n");
    return 3;
}
