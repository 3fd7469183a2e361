#include "app/StartupControls.h"

#include "app/DeviceOptionNames.h"
#include "app/DeviceOptionUI.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/TavrinUSBDeviceNames.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

const StartupControlRow kStartupControlRows[] = {
    {L"CSelectPanelUI", &CSelectPanelUI::CreateControl},
    {L"CDeviceKeyButtonUI", &CDeviceKeyButtonUI::CreateControl},
    {DeviceOptionNames::FactoryClass, &CDeviceOptionUI::CreateControl},
    {L"CMpDevicePowerUI", &CMpDevicePowerUI::CreateControl},
    {L"CLightControlUI", &CLightControlUI::CreateControl},
    {L"CKeySetControlUI", &CKeySetControlUI::CreateControl},
    {L"CDeviceProfileUI", &CDeviceProfileUI::CreateControl},
    {DevicePageNames::FactoryClass, &CreateTavrinUSBDevice},
};
const std::size_t kStartupControlRowCount = sizeof(kStartupControlRows) / sizeof(kStartupControlRows[0]);

void RegisterStartupControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    for (const StartupControlRow& row : kStartupControlRows)
        factory->RegistControl(row.className, row.create);
}
