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
