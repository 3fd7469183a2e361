/*
 * Keeps creation functions under lower-cased class names and calls the matching one on request.
 * Registering a name again replaces the earlier function.
 */
#include "ui/UIControlFactory.h"

#include <cwctype>

namespace DuiLib {

namespace {

std::wstring Lower(LPCTSTR text) {
    std::wstring key = text ? text : L"";
    for (auto& c : key) c = static_cast<wchar_t>(towlower(c));
    return key;
}

}  // namespace

CControlFactory* CControlFactory::GetInstance() {
    static CControlFactory factory;
    return &factory;
}

void CControlFactory::RegistControl(LPCTSTR lpszControlName, CreateClass pFunc) {
    if (!lpszControlName || !*lpszControlName || !pFunc) return;
    m_mapControl[Lower(lpszControlName)] = pFunc;
}

CControlUI* CControlFactory::CreateControl(LPCTSTR strClassName) const {
    if (!strClassName || !*strClassName) return nullptr;
    auto it = m_mapControl.find(Lower(strClassName));
    // CircleProgress is looked up as circleprogress first, then as ccircleprogressui; the added
    // letters are lower case because the keys are.
    if (it == m_mapControl.end()) it = m_mapControl.find(L"c" + Lower(strClassName) + L"ui");
    return it == m_mapControl.end() ? nullptr : it->second();
}

}  // namespace DuiLib
