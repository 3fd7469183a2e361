/*
 * Passes light effects, zone colours and settings through to m_engine, and brings the resulting
 * light out in two ways: as a frame to the device over m_commandChannel and as tints on the page's
 * light buttons. Both ways draw the page through LightButtonPreview, which works on
 * m_lightButtons. OutputLightFrame serves the device and the page together, ShowLightPreview the
 * page alone.
 */
#include "controls/DeviceKeyButtonUI.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/LightRecordConvert.h"

void CTavrinUSBDevice::StepBreathing() { m_engine.StepBreathing(); }
void CTavrinUSBDevice::StepPaletteBreathing() { m_engine.StepPaletteBreathing(); }
void CTavrinUSBDevice::ShowStaticColor() { m_engine.ShowStaticColor(); }
void CTavrinUSBDevice::StepColorCycle() { m_engine.StepColorCycle(); }
void CTavrinUSBDevice::StepFlash() { m_engine.StepFlash(); }
void CTavrinUSBDevice::StepPaletteFlash() { m_engine.StepPaletteFlash(); }
void CTavrinUSBDevice::TurnLightsOff() { m_engine.TurnLightsOff(); }

void CTavrinUSBDevice::LightButtonPreview::ShowZoneLight(int zone, uint32_t tint, uint8_t alpha) {
    // A zone need not have a button: the list holds null until a light button of that number is
    // bound, and it is empty after ClearPageButtons.
    if (zone < 0 || zone >= static_cast<int>(m_buttons.size())) return;
    CDeviceKeyButtonUI* button = m_buttons[static_cast<size_t>(zone)];
    if (button && button->IsVisible()) button->SetLightColor(tint, alpha, true);
}

// A device that stopped answering gets no frame until its back-off lets one through; the page keeps showing
// the light meanwhile.
void CTavrinUSBDevice::OutputLightFrame() {
    LightButtonPreview preview(m_lightButtons);
    const bool sent = RunPeriodicPass(kSilentLightRetryMs, [&] {
        // The back-off already spaces the frames to a silent device, so a failed one asks for no
        // pause on top of it.
        const FailedFramePause pause =
            m_silence.IsSilent() ? FailedFramePause::None : FailedFramePause::Pause;
        ::OutputLightFrame(m_engine, m_commandChannel, &preview, pause);
    });
    // sent tells that the pass ran, not that the device took the frame; a pass that ran was handed
    // the preview itself.
    if (!sent && m_engine.IsHostLightControl()) ShowPreview(m_engine, preview);
}

void CTavrinUSBDevice::ShowLightPreview() {
    LightButtonPreview preview(m_lightButtons);
    ShowPreview(m_engine, preview);
}

void CTavrinUSBDevice::SetZoneColor(int index, uint32_t color) { m_engine.SetZoneColor(index, color); }

ZoneColor CTavrinUSBDevice::GetZoneColor(int index) { return m_engine.GetZoneColor(index); }

void CTavrinUSBDevice::DecayKeyBrightness(int position, int flag) {
    m_engine.DecayKeyBrightness(position, flag);
}
void CTavrinUSBDevice::LightRingKeys() { m_engine.LightRingKeys(); }
void CTavrinUSBDevice::RotateRing(bool forward) { m_engine.RotateRing(forward); }
void CTavrinUSBDevice::ClearKeyBuffer() { m_engine.ClearKeyBuffer(); }

void CTavrinUSBDevice::SetLightSettings(LightSettings settings) {
    m_engine.SetLightSettings(ToLightSettingsImage(settings));
}

LightSettings CTavrinUSBDevice::GetLightSettings() const {
    return ToLightSettings(m_engine.GetLightSettingsImage());
}

void CTavrinUSBDevice::SetHostLightControl(int on) {
    m_engine.SetHostLightControl(on);
    // The channel is told for the keyboard kind alone, and just when control is switched on;
    // otherwise the call ends with the engine.
    if (on && m_deviceKind == KindKeyboard) m_commandChannel.EnableHostLightControl();
}
