#include "ui/UIStyle.h"

#include <map>
#include <string>

namespace DuiLib {

namespace {

// Used on the UI thread only, like every other table of the library.
std::map<std::wstring, std::wstring>& Styles() {
    static std::map<std::wstring, std::wstring> styles;
    return styles;
}

}  // namespace

void CStyleTable::AddStyle(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !*pstrName) return;
    Styles()[pstrName] = pstrValue ? pstrValue : L"";
}

LPCTSTR CStyleTable::GetStyle(LPCTSTR pstrName) {
    if (!pstrName) return nullptr;
    auto it = Styles().find(pstrName);
    return it == Styles().end() ? nullptr : it->second.c_str();
}

void CStyleTable::RemoveAllStyles() { Styles().clear(); }

}  // namespace DuiLib
