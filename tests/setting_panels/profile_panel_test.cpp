// The profile bar built from its skin layout, on a temporary profile folder.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/TempDir.h"
#include "panels/DeviceProfileUI.h"
#include "profile/JsonFileHelper.h"

using namespace DuiLib;

namespace {

const wchar_t* const kLayout = ProfilePanelNames::LayoutFile;

// Runs the real panel on the combo, edit and tabs of its skin layout, with the stored files in a
// temporary folder. The panel is null until a test calls Start, which takes the device kind.
class ProfilePanel : public ::testing::Test {
protected:
    void Start(int kind) {
        panel = skin.Panel<CDeviceProfileUI>(ProfilePanelNames::Class);
        ASSERT_NE(panel, nullptr);
        const std::wstring templatePath = dir.File(L"template.Json");
        Json::Value doc(Json::objectValue);
        doc["Device"][0]["LightInfo"]["Mode"] = 1;
        files.SaveJsonFile(templatePath.c_str(), doc);
        // Kind and paths come before InitProfileList, which fills the combo from the folder and
        // makes profile1 when there is no list yet.
        panel->SetDeviceKind(kind);
        panel->SetProfilePaths((dir.Path() + L"\\").c_str(), templatePath.c_str());
        panel->InitProfileList();
        // Tab 1 is deng_Op_tab, the one the first test finds selected and OperationTabsAndMenu
        // sees released again.
        panel->SelectOperationTab(1);
    }
    CComboUI* Combo() { return skin.Find<CComboUI>(L"device_profile_combo", L"Combo"); }
    Json::Value List() { return files.LoadJsonFile(dir.File(L"ProfileList.ini").c_str()); }
    bool Visible(const wchar_t* name) { return skin.Find(name)->IsVisible(); }

