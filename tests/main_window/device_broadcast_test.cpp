// The flags the window tells every device object reach the mice, mouse pads and keyboards but never a
// headset, which drives its lights by itself, and the discovery keeps one list per kind row whatever way
// (cable or receiver) a kind is named by.
#include <gtest/gtest.h>

#include <vector>

#include "MainWindowBench.h"
#include "devices/TavrinUSBDevice.h"

namespace {

class KindDevice : public CTavrinUSBDevice {
public:
    explicit KindDevice(int kind) { SetKindAndRole(kind, 0); }
};

TEST(DeviceBroadcast, PageActiveAndHostLightControlReachEveryKindButTheHeadset) {
    mainwnd::DataRoots roots;
    KindDevice mouse(KindMouse), keyboard(KindKeyboard), pad(KindMousePad), headset(KindUsbHeadset);
    const std::vector<KindDevice*> all = {&mouse, &keyboard, &pad};
    CMainWnd wnd;  // after the devices: it goes first
    for (KindDevice* device : all) ASSERT_TRUE(wnd.Discovery().AddDevice(device->GetDeviceKind(), device));
    ASSERT_TRUE(wnd.Discovery().AddDevice(KindUsbHeadset, &headset));
    ASSERT_EQ(wnd.GetHeadsets(), (std::vector<CTavrinUSBDevice*>{&headset}));
    const int headsetActive = headset.IsPageActive();
    const int headsetControl = headset.IsHostLightControl();

    wnd.BroadcastPageActive(0);
    wnd.BroadcastHostLightControl(0);
    for (KindDevice* device : all) {
        SCOPED_TRACE(device->GetDeviceKind());
        EXPECT_EQ(device->IsPageActive(), 0);
        EXPECT_EQ(device->IsHostLightControl(), 0);
    }
    wnd.BroadcastPageActive(1);
    wnd.BroadcastHostLightControl(1);
    for (KindDevice* device : all) {
        SCOPED_TRACE(device->GetDeviceKind());
        EXPECT_EQ(device->IsPageActive(), 1);
        EXPECT_EQ(device->IsHostLightControl(), 1);
    }
    EXPECT_EQ(headset.IsPageActive(), headsetActive);
    EXPECT_EQ(headset.IsHostLightControl(), headsetControl);
}

TEST(DeviceBroadcast, AKindIsListedUnderEitherOfItsWays) {
    mainwnd::DataRoots roots;
    KindDevice mouse(KindMouse), keyboard(KindKeyboard);
    CMainWnd wnd;
    EXPECT_TRUE(wnd.Discovery().AddDevice(KindMouseReceiver, &mouse));
    EXPECT_TRUE(wnd.Discovery().AddDevice(KindKeyboard, &keyboard));
    EXPECT_FALSE(wnd.Discovery().AddDevice(KindHub, &mouse));
    EXPECT_FALSE(wnd.Discovery().AddDevice(KindMouse, nullptr));
    EXPECT_EQ(wnd.GetMice(), (std::vector<CTavrinUSBDevice*>{&mouse}));
    EXPECT_EQ(wnd.Discovery().Devices(KindKeyboardReceiver), (std::vector<CTavrinUSBDevice*>{&keyboard}));
    EXPECT_TRUE(wnd.GetMousePads().empty());
    EXPECT_TRUE(wnd.Discovery().Devices(KindHub).empty());
    EXPECT_EQ(wnd.Discovery().AllDevices(), (std::vector<CTavrinUSBDevice*>{&mouse, &keyboard}));
}

}  // namespace
