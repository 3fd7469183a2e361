/*
 * Gathers what the window shows of one device into a DeviceView, read afresh on each call. EntryOf
 * finds the device's list entry, and ViewOf combines it with the page switch, the device's own
 * control and its command channel. Nothing is cached, so a test can call ViewOf repeatedly while
 * it waits for a change.
 */
#include "e2e/DeviceView.h"

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "devices/TavrinUSBDevice.h"
#include "e2e/ControlState.h"

namespace e2e {

CDeviceOptionUI* EntryOf(CMainWnd& wnd, const CTavrinUSBDevice* device) {
    if (!device) return nullptr;
    for (int i = 0; i < wnd.GetDeviceEntryCount(); ++i) {
        CDeviceOptionUI* entry = wnd.GetDeviceEntry(i);
        // Matched by object identity, so two devices of one kind are told apart.
        if (entry && entry->GetDevice() == device) return entry;
    }
    return nullptr;
}

DeviceView ViewOf(CMainWnd& wnd, CTavrinUSBDevice* device) {
    DuiLib::CPaintManagerUI& pm = *wnd.GetPaintManager();
    DeviceView view;
    if (CDeviceOptionUI* entry = EntryOf(wnd, device)) {
        view.entryShown = entry->IsEntryVisible();
        view.entrySelected = entry->IsDeviceSelected();
        // The switch standing on the entry's page is not enough; the device's control must be
        // visible too. Without an entry, pageShown stays false.
        view.pageShown = ReadControl(pm, MainWndNames::PageSwitch).curSel == entry->GetBoundPageIndex() &&
                         ReadControl(device).visible;
    }
    if (device) {
        CHidCommandChannel& channel = device->GetCommandChannel();
        view.open = channel.IsOpen() != 0;
        view.receiverMode = channel.ReceiverMode();
        view.chunk = channel.ChunkSize();
    }
    // Read even for a null device, so NothingListed can hold for one.
    view.noDevice = ReadControl(pm, MainWndNames::NoDevice).visible;
    return view;
}

std::ostream& operator<<(std::ostream& os, const DeviceView& v) {
    return os << "{entry " << (v.entryShown ? "shown" : "hidden") << (v.entrySelected ? " selected" : "")
              << ", page " << (v.pageShown ? "shown" : "not shown") << ", no-device panel " << v.noDevice
              << ", channel " << (v.open ? "open" : "closed") << " receiver " << v.receiverMode << " chunk "
              << v.chunk << "}";
}

}  // namespace e2e
