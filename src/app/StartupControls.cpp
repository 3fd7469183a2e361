#include "app/StartupControls.h"

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/RedioMacroButtonUI.h"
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
#include "panels/MpDevicePowerUI.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"

const StartupControlRow kStartupControlRows[] = {
    {kSelectPanelFactory, &CSelectPanelUI::CreateControl},
    {kDeviceKeyButtonFactory, &CDeviceKeyButtonUI::CreateControl},
    {UpdateRowNames::FactoryClass, &CUpdateInfoListItemUI::CreateControl},
    {kRedioMacroButtonFactory, &CRedioMacroButtonUI::CreateControl},
    {DeviceOptionNames::FactoryClass, &CDeviceOptionUI::CreateControl},
    {PowerPanelNames::FactoryClass, &CMpDevicePowerUI::CreateControl},
    {LightPanelNames::FactoryClass, &CLightControlUI::CreateControl},
    {KeySetPanelNames::FactoryClass, &CKeySetControlUI::CreateControl},
    {ProfilePanelNames::FactoryClass, &CDeviceProfileUI::CreateControl},
    {MacroPanelNames::FactoryClass, &CMacroControlUI::CreateControl},
    {MagicPanelNames::FactoryClass, &CMagicControlUI::CreateControl},
    {VoicePanelNames::FactoryClass, &CVoice9170ControlUI::CreateControl},
    {DevicePageNames::FactoryClass, &CreateTavrinUSBDevice},
    {kTavrinMousePadDeviceFactory, &CreateTavrinMousePadDevice},
    {kTavrinHS9170DeviceFactory, &CreateTavrinHS9170Device},
};
const std::size_t kStartupControlRowCount = sizeof(kStartupControlRows) / sizeof(kStartupControlRows[0]);

void RegisterStartupControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    for (const StartupControlRow& row : kStartupControlRows)
        factory->RegistControl(row.className, row.create);
}
