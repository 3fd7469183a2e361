#pragma once
// The page preview of a light: a button over a zone is tinted with the zone's colour.
#include "devices/light/ZoneColor.h"

class CDeviceKeyButtonUI;

// Only a button whose tint changed is touched, and repainted only when asked (an active page).
void ShowZoneOnButton(CDeviceKeyButtonUI* button, const ZoneColor& color, bool repaint);
