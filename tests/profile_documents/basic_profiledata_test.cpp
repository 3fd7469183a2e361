/*
 * Checks how a profile document is loaded, edited in memory and saved again, using real files in a
 * temporary folder. A load takes one device's entry from the file and falls back to the default
 * profile when the entry is missing or the text is unusable; getters and setters then work on that
 * entry, and a save puts it back among the file's other members. Before a rewrite that would lose
 * something, the original bytes must be in a .bak file next to the profile. The tests therefore
 * look at three places: memory, the profile and its copy.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestSupport.h"
#include "profile/BasicProfiledata.h"
#include "profile/ProfileJson.h"

using namespace profiletest;

namespace {

// Each test starts with a default profile on disk and a profile path at which there is no file
// yet; a test that needs a profile writes it there first.
class BasicProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        defaultPath = PlaceFixture(dir, "default_profile.Json");
        profilePath = dir.File(L"2024_profile.Json");
        doc.SetDefaultProfilePath(Dui(defaultPath));
        doc.SetProfilePath(Dui(profilePath));
    }

    testsupport::TempDir dir;
    std::wstring defaultPath;
    std::wstring profilePath;
    CBasicProfiledata doc;
};

TEST_F(BasicProfileTest, MissingProfileIsCreatedFromTheDefaultEntry) {
    const Json::Value entry = doc.LoadProfile(Dui(profilePath));
    const Json::Value defaultEntry = ReadJson(defaultPath)[ProfileKey::Device][0];
    EXPECT_EQ(entry, defaultEntry);
    const Json::Value written = ReadJson(profilePath);
    ASSERT_TRUE(written.isObject());
    // The new file holds the Device array and nothing else, so a profile made this way has no name
    // or id until something adds them.
    EXPECT_EQ(written.getMemberNames(), std::vector<std::string>{ProfileKey::Device});
    EXPECT_EQ(written[ProfileKey::Device][0], defaultEntry);
    EXPECT_EQ(doc.GetLightInfo().Mode, 2);
}

TEST_F(BasicProfileTest, WithoutProfileAndDefaultEverythingReadsEmpty) {
    DeleteFileW(defaultPath.c_str());
    EXPECT_TRUE(doc.LoadProfile(Dui(profilePath)).isNull());
    // Even with no default to copy, the file is created: its one entry is null, which the getters
    // must read as zeros and empty lists.
    EXPECT_EQ(ReadJson(profilePath), ParseJson(R"({"Device": [null]})"));
    const LightSettings light = doc.GetLightInfo();
    const LightSettings zero{};
    // Compares the whole struct byte by byte, so reserved bytes must be zero too and not just the
    // named fields.
    EXPECT_EQ(memcmp(&light, &zero, sizeof light), 0);
    EXPECT_TRUE(doc.GetLightList().empty());
    EXPECT_TRUE(doc.GetKeyList().empty());
    EXPECT_TRUE(doc.GetLedEffectSteps().empty());
}

// The file is valid and only its Device array is empty. The load itself then adds the default
// entry and rewrites the file, without any call to save, and must carry the other root members
// over.
TEST_F(BasicProfileTest, ReadableFileWithoutThisDeviceGetsTheDefaultEntryAndKeepsItsKeys) {
    testsupport::WriteBytes(profilePath, R"({"profilename": "Mine", "profileUUID": "abc", "Device": []})");
    doc.LoadProfile(Dui(profilePath));
    const Json::Value written = ReadJson(profilePath);
    EXPECT_EQ(written[ProfileKey::ProfileName].asString(), "Mine");
    EXPECT_EQ(written[ProfileKey::ProfileUUID].asString(), "abc");
    EXPECT_EQ(written[ProfileKey::Device][0], ReadJson(defaultPath)[ProfileKey::Device][0]);
}

// Anything that is not a profile document is the user's data: it stays, a copy goes aside, and only the
// memory holds the default until the next save.
TEST_F(BasicProfileTest, UnreadableProfileIsKeptWithABackupAndTheDefaultServesInMemory) {
    // Besides broken text and wrong shapes, what the library alone would accept and a rewrite would lose.
    const char* cases[] = {"{ \"Device\": [ {\"LightInfo\": ",
                           "[1, 2, 3]",
                           R"({"Device": {"0": {}}})",
                           R"("text")",
                           "",
                           R"({"Device": []} {"Device": [{"LightInfo": {"Red": 5}}]})",
                           R"({"Device": [], "profilename": "a",})",
                           R"({"Device": [], "n": 007})",
                           "{\"Device\": [], \"profilename\": \"tab\there\"}"};
    // The later texts are close to valid JSON but not strict: a second document after the first, a
    // trailing comma, a number with leading zeros and a raw tab inside a string. Each must be
    // treated as unreadable, just like the broken ones.
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        testsupport::WriteBytes(profilePath, text);
        // Removes the copy left by the previous case; otherwise a case that made no copy could
        // pass on an old file.
        DeleteFileW((profilePath + L".bak").c_str());
        const Json::Value entry = doc.LoadProfile(Dui(profilePath));
        EXPECT_EQ(entry, ReadJson(defaultPath)[ProfileKey::Device][0]);
        // The load alone leaves the profile byte for byte as it was; only the save further down
        // replaces it.
        EXPECT_EQ(testsupport::ReadBytes(profilePath), text);
        EXPECT_EQ(testsupport::ReadBytes(profilePath + L".bak"), text);

        LightSettings light = doc.GetLightInfo();
        light.Red = 99;
        doc.SetLightInfo(light);
        doc.SaveProfile();
        // The save must not copy again, since by then the profile could be the program's own
        // output and the user's text would be lost from both files.
        EXPECT_EQ(testsupport::ReadBytes(profilePath + L".bak"), text);
        const Json::Value saved = ReadJson(profilePath);
        // Device is the only member even where the text carried a profilename, because text
        // rejected as a whole gives nothing to keep.
        EXPECT_EQ(saved.getMemberNames(), std::vector<std::string>{ProfileKey::Device});
        EXPECT_EQ(saved[ProfileKey::Device][0][ProfileKey::LightInfo][ProfileKey::Red].asInt(), 99);
    }
}

TEST_F(BasicProfileTest, UnreadableProfileIsNotWrittenOverWhenItsCopyCannotBeMade) {
    const char* text = "{ \"Device\": [ {\"LightInfo\": ";
    testsupport::WriteBytes(profilePath, text);
    // A folder in the way of the copy makes the backup fail.
    ASSERT_TRUE(CreateDirectoryW((profilePath + L".bak").c_str(), nullptr));
    doc.LoadProfile(Dui(profilePath));
    doc.SetLightInfo(LightSettings{});
    // The edit stays in memory and the save writes nothing, because without a copy the profile is
    // the only place that holds the user's text.
    doc.SaveProfile();
    EXPECT_EQ(testsupport::ReadBytes(profilePath), text);
    RemoveDirectoryW((profilePath + L".bak").c_str());
}

// Once the file is copied aside, a save keeps what it can of it: an object keeps its other members, so an
// exported profile still carries its name and id.
TEST_F(BasicProfileTest, SaveOverAWronglyShapedDeviceKeepsNameAndId) {
    // The text is sound JSON with an object at its root; only Device has the wrong shape, an
    // object where an array is needed. That is why the name and id can be kept here, unlike in the
    // cases that do not parse.
    const std::string text =
        R"({"profilename": "Mine", "profileUUID": "{6F9619FF-8B86-D011-B42D-00C04FC964FF}",
                                 "Device": {"0": {"LightInfo": {"Red": 5}}}})";
    testsupport::WriteBytes(profilePath, text);
    doc.LoadProfile(Dui(profilePath));
    LightSettings light = doc.GetLightInfo();
    light.Red = 99;
    doc.SetLightInfo(light);
    doc.SaveProfile();
    EXPECT_EQ(testsupport::ReadBytes(profilePath + L".bak"), text);
    const Json::Value saved = ReadJson(profilePath);
    EXPECT_EQ(saved[ProfileKey::ProfileName].asString(), "Mine");
    EXPECT_EQ(saved[ProfileKey::ProfileUUID].asString(), "{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // The object under Device is replaced by an array, so its member "0" is not taken as entry 0.
    // The old value of Red survives only in the copy.
    ASSERT_TRUE(saved[ProfileKey::Device].isArray());
    EXPECT_EQ(saved[ProfileKey::Device][0][ProfileKey::LightInfo][ProfileKey::Red].asInt(), 99);
}

// Adding the missing entry rewrites the whole file; what the rewrite would not reproduce goes aside first.
TEST_F(BasicProfileTest, LoadThatAddsTheEntryKeepsTheOriginalBytesUnlessTheWriteKeepsThem) {
    // The same content that the cases below spell in different ways. Run through JsonFileText it
    // gives the exact bytes the program would write for it.
    Json::Value written(Json::objectValue);
    written[ProfileKey::ProfileName] = "Mine";
    written[ProfileKey::Device] = Json::Value(Json::arrayValue);
    const struct {
        const char* name;
        std::string text;
        // Whether a copy is expected. It depends on the bytes and not on the meaning: the
        // byte-order mark or a compact layout is enough to need one, although the parsed content
        // is the same.
        bool keptAside;
    } cases[] = {
        {"as the program writes it", CJsonFileHelper().JsonFileText(written), false},
        {"as the program writes it after a byte-order mark",
         "\xEF\xBB\xBF" + CJsonFileHelper().JsonFileText(written), true},
        {"compact", R"({"profilename": "Mine", "Device": []})", true},
        {"with comments", "// mine\n{\"profilename\": \"Mine\" /* name */, \"Device\": []}\n", true},
        {"repeated key", R"({"profilename": "Old", "profilename": "Mine", "Device": []})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteFileW((profilePath + L".bak").c_str());
        testsupport::WriteBytes(profilePath, c.text);
        EXPECT_EQ(doc.LoadProfile(Dui(profilePath)), ReadJson(defaultPath)[ProfileKey::Device][0]);
        EXPECT_EQ(FileExists(profilePath + L".bak"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(testsupport::ReadBytes(profilePath + L".bak"), c.text);
        }
        // Every case ends with the same content. With the repeated key the later "Mine" wins, and
        // "Old" can be found only in the copy.
        const Json::Value saved = ReadJson(profilePath);
        EXPECT_EQ(saved[ProfileKey::ProfileName].asString(), "Mine");
        EXPECT_EQ(saved[ProfileKey::Device][0], ReadJson(defaultPath)[ProfileKey::Device][0]);
    }
}

