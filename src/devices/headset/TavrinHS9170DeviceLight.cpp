// The headset's light output: its page preview and a burst of light reports per tick.
#include "devices/headset/HeadsetLedOutput.h"
#include "devices/headset/TavrinHS9170Device.h"

void CTavrinHS9170Device::OutputLightFrame() {
    m_lastBurstTaken = 0;
    if (!IsHostLightControl()) return;
    ShowLightPreview();
    if (!m_commandChannel.IsWayOpen(HID_INTERFACE_WIRED)) return;
    m_lastBurstTaken = SendHeadsetLedBurst(m_engine, m_commandChannel.RawWay(HID_INTERFACE_WIRED));
}
