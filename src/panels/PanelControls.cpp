#include "panels/PanelControls.h"

#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

void RegisterPanelControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(PowerPanelNames::FactoryClass, &CMpDevicePowerUI::CreateControl);
    factory->RegistControl(LightPanelNames::FactoryClass, &CLightControlUI::CreateControl);
    factory->RegistControl(KeySetPanelNames::FactoryClass, &CKeySetControlUI::CreateControl);
    factory->RegistControl(ProfilePanelNames::FactoryClass, &CDeviceProfileUI::CreateControl);
}
