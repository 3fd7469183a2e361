// The key and macro write: the macros the keys play, then the key table that points into them. A macro
// area the device cannot hold, or one macro too long for it, stops before the key table: a table naming
// blocks that were not written would play the wrong events.
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"

namespace {

constexpr int kMacroAreaTooLargeMessage = 16;
constexpr int kMacroTooLongMessage = 26;
constexpr int kMacroWriteUnreachable = -1;
constexpr int kLongestMacroSize = 128;  // a size value is half a macro's event count
constexpr int kKeyTableWritten = 1;

}  // namespace

CMainWnd::KeyWriteResult CMainWnd::WriteKeysAndMacros(CTavrinUSBDevice* device) {
    if (!device) return KeyWriteResult::WriteFailed;
    const int area = device->WriteMacros(device->CollectKeyMacros());
    if (area > 0) {
        ShowNumberedMessage(kMacroAreaTooLargeMessage, area);
        return KeyWriteResult::Stopped;
    }
    bool failed = false;
    if (area == kMacroWriteUnreachable) {
        ShowWriteFailed();
        failed = true;
    }
    for (int size : device->MacroSizeList()) {
        if (size > kLongestMacroSize) {
            ShowNumberedMessage(kMacroTooLongMessage, 2 * size - 2 * kLongestMacroSize);
            return KeyWriteResult::Stopped;
        }
    }
    // A kind without keys has no table to take; its answer means nothing.
    const int table = device->WriteCurrentKeyAssignments();
    if (device->GetKeyPanel() && table != kKeyTableWritten) {
        ShowWriteFailed();
        failed = true;
    }
    return failed ? KeyWriteResult::WriteFailed : KeyWriteResult::Written;
}

// The write button. The profile file keeps the keys even when the device did not take them, and the edit
// stays pending then, so the user can write again. A message that stopped the write keeps the file as it
// was: the keys it holds would name macros the device does not have.
void CMainWnd::WriteKeysToDevice() {
    DeviceCommandScope command(*this);
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device) {
        SetEditIdle(false, true);
        return;
    }
    if (!device->GetKeyPanel()) return;
    const KeyWriteResult result = WriteKeysAndMacros(device);
    if (result == KeyWriteResult::Stopped) return;
    device->SaveProfile();
    if (result == KeyWriteResult::Written) SetEditIdle(false, true);
}