// The same rule as for a save, applied to the rewrite that a load makes. The caller still gets the
// default entry, so the program can go on working while the file stays untouched.
TEST_F(BasicProfileTest, LoadDoesNotRewriteAFileItCannotCopyAside) {
    const std::string text = R"({"profilename": "Mine", "Device": []})";
    testsupport::WriteBytes(profilePath, text);
    // A folder in the way of the copy makes the backup fail.
    ASSERT_TRUE(CreateDirectoryW((profilePath + L".bak").c_str(), nullptr));
    EXPECT_EQ(doc.LoadProfile(Dui(profilePath)), ReadJson(defaultPath)[ProfileKey::Device][0]);
    EXPECT_EQ(testsupport::ReadBytes(profilePath), text);
    RemoveDirectoryW((profilePath + L".bak").c_str());
}

TEST_F(BasicProfileTest, KeysHoldingNulSurviveLoadAndSave) {
    // The raw string puts the escape itself into the file, and the parser turns it into a real
    // zero byte inside the key.
    testsupport::WriteBytes(
        profilePath, R"({"x\u0000y": 1, "Device": [{"a\u0000b": {"c": 2}, "LightInfo": {"Red": 1}}]})");
    doc.LoadProfile(Dui(profilePath));
    LightSettings light = doc.GetLightInfo();
    light.Red = 7;
    doc.SetLightInfo(light);
    doc.SaveProfile();
    const Json::Value saved = ReadJson(profilePath);
    // The length 3 is needed: built from the literal alone, the string would end at the zero byte
    // and look up "x". The next check makes sure that no such shortened key was written.
    EXPECT_EQ(saved[std::string("x\0y", 3)].asInt(), 1);
    EXPECT_FALSE(saved.isMember("x"));
    const Json::Value& entry = saved[ProfileKey::Device][0];
    EXPECT_EQ(entry[std::string("a\0b", 3)]["c"].asInt(), 2);
    EXPECT_FALSE(entry.isMember("a"));
    EXPECT_EQ(entry[ProfileKey::LightInfo][ProfileKey::Red].asInt(), 7);
}

