// The headset's one event listener (kind 7), the device base's, on its one collection.
#include <string>
#include <vector>

#include "HeadsetTestSupport.h"
#include "common/DebugLogCapture.h"
#include "common/HandOffRecorder.h"

using namespace headsettest;

namespace {

// Every report read is logged, and a sync request once more after it, as the keyboard's listeners do;
// nothing but the sync request reaches the UI thread.
TEST(HeadsetListener, EveryReportIsLoggedAndASyncRequestOnceMore) {
    testsupport::HandOffRecorder requests;  // before the headset: its listener hands off until it goes
    HeadsetBench bench;
    bench.headset.SetEventHandOff(requests.HandOff());
    testsupport::DebugLogCapture log;
    // The headset's reports come on its one collection, the command collection.
    const std::wstring path = bench.rig.headset.VendorOf(sim::SimPort::Wired)->Path();
    ASSERT_TRUE(bench.headset.OpenEventListener(path.c_str(), KindUsbHeadset));
    for (uint16_t code : {uint16_t(0x0404), uint16_t(0x1002), uint16_t(EventSyncRequest)})
        ASSERT_EQ(bench.rig.headset.SendEvent(code), 1u);
    ASSERT_TRUE(requests.WaitFor(1, 3000));
    const std::vector<std::wstring> expected = {kEventReportLogLine, kEventReportLogLine, kEventReportLogLine,
                                                kSyncRequestLogLine};
    EXPECT_EQ(log.LinesAmong({kEventReportLogLine, kSyncRequestLogLine}), expected);
    EXPECT_EQ(requests.Taken(), std::vector<DeviceEventRequest>{DeviceEventRequest::Sync});
    bench.headset.CloseEventListener(KindUsbHeadset);
}

}  // namespace
