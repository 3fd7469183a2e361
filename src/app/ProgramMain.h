#pragma once
// The program's whole run, from loading its private fonts to removing them; the entry point is only this,
// so a build that puts other devices behind the HID layer runs the very same start-up.
#include <windows.h>

// Every step of the start-up in its fixed order, the main window's run, and the undoing; 0 on every path.
int RunProgram(HINSTANCE instance);
