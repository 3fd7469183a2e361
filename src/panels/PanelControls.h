#pragma once
// Registers the setting panels with the control factory under their class names, so layouts create them
// from their elements (<KeySetControl>, <DeviceProfile>, <LightControl>, <MpDevicePower>, <Voice9170Control>,
// <MagicControl>, <ShootControl>).
void RegisterPanelControls();
