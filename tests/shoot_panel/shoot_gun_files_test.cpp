// The gun files as wholes: what binding does with a missing or malformed file, and the byte-exact copies of
// reset, import and export, which change nothing when their source cannot be read or is not a gun file.
#include "ShootPanelSupport.h"

using namespace shoottest;
using namespace ShootPanelNames;

namespace {

// Whole gun files are written with chosen bytes, passed through binding, import, export or reset,
// and compared byte for byte, since equal JSON values would not prove an exact copy. A good user
// file survives binding; a malformed one is kept as .bak before the default takes its place.
// Import, export and reset act on the selected gun, so the other guns' files must stay as they
// were. Files planted before Bind test what binding does, and files planted after it escape that
// check.
class ShootGunFiles : public ShootPanelTest {};

// The count may cut a bullet short or begin a new one: 179 lacks the last event of bullet 29, and
// 181 holds the first event of a 31st bullet.
std::string WithEvents(int count) { return FileText(GunDocument(7, count)); }

TEST_F(ShootGunFiles, BindingReplacesAMissingOrMalformedFileWithItsDefault) {
    Json::Value notArray(Json::objectValue);
    notArray["Events"] = "none";
    const struct {
        const char* name;
        bool present;
        std::string bytes;
    } cases[] = {
        {"missing", false, ""},
        {"not JSON", true, "{\"Events\": [ oops"},
        {"Events not an array", true, FileText(notArray)},
        {"179 events", true, WithEvents(179)},
    };
    // Each case takes the gun of its own index, so one Bind covers all four. Gun 0 gets no file at
    // all.
    for (int gun = 0; gun < 4; ++gun) {
        if (cases[gun].present) testsupport::WriteBytes(UserFile(gun), cases[gun].bytes);
    }
    Bind();
    for (int gun = 0; gun < 4; ++gun) {
        SCOPED_TRACE(cases[gun].name);
        // The defaults differ by seed (100, 110, 120, 130), so a copy from the wrong gun would
        // fail here.
        EXPECT_EQ(testsupport::ReadBytes(UserFile(gun)), testsupport::ReadBytes(DefaultFile(gun)));
        const std::wstring backup = UserFile(gun) + L".bak";
        // The backup must hold the malformed bytes themselves; where there was no file, no backup
        // may appear.
        if (cases[gun].present)
            EXPECT_EQ(testsupport::ReadBytes(backup), cases[gun].bytes);
        else
            EXPECT_EQ(GetFileAttributesW(backup.c_str()), INVALID_FILE_ATTRIBUTES);
    }
}

TEST_F(ShootGunFiles, BindingLeavesAGoodFileAsItIs) {
    // The compact events, the line break and the absent Name make these bytes unusual, so even a
    // rewrite with equal values would be noticed.
    const std::string own = "{\r\n\"Events\": " + Json::FastWriter().write(GunDocument(3)["Events"]) + "}";
    testsupport::WriteBytes(UserFile(1), own);
    Bind();
    EXPECT_EQ(testsupport::ReadBytes(UserFile(1)), own);
    EXPECT_EQ(GetFileAttributesW((UserFile(1) + L".bak").c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShootGunFiles, ImportTakesOnlyAGunFile) {
    Json::Value arrayRoot(Json::arrayValue);
    arrayRoot.append(GunDocument(1));
    Json::Value numbers(Json::objectValue);
    // The first append turns the null member into an array. The count of 180 is right, so only the
    // kind of the elements can cause the refusal.
    for (int i = 0; i < 180; ++i) numbers["Events"].append(i);
    Json::Value wrongTypes = GunDocument(1);
    for (Json::Value& event : wrongTypes["Events"]) {
        event["Button"] = "12";
        event["Action"] = 4;
        event["Delay"] = "90";
    }
    // Accepted is an object whose Events array has exactly 180 objects. The types of the fields
    // inside an event do not matter for the import.
    const struct {
        const char* name;
        std::string bytes;
        bool taken;
    } cases[] = {
        {"not JSON", "shoot", false},
        {"array root", FileText(arrayRoot), false},
        {"179 events", WithEvents(179), false},
        {"181 events", WithEvents(181), false},
        {"events not objects", FileText(numbers), false},
        {"fields of the wrong type", FileText(wrongTypes), true},
        {"a gun file", WithEvents(180), true},
    };
    Bind();
    panel->SelectGun(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring source = temp.File(L"picked.shoot");
        testsupport::WriteBytes(source, c.bytes);
        // Read again in each pass, because an accepted import changes what the next case starts
        // from.
        const std::string before = testsupport::ReadBytes(UserFile(2));
        EXPECT_EQ(panel->ImportGunFile(source.c_str()), c.taken);
        EXPECT_EQ(testsupport::ReadBytes(UserFile(2)), c.taken ? c.bytes : before);
    }
    // The last import shows the current bullet of the new file: 7 + bullet.
    EXPECT_EQ(Text(XEdit), L"7");
    // Only gun 2 was selected; gun 0 still has the bytes binding gave it.
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0)), testsupport::ReadBytes(DefaultFile(0)));
}

