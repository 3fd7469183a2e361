#pragma once
// CResourceManager: the process-wide language table and the skin's resource index.
//
// Language file (UTF-8 XML, a file name under the resource path or a full path):
//   <Language name="English">
//     <Text id="software_rev_text" value="Version: "/>
//   </Language>
// Loading a file replaces the table; ids are matched exactly (case counts).
//
// Resource index ("res.xml"): <Res><Xml id="XML_MAIN" path="main.xml"/></Res> names layout files.
#include <map>
#include <string>

#include "ui/UIDefine.h"
#include "base/DuiString.h"

namespace DuiLib {

class CResourceManager {
public:
    static CResourceManager* GetInstance();
    static void Release();  // forget every table (end of the program)

    bool LoadResource(LPCTSTR pstrXml, LPCTSTR pstrType = nullptr);
    LPCTSTR GetXmlPath(LPCTSTR lpstrId) const;  // null when the index has no such id

    bool LoadLanguage(LPCTSTR pstrXml);  // false (table kept) when the file is missing or malformed
    void SetLanguage(LPCTSTR pstrLanguage) { m_sLanguage = pstrLanguage; }
    LPCTSTR GetLanguage() const { return m_sLanguage; }
    LPCTSTR GetText(LPCTSTR lpstrId, LPCTSTR lpstrType = nullptr) const;  // null when not a key
    void ReloadText();  // every window shows its texts again
    void SetTextQueryInterface(IQueryControlText* pInterface) { m_pQuerypInterface = pInterface; }

private:
    CResourceManager() = default;
    static std::wstring ResolvePath(LPCTSTR pstrXml);

    CDuiString m_sLanguage;
    CDuiString m_sLanguageFile;  // the table loaded last, named in the missing-key log
    std::map<std::wstring, std::wstring> m_mTextResourceHash;
    std::map<std::wstring, std::wstring> m_mXmlHash;
    IQueryControlText* m_pQuerypInterface = nullptr;
};

}  // namespace DuiLib
