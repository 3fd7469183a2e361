/*
 * Turns the engine's current zone colours into preview tints and one light frame for the command
 * channel. The preview is fed before the receiver mode test, so it follows the colours even when
 * nothing is sent.
 */
#include "devices/light/LightFrameOutput.h"

#include "base/LittleEndian.h"

uint32_t PreviewTint(const ZoneColor& c) {
    // Blue comes before green here: red 0x11, green 0x22, blue 0x33 give 0x00223311.
    const uint8_t tint[4] = {c.red, c.blue, c.green, 0};
    return GetLe32<0>(tint);
}

void ShowPreview(const CZoneLightEngine& engine, ILightPreview& preview) {
    const int zones = engine.GetZoneCount();
    for (int i = 0; i < zones; ++i) {
        const ZoneColor c = engine.GetZoneColor(i);
        preview.ShowZoneLight(i, PreviewTint(c), c.level);
    }
}

HidResult OutputLightFrame(const CZoneLightEngine& engine, CHidCommandChannel& channel,
                           ILightPreview* preview, FailedFramePause pause) {
    if (!engine.IsHostLightControl()) return HID_OK;
    uint8_t frame[kLightFrameSize];
    const int length = engine.BuildLightFrame(frame);
    if (preview) ShowPreview(engine, *preview);
    if (channel.ReceiverMode()) return HID_OK;
    const HidResult result = channel.SendLightFrame(frame, static_cast<uint32_t>(length));
    if (result != HID_OK && pause == FailedFramePause::Pause) engine.Clock().SleepMs(kFailedFramePauseMs);
    return result;
}
