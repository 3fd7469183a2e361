/*
 * Fills the library's control factory with the program's own control classes, so that a class name
 * can be turned into a new control. The table pairs each name with a creation function, and
 * RegisterStartupControls hands the pairs over one by one. InitUiResources calls it during
 * start-up, before the main window is created, so the names are known by the time its layout is
 * built.
 */
#include "app/StartupControls.h"

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "controls/ChartViewUI.h"
#include "controls/CircleProgressUI.h"
#include "controls/CloudShareListItemUI.h"
#include "controls/ComboEditContainerElementUI.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/HandImgButtonUI.h"
#include "controls/HandImgSelectButtonUI.h"
#include "controls/RedioMacroButtonUI.h"
#include "controls/WndUI.h"
#include "controls/SelectPanelUI.h"
#include "controls/UpdateInfoListItemUI.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/TavrinUSBDeviceNames.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MagicControlUI.h"
#include "panels/MagicControls.h"
#include "panels/ShootControlUI.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"

// Each row stores only a function pointer, so no control exists until its creation function is
// called. Panels and plain controls supply a static CreateControl, while the three device rows at
// the end use free functions. CMainWnd::CreateControl has a separate table of element names, and
// some classes, such as CSelectPanelUI, stand in both; a change to how such a class is created may
// concern both tables.
const StartupControlRow kStartupControlRows[] = {
    {kCircleProgressFactory, &CCircleProgressUI::CreateControl},
    {kChartViewFactory, &CChartViewUI::CreateControl},
    {kWndFactory, &CWndUI::CreateControl},
    {kSelectPanelFactory, &CSelectPanelUI::CreateControl},
    {kDeviceKeyButtonFactory, &CDeviceKeyButtonUI::CreateControl},
    {kCloudShareListItemFactory, &CCloudShareListItemUI::CreateControl},
    {UpdateRowNames::FactoryClass, &CUpdateInfoListItemUI::CreateControl},
    {DeviceOptionNames::FactoryClass, &CDeviceOptionUI::CreateControl},
    {PowerPanelNames::FactoryClass, &CMpDevicePowerUI::CreateControl},
    {kComboEditContainerElementFactory, &DuiLib::CComboEditContainerElementUI::CreateControl},
    {kHandImgButtonFactory, &CHandImgButtonUI::CreateControl},
    {kHandImgSelectButtonFactory, &CHandImgSelectButtonUI::CreateControl},
    {kRedioMacroButtonFactory, &CRedioMacroButtonUI::CreateControl},
    {LightPanelNames::FactoryClass, &CLightControlUI::CreateControl},
    {MacroPanelNames::FactoryClass, &CMacroControlUI::CreateControl},
    {KeySetPanelNames::FactoryClass, &CKeySetControlUI::CreateControl},
    {ProfilePanelNames::FactoryClass, &CDeviceProfileUI::CreateControl},
    {ShootPanelNames::FactoryClass, &CShootControlUI::CreateControl},
    {MagicPanelNames::FactoryClass, &CMagicControlUI::CreateControl},
    {VoicePanelNames::FactoryClass, &CVoice9170ControlUI::CreateControl},
    {DevicePageNames::FactoryClass, &CreateTavrinUSBDevice},
    {kTavrinMousePadDeviceFactory, &CreateTavrinMousePadDevice},
    {kTavrinHS9170DeviceFactory, &CreateTavrinHS9170Device},
};
// Computed here, where the array's size is known, so the count follows the table: its 23 rows give
// 23.
const std::size_t kStartupControlRowCount = sizeof(kStartupControlRows) / sizeof(kStartupControlRows[0]);

void RegisterStartupControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    // Walks the array itself rather than the count, so a new row is registered with no other
    // change here.
    for (const StartupControlRow& row : kStartupControlRows)
        factory->RegistControl(row.className, row.create);
}
