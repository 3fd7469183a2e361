// The language message of the settings window, and the language operations it reaches. Reading the stored
// choice and applying a language come with the language work; until then applying keeps the index and
// tells the open child windows, so their finished texts follow.
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "devices/TavrinUSBDevice.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"

// Only the settings window's pick of a listed language counts: a forged copy of this number acts on nothing.
void CMainWnd::OnLanguageChanged(WPARAM wParam) {
    if (!m_settingsWindow || !::IsWindow(m_settingsWindow)) return;
    if (wParam >= static_cast<WPARAM>(GetLanguageCount())) return;
    ApplyLanguage(static_cast<int>(wParam));
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) device->RefreshKeyCaptions();
}

int CMainWnd::GetLanguageCount() const {
    const DuiLib::CDuiString path = GetDefaultDataFolder() + MainWndWindowNames::LanguageList;
    const Json::Value list = CJsonFileHelper().LoadJsonFile(path);
    return static_cast<int>(JsonArraySize(list, MainWndWindowNames::LanguageListKey));
}

int CMainWnd::ReadLanguageIndex() { return 0; }

void CMainWnd::ApplyLanguage(int index) {
    m_languageIndex = index;
    for (HWND child : {m_settingsWindow, m_aboutWindow}) {
        if (child && ::IsWindow(child)) ::SendMessageW(child, WM_LANGUAGE_CHANGED_MSG, 0, 0);
    }
}
