/*
 * Keeps two string tables for the process, one from text ids to texts and one from layout ids to
 * file paths, both filled from XML files. Loading goes from ResolvePath through LoadXmlFile into a
 * table, and the getters then search it. The getters return pointers into the tables, so a pointer
 * is good only until its entry is replaced or the table is cleared. A new language reaches the
 * windows once ReloadText is called after LoadLanguage.
 */
#include "ui/UIResourceManager.h"

#include <pugixml.hpp>

#include <cwchar>

#include "ui/UIControl.h"
#include "ui/UIManager.h"
#include "ui/UIManagerList.h"
#include "ui/UIParse.h"
#include "ui/UISkinLog.h"
#include "ui/UITrace.h"

namespace DuiLib {

namespace {

// The caller owns doc because the nodes read later are handles into it. An empty path, which
// ResolvePath gives for a null or empty name, fails without a trace.
bool LoadXmlFile(const std::wstring& path, pugi::xml_document& doc) {
    if (path.empty()) return false;
    pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        DuiTrace(L"cannot read XML file %s: %hs", path.c_str(), result.description());
        return false;
    }
    return true;
}

}  // namespace

CResourceManager* CResourceManager::GetInstance() {
    static CResourceManager instance;
    return &instance;
}

// Empties the tables but leaves the instance alive, so it can be loaded again afterwards.
void CResourceManager::Release() {
    CResourceManager* self = GetInstance();
    self->m_mTextResourceHash.clear();
    self->m_mXmlHash.clear();
    self->m_sLanguage.Empty();
    self->m_sLanguageFile.Empty();
    self->m_pQuerypInterface = nullptr;
}

std::wstring CResourceManager::ResolvePath(LPCTSTR pstrXml) {
    if (!pstrXml || !*pstrXml) return std::wstring();
    std::wstring name = pstrXml;
    // A full path is taken as it is; anything else must stay inside the skin folder.
    if (name.size() > 2 && name[1] == L':') return name;
    return JoinSkinPath(CPaintManagerUI::GetResourcePath().str(), pstrXml);
}

bool CResourceManager::LoadResource(LPCTSTR pstrXml, LPCTSTR) {
    pugi::xml_document doc;
    if (!LoadXmlFile(ResolvePath(pstrXml), doc)) return false;
    for (pugi::xml_node node : doc.document_element().children()) {
        if (_stricmp(node.name(), "Xml") != 0) continue;
        std::wstring id = Utf8ToWide(node.attribute("id").as_string());
        std::wstring path = Utf8ToWide(node.attribute("path").as_string());
        // Entries are added to those of earlier files; a repeated id takes the later path.
        if (!id.empty() && !path.empty()) m_mXmlHash[id] = path;
    }
    return true;
}

LPCTSTR CResourceManager::GetXmlPath(LPCTSTR lpstrId) const {
    if (!lpstrId) return nullptr;
    auto it = m_mXmlHash.find(lpstrId);
    return it == m_mXmlHash.end() ? nullptr : it->second.c_str();
}

bool CResourceManager::LoadLanguage(LPCTSTR pstrXml) {
    pugi::xml_document doc;
    if (!LoadXmlFile(ResolvePath(pstrXml), doc)) return false;
    pugi::xml_node root = doc.document_element();
    if (_stricmp(root.name(), "Language") != 0) {
        DuiTrace(L"language file %s has no <Language> root", pstrXml);
        return false;
    }
    // The new table is built aside and swapped in at the end, so every failing return leaves the
    // old texts in use. The swap also frees the old strings when this function returns.
    std::map<std::wstring, std::wstring> table;
    for (pugi::xml_node node : root.children("Text")) {
        std::wstring id = Utf8ToWide(node.attribute("id").as_string());
        // A missing value attribute stores an empty text, which GetText returns as a found entry
        // and not as null.
        if (!id.empty()) table[id] = Utf8ToWide(node.attribute("value").as_string());
    }
    m_mTextResourceHash.swap(table);
    m_sLanguageFile = pstrXml;
    return true;
}

LPCTSTR CResourceManager::GetText(LPCTSTR lpstrId, LPCTSTR lpstrType) const {
    if (!lpstrId || !*lpstrId) return nullptr;
    // The query interface is asked first, so it can override the table; null from it means the
    // table decides. The pointer is not owned and must stay valid while it is set.
    if (m_pQuerypInterface) {
        if (LPCTSTR text = m_pQuerypInterface->QueryControlText(lpstrId, lpstrType)) return text;
    }
    auto it = m_mTextResourceHash.find(lpstrId);
    if (it != m_mTextResourceHash.end()) return it->second.c_str();
    // Before any language is loaded every key is missing; that is start-up, not a gap in a table.
    if (!m_sLanguageFile.IsEmpty() && LooksLikeTextKey(lpstrId))
        ReportMissingTextKey(m_sLanguageFile, lpstrId);
    return nullptr;
}

void CResourceManager::ReloadText() {
    // Texts are looked up when shown, so showing them again is enough.
    for (CPaintManagerUI* manager : AllPaintManagers()) {
        if (manager->GetRoot()) manager->GetRoot()->NeedUpdate();
        manager->Invalidate();
    }
}

}  // namespace DuiLib