TEST_F(ShootGunFiles, AnImportedFileWithWrongTypesReadsAsNothing) {
    Json::Value wrongTypes = GunDocument(1);
    for (Json::Value& event : wrongTypes["Events"]) {
        event["Button"] = "12";
        event["Action"] = 4;
    }
    const std::wstring source = temp.File(L"odd.shoot");
    testsupport::WriteBytes(source, FileText(wrongTypes));
    Bind();
    panel->SelectBullet(1);
    ASSERT_TRUE(panel->ImportGunFile(source.c_str()));
    // Neither the number 4 as an action nor the string "12" as a button is usable, so the bullet
    // shows right by 0. The delay was left as a number: 50 + 1 = 51.
    EXPECT_FALSE(Option(XCheck)->IsSelected());
    EXPECT_EQ(Text(XEdit), L"0");
    EXPECT_EQ(Text(DelayEdit), L"51");
}

TEST_F(ShootGunFiles, ExportCopiesTheBytesExactly) {
    Bind();
    // Mixed line ends and the 0x1A byte, which Windows text mode takes as the end of a file, would
    // not survive a copy in text mode. The empty Events array shows that export copies without
    // asking for 180 events.
    const std::string odd = "{\r\n  \"Events\" : []\r\n}\r\n\x1A\r\n\n\r";
    testsupport::WriteBytes(UserFile(1), odd);
    panel->SelectGun(1);
    const std::wstring target = temp.File(L"out.shoot");
    // The old target is longer, so a copy that did not cut it would leave a tail and fail the
    // comparison.
    testsupport::WriteBytes(target, "an older export, longer than the new one will be by quite a lot");
    ASSERT_TRUE(panel->ExportGunFile(target.c_str()));
    EXPECT_EQ(testsupport::ReadBytes(target), odd);
    // Nothing of the copy stays beside the export.
    EXPECT_EQ(testsupport::FileNames(temp.Path()), std::vector<std::wstring>{L"out.shoot"});
}

TEST_F(ShootGunFiles, ResetCopiesTheDefaultAndShowsTheBulletAgain) {
    Bind();
    panel->SelectGun(3);
    panel->SelectBullet(5);
    Type(XEdit, L"77");
    panel->SaveCurrentBullet();
    const std::string odd = FileText(GunDocument(60));
    // The default changes after binding copied the earlier one, so the reset has to read it anew.
    // Bullet 5 then shows 60 + 5 = 65, neither the saved 77 nor the first default's 135.
    testsupport::WriteBytes(DefaultFile(3), odd);
    panel->ResetCurrentGun();
    EXPECT_EQ(testsupport::ReadBytes(UserFile(3)), odd);
    EXPECT_EQ(Text(XEdit), L"65");
    EXPECT_EQ(panel->GetCurrentBullet(), 5);
}

TEST_F(ShootGunFiles, AnUnreadableSourceChangesNothing) {
    Bind();
    const std::string before = testsupport::ReadBytes(UserFile(0));
    const std::wstring missing = temp.File(L"gone.shoot");
    EXPECT_FALSE(panel->ImportGunFile(missing.c_str()));
    EXPECT_FALSE(panel->ImportGunFile(L""));
    EXPECT_FALSE(panel->ExportGunFile(L""));
    DeleteFileW(DefaultFile(0).c_str());
    // Reset returns no result, so the unchanged bytes are the only sign that it did nothing.
    panel->ResetCurrentGun();
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0)), before);
    DeleteFileW(UserFile(0).c_str());
    // The gun file is now the absent source: export reports failure and leaves no empty target
    // behind.
    EXPECT_FALSE(panel->ExportGunFile(missing.c_str()));
    EXPECT_EQ(GetFileAttributesW(missing.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ShootGunFiles, TheShippedDefaultsAreGunFiles) {
    CJsonFileHelper files;
    for (int gun = 0; gun < GunCount; ++gun) {
        SCOPED_TRACE(gun);
        // These are the program's own defaults, not the generated ones in the temporary folder.
        const std::wstring path =
            (GetProgramFolder() + L"DefaultData\\ShootData_").str() + std::to_wstring(gun) + L".Shoot";
        const Json::Value document = files.LoadJsonFile(path.c_str());
        // The shape is settled first, and a failure stops the test before the events are indexed.
        ASSERT_TRUE(IsShootDocument(document));
        for (int b = 0; b < BulletCount; ++b) {
            const Json::Value& events = document["Events"];
            EXPECT_EQ(events[b * 6], Event("down", 1, 10, 1));
            EXPECT_EQ(events[b * 6 + 1], Event("up", 1, 0, 1));
            EXPECT_EQ(events[b * 6 + 2]["Type"], 4);
            EXPECT_EQ(events[b * 6 + 3]["Type"], 5);
            EXPECT_EQ(events[b * 6 + 4]["Button"], 0);
            EXPECT_EQ(events[b * 6 + 5]["Button"], 0);
            // 255 is also the highest amount the panel stores from its edit.
            EXPECT_LE(events[b * 6 + 3]["Button"].asInt(), 255);
        }
    }
}

}  // namespace
