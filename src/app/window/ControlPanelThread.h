#pragma once
// The Control Panel applets behind "windowdeviceset_" n: 0 the keyboard applet, 1 the mouse applet, each
// run by "rundll32.exe" from the system folder on a one-shot thread of its own.
#include <string>

// The parameters of applet n; false for any other n.
bool ControlPanelAppletParameters(int n, std::wstring& parameters);
// "<system folder>\rundll32.exe"; empty when the system cannot name its folder.
std::wstring SystemRundll32Path();
// Starts the thread for applet n; false for another n or when no thread could start.
bool StartControlPanelThread(int n);

// What runs the applet: the shell's "open" by default. Tests put their own in place; null restores the
// default. The launcher runs on the applet's thread.
using AppletLauncher = void (*)(const std::wstring& file, const std::wstring& parameters);
void SetAppletLauncher(AppletLauncher launcher);
