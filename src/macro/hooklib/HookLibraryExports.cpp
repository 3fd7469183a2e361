// The hook library "HookDLL.dll" that ships beside the program: the two entry points the program imports
// by name. Between InstallHook and UnInstallHook the mouse buttons of a recording reach the target window.
#include <windows.h>

#include "macro/hooklib/MouseButtonHook.h"

extern "C" {

int WINAPI InstallHook(HWND target, int mode) { return mouse_button_hook::Install(target, mode); }

int WINAPI UnInstallHook(HWND target) { return mouse_button_hook::Remove(); }

}  // extern "C"