// Here the missing file is the default itself. A missing profile is normally created by the load,
// but at the default path that would leave an empty shipped profile behind, so nothing may be
// written.
TEST_F(BasicProfileTest, ResetFromTheDefaultPathNeverWritesTheDefaultFile) {
    DeleteFileW(defaultPath.c_str());
    doc.LoadProfile(Dui(defaultPath));
    EXPECT_FALSE(FileExists(defaultPath));
}

TEST_F(BasicProfileTest, SaveKeepsProfileNameAndIdAndOnlyReplacesTheEntry) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    doc.LoadProfile(Dui(profilePath));
    LightSettings light = doc.GetLightInfo();
    light.Mode = 3;
    doc.SetLightInfo(light);
    doc.SaveProfile();

    const Json::Value saved = ReadJson(profilePath);
    EXPECT_EQ(saved[ProfileKey::ProfileName].asString(), "Shooter");
    EXPECT_EQ(saved[ProfileKey::ProfileUUID].asString(), "2024_03_05_10_11_12_013");
    // The stages are compared with the fixture on disk: changing the light must leave the entry's
    // other members as they were.
    EXPECT_EQ(saved[ProfileKey::Device][0][ProfileKey::DPIStages],
              ReadJson(FixturePath("mouse_profile.Json"))[ProfileKey::Device][0][ProfileKey::DPIStages]);

    // A second document has nothing in memory, so the mode it gives can only have come from the
    // file.
    CBasicProfiledata reread;
    reread.LoadProfile(Dui(profilePath));
    EXPECT_EQ(reread.GetLightInfo().Mode, 3);
}

