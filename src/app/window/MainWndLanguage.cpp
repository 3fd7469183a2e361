// The language message of the settings window, and the language operations: the stored choice, applying
// a listed language with the fonts it asks for, and telling the open child windows.
#include "app/window/LanguageFonts.h"
#include "app/window/LanguageList.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "ui/UIResourceManager.h"

using DuiLib::CResourceManager;

// Only the settings window's pick of a listed language counts: a forged copy of this number acts on nothing.
void CMainWnd::OnLanguageChanged(WPARAM wParam) {
    if (!m_settingsWindow || !::IsWindow(m_settingsWindow)) return;
    if (wParam >= static_cast<WPARAM>(GetLanguageCount())) return;
    ApplyLanguage(static_cast<int>(wParam));
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) device->RefreshKeyCaptions();
}

Json::Value CMainWnd::LoadLanguageList() const {
    return m_languageReader.LoadJsonFile(GetDefaultDataFolder() + MainWndWindowNames::LanguageList);
}

int CMainWnd::GetLanguageCount() const {
    return static_cast<int>(JsonArraySize(LoadLanguageList(), MainWndWindowNames::LanguageListKey));
}

// Any doubt (no key, no value, a value of another type, an id no entry has) falls back to the first entry.
int CMainWnd::ReadLanguageIndex() {
    DWORD id = LanguageNames::UnsetId;
    if (!ReadStoredLanguageId(id)) id = LanguageNames::UnsetId;
    const int index = FindLanguageById(LoadLanguageList(), id);
    return index < 0 ? 0 : index;
}

void CMainWnd::WriteLanguageIndex(int id) {
    if (StoreLanguageId(id)) DebugOutput(LanguageNames::StoredLine);
}

// An entry that cannot be read whole changes nothing, so a damaged list never leaves the window half
// switched or stores an id the list does not back.
void CMainWnd::ApplyLanguage(int index) {
    if (index == m_languageIndex) return;
    LanguageEntry entry;
    if (!ReadLanguageEntry(LoadLanguageList(), index, entry)) return;
    if (LanguageFonts::NeedsRebuild(m_languageIndex, index)) SetupFonts(LanguageFonts::FaceFor(index));
    m_languageIndex = index;
    CResourceManager* resources = CResourceManager::GetInstance();
    resources->SetLanguage(entry.name);
    resources->LoadLanguage(entry.file);
    resources->ReloadText();
    WriteLanguageIndex(entry.id);
    TellWindowsOfLanguage();
}

void CMainWnd::TellWindowsOfLanguage() {
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, TRUE);
    for (HWND child : {m_settingsWindow, m_aboutWindow}) {
        if (child && ::IsWindow(child)) ::SendMessageW(child, WM_LANGUAGE_CHANGED_MSG, 0, 0);
    }
    if (DuiLib::CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    m_pm.NeedUpdate();
}

// A face the system lacks gives way to the one the skin's layout chose, so texts never turn into boxes.
void CMainWnd::SetupFonts(const wchar_t* face) {
    if (m_skinFontFace.IsEmpty()) m_skinFontFace = m_pm.GetDefaultFontInfo()->sFontName;
    if (!LanguageFonts::IsInstalled(face)) face = m_skinFontFace;
    m_pm.RemoveAllFonts(true);
    m_pm.RemoveAllFonts(false);
    for (const LanguageFonts::FontRow& row : LanguageFonts::Rows) {
        if (row.id == LanguageFonts::DefaultId)
            m_pm.SetDefaultFont(face, row.size, row.bold, row.underline, false, true);
        else
            m_pm.AddFont(row.id, face, row.size, row.bold, row.underline, false, true);
    }
}
