/*
 * Hands two CreateControl functions to the single shared factory; an element needs its
 * registration before a layout using it is built.
 */
#include "controls/DeviceControls.h"

#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "ui/UIControlFactory.h"

void RegisterDeviceControls() {
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(kDeviceKeyButtonFactory, &CDeviceKeyButtonUI::CreateControl);
    factory->RegistControl(kSelectPanelFactory, &CSelectPanelUI::CreateControl);
}
