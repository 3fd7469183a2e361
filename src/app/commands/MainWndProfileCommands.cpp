// The profile bar: new, copy, delete, rename, import, export and its fold-out menu. The panel owns the
// list and the files; these handlers only find the current device's panel and report refusals.
#include <string>

#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/DeviceProfileUI.h"
#include "panels/ProfileListEditor.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/ProfileKeys.h"

namespace {

constexpr int kNameTakenMessage = 5;
constexpr int kNameBlankMessage = 25;

CDeviceProfileUI* ProfilePanelOf(CTavrinUSBDevice* device) {
    return device ? device->GetProfilePanel() : nullptr;
}

bool HasSelectedProfile(CDeviceProfileUI* panel) { return panel && panel->GetSelectedProfileIndex() >= 0; }

// A file another program or a user edited may hold anything: only an object naming its profile and id is
// taken, and a name or id that is not text counts as missing.
bool IsImportableProfile(const Json::Value& document) {
    std::string text;
    return document.isObject() && JsonGetString(JsonMember(document, ProfileKey::ProfileName), text) &&
           JsonGetString(JsonMember(document, ProfileKey::ProfileUUID), text);
}

}  // namespace

void CMainWnd::OnProfileNew() {
    if (CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice())) panel->NewProfile();
}

void CMainWnd::OnProfileDelete() {
    if (CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice())) panel->DeleteProfile();
}

void CMainWnd::OnProfileCopy() {
    if (CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice())) panel->CopyProfile();
}

void CMainWnd::OnProfileImport() {
    CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice());
    if (!HasSelectedProfile(panel)) return;
    std::wstring path;
    if (!ShowOpenFileDialog(FileFilters::Profile, m_hWnd, path) || path.empty()) return;
    if (!IsImportableProfile(CJsonFileHelper().LoadJsonFile(path.c_str()))) return;
    panel->ImportProfile(DuiLib::CDuiString(path.c_str()));
}

void CMainWnd::OnProfileExport() {
    CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice());
    if (!HasSelectedProfile(panel)) return;
    std::wstring path;
    if (!ShowSaveFileDialog(FileFilters::Profile, m_hWnd, path) || path.empty()) return;
    panel->ExportProfile(DuiLib::CDuiString(path.c_str()));
}

// The refusals have no owner: the name edit keeps the focus the user typed in.
void CMainWnd::OnProfileRename() {
    CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice());
    if (!panel) return;
    const DuiLib::CDuiString text = panel->GetProfileNameText();
    if (text.IsEmpty()) return;
    switch (panel->RenameProfile(text)) {
        case RenameTaken:
            ShowKeyMessage(kNameTakenMessage, nullptr, CMsgWnd::kConfirmOnly);
            break;
        case RenameBlank:
            ShowKeyMessage(kNameBlankMessage, nullptr, CMsgWnd::kConfirmOnly);
            break;
        default:
            break;
    }
}

void CMainWnd::OnProfileMenuToggle() {
    if (CDeviceProfileUI* panel = ProfilePanelOf(GetCurrentDevice()))
        panel->ShowProfileMenu(!panel->IsProfileMenuVisible());
}
