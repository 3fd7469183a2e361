#include "ui/UISkinLog.h"

#include <set>

#include "base/DebugOutput.h"

namespace DuiLib {

namespace {

// Skin files are built on the UI thread; a scope on another thread would be another build.
thread_local CSkinFileScope* g_current = nullptr;

struct Reported {
    std::set<std::wstring> seen;
    std::vector<std::wstring> lines;
};

Reported& Log() {
    static Reported log;
    return log;
}

void ReportOnce(const std::wstring& line) {
    if (!Log().seen.insert(line).second) return;
    Log().lines.push_back(line);
    DebugOutput((L"DuiLib: " + line + L"\n").c_str());
}

std::wstring Text(LPCTSTR text) { return text ? text : L""; }

}  // namespace

CSkinFileScope::CSkinFileScope(LPCTSTR pstrFile) : m_sFile(pstrFile), m_pOuter(g_current) {
    g_current = this;
}

CSkinFileScope::~CSkinFileScope() { g_current = m_pOuter; }

CSkinFileScope* CSkinFileScope::Current() { return g_current; }

void ReportUnknownSkinAttribute(LPCTSTR pstrName) {
    const CSkinFileScope* scope = CSkinFileScope::Current();
    if (!scope) return;
    ReportOnce(Text(scope->GetFile()) + L": unknown attribute \"" + Text(pstrName) + L"\" of <" +
               Text(scope->GetElement()) + L">");
}

void ReportUnknownSkinElement(LPCTSTR pstrFile, LPCTSTR pstrElement) {
    ReportOnce(Text(pstrFile) + L": unknown element <" + Text(pstrElement) + L"> left out");
}

void ReportUnknownSkinSetting(LPCTSTR pstrFile, LPCTSTR pstrElement, LPCTSTR pstrName) {
    ReportOnce(Text(pstrFile) + L": unknown attribute \"" + Text(pstrName) + L"\" of <" + Text(pstrElement) +
               L">");
}

void ReportUnknownSkinStyle(LPCTSTR pstrName) {
    const CSkinFileScope* scope = CSkinFileScope::Current();
    ReportOnce((scope ? Text(scope->GetFile()) : std::wstring(L"(code)")) + L": unknown style \"" +
               Text(pstrName) + L"\"");
}

std::vector<std::wstring> ReportedSkinNames() { return Log().lines; }

void ForgetReportedSkinNames() {
    Log().seen.clear();
    Log().lines.clear();
}

}  // namespace DuiLib
