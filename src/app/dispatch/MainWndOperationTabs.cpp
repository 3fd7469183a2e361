// The operation tabs of a device page's profile bar: the tab picked shows its function page, whatever the
// device's kind.
#include <iterator>

#include "app/window/MainWnd.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/DeviceProfileUI.h"
#include "ui/UIManager.h"
#include "ui/UIOption.h"

namespace {

// By tab number, from 1, as the dispatch gives it.
constexpr const wchar_t* kOperationTabs[] = {
    NotifyNames::LightTab,  NotifyNames::KeyTab,   NotifyNames::MacroTab, NotifyNames::SystemTab,
    NotifyNames::CursorTab, NotifyNames::VoiceTab, NotifyNames::MagicTab, NotifyNames::Virtual71Tab,
};

// The tab a pick deselects reports it too; only the tab now selected is the user's pick.
bool IsTabPicked(CTavrinUSBDevice& device, int tab) {
    if (tab < 1 || tab > static_cast<int>(std::size(kOperationTabs))) return false;
    DuiLib::CPaintManagerUI* manager = device.GetManager();
    DuiLib::CControlUI* control =
        manager ? manager->FindSubControlByName(&device, kOperationTabs[tab - 1]) : nullptr;
    auto* option = control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    return option && option->IsSelected();
}

}  // namespace

void CMainWnd::OnOperationTab(int tab) {
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device || !IsTabPicked(*device, tab)) return;
    device->ShowFunctionPage(tab);
    if (CDeviceProfileUI* panel = device->GetProfilePanel()) panel->SelectOperationTab(tab);
}
