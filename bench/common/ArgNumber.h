#pragma once
// A whole decimal number given on a benchmark's command line.
#include <windows.h>

#include <cwchar>

// The fallback unless the whole text is a number.
inline DWORD ArgNumber(const wchar_t* text, DWORD fallback) {
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(text, &end, 10);
    return end != text && *end == 0 ? static_cast<DWORD>(value) : fallback;
}
