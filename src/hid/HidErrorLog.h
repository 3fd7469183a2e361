#pragma once
// Why a HID call failed, as one log line "operation: (0xCODE) system text", so that access denied, a
// device that is gone and a time-out can be told apart in a log.
#include <string>

#include "hid/HidApi.h"

// The code in eight hex digits, then the system's text for it on one line, trimmed; the code alone when
// the system has no text for it (the HID parser's status codes).
std::wstring FormatHidError(const wchar_t* operation, DWORD code);
// That line through DebugOutput.
void LogHidError(const wchar_t* operation, DWORD code);
