#include "ui/UIStyle.h"

#include <functional>
#include <map>
#include <string_view>

#include "ui/UIParse.h"

namespace DuiLib {

namespace {

// Used on the UI thread only, like every other table of the library. Looked up by the caller's text as it
// stands, without a copy of the name.
std::map<std::wstring, StyleAttributes, std::less<>>& Styles() {
    static std::map<std::wstring, StyleAttributes, std::less<>> styles;
    return styles;
}

}  // namespace

void CStyleTable::AddStyle(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (!pstrName || !*pstrName) return;
    Styles()[pstrName] = ParseAttributeList(pstrValue ? pstrValue : L"");
}

const StyleAttributes* CStyleTable::GetStyle(LPCTSTR pstrName) {
    if (!pstrName) return nullptr;
    auto it = Styles().find(std::wstring_view(pstrName));
    return it == Styles().end() ? nullptr : &it->second;
}

void CStyleTable::RemoveAllStyles() { Styles().clear(); }

}  // namespace DuiLib
