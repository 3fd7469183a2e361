// The device pages: one per category, each with its list entry and its power panel, built once at window
// initialisation by one builder for every kind. A category whose page layout or device class does not
// exist yet builds nothing.
#include <memory>

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/PowerControls.h"

using namespace DuiLib;

namespace {

CControlUI* Build(LPCTSTR layout, IDialogBuilderCallback* callback, CPaintManagerUI* manager) {
    CDialogBuilder builder;
    return builder.Create(layout, nullptr, callback, manager);
}

template <class T>
T* As(CControlUI* control, LPCTSTR iface) {
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

}  // namespace

// A category whose kind has no row builds nothing.
void CMainWnd::CreateDevicePages() {
    for (int row = 0; row < DeviceCategoryTableCount; ++row) {
        const DeviceCategoryInfo& category = DeviceCategoryTable[row];
        if (!FindDeviceKindRow(category.deviceType)) continue;
        const int slotRow =
            FindDeviceSlotRow(category.vendorId, category.productId, category.deviceType, category.subType);
        BuildDevicePage(slotRow, category.subType);
    }
}

bool CMainWnd::CreateMousePage(int slotRow, int subType) { return BuildDevicePage(slotRow, subType); }
bool CMainWnd::CreateKeyboardPage(int slotRow, int subType) { return BuildDevicePage(slotRow, subType); }
bool CMainWnd::CreateMousePadPage(int slotRow, int subType) { return BuildDevicePage(slotRow, subType); }
bool CMainWnd::CreateHeadsetPage(int slotRow, int subType) { return BuildDevicePage(slotRow, subType); }

// Nothing is added unless all three trees were built: a page, its entry and its power panel go together.
bool CMainWnd::BuildDevicePage(int slotRow, int subType) {
    if (slotRow < 0 || slotRow >= GetSlotCount()) return false;
    const DeviceSlot slot = GetSlot(slotRow);
    const int pageKind = WiredKindOf(slot.deviceType);
    const DeviceSlot ids =
        IsReceiverKind(slot.deviceType) && slot.hasPartner ? GetSlot(slot.partnerSlot) : slot;
    const int categoryRow = FindDeviceCategory(ids.vendorId, ids.productId, pageKind, subType);
    CContainerUI* entries = DeviceListLayout();
    CTabLayoutUI* pages = TabLayout(MainWndNames::PageSwitch);
    CTabLayoutUI* powers = TabLayout(MainWndNames::PowerSwitch);
    if (categoryRow < 0 || categoryRow >= DevicePageTableCount || !entries || !pages || !powers) return false;
    const DeviceCategoryInfo& category = DeviceCategoryTable[categoryRow];

    std::unique_ptr<CControlUI> powerTree(Build(PowerPanelNames::LayoutFile, this, &m_pm));
    std::unique_ptr<CControlUI> entryTree(Build(category.optionXml, this, &m_pm));
    std::unique_ptr<CControlUI> pageTree(Build(DevicePageTable[categoryRow].deviceXml, this, &m_pm));
    auto* powerPanel = As<CMpDevicePowerUI>(powerTree.get(), PowerPanelNames::Class);
    auto* entry = As<CDeviceOptionUI>(entryTree.get(), DeviceOptionNames::Class);
    // The page's root element names the device class; a layout may name any element there.
    auto* device = As<CTavrinUSBDevice>(pageTree.get(), DevicePageNames::Class);
    if (!powerPanel || !entry || !device || !FindDeviceKindRow(pageKind)) return false;

    powers->Add(powerTree.release());
    powerPanel->SetDeviceKind(pageKind, subType);
    m_powerPanels.push_back(powerPanel);
    SetUpDevice(device, categoryRow, slot, powerPanel, pages);
    pages->Add(pageTree.release());
    m_discovery.AddDevice(pageKind, device);
    entries->Add(entryTree.release());
    SetUpEntry(entry, categoryRow, pages->GetCount() - 1, powers->GetCount() - 1, device);
    return true;
}

// The page joins the window's paint manager before InitPage, which finds the page's controls through it.
void CMainWnd::SetUpDevice(CTavrinUSBDevice* device, int categoryRow, const DeviceSlot& slot,
                           CMpDevicePowerUI* powerPanel, CTabLayoutUI* pageSwitch) {
    const DeviceCategoryInfo& category = DeviceCategoryTable[categoryRow];
    const DevicePageInfo& page = DevicePageTable[categoryRow];
    device->SetPageXml(page.deviceXml);
    device->SetOwnerWindow(m_hWnd);
    device->SetKeyCount(page.keyCount);
    device->SetZoneCount(page.ledCount);
    device->SetTableIndex(categoryRow);
    device->SetHasPowerReport(page.showPower);
    device->SetLogoZone(page.logoZone);
    device->SetProfileName(m_profileName);
    device->SetModelName(category.kindName);
    device->SetPowerPanel(powerPanel);
    device->SetDeviceSlot(slot);
    device->SetDeviceIndex(category.profileDeviceIndex);
    device->SetLightConfigName(page.lightConfigName);
    if (!IsLightBatchingForAll()) device->SetLightBatching(false);
    m_pm.InitControls(device, pageSwitch);
    device->InitPage();
}

void CMainWnd::SetUpEntry(CDeviceOptionUI* entry, int categoryRow, int pageIndex, int powerIndex,
                          CTavrinUSBDevice* device) {
    const DeviceCategoryInfo& category = DeviceCategoryTable[categoryRow];
    entry->ShowSyncOption(false);
    entry->SetGroup(category.tabHeaderCtrl);
    entry->BindPage(MainWndNames::PageSwitch, pageIndex);
    entry->SetPowerTab(category.powerSwitchCtrl, powerIndex);
    entry->SetDeviceType(category.deviceType, category.subType);
    entry->SetVisible(false);
    entry->SetDeviceName(category.kindName);
    entry->SetDevice(device);
    entry->SetRepaintControl(device->GetSelectPanel());
}
