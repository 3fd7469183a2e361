#include "panels/PanelControls.h"

#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

void RegisterPanelControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(L"CMpDevicePowerUI", &CMpDevicePowerUI::CreateControl);
    factory->RegistControl(L"CLightControlUI", &CLightControlUI::CreateControl);
    factory->RegistControl(L"CKeySetControlUI", &CKeySetControlUI::CreateControl);
    factory->RegistControl(L"CDeviceProfileUI", &CDeviceProfileUI::CreateControl);
}
