/*
 * Reads numbers out of a device path by finding a marker and gathering the hex digits behind it up
 * to the first other character. The public parsers share one routine and differ only in the marker
 * they pass, and a missing marker looks the same to the caller as a value of zero.
 */
#include "hid/HidPath.h"

#include <cwchar>

namespace {

wchar_t LowerAscii(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

// Markers are lower-case ASCII; only ASCII letters of the path are folded.
const wchar_t* FindMarkerNoCase(const wchar_t* text, const wchar_t* marker) {
    const size_t markerLength = wcslen(marker);
    for (; *text != L'\0'; ++text) {
        size_t i = 0;
        while (i < markerLength && text[i] != L'\0' && LowerAscii(text[i]) == marker[i]) ++i;
        // A marker cut short by the end of the path stops at the terminator and does not count as
        // found.
        if (i == markerLength) return text;
    }
    return nullptr;
}

int HexDigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    c = LowerAscii(c);
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

// Digits past the 16th bit only shift out; the caller keeps the low 16 bits.
uint16_t ParseHexAfterMarker(const wchar_t* path, const wchar_t* marker) {
    if (path == nullptr) return 0;
    const wchar_t* found = FindMarkerNoCase(path, marker);
    if (found == nullptr) return 0;
    uint32_t value = 0;
    for (const wchar_t* p = found + wcslen(marker); HexDigitValue(*p) >= 0; ++p) {
        // For "vid_248a&" the value runs 0x2, 0x24, 0x248, 0x248a, and the '&' ends the loop.
        value = (value << 4) | static_cast<uint32_t>(HexDigitValue(*p));
    }
    return static_cast<uint16_t>(value & 0xFFFFu);
}

}  // namespace

uint16_t ParseVidFromPath(const wchar_t* path) { return ParseHexAfterMarker(path, L"vid_"); }

uint16_t ParsePidFromPath(const wchar_t* path) { return ParseHexAfterMarker(path, L"pid_"); }

uint16_t ParseInterfaceFromPath(const wchar_t* path) { return ParseHexAfterMarker(path, L"&mi_"); }

// The digits are hexadecimal here too, so "&col10" gives 16.
uint16_t ParseCollectionFromPath(const wchar_t* path) { return ParseHexAfterMarker(path, L"&col"); }
