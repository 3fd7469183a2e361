#include "app/update/AnsiToWide.h"

#include <windows.h>

#include <new>

std::unique_ptr<wchar_t[]> AnsiToWide(const char* text, unsigned codePage) {
    if (!text) return nullptr;
    int length = ::MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (length < 0) length = 0;
    // One spare character: text the code page cannot convert still yields an empty, terminated string.
    std::unique_ptr<wchar_t[]> wide(new (std::nothrow) wchar_t[static_cast<size_t>(length) + 1]());
    if (!wide) return nullptr;
    if (length > 0) ::MultiByteToWideChar(codePage, 0, text, -1, wide.get(), length);
    return wide;
}
