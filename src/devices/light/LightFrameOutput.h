#pragma once
// Sends a device's zone colours as one light frame and tints the page's light buttons with them.
//
// Threads: runs on the UI thread (the device list entry's light output timer), the only thread that touches
// the preview; it reads the zone colours that the light and light-sync threads write, and sends on the
// command channel under the channel's own locks.
#include <cstdint>

#include "devices/light/ZoneLightEngine.h"
#include "hid/HidCommandChannel.h"

// The page preview of the zones; the device object maps a zone to its light button and skips buttons that
// are missing or hidden.
class ILightPreview {
public:
    virtual ~ILightPreview() = default;
    // tint is red | blue << 8 | green << 16, the order the light buttons take; alpha is the zone's level.
    virtual void ShowZoneLight(int zone, uint32_t tint, uint8_t alpha) = 0;
};

constexpr uint32_t kFailedFramePauseMs = 200;

// A zone colour as the light buttons take it: red | blue << 8 | green << 16.
uint32_t PreviewTint(const ZoneColor& color);
// Every zone shown on the preview, nothing sent: for a kind whose light output is its page preview only.
void ShowPreview(const CZoneLightEngine& engine, ILightPreview& preview);

// Whether a failed send pauses the caller. A device already known to be silent is not paused: its back-off
// holds the next frame off for seconds anyway, and the pause would only keep the UI thread blocked longer
// than the short wait for the device's answer.
enum class FailedFramePause { Pause, None };

// Nothing happens while the host does not drive the lights. In receiver mode nothing is sent and the
// result is HID_OK. A failed send pauses the caller for kFailedFramePauseMs on the engine's clock (unless
// told not to) rather than retrying.
HidResult OutputLightFrame(const CZoneLightEngine& engine, CHidCommandChannel& channel,
                           ILightPreview* preview, FailedFramePause pause = FailedFramePause::Pause);
