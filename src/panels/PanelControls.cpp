/*
 * Gives the control factory a creation function for each panel class, so it has to run before a
 * layout that uses these panels is built.
 */
#include "panels/PanelControls.h"

#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MagicControlUI.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/ShootControlUI.h"
#include "panels/Voice9170ControlUI.h"

void RegisterPanelControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    // The key is the layout's element name with C before it and UI after it: MpDevicePower is
    // registered as CMpDevicePowerUI. Changing one name means changing the other.
    factory->RegistControl(PowerPanelNames::FactoryClass, &CMpDevicePowerUI::CreateControl);
    factory->RegistControl(LightPanelNames::FactoryClass, &CLightControlUI::CreateControl);
    factory->RegistControl(KeySetPanelNames::FactoryClass, &CKeySetControlUI::CreateControl);
    factory->RegistControl(ProfilePanelNames::FactoryClass, &CDeviceProfileUI::CreateControl);
    factory->RegistControl(VoicePanelNames::FactoryClass, &CVoice9170ControlUI::CreateControl);
    factory->RegistControl(MagicPanelNames::FactoryClass, &CMagicControlUI::CreateControl);
    factory->RegistControl(ShootPanelNames::FactoryClass, &CShootControlUI::CreateControl);
}
