#pragma once
// Conversions between the program's string types: wide DuiLib strings, CString, UTF-8, ANSI and OEM.
#include <memory>
#include <string>

#include "base/AfxString.h"
#include "base/DuiString.h"

DuiLib::CDuiString Utf8ToDuiString(const std::string& utf8);
CString Utf8ToCString(const char* utf8);
std::string WideToUtf8(const wchar_t* text);

// Buffers the caller owns; the terminator is included.
std::unique_ptr<char[]> WideToAnsi(const wchar_t* text);
std::unique_ptr<char[]> CStringToOem(const CString& text);
