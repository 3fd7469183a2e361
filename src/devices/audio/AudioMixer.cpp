/*
 * Opens mixer 0 and registers the owner window for audio device-interface notifications, keeping
 * both handles in the caller's state. A repeated call releases the old handles first, so the same
 * state can be passed again.
 */
#include "devices/audio/AudioMixer.h"

#include <dbt.h>

namespace {

// KSCATEGORY_AUDIO, the device-interface class of audio devices.
const GUID kAudioInterfaceClass = {
    0x6994AD04, 0x93EF, 0x11D0, {0xA3, 0xCC, 0x00, 0xA0, 0xC9, 0x22, 0x31, 0x96}};

}  // namespace

void OpenAudioMixer(HWND owner, AudioMixerState& state) {
    if (state.handle) {
        mixerClose(state.handle);
        state.handle = nullptr;
    }
    state.deviceCount = mixerGetNumDevs();
    // The capabilities are read only after a successful open; otherwise caps keeps its earlier
    // contents.
    if (state.deviceCount > 0 && mixerOpen(&state.handle, 0, reinterpret_cast<DWORD_PTR>(owner), 0,
                                           CALLBACK_WINDOW) == MMSYSERR_NOERROR) {
        mixerGetDevCapsW(reinterpret_cast<UINT_PTR>(state.handle), &state.caps, sizeof state.caps);
    }
    if (state.notification) UnregisterDeviceNotification(state.notification);
    DEV_BROADCAST_DEVICEINTERFACE_W filter = {};
    filter.dbcc_size = sizeof filter;
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kAudioInterfaceClass;
    // Without an owner the handle becomes null, so the next call has nothing to unregister.
    state.notification =
        owner ? RegisterDeviceNotificationW(owner, &filter, DEVICE_NOTIFY_WINDOW_HANDLE) : nullptr;
    RegisterWindowMessageW(L"winmm_devicechange");
}