// A file saved by an editor that leads with a UTF-8 byte-order mark reads as its JSON; a save rewrites it in
// the program's form with every member, name and comment kept.
TEST_F(BasicProfileTest, AProfileWithAByteOrderMarkKeepsItsContentThroughASave) {
    // Three things could be lost in this file: the mark before the text, the comment before the
    // root and a member the program does not know.
    testsupport::WriteBytes(
        profilePath,
        "\xEF\xBB\xBF// mine\r\n{\"profilename\": \"Mine\", \"profileUUID\": \"u1\", \"extra\": [1, 2],"
        " \"Device\": [{\"LightInfo\": {\"Red\": 9}}]}\r\n");
    EXPECT_EQ(doc.LoadProfile(Dui(profilePath))[ProfileKey::LightInfo][ProfileKey::Red].asInt(), 9);
    LightSettings light = doc.GetLightInfo();
    light.Red = 33;
    doc.SetLightInfo(light);
    doc.SaveProfile();
    const std::string text = testsupport::ReadBytes(profilePath);
    EXPECT_NE(text.find("// mine"), std::string::npos);
    const Json::Value saved = ReadJson(profilePath);
    EXPECT_EQ(saved[ProfileKey::ProfileName].asString(), "Mine");
    EXPECT_EQ(saved[ProfileKey::ProfileUUID].asString(), "u1");
    EXPECT_EQ(saved["extra"].size(), 2u);
    EXPECT_EQ(saved[ProfileKey::Device][0][ProfileKey::LightInfo][ProfileKey::Red].asInt(), 33);
}

