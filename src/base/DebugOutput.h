#pragma once
// The program's only log: one ready-made line to the debugger output.
void DebugOutput(const wchar_t* text);
