#pragma once
// Reading attribute values of skin files. Every reader is total: a malformed value gives the fallback.
#include <windows.h>

#include <string>
#include <vector>

#include "base/DuiString.h"

namespace DuiLib {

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
