#pragma once
// Registers the device picture's controls with the control factory under their class names, so layouts
// create them from their elements (<DeviceKeyButton>, <SelectPanel>).
void RegisterDeviceControls();
