// Reset to defaults: the pad takes the shipped profile's light and keeps it in the user's profile file.
#include <cstring>

#include "PadTestSupport.h"
#include "profile/BasicProfiledata.h"

using namespace padtest;

namespace {

// The light a profile file holds, read by a document of its own.
LightSettings LightInFile(const DuiLib::CDuiString& path) {
    CBasicProfiledata reader;
    reader.SetDeviceIndex(0);
    reader.LoadProfile(path);
    return reader.GetLightInfo();
}

// The eight light values; the bytes after them are the device's own.
bool SameLight(const LightSettings& a, const LightSettings& b) {
    return std::memcmp(&LightParamsOf(a), &LightParamsOf(b), sizeof(LightParams)) == 0;
}

TEST(PadReset, ResetToDefaultsSavesTheDefaultLightInTheUsersProfile) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    const DuiLib::CDuiString userFile = bench.pad.GetProfileName();
    const LightSettings shipped = LightInFile(bench.pad.GetDefaultProfilePath());
    bench.Apply(Light(3, 1, 2, 0, 0));
    bench.pad.SaveProfile();
    ASSERT_FALSE(SameLight(LightInFile(userFile), shipped))
        << "the user's light differs from the shipped one";

    bench.pad.ResetToDefaultProfile();

    EXPECT_TRUE(SameLight(bench.pad.GetLightSettings(), shipped));
    EXPECT_EQ(bench.pad.GetRecordLight().mode, shipped.Mode);
    EXPECT_TRUE(SameLight(LightInFile(userFile), shipped)) << "the reset is kept in the user's file";
}

}  // namespace