    testsupport::TempDir dir;
    CJsonFileHelper files;
    paneltest::SkinPanel skin{kLayout};
    // Obtained from skin and not deleted here.
    CDeviceProfileUI* panel = nullptr;
};

TEST_F(ProfilePanel, FirstStartShowsProfile1) {
    Start(KindMouse);
    ASSERT_EQ(Combo()->GetCount(), 1);
    EXPECT_EQ(Combo()->GetCurSel(), 0);
    EXPECT_EQ(Combo()->GetItemAt(0)->GetText(), L"profile1");
    // Each row carries the name twice, as its text and as its user data, and a rename has to
    // change both.
    EXPECT_EQ(Combo()->GetItemAt(0)->GetUserData(), L"profile1");
    EXPECT_EQ(panel->GetProfileNameText(), L"profile1");
    EXPECT_FALSE(panel->GetCurrentProfileUUID().IsEmpty());
    EXPECT_TRUE(skin.Find<COptionUI>(L"deng_Op_tab", L"Option")->IsSelected());
}

TEST_F(ProfilePanel, DeleteMovesToTheStoredNeighbour) {
    Start(KindMouse);
    panel->NewProfile();
    panel->NewProfile();
    ASSERT_EQ(Combo()->GetCount(), 3);
    // Row 2 is the last of three, so the delete should move to row 1, which is profile2. The
    // selection is made without notifying.
    panel->SelectProfile(2, false);
    const CDuiString deletedId = panel->GetCurrentProfileUUID();
    // Drops the notes of the start and the adds, so whatever is found below was sent by the
    // delete.
    skin.notes.clear();
    panel->DeleteProfile();
    EXPECT_EQ(Combo()->GetCount(), 2);
    EXPECT_EQ(Combo()->GetCurSel(), 1);
    EXPECT_EQ(List()["profileselect"].asInt(), 1);
    EXPECT_NE(panel->GetCurrentProfileUUID(), deletedId);
    EXPECT_EQ(panel->GetProfileNameText(), L"profile2");
    // The owner hears of the new pick and loads it.
    EXPECT_FALSE(skin.notes.empty());
    EXPECT_EQ(skin.notes.Tagged().back(), L"device_profile_combo:itemselect");
}

TEST_F(ProfilePanel, RenameUpdatesComboAndEdit) {
    Start(KindMouse);
    // The result is 1 for a rename that was done and 2 for a blank name; the last test of the file
    // gets 0 when there is no combo.
    EXPECT_EQ(panel->RenameProfile(L"game"), 1);
    EXPECT_EQ(Combo()->GetItemAt(0)->GetText(), L"game");
    EXPECT_EQ(Combo()->GetItemAt(0)->GetUserData(), L"game");
    EXPECT_EQ(panel->GetProfileNameText(), L"game");
    EXPECT_EQ(panel->RenameProfile(L"  "), 2);
}

TEST_F(ProfilePanel, TabsPerDeviceKind) {
    // Names the tabs that tell the kinds apart. The mouse has none listed as hidden, and the mouse
    // pad and the USB headset hide the same four.
    const struct {
        int kind;
        std::vector<const wchar_t*> hidden, shown;
    } cases[] = {
        {KindKeyboard, {L"cursor_Op_tab"}, {L"key_Op_tab", L"macro_Op_tab"}},
        {KindMouse, {}, {L"cursor_Op_tab", L"key_Op_tab"}},
        {KindMousePad,
         {L"cursor_Op_tab", L"macro_Op_tab", L"system_Op_tab", L"key_Op_tab"},
         {L"deng_Op_tab"}},
        {KindUsbHeadset,
         {L"cursor_Op_tab", L"macro_Op_tab", L"system_Op_tab", L"key_Op_tab"},
         {L"9170_voice_Op_tab", L"magic_Op_tab", L"Virtual7.1_Op_tab"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each kind gets a newly loaded layout and its own folder, so tabs hidden for one kind
        // cannot affect the next.
        paneltest::SkinPanel fresh(kLayout);
        auto* p = fresh.Panel<CDeviceProfileUI>(ProfilePanelNames::Class);
        ASSERT_NE(p, nullptr);
        testsupport::TempDir folder;
        p->SetDeviceKind(c.kind);
        // No template is given; the tabs must follow the device kind all the same.
        p->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
        p->InitProfileList();
        for (const wchar_t* name : c.hidden) EXPECT_FALSE(fresh.Find(name)->IsVisible()) << name;
        for (const wchar_t* name : c.shown) EXPECT_TRUE(fresh.Find(name)->IsVisible()) << name;
    }
}

TEST_F(ProfilePanel, OperationTabsAndMenu) {
    Start(KindMouse);
    skin.notes.clear();
    panel->SelectOperationTab(3);
    EXPECT_TRUE(skin.Find<COptionUI>(L"macro_Op_tab", L"Option")->IsSelected());
    // The tabs exclude each other, so choosing tab 3 releases the one Start had selected.
    EXPECT_FALSE(skin.Find<COptionUI>(L"deng_Op_tab", L"Option")->IsSelected());
    // Choosing a tab from code sends no note, so the owner does not take it for a click.
    EXPECT_TRUE(skin.notes.empty());
    EXPECT_FALSE(panel->IsProfileMenuVisible());
    panel->ShowProfileMenu(true);
    EXPECT_TRUE(panel->IsProfileMenuVisible());
}

TEST(ProfilePanelWithoutControls, DoesNothingWithoutItsCombo) {
    // A layout with a single label and none of the controls the panel looks for. Every call below
    // has to cope with that, and the getters answer -1, empty or false.
    paneltest::SkinPanel skin(L"<DeviceProfile><Label name=\"x\"/></DeviceProfile>");
    auto* panel = skin.Panel<CDeviceProfileUI>(ProfilePanelNames::Class);
    ASSERT_NE(panel, nullptr);
    testsupport::TempDir folder;
    panel->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
    panel->InitProfileList();
    panel->NewProfile();
    panel->SelectOperationTab(2);
    EXPECT_EQ(panel->GetSelectedProfileIndex(), -1);
    EXPECT_TRUE(panel->GetProfileNameText().IsEmpty());
    EXPECT_EQ(panel->RenameProfile(L"x"), 0);
    EXPECT_FALSE(panel->IsProfileMenuVisible());
    // The start still stores its one profile without a combo, and NewProfile adds none.
    EXPECT_EQ(panel->GetProfileCount(), 1);
}

}  // namespace
