#include <windows.h>

#include <climits>
#include <string>

#include "app/update/UpdateClient.h"
#include "base/TextConvert.h"
#include "devices/DevicePaths.h"

namespace {

constexpr wchar_t kUninstallKeyBase[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr wchar_t kDisplayVersionValue[] = L"DisplayVersion";
constexpr DWORD kDisplayVersionBytes = 520;

// Leading blanks, an optional sign and the decimal digits that follow; stops at anything else and
// saturates instead of overflowing.
int32_t LeadingDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t GetInstalledAppVersion() {
    const std::wstring key = std::wstring(kUninstallKeyBase) + kProductName;
    wchar_t text[kDisplayVersionBytes / sizeof(wchar_t)] = {};
    DWORD size = sizeof(text);
    // Only text counts: a number stored by a broken installer is no version string.
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), kDisplayVersionValue, RRF_RT_REG_SZ, nullptr, text,
                       &size) != ERROR_SUCCESS) {
        return 0;
    }
    text[kDisplayVersionBytes / sizeof(wchar_t) - 1] = 0;
    const std::unique_ptr<char[]> ansi = WideToAnsi(text);
    std::string digits;
    for (const char* c = ansi.get(); c && *c; ++c) {
        if (*c != '.') digits += *c;
    }
    return LeadingDecimal(digits);
}
