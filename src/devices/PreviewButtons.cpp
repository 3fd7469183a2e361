/*
 * Tints a button with a zone's colour, skipping it when tint, level and shown state all match, so
 * a hidden light is set again.
 */
#include "devices/PreviewButtons.h"

#include "controls/DeviceKeyButtonUI.h"
#include "devices/light/LightFrameOutput.h"

void ShowZoneOnButton(CDeviceKeyButtonUI* button, const ZoneColor& color, bool repaint) {
    const DWORD tint = PreviewTint(color);
    if (button->GetLightColor() == tint && button->GetLightLevel() == color.level && button->IsLightShown())
        return;
    button->SetLightColor(tint, color.level, true);
    if (repaint) button->Invalidate();
}
