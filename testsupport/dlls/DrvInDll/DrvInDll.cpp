// Test stand-in for the outside input-injection library: the entry points the loader resolves, with an
// "Init" that counts its calls so tests can see whether the loader initialised it.
//
// Switches for the failures a loader must handle:
// - "Init" returns 1 unless a side file "DrvInDll.standin.ini" beside this DLL says otherwise:
//       [Init]
//       Result=-1
// - a build of this file without its last export is DrvInDllMissingExport.dll (see CMakeLists.txt);
//   a test copies it under the name "DrvInDll.dll".
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

LONG g_initCalls = 0;
DWORD g_lastInitArgument = 0;
const int kDefaultInitResult = 1;

std::wstring SideFile() {
    HMODULE self = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (!GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&g_initCalls), &self)) return {};
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return {};
    std::wstring file(path, length);
    return file.substr(0, file.find_last_of(L"\\/") + 1) + L"DrvInDll.standin.ini";
}

int ConfiguredInitResult() {
    const std::wstring file = SideFile();
    if (file.empty()) return kDefaultInitResult;
    // Read as text: the profile's own integer reading turns negative values into 0.
    wchar_t text[32] = {};
    GetPrivateProfileStringW(L"Init", L"Result", L"", text, 32, file.c_str());
    return text[0] != L'\0' ? static_cast<int>(wcstol(text, nullptr, 10)) : kDefaultInitResult;
}

}  // namespace

extern "C" {

int WINAPI Init(DWORD argument) {
    InterlockedIncrement(&g_initCalls);
    g_lastInitArgument = argument;
    return ConfiguredInitResult();
}

int WINAPI StandInInitCalls() { return static_cast<int>(g_initCalls); }

DWORD WINAPI StandInLastInitArgument() { return g_lastInitArgument; }

int WINAPI End() { return 0; }
int WINAPI KeyPress() { return 0; }
int WINAPI KeyDown() { return 0; }
int WINAPI KeyUp() { return 0; }
int WINAPI LeftClick() { return 0; }
int WINAPI RightClick() { return 0; }
int WINAPI MiddleClick() { return 0; }
int WINAPI LeftDoubleClick() { return 0; }
int WINAPI LeftDown() { return 0; }
int WINAPI LeftUp() { return 0; }
int WINAPI RightDown() { return 0; }
int WINAPI RightUp() { return 0; }
int WINAPI MiddleDown() { return 0; }
int WINAPI MiddleUp() { return 0; }
int WINAPI Button4Down() { return 0; }
int WINAPI Button4Up() { return 0; }
int WINAPI Button5Down() { return 0; }
int WINAPI Button5Up() { return 0; }
int WINAPI MoveTo() { return 0; }
int WINAPI MoveR() { return 0; }
int WINAPI MouseWheel() { return 0; }
int WINAPI RMoveR() { return 0; }
int WINAPI KbdVirtualKeySingle() { return 0; }
int WINAPI KbdVirtualKeyAsync() { return 0; }
int WINAPI KbdVirtualKeySync() { return 0; }
int WINAPI KbdAkeysSingle() { return 0; }
int WINAPI KbdAkeysAsync() { return 0; }
int WINAPI KbdAkeysSync() { return 0; }
int WINAPI KbdAkeysSeq() { return 0; }
int WINAPI KbdWinMakeCodeSingle() { return 0; }
int WINAPI KbdWinMakeCodeAsync() { return 0; }
int WINAPI KbdWinMakeCodeSync() { return 0; }
int WINAPI KbdSetDelayTime() { return 0; }
int WINAPI MouAction() { return 0; }
int WINAPI MouSetDelayTime() { return 0; }
int WINAPI BackInKbClearStatus() { return 0; }

}  // extern "C"