TEST_F(BasicProfileTest, LightInfoKeepsLowBitsAndReadsWrongTypesAsZero) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    doc.LoadProfile(Dui(profilePath));
    const LightSettings light = doc.GetLightInfo();
    // The light as it lies in memory, one byte per field. The fixed positions matter because the
    // table below addresses the fields by offset, for example 5 for Red and 13 for OldLedmode.
    const uint8_t expected[14] = {1, 4, 3, 1, 1, 44, 128, 0, 0, 0, 0, 2, 1, 9};
    EXPECT_EQ(memcmp(&light, expected, sizeof expected), 0);

    struct Case {
        const char* info;
        int byte;
        uint8_t value;
    } cases[] = {
        {R"({"Light": "3"})", 1, 0},       {R"({"Speed": true})", 2, 1},
        {R"({"MultiColor": true})", 4, 1}, {R"({"MultiColor": 0})", 4, 0},
        {R"({"MultiColor": "1"})", 4, 0},  {R"({"Red": -1})", 5, 255},
        {R"({"Blue": 4294967296})", 7, 0}, {R"({"OldLedmode": 2.0})", 13, 2},
        {R"({"Green": [7]})", 6, 0},       {R"({"OldLedmode": 2.7})", 13, 2},
        {R"({"Red": -1.5})", 5, 255},      {R"({"SelectItem": 300.9})", 0, 44},
        {R"({"Light": 1e10})", 1, 0},      {R"({"Fx": null})", 3, 0},
    };
    // Numbers are cut to a whole number and then to their low byte: 300.9 becomes 300, which is
    // 0x12C, and leaves 0x2C = 44; -1.5 becomes -1 and leaves 255; 4294967296 is 2 to the power 32
    // and leaves 0. A bool counts as 0 or 1, while strings, arrays and null give 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        testsupport::WriteBytes(profilePath, std::string(R"({"Device": [{"LightInfo": )") + c.info + "}]}");
        doc.LoadProfile(Dui(profilePath));
        const LightSettings read = doc.GetLightInfo();
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(&read)[c.byte], c.value);
    }
}

TEST_F(BasicProfileTest, SetLightInfoWritesElevenIntegerKeys) {
    doc.LoadProfile(Dui(profilePath));
    LightSettings light{};
    light.Mode = 7;
    // A value other than 0 or 1, to show that the file gets a plain 1.
    light.MultiColor = 9;
    // Has no key of its own, so the 5 must not turn up anywhere in the saved object.
    light.Reserved[0] = 5;
    light.CustomGroup = 2;
    doc.SetLightInfo(light);
    doc.SaveProfile();
    const Json::Value info = ReadJson(profilePath)[ProfileKey::Device][0][ProfileKey::LightInfo];
    const Json::Value expected =
        ParseJson(R"({"SelectItem": 7, "Light": 0, "Speed": 0, "Fx": 0, "MultiColor": 1,
        "Red": 0, "Green": 0, "Blue": 0, "ZZCCLedMode": 0, "CustomGroup": 2, "OldLedmode": 0})");
    EXPECT_EQ(info, expected);
    // Checks the type as well as the value, so that MultiColor is stored as the number 1 and not
    // as true.
    for (const std::string& key : info.getMemberNames()) EXPECT_TRUE(info[key].isInt()) << key;
}

