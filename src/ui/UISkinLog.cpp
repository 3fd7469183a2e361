/*
 * Collects names from skin files that were not recognised and text keys without a text, writing
 * each distinct line once to the debug output. Scope objects form a per-thread chain that tells
 * which file and element is being built, and some reports take their place from it. Skin names and
 * missing keys go to two separate logs, each read and cleared by its own pair of functions.
 */
#include "ui/UISkinLog.h"

#include <set>

#include "base/DebugOutput.h"

namespace DuiLib {

namespace {

// Skin files are built on the UI thread; a scope on another thread would be another build.
thread_local CSkinFileScope* g_current = nullptr;

// The set finds repeats quickly; the vector keeps the order of reporting.
struct Reported {
    std::set<std::wstring> seen;
    std::vector<std::wstring> lines;
};

Reported& Log() {
    static Reported log;
    return log;
}

void ReportOnce(const std::wstring& line) {
    // The insert fails for a line already seen, which ends the report.
    if (!Log().seen.insert(line).second) return;
    Log().lines.push_back(line);
    DebugOutput((L"DuiLib: " + line + L"\n").c_str());
}

std::wstring Text(LPCTSTR text) { return text ? text : L""; }

Reported& MissingTexts() {
    static Reported log;
    return log;
}

bool IsKeyCharacter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_';
}

}  // namespace

// Links itself in front of the current scope, and the destructor puts the outer one back. Scopes
// must therefore end in reverse order, as local variables do.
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

// The file is passed in, so unlike an unknown control attribute this is reported without a scope.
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

// "software_rev_text" and "OkText" pass; "Version" has neither mark, "Text" alone is too short for
// the ending rule, and "12_3" fails on its first character.
bool LooksLikeTextKey(LPCTSTR pstrText) {
    const std::wstring text = Text(pstrText);
    if (text.empty() || !((text[0] >= L'a' && text[0] <= L'z') || (text[0] >= L'A' && text[0] <= L'Z')))
        return false;
    for (wchar_t c : text)
        if (!IsKeyCharacter(c)) return false;
    const std::wstring ending = L"Text";
    const bool endsInText =
        text.size() > ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
    return text.find(L'_') != std::wstring::npos || endsInText;
}

void ReportMissingTextKey(LPCTSTR pstrLanguage, LPCTSTR pstrKey) {
    // The language is part of the line, so the same key is reported again for another language.
    const std::wstring line = Text(pstrLanguage) + L": " + Text(pstrKey);
    if (!MissingTexts().seen.insert(line).second) return;
    MissingTexts().lines.push_back(line);
    DebugOutput(
        (L"DuiLib: no text for key \"" + Text(pstrKey) + L"\" in language " + Text(pstrLanguage) + L"\n")
            .c_str());
}

std::vector<std::wstring> ReportedMissingTextKeys() { return MissingTexts().lines; }

void ForgetReportedMissingTextKeys() {
    // Both parts are cleared together; keys left in the set would never be reported again.
    MissingTexts().seen.clear();
    MissingTexts().lines.clear();
}

std::vector<std::wstring> ReportedSkinNames() { return Log().lines; }

void ForgetReportedSkinNames() {
    Log().seen.clear();
    Log().lines.clear();
}

}  // namespace DuiLib
