/*
 * Keeps the tables of key and light buttons of a device page and fills them from the layout by the
 * number in each control's name. The counts have to be set before InitPage runs, because a button
 * whose number lies outside its table is not bound. The tables hold plain pointers, null where the
 * layout gave no button, so whoever reads an entry checks it. The device kind, slot role and power
 * panel are kept here as well.
 */
#include <algorithm>
#include <cwchar>

#include "controls/DeviceKeyButtonUI.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/MpDevicePowerUI.h"
#include "base/NameHelpers.h"

namespace {

constexpr DWORD kWhiteTint = 0x00FFFFFF;
constexpr int kFullLevel = 255;

bool IsClass(DuiLib::CControlUI* control, const wchar_t* className) {
    return control && wcscmp(control->GetClass(), className) == 0;
}

// The button behind a control of class "DeviceKeyButton", or null for any other control.
CDeviceKeyButtonUI* AsDeviceKeyButton(DuiLib::CControlUI* control) {
    // GetInterface gives an untyped pointer, so the class name is compared first to make the cast
    // below it valid.
    if (!IsClass(control, kDeviceKeyButtonClass)) return nullptr;
    return static_cast<CDeviceKeyButtonUI*>(control->GetInterface(kDeviceKeyButtonClass));
}

// Buttons bound below the new size stay bound.
template <class T>
void ResizeButtons(std::vector<T*>& buttons, int count) {
    // Growing adds null entries; shrinking drops pointers and leaves the controls themselves
    // alone.
    buttons.resize(static_cast<size_t>(std::max(0, count)), nullptr);
}

}  // namespace

void CTavrinUSBDevice::SetKeyCount(int count) {
    count = std::max(0, std::min(count, kMaxKeyButtons));
    if (count == m_keyCount) return;
    m_keyCount = count;
    ResizeButtons(m_keyButtons, count);
}

void CTavrinUSBDevice::SetZoneCount(int count) {
    count = std::max(0, std::min(count, kMaxZones));
    // Table and engine get the same clamped count, so zone i and light button i belong together. A
    // count of -3 becomes 0 and empties both.
    ResizeButtons(m_lightButtons, count);
    // The engine clears every zone colour and area entry whether or not the count changed.
    m_engine.SetZoneCount(count);
}

void CTavrinUSBDevice::SetHasPowerReport(int flag) {
    m_hasPowerReport = flag;
    ShowPowerLayoutIfSet();
}

void CTavrinUSBDevice::SetPowerPanel(CMpDevicePowerUI* panel) {
    m_powerPanel = panel;
    ShowPowerLayoutIfSet();
}

// Both setters end here, so the panel gets the right layout whether it or the flag arrives last;
// until there is a panel the flag is just stored.
void CTavrinUSBDevice::ShowPowerLayoutIfSet() {
    if (m_powerPanel) m_powerPanel->ShowPowerLayout(m_hasPowerReport != 0);
}

void CTavrinUSBDevice::SetKindAndRole(int kind, int role) {
    m_deviceKind = kind;
    m_slotRole = role;
}

void CTavrinUSBDevice::SetSlotRole(int role) {
    if (role != m_slotRole) m_slotRole = role;
}

void CTavrinUSBDevice::SetDeviceSlot(const DeviceSlot& slot) {
    m_deviceSlot = slot;
    // This call resets the role to 0 and the next one puts in the slot's own, so the order of the
    // two matters.
    SetKindAndRole(slot.deviceType, 0);
    SetSlotRole(slot.role);
}

CDeviceKeyButtonUI* CTavrinUSBDevice::GetKeyButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_keyButtons.size())) return nullptr;
    return m_keyButtons[static_cast<size_t>(index)];
}

CDeviceKeyButtonUI* CTavrinUSBDevice::GetLightButton(int index) const {
    if (index < 0 || index >= static_cast<int>(m_lightButtons.size())) return nullptr;
    return m_lightButtons[static_cast<size_t>(index)];
}

void CTavrinUSBDevice::ClearPageButtons() {
    // The count is reset with the table: if it kept its old value, SetKeyCount with that same
    // value would return early and leave the table empty.
    m_keyCount = 0;
    m_keyButtons.clear();
    m_lightButtons.clear();
    m_engine.SetZoneCount(0);
}

void CTavrinUSBDevice::SetPageXml(const DuiLib::CDuiString& path) {
    m_pageXml = path;
    m_binder.SetLayoutFile(path);
}

void CTavrinUSBDevice::InitPage() {
    // A device without a layout file has no page, so buttons bound earlier are dropped.
    if (m_pageXml.IsEmpty()) {
        ClearPageButtons();
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        DuiLib::CControlUI* child = GetItemAt(i);
        // The search ends at the first child of the panel class, even when that child yields no
        // interface; a missing panel is reported just when no child has the class.
        if (!IsClass(child, kSelectPanelClass)) continue;
        m_selectPanel = static_cast<CSelectPanelUI*>(child->GetInterface(kSelectPanelClass));
        if (m_selectPanel)
            BindButtonsOf(static_cast<DuiLib::CContainerUI*>(child->GetInterface(L"Container")));
        return;
    }
    m_binder.ReportMissing(L"child of class", kSelectPanelClass);
}

void CTavrinUSBDevice::BindButtonsOf(DuiLib::CContainerUI* container) {
    if (!container) return;
    // Direct children are looked at, so a button nested in a further container is not bound.
    for (int i = 0; i < container->GetCount(); ++i) {
        DuiLib::CControlUI* child = container->GetItemAt(i);
        if (IsClass(child, kDeviceKeyButtonClass)) BindDeviceButton(child, child->GetName());
    }
}

void CTavrinUSBDevice::BindDeviceButton(DuiLib::CControlUI* control, const DuiLib::CDuiString& name) {
    CDeviceKeyButtonUI* button = AsDeviceKeyButton(control);
    DuiLib::CDuiString prefix;
    int number = 0;
    if (!button || !SplitIndexedName(name, prefix, number) || number < 0) return;
    // With a table of 8 keys, "KEY_7" fills entry 7, while "key_8" matches neither branch and is
    // skipped. If two buttons carry the same number, the later one replaces the earlier.
    if (prefix.CompareNoCase(DevicePageNames::KeyButtonPrefix) == 0 &&
        number < static_cast<int>(m_keyButtons.size())) {
        m_keyButtons[static_cast<size_t>(number)] = button;
    } else if (prefix.CompareNoCase(DevicePageNames::LightButtonPrefix) == 0 &&
               number < static_cast<int>(m_lightButtons.size())) {
        m_lightButtons[static_cast<size_t>(number)] = button;
        // The button shows full white until a light frame or preview gives it a colour.
        button->SetLightColor(kWhiteTint, kFullLevel, true);
    }
}
