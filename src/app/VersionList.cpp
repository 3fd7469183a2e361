/*
 * Copies the product table and fills in versions from two sources: the device list's entries and
 * the installed version. The overload taking a container reads the entries with ReadEntryVersions
 * and hands them by position to the vector overload, which does the filling. KnownVersions leaves
 * out rows at 0, so 0 stands for no version throughout.
 */
#include "app/VersionList.h"

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"

namespace {

CDeviceOptionUI* AsEntry(DuiLib::CControlUI* item) {
    return item ? static_cast<CDeviceOptionUI*>(item->GetInterface(DeviceOptionNames::Class)) : nullptr;
}

int EntryFirmwareVersion(const CDeviceOptionUI& entry) {
    CTavrinUSBDevice* device = entry.GetDevice();
    return device ? device->GetCommandChannel().WiredVersionNumber() : 0;
}

}  // namespace

void BuildVersionList(std::vector<ProductInfo>& list, const std::vector<int>& entryVersions,
                      int installedVersion) {
    list.resize(static_cast<size_t>(ProductTableCount));
    for (int i = 0; i < ProductTableCount; ++i) {
        ProductInfo& entry = list[static_cast<size_t>(i)];
        entry = ProductTable[i];
        entry.version = 0;
        // Only the device rows stand for list entries; a later entry must not overwrite the application row.
        if (i < kDeviceVersionRows && i < ProductTableCount - 1 &&
            static_cast<size_t>(i) < entryVersions.size()) {
            entry.version = entryVersions[static_cast<size_t>(i)];
        }
    }
    // back() needs at least one row, so an empty product table leaves the list empty.
    if (ProductTableCount > 0) list.back().version = installedVersion;
}

std::vector<ProductInfo> KnownVersions(const std::vector<ProductInfo>& list) {
    std::vector<ProductInfo> known;
    for (const ProductInfo& entry : list) {
        if (entry.version != 0) known.push_back(entry);
    }
    return known;
}

std::vector<int> ReadEntryVersions(DuiLib::CContainerUI* deviceList) {
    std::vector<int> versions;
    if (!deviceList) return versions;
    for (int i = 0; i < deviceList->GetCount(); ++i) {
        // An item that is not a device option adds nothing, so positions count device entries, not
        // list items: with a plain item at 0, the device at 1 gives versions[0].
        if (CDeviceOptionUI* entry = AsEntry(deviceList->GetItemAt(i)))
            versions.push_back(EntryFirmwareVersion(*entry));
    }
    return versions;
}

void BuildVersionList(std::vector<ProductInfo>& list, DuiLib::CContainerUI* deviceList,
                      int installedVersion) {
    BuildVersionList(list, ReadEntryVersions(deviceList), installedVersion);
}
