// What the keyboard and the mouse do alike with their profile document and its key list.
#include "base/NameHelpers.h"
#include "devices/DeviceKeyTable.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroFiles.h"
#include "profile/BasicProfiledata.h"
#include "profile/ProfileFileName.h"

namespace {

constexpr wchar_t kLightConfigExtension[] = L".config";

// A file in the user data folder named by a title from a user file: plain titles only.
DuiLib::CDuiString UserFilePath(const DuiLib::CDuiString& folder, const DuiLib::CDuiString& title,
                                const wchar_t* extension) {
    if (folder.IsEmpty() || !IsPlainId(title.str())) return DuiLib::CDuiString();
    return folder + title + extension;
}

}  // namespace

void CTavrinUSBDevice::BuildProfilePathsOf(CBasicProfiledata& profile) const {
    const DuiLib::CDuiString folder = GetUserDataFolder();
    // The model name arrives after construction; the default profile follows it.
    profile.SetDefaultProfilePath(GetDefaultProfilePath());
    // The profile list's own rule for ids; an id it cannot use leaves no earlier profile's file in use.
    const DuiLib::CDuiString path =
        folder.IsEmpty() ? DuiLib::CDuiString() : ProfileFilePath(folder, m_profileName);
    if (path.IsEmpty()) {
        profile.ClearProfilePath();
    } else {
        profile.SetProfilePath(path);
    }
    profile.SetLightConfigPath(UserFilePath(folder, m_lightConfigName, kLightConfigExtension));
}

int CTavrinUSBDevice::MacroCount() const {
    std::vector<MacroListEntry> list;
    CMacroFolder(GetUserDataFolder().str()).LoadList(list);
    return static_cast<int>(list.size());
}

bool CTavrinUSBDevice::ResetMissingMacroKeys(std::vector<KeyAssignment>& keys) const {
    // An unreadable list tells nothing about which macros exist: the keys keep theirs until it reads again.
    std::vector<MacroListEntry> list;
    if (CMacroFolder(GetUserDataFolder().str()).LoadList(list) == MacroListStatus::Unreadable) return false;
    const size_t macroCount = list.size();
    bool changed = false;
    for (KeyAssignment& key : keys) {
        if (!IsMacroKey(key.Current) || key.Current.Param1 < macroCount) continue;
        key.Current = key.Default;
        changed = true;
    }
    return changed;
}

void CTavrinUSBDevice::SetKeyList(const std::vector<KeyAssignment>& keys) {
    m_keyList = keys;
    if (CBasicProfiledata* document = KeyListDocument()) document->SetKeyList(keys);
}

void CTavrinUSBDevice::SetAlternateKeyList(const std::vector<KeyAssignment>& keys) {
    m_otherKeyList = keys;
    if (CBasicProfiledata* document = KeyListDocument()) document->SetOtherKeyList(keys);
}

void CTavrinUSBDevice::SetSelectedKeyAssignment(const KeyAssignment& assignment) {
    if (m_selectedKey < 0 || m_selectedKey >= static_cast<int>(m_keyList.size())) return;
    m_keyList[static_cast<size_t>(m_selectedKey)] = assignment;
    SetKeyList(m_keyList);
}
