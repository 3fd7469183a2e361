#pragma once
// Reading attribute values of skin files. Every reader is total: a malformed value gives the fallback.
#include <windows.h>

#include <string>
#include <vector>

#include "base/DuiString.h"

namespace DuiLib {

// Whether a skin attribute's name is `expected` (ASCII, lower case), in any case. The C library's
// comparison folds each character through the locale: a style applied to thousands of rows made in code
// would pay it for every attribute against every name tried before the right one.
inline bool IsAttribute(LPCTSTR name, const wchar_t* expected) {
    for (;; ++name, ++expected) {
        const wchar_t c =
            (*name >= L'A' && *name <= L'Z') ? static_cast<wchar_t>(*name - L'A' + L'a') : *name;
        if (c != *expected) return false;
        if (c == L'\0') return true;
    }
}

bool ParseBool(LPCTSTR value);                  // "true" (any case) or "1"
int ParseInt(LPCTSTR value, int fallback = 0);  // decimal, optional sign; trailing text ignored
DWORD ParseColor(LPCTSTR value);                // "#AARRGGBB", "#RRGGBB" (opaque) or "0x..."; 0 when bad
RECT ParseRect(LPCTSTR value);                  // "l,t,r,b"; missing parts are 0
SIZE ParseSize(LPCTSTR value);                  // "cx,cy"
std::wstring Utf8ToWide(const char* text);
std::string WideToUtf8(const wchar_t* text);

// One key='value' (or key="value") list, as used by image strings and <Default> values.
std::vector<std::pair<std::wstring, std::wstring>> ParseAttributeList(LPCTSTR list);

// A file name under a base folder, or empty when the name could leave the folder.
std::wstring JoinSkinPath(const std::wstring& folder, LPCTSTR name);

}  // namespace DuiLib