TEST_F(BasicProfileTest, LightListMarksObjectElementsPresent) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    doc.LoadProfile(Dui(profilePath));
    const std::vector<LightListEntry> list = doc.GetLightList();
    // The first element reads as fourteen zero bytes but still takes its place in the list, so the
    // entries after it do not move up.
    ASSERT_EQ(list.size(), 2u);
    const uint8_t first[14] = {};
    const uint8_t second[14] = {2, 3, 4, 1, 1, 1, 2, 3, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(memcmp(&list[0], first, 14), 0);
    EXPECT_EQ(memcmp(&list[1], second, 14), 0);
}

// Writes 5000 elements into both lists. What lies beyond 256 keys or 128 light entries is dropped
// on reading, and the load does not fail because of it.
TEST_F(BasicProfileTest, LongListsFromAFileAreBounded) {
    std::string keys, zones;
    for (int i = 0; i < 5000; ++i) {
        keys += std::string(i ? "," : "") + R"({"Assignment": 1})";
        zones += std::string(i ? "," : "") + R"({"LEDREGMode": 1})";
    }
    testsupport::WriteBytes(profilePath,
                            R"({"Device": [{"KeyList": [)" + keys + R"(], "LightList": [)" + zones + "]}]}");
    doc.LoadProfile(Dui(profilePath));
    EXPECT_EQ(doc.GetKeyList().size(), 256u);
    EXPECT_EQ(doc.GetLightList().size(), 128u);
}

TEST(KeyListPacking, UnpacksEachByteOfBothValues) {
    struct Case {
        int packed;
        uint8_t type, param1, param2;
    } cases[] = {
        {0x200004, 0x20, 0x00, 0x04}, {0xA01B05, 0xA0, 0x1B, 0x05},   {0xD0A203, 0xD0, 0xA2, 0x03},
        {0x12002A, 0x12, 0x00, 0x2A}, {0x7F0102FF, 0x01, 0x02, 0xFF}, {-1, 0xFF, 0xFF, 0xFF},
    };
    for (const Case& c : cases) {
        // The type is bits 16 to 23, the first parameter bits 8 to 15 and the second bits 0 to 7,
        // so 0xA01B05 gives 0xA0, 0x1B and 0x05. Higher bits are ignored: 0x7F0102FF gives type
        // 0x01. The 9 is the key's index and comes first in the struct.
        const KeyInfo key = UnpackKeyValue(c.packed, 9);
        const uint8_t expected[6] = {9, 0, c.type, c.param1, c.param2, 0};
        EXPECT_EQ(memcmp(&key, expected, 6), 0) << std::hex << c.packed;
    }
    KeyInfo key{};
    key.Type = 0xB0;
    key.Param1 = 0x81;
    key.Param2 = 0xFE;
    // Packing is the reverse, 0xB0 << 16 | 0x81 << 8 | 0xFE, and the index has no part in it.
    EXPECT_EQ(PackKeyValue(key), 0xB081FE);
}

TEST_F(BasicProfileTest, KeyListGivesEachKeyItsIndexAndBothValues) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    doc.LoadProfile(Dui(profilePath));
    const std::vector<KeyAssignment> keys = doc.GetKeyList();
    ASSERT_EQ(keys.size(), 4u);
    // One assignment is two values of six bytes, both led by the key's index 3. They hold the
    // packed numbers 0x200004 and 0x101000.
    const uint8_t key3[12] = {3, 0, 0x20, 0, 4, 0, 3, 0, 0x10, 0x10, 0, 0};
    EXPECT_EQ(memcmp(&keys[3], key3, 12), 0);
}

