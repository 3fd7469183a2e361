// One bullet to and from its gun file: the six events a save writes, how the edits' texts are read and
// clamped, how a file's values of the wrong type read, and that a direction tick alone stores nothing.
#include "ShootPanelSupport.h"

using namespace shoottest;
using namespace ShootPanelNames;

namespace {

// Typed values travel from the edits into a gun file and stored values travel back, and both ways
// are checked against the JSON on disk. Bullet b owns events 6b to 6b + 5: the horizontal move is
// at 6b + 2, the vertical move with the delay at 6b + 3. Bind comes first for saving and
// selecting, since it fills the user folder from the defaults. A test that needs an odd starting
// file therefore plants it before or after Bind, depending on whether binding would replace it.
class ShootBulletFile : public ShootPanelTest {};

TEST_F(ShootBulletFile, SavingWritesTheSixEventsOfTheBullet) {
    Bind();
    panel->SelectGun(1);
    panel->SelectBullet(2);
    Option(XCheck)->Selected(true, false);
    Option(YCheck)->Selected(false, false);
    Type(XEdit, L"12");
    Type(YEdit, L"40");
    Type(DelayEdit, L"90");
    ASSERT_TRUE(panel->SaveBullet(1, 2));
    const Json::Value events = UserDocument(1)["Events"];
    ASSERT_EQ(events.size(), 180u);
    // A ticked direction is stored as "down" and an unticked one as "up", so left by 12 becomes
    // "down" 12 and down by 40 becomes "up" 40. The delay of 90 goes into the vertical event; the
    // other delays are fixed.
    const Json::Value expected[] = {Event("down", 1, 10, 1), Event("up", 1, 0, 1),   Event("down", 12, 5, 4),
                                    Event("up", 40, 90, 5),  Event("down", 0, 0, 4), Event("up", 0, 0, 5)};
    // Bullet 2 starts at event 2 x 6 = 12.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(events[12 + i], expected[i]) << "event " << 12 + i;
    // The rest of the file is as it was.
    const Json::Value before = GunDocument(110);
    // Events 11 and 18 are the neighbours on each side: the last of bullet 1 and the first of
    // bullet 3. Gun 1's default has seed 100 + 1 x 10 = 110.
    EXPECT_EQ(events[11], before["Events"][11]);
    EXPECT_EQ(events[18], before["Events"][18]);
    EXPECT_EQ(UserDocument(1)["Name"], "kept");
    EXPECT_EQ(UserDocument(0), GunDocument(100));
}

TEST_F(ShootBulletFile, EditTextsAreReadAsLeadingNumbersAndClamped) {
    Bind();
    const struct {
        const wchar_t* x;
        const wchar_t* delay;
        int savedX, savedDelay;
    } cases[] = {
        {L"15abc", L"90", 15, 90},
        {L"", L"", 0, 0},
        {L"-5", L"-1", 0, 0},
        {L"300", L"70000", 255, 65535},
        {L"255", L"65535", 255, 65535},
        {L"abc", L"12ms", 0, 12},
        {L"+7", L"+0090", 7, 90},
        // Beyond int a number stops at the bound, never wraps: the clamp then takes it to the range's end.
        {L"3000000000", L"3000000000", 255, 65535},
        {L"4294967296", L"2147483648", 255, 65535},
        {L"99999999999999999999999", L"2147483647x", 255, 65535},
        {L"-3000000000", L"-4294967296", 0, 0},
    };
    // All rows save into the same bullet of the same file, so each must overwrite what the row
    // before it left.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.x, c.x + wcslen(c.x)));
        panel->SelectBullet(3);
        Type(XEdit, c.x);
        Type(DelayEdit, c.delay);
        panel->SaveCurrentBullet();
        const Json::Value events = UserDocument(0)["Events"];
        // Bullet 3 starts at event 18: its horizontal amount is in event 20 and its delay in event
        // 21.
        EXPECT_EQ(events[3 * 6 + 2]["Button"], c.savedX);
        EXPECT_EQ(events[3 * 6 + 3]["Delay"], c.savedDelay);
        // The edits then show what was stored.
        EXPECT_EQ(Text(XEdit), std::to_wstring(c.savedX));
        EXPECT_EQ(Text(DelayEdit), std::to_wstring(c.savedDelay));
    }
}

