#pragma once
// What the main window shows of one device object: its entry in the device list (shown, selected), its
// page (the page switch on it and the page visible), the no-device panel, and the state of its command
// channel. One reading for every kind; suites wait on the parts they name.
#include <ostream>

class CDeviceOptionUI;
class CMainWnd;
class CTavrinUSBDevice;

namespace e2e {

struct DeviceView {
    bool entryShown = false;
    bool entrySelected = false;
    bool pageShown = false;
    bool noDevice = false;
    bool open = false;
    int receiverMode = 0;
    int chunk = 0;

    // The device is the one listed: entry shown and selected, its page shown, no no-device panel.
    bool Listed() const { return entryShown && entrySelected && pageShown && !noDevice; }
    // Nothing is listed: no entry, no page, the no-device panel.
    bool NothingListed() const { return !entryShown && !pageShown && noDevice; }
};

// The entry bound to `device`, or null.
CDeviceOptionUI* EntryOf(CMainWnd& wnd, const CTavrinUSBDevice* device);
// A null device reads as nothing listed for it.
DeviceView ViewOf(CMainWnd& wnd, CTavrinUSBDevice* device);

std::ostream& operator<<(std::ostream& os, const DeviceView& view);

}  // namespace e2e