TEST_F(BasicProfileTest, SetKeyListWritesOnlyAssignmentAndExtendsTheList) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    doc.LoadProfile(Dui(profilePath));
    std::vector<KeyAssignment> keys = doc.GetKeyList();
    keys[0].Current.Type = 0x70;
    keys[0].Current.Param1 = 4;
    keys[0].Current.Param2 = 1;
    keys[0].Default.Type = 0x55;  // never stored
    // Grows the list from four keys to six. Key 4 stays all zero and key 5 is filled in, which
    // shows both a blank and a set key being added.
    keys.resize(6);
    keys[5].Current.Type = 0x30;
    keys[5].Current.Param1 = 0xE9;
    doc.SetKeyList(keys);
    doc.SaveProfile();

    const Json::Value list = ReadJson(profilePath)[ProfileKey::Device][0][ProfileKey::KeyList];
    ASSERT_EQ(list.size(), 6u);
    // 7341057 is 0x700401, the new type 0x70 with parameters 4 and 1. DefaultAssignment is still
    // the fixture's 1048832, so the changed Default was ignored.
    EXPECT_EQ(list[0], ParseJson(R"({"Assignment": 7341057, "DefaultAssignment": 1048832})"));
    EXPECT_EQ(list[4], ParseJson(R"({"Assignment": 0})"));
    // 3205376 is 0x30E900. An added key gets no DefaultAssignment at all.
    EXPECT_EQ(list[5], ParseJson(R"({"Assignment": 3205376})"));
}

TEST_F(BasicProfileTest, OtherProfileIsChangedWithoutTouchingTheCurrentOne) {
    PlaceFixture(dir, "mouse_profile.Json", L"2024_profile.Json");
    const std::wstring otherPath = PlaceFixture(dir, "mouse_profile.Json", L"other.Json");
    doc.LoadProfile(Dui(profilePath));
    // Both files start from the same fixture and are held by one document at once, so an edit that
    // reached the wrong one would show in the checks below.
    doc.LoadOtherProfile(Dui(otherPath));
    std::vector<KeyAssignment> keys = doc.GetOtherKeyList();
    keys[1].Current = keys[1].Default;
    keys[1].Current.Type = 0x13;
    doc.SetOtherKeyList(keys);
    doc.SaveOtherProfile(Dui(otherPath));

    // Key 1 took its default value and then type 0x13, which packs to 0x130200. The current
    // profile must still have type 0x10, on disk and in memory.
    EXPECT_EQ(
        ReadJson(otherPath)[ProfileKey::Device][0][ProfileKey::KeyList][1][ProfileKey::Assignment].asInt(),
        0x130200);
    EXPECT_EQ(
        ReadJson(profilePath)[ProfileKey::Device][0][ProfileKey::KeyList][1][ProfileKey::Assignment].asInt(),
        0x100200);
    EXPECT_EQ(doc.GetKeyList()[1].Current.Type, 0x10);
}

TEST_F(BasicProfileTest, PathsAndDeviceIndexIgnoreUnusableValues) {
    // An empty path is refused, and the one set in SetUp stays.
    doc.SetProfilePath(L"");
    EXPECT_EQ(doc.GetProfilePath(), Dui(profilePath));

    testsupport::WriteBytes(profilePath, R"({"Device": [{"LightInfo": {"SelectItem": 1}},
                                                         {"LightInfo": {"SelectItem": 2}}]})");
    // An index out of range, 16 included, leaves the earlier index 0 in force, so the first entry
    // with mode 1 is read each time.
    for (int index : {-1, 16, 1000000}) {
        doc.SetDeviceIndex(index);
        doc.LoadProfile(Dui(profilePath));
        EXPECT_EQ(doc.GetLightInfo().Mode, 1) << index;
    }
    doc.SetDeviceIndex(1);
    doc.LoadProfile(Dui(profilePath));
    EXPECT_EQ(doc.GetLightInfo().Mode, 2);
    LightSettings light{};
    light.Mode = 5;
    doc.SetLightInfo(light);
    doc.SaveProfile();
    const Json::Value saved = ReadJson(profilePath);
    // The document holds index 1 now, so the save replaces the second entry and leaves the first
    // as it was.
    EXPECT_EQ(saved[ProfileKey::Device][0][ProfileKey::LightInfo][ProfileKey::SelectItem].asInt(), 1);
    EXPECT_EQ(saved[ProfileKey::Device][1][ProfileKey::LightInfo][ProfileKey::SelectItem].asInt(), 5);
}

}  // namespace
