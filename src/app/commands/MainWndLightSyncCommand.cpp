// "Same mode for all": the current device's effect becomes the shared effect of every open device. Each
// device keeps its own record but for the light values, and shows the effect in its own kind's mode, so
// its profile and the device's own record carry what it shows.
#include "app/commands/LightSaveChain.h"
#include "app/window/LightSyncModes.h"
#include "app/window/LightSyncSettings.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/LightControlUI.h"

namespace {

LightSyncSettings SyncSettingsOf(uint8_t effect, const LightSettings& source) {
    return LightSyncSettings{effect,     source.Brightness, source.Speed, source.Direction, source.MultiColor,
                             source.Red, source.Green,      source.Blue};
}

// The target's own record with the light values of the source and the mode of the target's kind.
LightSettings SyncedRecord(const LightSettings& own, const LightSettings& source, uint8_t mode) {
    LightSettings record = own;
    static_cast<LightParams&>(record) = LightParamsOf(source);
    record.Mode = mode;
    return record;
}

// The kind whose modes a list's devices use.
int ListKind(int list) {
    static constexpr int kinds[] = {KindKeyboard, KindMouse, KindMousePad, KindUsbHeadset};
    return kinds[list];
}

}  // namespace

void CMainWnd::OnLightSyncAll() {
    DeviceCommandScope scope(*this);
    CTavrinUSBDevice* current = GetCurrentDevice();
    if (!current) return;
    const LightSettings source = current->GetLightSettings();
    const int effect = LightSyncEffectOfMode(current->GetDeviceKind(), source.Mode);
    if (effect < 0) return;
    SetLightSyncSettings(SyncSettingsOf(static_cast<uint8_t>(effect), source));
    const std::vector<CTavrinUSBDevice*>* lists[] = {&GetKeyboards(), &GetMice(), &GetMousePads(),
                                                     &GetHeadsets()};
    for (int list = 0; list < 4; ++list) {
        const int mode = LightSyncModeOf(ListKind(list), effect);
        if (mode < 0) continue;
        for (CTavrinUSBDevice* device : *lists[list]) {
            if (!device || !device->GetCommandChannel().IsOpen()) continue;
            const LightSettings record =
                SyncedRecord(device->GetLightSettings(), source, static_cast<uint8_t>(mode));
            device->SetLightSync(1);
            if (CLightControlUI* panel = device->GetLightPanel()) panel->SetLightSettings(record);
            SaveLightChain(*this, *device, record);
        }
    }
}
