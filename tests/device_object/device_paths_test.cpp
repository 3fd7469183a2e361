/*
 * Checks where a device object looks for its files and how it fills its name lists from them. The
 * model name yields the user folder and the default profile path, while the device index picks a
 * row in the JSON tables of light and area names. ScopedDataRoots supplies the folders used by
 * most tests, so it is created before the device is asked for a path. The name list tests write
 * small files, call LoadSharedNameLists and compare the lists, including what survives a second
 * load from damaged files.
 */
#include <gtest/gtest.h>

#include <string>

#include "DeviceTestSupport.h"

namespace {

using devtest::IsFolder;

void WriteText(const std::wstring& path, const std::string& text) { testsupport::WriteBytes(path, text); }

TEST(DevicePaths, UserDataFolderCreatesProductAndModelFolders) {
    devtest::ScopedDataRoots roots;
    CTavrinUSBDevice device;
    device.SetModelName(L"MousePad");
    // The folder must be absent first, otherwise the checks below would not show that
    // GetUserDataFolder creates it.
    ASSERT_FALSE(IsFolder(roots.ProductFolder()));

    const DuiLib::CDuiString folder = device.GetUserDataFolder();
    // The path ends in a backslash, so a file name can be appended directly, as WriteUser does.
    EXPECT_EQ(folder.str(), roots.ModelFolder(L"MousePad") + L"\\");
    EXPECT_TRUE(IsFolder(roots.ProductFolder()));
    EXPECT_TRUE(IsFolder(roots.ModelFolder(L"MousePad")));

    // Asking again finds the folders in place.
    EXPECT_EQ(device.GetUserDataFolder(), folder);
}

TEST(DevicePaths, LocalAppDataRootIsCreatedWhenMissing) {
    devtest::ScopedDataRoots roots;
    ASSERT_FALSE(IsFolder(roots.LocalAppData()));
    CTavrinUSBDevice device;
    device.SetModelName(L"HD");
    EXPECT_FALSE(device.GetUserDataFolder().IsEmpty());
    EXPECT_TRUE(IsFolder(roots.ModelFolder(L"HD")));
}

TEST(DevicePaths, ModelNameThatIsNoPlainIdNamesNoFolder) {
    devtest::ScopedDataRoots roots;
    // The name becomes one part of a path, so an empty name, a parent step, a separator or a drive
    // prefix gives empty paths instead of a folder elsewhere.
    for (const wchar_t* model : {L"", L"..", L"..\\..\\x", L"a/b", L"C:\\x"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(model)));
        CTavrinUSBDevice device;
        device.SetModelName(model);
        EXPECT_TRUE(device.GetUserDataFolder().IsEmpty());
        EXPECT_TRUE(device.GetDefaultProfilePath().IsEmpty());
    }
    // Checked after the loop: none of the rejected names may have created even the product folder
    // on the way.
    EXPECT_FALSE(IsFolder(roots.ProductFolder()));
}

TEST(DevicePaths, DefaultDataLivesBesideTheProgram) {
    devtest::ScopedDataRoots roots;
    CTavrinUSBDevice device;
    device.SetModelName(L"keyboard");
    EXPECT_EQ(device.GetDefaultDataFolder().str(), roots.DefaultData() + L"\\");
    EXPECT_EQ(device.GetDefaultProfilePath().str(), roots.DefaultData() + L"\\keyboard.Json");
}

TEST(DevicePaths, RealProgramFolderHoldsTheShippedDefaultProfile) {
    // No ScopedDataRoots here, so the path leads to the real program folder and the test needs the
    // default data to be deployed there.
    CTavrinUSBDevice device;
    device.SetModelName(L"MousePad");
    const DuiLib::CDuiString path = device.GetDefaultProfilePath();
    EXPECT_NE(GetFileAttributesW(path), INVALID_FILE_ATTRIBUTES) << testing::PrintToString(path.str());
}

class NameListTest : public ::testing::Test {
protected:
    void SetUp() override {
        device.SetModelName(L"MousePad");
        // Index 2 selects the third row of each table, which is why the JSON in these tests pads
        // the first two rows.
        device.SetDeviceIndex(2);
        // This call also creates the folder that WriteUser writes into, and it needs the model
        // name set above.
        userFolder = device.GetUserDataFolder().str();
    }
    void WriteDefaults(const std::string& json) {
        WriteText(roots.DefaultData() + L"\\default_light.json", json);
    }
    void WriteUser(const wchar_t* name, const std::string& json) { WriteText(userFolder + name, json); }
    static std::vector<std::wstring> Texts(const std::vector<DuiLib::CDuiString>& list) {
        std::vector<std::wstring> out;
        for (const DuiLib::CDuiString& s : list) out.push_back(s.str());
        return out;
    }

    devtest::ScopedDataRoots roots;
    CTavrinUSBDevice device;
    std::wstring userFolder;
};

