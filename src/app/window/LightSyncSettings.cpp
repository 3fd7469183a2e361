/*
 * Keeps the shared effect settings in one atomic 64-bit word, packed on store and unpacked on
 * load, so a reader gets one whole set.
 */
#include "app/window/LightSyncSettings.h"

#include <atomic>

#include "base/LittleEndian.h"
#include "devices/light/LightSyncWake.h"

namespace {

std::atomic<uint64_t> settingsWord{0};

uint64_t Pack(const LightSyncSettings& s) {
    // The byte order must match the member order Unpack fills, or fields would swap places.
    const uint8_t bytes[8] = {s.effect,     s.brightness, s.speed, s.direction,
                              s.multiColor, s.red,        s.green, s.blue};
    return static_cast<uint64_t>(GetLe32<0>(bytes)) | static_cast<uint64_t>(GetLe32<4>(bytes)) << 32;
}

LightSyncSettings Unpack(uint64_t word) {
    uint8_t b[8] = {};
    PutLe32<0>(b, static_cast<uint32_t>(word));
    PutLe32<4>(b, static_cast<uint32_t>(word >> 32));
    return LightSyncSettings{b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]};
}

}  // namespace

void SetLightSyncSettings(const LightSyncSettings& settings) {
    settingsWord.store(Pack(settings));
    // Woken only after the store, so the thread finds the new settings.
    WakeLightSync();
}

LightSyncSettings GetLightSyncSettings() { return Unpack(settingsWord.load()); }
