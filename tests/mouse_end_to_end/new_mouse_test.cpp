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
    static MouseRecordValues Factory() {
        const std::vector<uint8_t> bytes = sim::SimMouseFactoryRecord();
        MouseProfileRecord record = {};
        std::copy_n(bytes.begin(), std::min(bytes.size(), kMouseRecordSize), record.bytes);
        return ParseMouseProfileRecord(record);
    }
};

TEST_P(NewMouse, ConnectShowsWhatTheMouseHolds) {
    const MouseRecordValues factory = Factory();
    ASSERT_GT(factory.brightness, 0) << "a new mouse is lit";
    ASSERT_TRUE(factory.hasActiveStage);
    ASSERT_TRUE(PlugAndConnect(GetParam()));

    const LightSettings light = Mouse().GetLightSettings();
    EXPECT_EQ(light.Mode, factory.lightMode);
    EXPECT_EQ(light.Brightness, factory.brightness);
    EXPECT_EQ(light.Speed, factory.speedIndex);
    EXPECT_EQ(light.MultiColor, factory.multiColor);
    EXPECT_EQ(light.Red, factory.red);
    EXPECT_EQ(light.Green, factory.green);
    EXPECT_EQ(light.Blue, factory.blue);
    EXPECT_EQ(ActiveStage(), factory.activeStage) << "the device's stage is kept in the profile";

    ASSERT_TRUE(OpenSystemTab());
    EXPECT_TRUE(app.State(Indexed(kPollingRateOptionPrefix, factory.pollingRate).c_str()).selected);
    EXPECT_TRUE(app.Screenshot(L"new_mouse_system_tab.png"));
}

INSTANTIATE_TEST_SUITE_P(Ways, NewMouse, ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
