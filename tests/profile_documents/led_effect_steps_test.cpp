/*
 * Follows a light mode from the profile to the steps of its LED effect. SelectItem in the profile
 * chooses a custom mode in the light configuration, that mode's Guid names a .light file in the
 * effect folder, and the file supplies the steps. StepsForMode runs this whole chain, so a test
 * only arranges the configuration and effect files beforehand. An empty result is the expected
 * outcome wherever a link is missing or the Guid is not a single file name.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestSupport.h"
#include "profile/BasicProfiledata.h"

using namespace profiletest;

namespace {

class LedEffectStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        effects = dir.File(L"effects");
        CreateDirectoryW(effects.c_str(), nullptr);
        configPath = PlaceFixture(dir, "nimra_light.config");
        PlaceFixture(dir, "fx-alarm_2.light", L"effects\\fx-alarm_2.light");
        profilePath = dir.File(L"p.Json");
        // The folder is handed over with its trailing backslash.
        doc.SetEffectFolder(Dui(effects + L"\\"));
    }

    // Light mode m picks custom mode m of the configuration (the custom modes start at mode 0).
    std::vector<LedEffectStep> StepsForMode(uint8_t mode) {
        // The profile is rewritten on each call, so one test can try several modes with the same
        // document. std::to_string turns the uint8_t into digits, where streaming it would give a
        // character.
        testsupport::WriteBytes(
            profilePath, "{\"Device\": [{\"LightInfo\": {\"SelectItem\": " + std::to_string(mode) + "}}]}");
        doc.LoadProfile(Dui(profilePath));
        // The return value is dropped; the call is made for its effect on the document, which must
        // have the selected mode before the steps are looked up.
        doc.GetLightInfo();
        doc.LoadLightConfig(Dui(configPath));
        return doc.GetLedEffectSteps();
    }

    testsupport::TempDir dir;
    std::wstring effects;
    std::wstring configPath;
    std::wstring profilePath;
    CBasicProfiledata doc;
};

TEST_F(LedEffectStepsTest, StepsComeFromTheEffectFileNamedByTheGuid) {
    const std::vector<LedEffectStep> steps = StepsForMode(1);
    ASSERT_EQ(steps.size(), 2u);
    // Eight values are given and the rest of the array is zero, so the memcmp also requires bytes
    // 8 to 15 to be zero.
    const uint8_t first[16] = {2, 4, 3, 1, 0, 255, 0, 0};
    EXPECT_EQ(memcmp(&steps[0], first, 16), 0);
    EXPECT_EQ(steps[0].Time, 3000);
    EXPECT_EQ(steps[0].CycleCount, 2);
    const uint8_t second[16] = {4, 1, 0, 0, 1, 0, 128, 64};
    EXPECT_EQ(memcmp(&steps[1], second, 16), 0);
    // A negative time comes through as stored; it is neither clamped nor a reason to drop the
    // step.
    EXPECT_EQ(steps[1].Time, -5);
    EXPECT_EQ(steps[1].CycleCount, 0);
}

TEST_F(LedEffectStepsTest, MissingConfigurationGuidOrFileGivesNoSteps) {
    EXPECT_TRUE(StepsForMode(0).empty());  // "fx_sunrise" has no file
    EXPECT_TRUE(StepsForMode(2).empty());  // no custom mode 2
    // The document has already loaded this configuration twice, so an empty result now shows that
    // the earlier contents are not reused.
    DeleteFileW(configPath.c_str());
    EXPECT_TRUE(StepsForMode(1).empty());
}

// Each name would reach a real effect file if it were used as a path.
TEST_F(LedEffectStepsTest, GuidThatIsNotOneFileNameIsNeverOpened) {
    // Decoys: one beside the effect folder, one in a subfolder and one named just ".light", which
    // an empty Guid would produce.
    PlaceFixture(dir, "fx-alarm_2.light", L"outside.light");
    CreateDirectoryW((effects + L"\\sub").c_str(), nullptr);
    PlaceFixture(dir, "fx-alarm_2.light", L"effects\\sub\\inner.light");
    PlaceFixture(dir, "fx-alarm_2.light", L"effects\\.light");
    const std::wstring outside = dir.File(L"outside");
    const std::string absolute(outside.begin(), outside.end());
    // The path is pasted into JSON text, where a backslash starts an escape, so each one is
    // doubled.
    const std::string escaped = [&] {
        std::string out;
        for (char c : absolute) out += (c == '\\') ? std::string("\\\\") : std::string(1, c);
        return out;
    }();
    // These are JSON source, so they are unescaped twice: the second literal holds two backslashes
    // in memory and one after parsing, giving ..\outside. The last one becomes a tab inside the
    // name. "con" is a reserved device name on Windows.
    const std::string guids[] = {"../outside", "..\\\\outside", "sub/inner", "sub\\\\inner", escaped, "", ".",
                                 "..",         "con",           "fx\\talarm"};
    for (const std::string& guid : guids) {
        SCOPED_TRACE(guid);
        testsupport::WriteBytes(configPath,
                                R"({"LightInfo": [[{"LightName": "x", "Guid": ")" + guid + "\"}]]})");
        EXPECT_TRUE(StepsForMode(0).empty());
    }
}

// Any single file name works, so ids written by other tools (a GUID in braces, a dotted name) find their
// file.
TEST_F(LedEffectStepsTest, GuidThatIsOneFileNameNamesItsEffectFile) {
    for (const char* guid : {"fx-alarm_2", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}", "dot.ted", "a b"}) {
        SCOPED_TRACE(guid);
        const std::string name = std::string("effects\\") + guid + ".light";
        // The same fixture is stored under each name, so finding the file always yields its two
        // steps.
        PlaceFixture(dir, "fx-alarm_2.light", std::wstring(name.begin(), name.end()));
        testsupport::WriteBytes(
            configPath, std::string(R"({"LightInfo": [[{"LightName": "x", "Guid": ")") + guid + "\"}]]}");
        EXPECT_EQ(StepsForMode(0).size(), 2u);
    }
}

TEST_F(LedEffectStepsTest, EffectFilesAreNotLookedUpInTheCurrentDirectory) {
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    // Mode 0 has the Guid fx_sunrise, which has no file in the effect folder. This copy would be
    // found only by a lookup relative to the current directory.
    PlaceFixture(dir, "fx-alarm_2.light", L"fx_sunrise.light");
    SetCurrentDirectoryW(dir.Path().c_str());
    const size_t found = StepsForMode(0).size();
    // The current directory belongs to the whole process, so it is restored before the check.
    // Windows also cannot remove a directory that is still current, which matters for the
    // temporary one.
    SetCurrentDirectoryW(previous);
    EXPECT_EQ(found, 0u);
}

}  // namespace
