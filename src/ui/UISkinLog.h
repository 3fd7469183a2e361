#pragma once
// Names in skin files that nothing understands: an element nothing creates, an attribute no control takes,
// a style the skin does not declare. Each is written once (per file and name) to the debug output, so a
// misspelt name in a layout shows up instead of silently doing nothing.
#include <string>
#include <vector>

#include "base/DuiString.h"

namespace DuiLib {

// While one lives on the UI thread, attributes set on controls come from this skin file (and element).
// Scopes nest: an included file's scope stands for the included file only.
class CSkinFileScope {
public:
    explicit CSkinFileScope(LPCTSTR pstrFile);
    ~CSkinFileScope();
    CSkinFileScope(const CSkinFileScope&) = delete;
    CSkinFileScope& operator=(const CSkinFileScope&) = delete;

    // The element whose attributes are being applied.
    void SetElement(LPCTSTR pstrElement) { m_sElement = pstrElement; }
    static CSkinFileScope* Current();
    LPCTSTR GetFile() const { return m_sFile; }
    LPCTSTR GetElement() const { return m_sElement; }

private:
    CDuiString m_sFile;
    CDuiString m_sElement;
    CSkinFileScope* m_pOuter;
};

// An attribute that reached the end of a control's SetAttribute without being taken. Set from code (no
// skin file being built) it is not a skin name and goes unreported.
void ReportUnknownSkinAttribute(LPCTSTR pstrName);
// An element of the current file nothing creates, or an attribute of a layout setting (<Window>, <Font> ...).
void ReportUnknownSkinElement(LPCTSTR pstrFile, LPCTSTR pstrElement);
void ReportUnknownSkinSetting(LPCTSTR pstrFile, LPCTSTR pstrElement, LPCTSTR pstrName);
// A style name the skin does not declare, from a skin file or from code.
void ReportUnknownSkinStyle(LPCTSTR pstrName);

// A text the language table has no entry for although it is shaped like a key (letters, digits and
// underscores, with an underscore or ending in "Text"): a text set from code, a number or a name, is shown
// as it is and not reported. Written once per language and key.
bool LooksLikeTextKey(LPCTSTR pstrText);
void ReportMissingTextKey(LPCTSTR pstrLanguage, LPCTSTR pstrKey);
// The missing text keys reported so far ("language: key"), each once, and forgetting them (tests).
std::vector<std::wstring> ReportedMissingTextKeys();
void ForgetReportedMissingTextKeys();

// Every line written so far, in order (each once), and forgetting them (tests).
std::vector<std::wstring> ReportedSkinNames();
void ForgetReportedSkinNames();

}  // namespace DuiLib
