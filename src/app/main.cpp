// The program's entry point.
#include <windows.h>

#include "app/ProgramMain.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) { return RunProgram(instance); }
