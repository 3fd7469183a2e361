// The end of a range selection on a device picture. On the mouse, a selection that covers every light zone
// reloads the profile file of the window's profile name and writes it to the mouse.
#include <vector>

#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/dispatch/MainWndNotifyRows.h"
#include "base/DebugOutput.h"
#include "controls/DeviceKeyButtonUI.h"
#include "devices/TavrinUSBDevice.h"
#include "profile/JsonFileHelper.h"

using namespace DuiLib;

namespace {

// The zone a text names as "light_" k, or -1.
int LightZoneOf(const CDuiString& text) {
    CDuiString prefix;
    int zone = 0;
    if (!SplitRoutedName(text, prefix, zone) || prefix.CompareNoCase(NotifyNames::LightButtonPrefix) != 0)
        return -1;
    return zone;
}

}  // namespace

// The keyboard page keeps its selection in its key buttons.
void CMainWnd::OnKeyboardKeyLightSelectEnd(CControlUI*) {}

void CMainWnd::OnMouseKeyLightSelectEnd(CControlUI* panel) {
    CTavrinUSBDevice* device = GetCurrentDevice();
    auto* container = panel ? static_cast<CContainerUI*>(panel->GetInterface(L"Container")) : nullptr;
    if (!device || !container) return;
    const int zones = device->GetZoneCount();
    if (zones <= 0 || zones > kMaxZones) return;
    std::vector<int> covered(static_cast<size_t>(zones), 0);
    bool anySelected = false;
    for (int i = 0; i < container->GetCount(); ++i) {
        CControlUI* child = container->GetItemAt(i);
        if (!child || CDuiString(child->GetClass()).Compare(kDeviceKeyButtonClass) != 0) continue;
        auto* button = static_cast<CDeviceKeyButtonUI*>(child);
        for (const CDuiString& text : {button->GetName(), button->GetUserData()}) {
            const int zone = LightZoneOf(text);
            if (zone < 0) continue;
            const int selected = button->IsRangeSelected();
            if (selected) anySelected = true;
            if (zone < zones) covered[static_cast<size_t>(zone)] = (selected || !button->IsVisible()) ? 1 : 0;
        }
    }
    if (!anySelected) return;
    for (int flag : covered) {
        if (!flag) return;
    }
    const CDuiString folder = GetAppDataFolder();
    if (folder.IsEmpty()) return;
    const CDuiString path = folder + m_profileName + L".json";
    if (CJsonFileHelper().LoadJsonFile(path.GetData()).isNull()) return;
    device->LoadProfile();
    device->RefreshPage();
    if (device->WriteDeviceSettings(0, 0, 1, screenWidth, screenHeight) != 1)
        DebugOutput(L"writing the selected zones' profile failed");
    device->ApplyLightSettings();
}
