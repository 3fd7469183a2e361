/*
 * Resolves control names through the root's paint manager and logs the misses. Both forms of Find
 * end in FindInterface, which returns null and calls ReportMissing when the name or the interface
 * is not there. The logged names stay in m_reported for the binder's life.
 */
#include "panels/ControlBinder.h"

#include <algorithm>

#include "base/DebugOutput.h"
#include "ui/UILib.h"

using namespace DuiLib;

CControlUI* CControlBinder::Find(CControlUI* root, const wchar_t* name) {
    return static_cast<CControlUI*>(FindInterface(root, name, nullptr));
}

void* CControlBinder::FindInterface(CControlUI* root, const wchar_t* name, const wchar_t* iface) {
    CPaintManagerUI* manager = root ? root->GetManager() : nullptr;
    if (!manager || !name) return nullptr;
    CControlUI* control = manager->FindSubControlByName(root, name);
    // The template casts this untyped pointer directly to T, so T must be the type that `iface`
    // names.
    void* found = control && iface ? control->GetInterface(iface) : control;
    if (!found) ReportMissing(iface ? iface : L"control", name);
    return found;
}

bool CControlBinder::Reported(const wchar_t* name) const {
    return std::find(m_reported.begin(), m_reported.end(), name) != m_reported.end();
}

void CControlBinder::ReportMissing(const wchar_t* what, const wchar_t* name) {
    if (!name || Reported(name)) return;
    m_reported.push_back(name);
    const std::wstring file = m_layoutFile.empty() ? std::wstring(L"(no layout file)") : m_layoutFile;
    const std::wstring line = file + L": no " + (what ? what : L"control") + L" \"" + name + L"\"\n";
    DebugOutput(line.c_str());
}

CDuiString IndexedControlName(const wchar_t* prefix, int number) {
    CDuiString name;
    name.Format(L"%s%d", prefix ? prefix : L"", number);
    return name;
}
