// Deleting a macro. Keys play macros by their place in the list, so every profile of the device follows
// the list: a key on the deleted macro gets its default back, keys after it move up one place. The macro
// goes first; only when it is gone do the profiles change, so a failed delete leaves every file as it was.
// The current profile is on disk before the device is written, so a write that stops loses nothing.
#include <vector>

#include "app/MsgWnd.h"
#include "app/commands/MacroKeyRenumbering.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroControlUI.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "profile/BasicProfiledata.h"
#include "profile/ProfileFile.h"

namespace {

constexpr int kDeleteMacroQuestion = 4;
constexpr int kMacroInUseQuestion = 2;
constexpr int kAnsweredOk = 1;

// A profile that cannot be read is kept as it is: renumbering it would write the default over it.
bool IsReadableProfile(const DuiLib::CDuiString& path) {
    Json::Value document;
    return !path.IsEmpty() &&
           LoadProfileDocument(CJsonFileHelper(), path.GetData(), document) == UserFileState::Usable;
}

void RenumberOtherProfiles(CTavrinUSBDevice& device, int deletedMacro) {
    CDeviceProfileUI* profiles = device.GetProfilePanel();
    CBasicProfiledata* document = device.ProfileDocument();
    if (!profiles || !document) return;
    const int current = profiles->GetSelectedProfileIndex();
    const DuiLib::CDuiString currentPath = device.GetProfileName();
    const int count = profiles->GetProfileCount();
    for (int j = 0; j < count; ++j) {
        if (j == current) continue;
        const DuiLib::CDuiString path = profiles->GetProfileFilePath(j);
        if (path.CompareNoCase(currentPath) == 0 || !IsReadableProfile(path)) continue;
        document->LoadOtherProfile(path);
        std::vector<KeyAssignment> keys = document->GetOtherKeyList();
        if (!RenumberMacroKeys(keys, deletedMacro)) continue;
        device.SetAlternateKeyList(keys);
        document->SaveOtherProfile(path);
    }
}

}  // namespace

void CMainWnd::OnMacroDelete() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    CMacroControlUI* macros = CurrentMacroPanel();
    if (!device || !macros) return;
    DeviceCommandScope command(*this);
    if (ShowKeyMessage(kDeleteMacroQuestion, m_hWnd, CMsgWnd::kConfirmCancel) != kAnsweredOk) return;
    if (macros->GetSelectedMacroIndex() < 0) return;
    std::vector<KeyAssignment> keys = device->GetKeyList();
    if (AnyKeyPlaysMacro(keys, macros->GetSelectedMacroIndex()) &&
        ShowKeyMessage(kMacroInUseQuestion, m_hWnd, CMsgWnd::kConfirmCancel) != kAnsweredOk)
        return;
    const int deleted = macros->DeleteSelectedMacro();
    if (deleted < 0) return;
    if (CKeySetControlUI* keyPanel = CurrentKeyPanel()) keyPanel->RemoveMacroItem(deleted);
    device->LoadNameLists();
    RenumberOtherProfiles(*device, deleted);
    if (!RenumberMacroKeys(keys, deleted)) return;
    device->SetKeyList(keys);
    device->SaveProfile();
    device->RefreshKeyCaptions();
    WriteKeysToDevice();
}
