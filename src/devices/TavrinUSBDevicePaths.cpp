/*
 * Derives the device's folders and default profile path from m_modelName at each call, so a model
 * name that arrives late needs no refresh here.
 */
#include "devices/DevicePaths.h"
#include "devices/TavrinUSBDevice.h"
#include "base/NameHelpers.h"

DuiLib::CDuiString CTavrinUSBDevice::GetUserDataFolder() const { return MakeUserDataFolder(m_modelName); }

DuiLib::CDuiString CTavrinUSBDevice::GetDefaultDataFolder() const { return MakeDefaultDataFolder(); }

DuiLib::CDuiString CTavrinUSBDevice::GetDefaultProfilePath() const {
    const DuiLib::CDuiString folder = GetDefaultDataFolder();
    // The model name becomes a file name, so one that is not a plain id gives an empty path.
    if (folder.IsEmpty() || !IsPlainId(m_modelName.str())) return DuiLib::CDuiString();
    return folder + m_modelName + L".Json";
}

void CTavrinUSBDevice::LoadSharedNameLists(const wchar_t* macroListFile) {
    NameListSources sources{GetUserDataFolder(), GetDefaultDataFolder(), macroListFile, m_deviceClassRow};
    LoadDeviceNameLists(sources, m_nameLists);
}
