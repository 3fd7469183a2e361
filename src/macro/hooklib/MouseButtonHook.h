#pragma once
// The mouse side of the hook library: while installed, a low-level mouse hook reports each press and
// release of the left, right, middle and X buttons to the target window, for the four recording modes, as
// the registered message of the mode with a MouseHookRecord. Moves and the wheel send nothing, and every
// event passes on to the next hook. Built into the hook library, never into the program: the hook's state
// belongs to the library's module.
#include <windows.h>

namespace mouse_button_hook {

// The message no. of a recording mode (append, insert before, insert after, replace), or -1 for any
// other mode, which reports nothing.
int MessageNoOfMode(int mode);

// Replaces any earlier installation; 1 when the system took the hook.
int Install(HWND target, int mode);
// Ends the reports; 1 when a hook was installed and the system removed it.
int Remove();
bool IsInstalled();

}  // namespace mouse_button_hook