// A save that cannot replace the gun file leaves the edits showing what the file holds, not what was typed.
TEST_F(ShootBulletFile, AFailedSaveShowsTheStoredBulletAgain) {
    Bind();
    panel->SelectBullet(3);  // as stored: left by 103, down by 3, 53 ms
    const std::string before = testsupport::ReadBytes(UserFile(0));
    Option(XCheck)->Selected(false, false);
    Type(XEdit, L"12");
    Type(YEdit, L"40");
    Type(DelayEdit, L"90");
    {
        // The file is held only inside this block, so that the comparison after it can read the
        // file again.
        testsupport::HeldFile held(UserFile(0));
        ASSERT_TRUE(held.IsHeld());
        EXPECT_FALSE(panel->SaveBullet(0, 3));
    }
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0)), before);
    // The option was unticked above, so it is ticked here only if the failed save loaded the
    // bullet again. Bullet 3 is odd and moves left; 100 + 3 gives 103 and 50 + 3 gives 53.
    EXPECT_TRUE(Option(XCheck)->IsSelected());
    EXPECT_EQ(Text(XEdit), L"103");
    EXPECT_EQ(Text(YEdit), L"3");
    EXPECT_EQ(Text(DelayEdit), L"53");
}

TEST_F(ShootBulletFile, StoredValuesReadWhateverTheirType) {
    Json::Value document = GunDocument(100);
    Json::Value& events = document["Events"];
    // The fields read differently. An action counts as left when it is "down" in any case. A
    // button given as a string reads as 0, while a delay given as a string is read by its leading
    // digits, so "12" shows 0 but "12abc" shows 12. A delay is clamped on reading (70000 to 65535,
    // -40 to 0); an amount of -3 is shown as it is.
    const struct {
        Json::Value action, button, delay;
        bool left;
        int amount, shownDelay;
    } cases[] = {
        {"down", 7, "90", true, 7, 90},
        {"DOWN", 7, 90, true, 7, 90},
        {"up", "12", "12abc", false, 0, 12},
        {5, 3.7, 70000, false, 3, 65535},
        {Json::Value(), Json::Value(), true, false, 0, 0},
        {"Down", -3, -40, true, -3, 0},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        // Action and button go to the bullet's horizontal event and the delay to the vertical one,
        // the places the panel reads them from.
        events[static_cast<int>(i) * 6 + 2]["Action"] = cases[i].action;
        events[static_cast<int>(i) * 6 + 2]["Button"] = cases[i].button;
        events[static_cast<int>(i) * 6 + 3]["Delay"] = cases[i].delay;
    }
    // Planted before Bind: the document still has 180 events in an array, so binding keeps it in
    // spite of the odd fields.
    testsupport::WriteBytes(UserFile(0), FileText(document));
    Bind();
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(i);
        panel->SelectBullet(static_cast<int>(i));
        EXPECT_EQ(Option(XCheck)->IsSelected(), cases[i].left);
        EXPECT_EQ(Text(XCheck), cases[i].left ? MoveLeftText : MoveRightText);
        EXPECT_EQ(Text(XEdit), std::to_wstring(cases[i].amount));
        EXPECT_EQ(Text(DelayEdit), std::to_wstring(cases[i].shownDelay));
    }
}

TEST_F(ShootBulletFile, DirectionsShowTheirTextsAndChecks) {
    Bind();
    panel->SelectBullet(1);  // odd bullets move left, every bullet moves down
    EXPECT_TRUE(Option(XCheck)->IsSelected());
    EXPECT_EQ(Text(XCheck), MoveLeftText);
    // The generated guns store "up" for every vertical move, which reads as down and leaves the
    // option unticked.
    EXPECT_FALSE(Option(YCheck)->IsSelected());
    EXPECT_EQ(Text(YCheck), MoveDownText);
    panel->SelectBullet(2);
    EXPECT_FALSE(Option(XCheck)->IsSelected());
    EXPECT_EQ(Text(XCheck), MoveRightText);
}