TEST_F(NameListTest, ReadsTheRowOfTheDeviceClassFromEachFile) {
    WriteDefaults(R"({
      "DefaultLightName": [[{"LightName": "kb"}], [], [
          {"LightName": "light_mode_wave", "visible": true},
          {"LightName": "light_mode_off", "visible": false},
          {"LightName": "light_mode_odd", "visible": "yes"}]],
      "AreaLightName": [[], [], [{"LightName": "area_breath"}, {"LightName": "area_static"}]]})");
    WriteUser(L"nimra_macro.config",
              "{\"MacroInfo\": [{\"MacroName\": \"macro_1\"}, {\"MacroName\": \"\xE5\xAE\x8F\"}, 7]}");
    WriteUser(L"nimra_light.config", R"({"LightInfo": [null, null, [{"LightName": "mine"}]]})");

    // The argument chooses the macro file: this constant reads nimra_macro.config, while
    // kMacroListFile in the next test reads macro.config.
    device.LoadSharedNameLists(kPadMacroListFile);
    const DeviceNameLists& lists = device.GetNameLists();
    EXPECT_EQ(Texts(lists.lightModeNames),
              (std::vector<std::wstring>{L"light_mode_wave", L"light_mode_off", L"light_mode_odd"}));
    // Only a real JSON true counts as visible. The text "yes" gives 0, but its name stays in the
    // list, so both lists keep the same length.
    EXPECT_EQ(lists.lightModeVisible, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(Texts(lists.areaNames), (std::vector<std::wstring>{L"area_breath", L"area_static"}));
    EXPECT_EQ(Texts(lists.macroNames), (std::vector<std::wstring>{L"macro_1", L"\u5B8F", L""}));
    EXPECT_EQ(Texts(lists.customLightNames), (std::vector<std::wstring>{L"mine"}));
}

TEST_F(NameListTest, MissingRowsKeepTheListsAndMissingMacroListEmptiesIt) {
    WriteDefaults(R"({"DefaultLightName": [[], [], [{"LightName": "a", "visible": true}]],
                      "AreaLightName": [[], [], [{"LightName": "b"}]]})");
    WriteUser(L"macro.config", R"({"MacroInfo": [{"MacroName": "m"}]})");
    WriteUser(L"nimra_light.config", R"({"LightInfo": [null, null, [{"LightName": "c"}]]})");
    device.LoadSharedNameLists(kMacroListFile);
    // The macro list must be filled first, or finding it empty at the end would prove nothing.
    ASSERT_EQ(device.GetNameLists().macroNames.size(), 1u);

    // Now the rows are missing, of the wrong type or the files unreadable.
    WriteDefaults(R"({"DefaultLightName": [[], []], "AreaLightName": [[], [], {"LightName": "x"}]})");
    WriteUser(L"nimra_light.config", "not json");
    DeleteFileW((userFolder + L"macro.config").c_str());
    device.LoadSharedNameLists(kMacroListFile);
    // The light table now has two rows, the area row is an object instead of an array and the user
    // light file does not parse, so those lists keep their earlier content. The deleted macro file
    // empties its list instead.
    const DeviceNameLists& lists = device.GetNameLists();
    EXPECT_EQ(Texts(lists.lightModeNames), (std::vector<std::wstring>{L"a"}));
    EXPECT_EQ(lists.lightModeVisible, (std::vector<int>{1}));
    EXPECT_EQ(Texts(lists.areaNames), (std::vector<std::wstring>{L"b"}));
    EXPECT_EQ(Texts(lists.customLightNames), (std::vector<std::wstring>{L"c"}));
    EXPECT_TRUE(lists.macroNames.empty());
}

TEST_F(NameListTest, DeviceClassRowOutsideTheTablesReadsNothing) {
    WriteDefaults(R"({"DefaultLightName": [[{"LightName": "a"}]], "AreaLightName": [[{"LightName": "b"}]]})");
    // The tables hold one row, so 1 is the first index past the end, and -1 and 1000 lie well
    // outside.
    for (int row : {-1, 1, 1000}) {
        device.SetDeviceIndex(row);
        device.LoadSharedNameLists(kMacroListFile);
        EXPECT_TRUE(device.GetNameLists().lightModeNames.empty()) << row;
        EXPECT_TRUE(device.GetNameLists().areaNames.empty()) << row;
    }
}

TEST(NameLists, ShippedDefaultsNameEveryDeviceClass) {
    devtest::ScopedDataRoots roots;  // no user files; the default data of the real program folder
    SetProgramDataRoot(L"");
    const size_t expectedAreas[] = {0, 6, 15, 13};
    for (int row = 0; row < 4; ++row) {
        CTavrinUSBDevice device;
        device.SetModelName(L"mouse");
        device.SetDeviceIndex(row);
        device.LoadSharedNameLists(kMacroListFile);
        const DeviceNameLists& lists = device.GetNameLists();
        EXPECT_FALSE(lists.lightModeNames.empty()) << row;
        // The two lists are parallel: entry i of one belongs to entry i of the other, so their
        // sizes must agree.
        EXPECT_EQ(lists.lightModeVisible.size(), lists.lightModeNames.size()) << row;
        EXPECT_EQ(lists.areaNames.size(), expectedAreas[row]) << row;
    }
}

}  // namespace
