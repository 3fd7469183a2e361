#pragma once
// The program's only log: one ready-made line to the debugger output.
void DebugOutput(const wchar_t* text);

// For tests: every line is also handed to sink (with context), from whichever thread logs it; null
// removes it. Once this returns, the previous sink is no longer called.
using DebugOutputSink = void (*)(const wchar_t* text, void* context);
void SetDebugOutputSink(DebugOutputSink sink, void* context);