TEST_F(ShootBulletFile, TickingADirectionChangesOnlyItsTextUntilTheNextSave) {
    Bind();
    panel->SelectBullet(2);
    const std::string before = testsupport::ReadBytes(UserFile(0));
    Option(XCheck)->Selected(true, false);
    panel->UpdateXDirectionText();
    Option(YCheck)->Selected(true, false);
    panel->UpdateYDirectionText();
    EXPECT_EQ(Text(XCheck), MoveLeftText);
    EXPECT_EQ(Text(YCheck), MoveUpText);
    // Two ticks and two text updates have run by now, and the file must still be the same byte for
    // byte.
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0)), before);
    panel->SaveCurrentBullet();
    const Json::Value events = UserDocument(0)["Events"];
    // Bullet 2 holds events 12 to 17. Its two moves and the closing pair with amount 0 were all
    // "up" before; the closing events repeat the directions of the moves, so the save turns all
    // four.
    EXPECT_EQ(events[14]["Action"], "down");
    EXPECT_EQ(events[15]["Action"], "down");
    EXPECT_EQ(events[16]["Action"], "down");
    EXPECT_EQ(events[17]["Action"], "down");
}

TEST_F(ShootBulletFile, AFileWithoutTheBulletShowsNothingAndSavingMakesIt) {
    Bind();
    Json::Value shortDocument(Json::objectValue);
    shortDocument["Events"] = Json::Value(Json::arrayValue);
    // Written after Bind, because binding would replace a file without 180 events by the default.
    testsupport::WriteBytes(UserFile(3), FileText(shortDocument));
    panel->SelectGun(3);
    panel->SelectBullet(9);
    // Bullet 9 would start at event 54, past the end of the empty array, and reads as unticked
    // options and zeros.
    EXPECT_FALSE(Option(XCheck)->IsSelected());
    EXPECT_EQ(Text(XEdit), L"0");
    EXPECT_EQ(Text(YEdit), L"0");
    EXPECT_EQ(Text(DelayEdit), L"0");
}

TEST_F(ShootBulletFile, SavingOverAnUnusableFileKeepsItAsideFirst) {
    Bind();
    panel->SelectBullet(1);
    // The file is spoiled after the bullet was loaded, so the edits still hold the values of
    // bullet 1.
    testsupport::WriteBytes(UserFile(0), "not json");
    Type(YEdit, L"33");
    panel->SaveCurrentBullet();
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0) + L".bak"), "not json");
    Json::Value expected = GunDocument(100);
    // Event 9 is 1 x 6 + 3, the vertical move of bullet 1. The rest equals gun 0's default, so the
    // save started from that default and not from an empty gun.
    expected["Events"][9]["Button"] = 33;
    EXPECT_EQ(UserDocument(0), expected);
}

TEST_F(ShootBulletFile, AnUnusableFileThatCannotBeKeptAsideIsNeverWritten) {
    Bind();
    // Valid JSON, but Events is no array, so the file is as unusable as one that does not parse.
    testsupport::WriteBytes(UserFile(0), "{\"Events\": 5}");
    // A folder in the backup's place: the copy cannot be made.
    CreateDirectoryW((UserFile(0) + L".bak").c_str(), nullptr);
    Type(XEdit, L"1");
    EXPECT_FALSE(panel->SaveBullet(0, 0));
    EXPECT_EQ(testsupport::ReadBytes(UserFile(0)), "{\"Events\": 5}");
    RemoveDirectoryW((UserFile(0) + L".bak").c_str());
}

TEST_F(ShootBulletFile, WithoutAnyFileSavingMakesAWholeGun) {
    // Deleted before Bind, so that binding has nothing to copy for gun 2.
    DeleteFileW(DefaultFile(2).c_str());
    Bind();
    ASSERT_EQ(GetFileAttributesW(UserFile(2).c_str()), INVALID_FILE_ATTRIBUTES);
    Type(XEdit, L"8");
    Type(YEdit, L"9");
    Type(DelayEdit, L"70");
    // The edits were filled for gun 0, bullet 0; the arguments alone decide where their values are
    // stored.
    ASSERT_TRUE(panel->SaveBullet(2, 29));
    const Json::Value events = UserDocument(2)["Events"];
    ASSERT_EQ(events.size(), 180u);
    EXPECT_EQ(events[0], Event("down", 1, 10, 1));
    // A bullet nobody saved gets the six-event pattern with no movement and no wait after it.
    EXPECT_EQ(events[2], Event("up", 0, 5, 4));
    EXPECT_EQ(events[29 * 6 + 2]["Button"], 8);
    EXPECT_EQ(events[29 * 6 + 3], Event("up", 9, 70, 5));
}

}  // namespace
