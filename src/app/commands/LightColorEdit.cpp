#include "app/commands/LightColorEdit.h"

#include <cwchar>

namespace {

constexpr int kColorMax = 255;

}  // namespace

ColorEditValue ReadColorEdit(const wchar_t* text) {
    if (!text) return ColorEditValue{0, false};
    const wchar_t* p = text;
    while (*p == L' ' || *p == L'\t') ++p;
    bool negative = false;
    if (*p == L'-' || *p == L'+') negative = *p++ == L'-';
    // Only whether the number passes the top matters, so it is counted no further than that.
    int value = 0;
    while (*p >= L'0' && *p <= L'9') {
        if (value <= kColorMax) value = value * 10 + (*p - L'0');
        ++p;
    }
    if (negative) value = 0;
    if (value > kColorMax) value = kColorMax;
    wchar_t shown[8];
    std::swprintf(shown, 8, L"%d", value);
    return ColorEditValue{static_cast<uint8_t>(value), std::wcscmp(shown, text) == 0};
}
