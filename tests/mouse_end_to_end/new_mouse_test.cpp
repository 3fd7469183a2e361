// What a new user meets: a mouse fresh from the factory connects showing its own light, stage and polling
// rate, read from its record, not a dark page of zeros.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "MouseAppSupport.h"
#include "sim/SimMouse.h"

namespace {

using mouse_e2e::Indexed;
using mouse_e2e::Way;

class NewMouse : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    // Builds the expected values from the simulator's own factory bytes, so no number is written
    // out in this test. The record starts zeroed and the copy stops at kMouseRecordSize: a shorter
    // source leaves zeros at the end, a longer one is cut.
    static MouseRecordValues Factory() {
        const std::vector<uint8_t> bytes = sim::SimMouseFactoryRecord();
        MouseProfileRecord record = {};
        std::copy_n(bytes.begin(), std::min(bytes.size(), kMouseRecordSize), record.bytes);
        return ParseMouseProfileRecord(record);
    }
};

TEST_P(NewMouse, ConnectShowsWhatTheMouseHolds) {
    const MouseRecordValues factory = Factory();
    // With a brightness of 0 in the factory record, a page of zeros would pass the comparison
    // below, so that case stops the test first.
    ASSERT_GT(factory.light.Brightness, 0) << "a new mouse is lit";
    // The stage is compared after connecting, which means something only if the record holds one.
    ASSERT_TRUE(factory.hasActiveStage);
    ASSERT_TRUE(PlugAndConnect(GetParam()));

    const LightSettings light = Mouse().GetLightSettings();
    EXPECT_EQ(light.Mode, factory.light.Mode);
    EXPECT_EQ(light.Brightness, factory.light.Brightness);
    EXPECT_EQ(light.Speed, factory.light.Speed);
    EXPECT_EQ(light.MultiColor, factory.light.MultiColor);
    EXPECT_EQ(light.Red, factory.light.Red);
    EXPECT_EQ(light.Green, factory.light.Green);
    EXPECT_EQ(light.Blue, factory.light.Blue);
    EXPECT_EQ(ActiveStage(), factory.activeStage) << "the device's stage is kept in the profile";

    ASSERT_TRUE(OpenSystemTab());
    // The parsed rate serves directly as the option's index, so rate 2 expects option 2 selected.
    EXPECT_TRUE(app.State(Indexed(kPollingRateOptionPrefix, factory.pollingRate).c_str()).selected);
    EXPECT_TRUE(app.Screenshot(L"new_mouse_system_tab.png"));
}

INSTANTIATE_TEST_SUITE_P(Ways, NewMouse, ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
