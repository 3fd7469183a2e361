// The entry as a control: its icons and tool tip by device type, its selection, name, group, bound page and
// power tab, and the skin files it names.
#include <gtest/gtest.h>

#include <string>

#include "EntryTestSupport.h"
#include "app/discovery/DeviceOptionIcons.h"

using namespace DuiLib;
using namespace DeviceOptionNames;

namespace {

std::wstring Icon(const IconSet& set, IconState state) { return DeviceIconFile(set, state).str(); }

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }  // ASCII names

// What a tool tip key shows.
std::wstring Translated(const wchar_t* key) {
    // Where the language file has no text for a key, the key itself is the expected tool tip.
    LPCTSTR text = CResourceManager::GetInstance()->GetText(key);
    return text ? text : key;
}

struct Look {
    std::wstring normal, hot, selected, toolTip;
};

// Reads the look from the entry's select option, found by name beneath it. Without that control
// all four strings are empty and no null pointer is read.
Look LookOf(CDeviceOptionUI* entry, entrytest::EntryList& list) {
    auto* option = static_cast<COptionUI*>(list.pm.FindSubControlByName(entry, SelectOption));
    if (!option) return Look{};
    // The qualified call runs CControlUI's own GetToolTip, whatever an override in a derived class
    // would return.
    return Look{option->GetNormalImage(), option->GetHotImage(), option->GetSelectedImage(),
                option->CControlUI::GetToolTip().str()};
}

// Without the synchro option selected: the plain icons; with it: the synchro icons. The hover image is the
// normal one.
Look Expected(const IconSet& set, bool synchro) {
    const IconState normal = synchro ? IconSyncNormal : IconNormal;
    // With synchro true the three images are IconSyncNormal, IconSyncNormal and IconSyncSelected;
    // the tool tip comes from the set alone and is the same in both modes.
    return Look{Icon(set, normal), Icon(set, normal), Icon(set, synchro ? IconSyncSelected : IconSelected),
                Translated(set.toolTip)};
}

// Uses EXPECT so that one mismatch does not hide the others. A failure is reported at these lines,
// so the SCOPED_TRACE in the table loops is what names the row.
void ExpectLook(const Look& got, const Look& want) {
    EXPECT_EQ(got.normal, want.normal);
    EXPECT_EQ(got.hot, want.hot);
    EXPECT_EQ(got.selected, want.selected);
    EXPECT_EQ(got.toolTip, want.toolTip);
}

// In this table only the mouse pad's sub type picks a different set: 0 gives the hard pad, 1 the
// soft pad. For the other known types values such as 7 or -3 change nothing, and types 0, 8 and -1
// and the two receivers fall back to the unknown icons.
TEST(EntryIcons, EachTypeAndSubTypeShowsItsSet) {
    struct Row {
        int type;
        int subType;
        const IconSet* set;
    };
    const Row rows[] = {
        {KindKeyboard, 0, &KeyboardIcons},
        {KindKeyboard, 7, &KeyboardIcons},
        {KindMouse, 0, &MouseIcons},
        {KindMouse, -3, &MouseIcons},
        {KindMousePad, 0, &HardPadIcons},
        {KindMousePad, 1, &SoftPadIcons},
        {KindHeadset, 0, &HeadsetIcons},
        {KindHeadset, 5, &HeadsetIcons},
        {KindUsbHeadset, 0, &HeadsetIcons},
        {KindUsbHeadset, 1, &HeadsetIcons},
        {KindHub, 0, &HubIcons},
        {KindHub, 2, &HubIcons},
        {0, 0, &UnknownIcons},
        {KindMouseReceiver, 0, &UnknownIcons},
        {KindKeyboardReceiver, 0, &UnknownIcons},
        {8, 1, &UnknownIcons},
        {-1, 0, &UnknownIcons},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "type " << r.type << ", sub type " << r.subType);
        entrytest::EntryList list;
        CDeviceOptionUI* entry = list.AddEntry(nullptr, KindKeyboard);  // starts from other icons
        entry->SetDeviceType(r.type, r.subType);
        EXPECT_EQ(entry->GetDeviceType(), r.type);
        // The sub type is stored as given even where it has no say in the icons, so -3 for a mouse
        // reads back as -3.
        EXPECT_EQ(entry->GetSubType(), r.subType);
        ExpectLook(LookOf(entry, list), Expected(*r.set, false));
        entry->ShowSyncOption(true);
        entry->SetSyncSelected(true);
        ExpectLook(LookOf(entry, list), Expected(*r.set, true));
        // Clearing the synchro selection must bring the plain icons back, so the switch is checked
        // in both directions.
        entry->SetSyncSelected(false);
        ExpectLook(LookOf(entry, list), Expected(*r.set, false));
    }
}

// A pad of another sub type keeps the icons and tool tip it had; a fresh entry has the unknown device's.
TEST(EntryIcons, PadOfAnotherSubTypeKeepsItsIcons) {
    struct Row {
        const char* name;
        int firstSubType;  // -1: no type set before
        int subType;
        const IconSet* kept;
    };
    const Row rows[] = {
        {"soft pad, then sub type 2", 1, 2, &SoftPadIcons},
        {"hard pad, then sub type 2", 0, 2, &HardPadIcons},
        {"hard pad, then sub type -1", 0, -1, &HardPadIcons},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        entrytest::EntryList list;
        // AddEntry sets the first sub type, so in the row with 1 and then 2 the entry has the soft
        // pad icons before the second call. That call stores 2 but leaves the icons alone.
        CDeviceOptionUI* entry = list.AddEntry(nullptr, KindMousePad, r.firstSubType);
        entry->SetDeviceType(KindMousePad, r.subType);
        EXPECT_EQ(entry->GetSubType(), r.subType);
        ExpectLook(LookOf(entry, list), Expected(*r.kept, false));
    }
    entrytest::EntryList list;
    // Built by hand because AddEntry calls SetDeviceType itself, with KindMouse by default, and
    // the entry would no longer have its initial icons.
    CControlUI* built = CDialogBuilder().Create(LayoutFile, nullptr, nullptr, &list.pm);
    ASSERT_NE(built, nullptr);
    list.List()->Add(built);
    auto* entry = static_cast<CDeviceOptionUI*>(built->GetInterface(Class));
    entry->SetDeviceType(KindMousePad, 2);
    ExpectLook(LookOf(entry, list), Expected(UnknownIcons, false));
}

TEST(EntryIcons, SkinHoldsEveryIconAndToolTipText) {
    entrytest::EntryList list;
    for (const IconSet& set : AllIconSets) {
        for (int state = 0; state < IconStateCount; ++state) {
            const std::wstring file = Icon(set, static_cast<IconState>(state));
            SCOPED_TRACE(Narrow(file));
            const TImageInfo* image = list.pm.GetImageEx(file.c_str());
            ASSERT_NE(image, nullptr);
        }
        // Asks for the text directly: Translated() returns the key for a missing text and so would
        // hide the gap.
        EXPECT_NE(CResourceManager::GetInstance()->GetText(set.toolTip), nullptr) << Narrow(set.toolTip);
    }
}

TEST(EntryLayout, FactoryBuildsTheEntryWithItsNamedControls) {
    entrytest::EntryList list;
    CDeviceOptionUI* entry = list.AddEntry(nullptr);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->GetClass(), L"DeviceOption");
    for (const wchar_t* name : Singles)
        EXPECT_NE(list.pm.FindSubControlByName(entry, name), nullptr) << Narrow(name);
    EXPECT_NE(list.pm.FindSubControlByName(entry, SyncOption)->GetInterface(L"Option"), nullptr);
    // LookOf() turns this control into a COptionUI with a static_cast, which checks nothing at run
    // time, so its type is proved here.
    EXPECT_NE(list.pm.FindSubControlByName(entry, SelectOption)->GetInterface(L"Option"), nullptr);
    EXPECT_FALSE(list.pm.FindSubControlByName(entry, SyncOption)->IsVisible());
}

TEST(EntryLayout, OperationsOnTheEntrysControls) {
    entrytest::EntryList list;
    // The tab layout goes into the list before the entries, so it is item 0 and shares their paint
    // manager, where the layout name given to BindPage can be found.
    list.List()->Add(new CTabLayoutUI);
    auto* pages = static_cast<CTabLayoutUI*>(list.List()->GetItemAt(0));
    pages->SetName(L"device_switch");
    for (int i = 0; i < 3; ++i) pages->Add(new CControlUI);
    CDeviceOptionUI* first = list.AddEntry(nullptr);
    CDeviceOptionUI* second = list.AddEntry(nullptr);
    first->SetGroup(L"tab_header_device");
    second->SetGroup(L"tab_header_device");
    first->BindPage(L"device_switch", 1);
    second->BindPage(L"device_switch", 2);
    EXPECT_EQ(first->GetBoundPageIndex(), 1);
    EXPECT_STREQ(first->GetBoundLayoutName(), L"device_switch");
    first->SetDeviceName(L"mouse");
    EXPECT_EQ(list.pm.FindSubControlByName(first, NameLabel)->GetText(), CDuiString(L"mouse"));

    // Selecting from code shows the bound page and keeps the group exclusive, and tells no one.
    list.notes.clear();
    // Both entries are still hidden, as AddEntry leaves them, so selecting from code does not need
    // a visible entry. The notes were cleared just before, so the check for an empty recorder
    // covers both selections and the synchro option.
    first->SelectDevice(true);
    EXPECT_TRUE(first->IsDeviceSelected());
    EXPECT_EQ(pages->GetCurSel(), 1);
    second->SelectDevice(true);
    EXPECT_FALSE(first->IsDeviceSelected());
    EXPECT_EQ(pages->GetCurSel(), 2);
    second->SetSyncSelected(true);
    EXPECT_TRUE(second->IsSyncSelected());
    EXPECT_TRUE(list.notes.empty());

    first->SetPowerTab(L"device_power_switch", 3);
    // A negative index is ignored: after 3 and then -1 the tab is still 3. The second entry, never
    // given a tab, reads -1.
    first->SetPowerTab(L"device_power_switch", -1);
    EXPECT_EQ(first->GetPowerTabIndex(), 3);
    EXPECT_EQ(first->GetPowerTabName(), CDuiString(L"device_power_switch"));
    EXPECT_EQ(second->GetPowerTabIndex(), -1);

    first->SetVisible(false);
    EXPECT_FALSE(first->IsEntryVisible());
    first->SetVisible(true);
    EXPECT_TRUE(first->IsEntryVisible());

    first->ShowSyncOption(true);
    EXPECT_TRUE(list.pm.FindSubControlByName(first, SyncOption)->IsVisible());
    first->ShowSyncOption(false);
    EXPECT_FALSE(list.pm.FindSubControlByName(first, SyncOption)->IsVisible());
}

TEST(EntryLayout, BindingTheDeviceLinksItBack) {
    entrytest::EntryList list;
    entrytest::CountingDevice device(KindMouse);
    CDeviceOptionUI* entry = list.AddEntry(&device);
    EXPECT_EQ(entry->GetDevice(), &device);
    EXPECT_EQ(device.GetOwnerOption(), entry);
    entrytest::CountingDevice other(KindKeyboard);
    // Rebinding must also clear the old device's link, or that device would still name an entry
    // that now belongs to another.
    entry->SetDevice(&other);
    EXPECT_EQ(device.GetOwnerOption(), nullptr);
    EXPECT_EQ(other.GetOwnerOption(), entry);
}

// The user's activation of the entry itself is a selection change the main window hears of.
TEST(EntryLayout, ActivationNotifiesFromTheEntry) {
    entrytest::EntryList list;
    CDeviceOptionUI* entry = list.AddEntry(nullptr);
    entry->SetName(L"entry");
    // AddEntry hides the entry, and a hidden one refuses activation. The name set above is the
    // part before the colon in the expected tag.
    entry->SetVisible(true);
    list.notes.clear();
    EXPECT_TRUE(entry->Activate());
    EXPECT_EQ(list.notes.Tagged(), (std::vector<std::wstring>{L"entry:selectchanged"}));
    entry->SetVisible(false);  // the base refuses a hidden control
    list.notes.clear();
    EXPECT_FALSE(entry->Activate());
    EXPECT_TRUE(list.notes.empty());
}

// An entry built without its child controls: every operation does nothing and the getters give fallbacks.
TEST(EntryLayout, MissingControlsGiveFallbacks) {
    // No EntryList is made here, so the control class is registered by hand before the markup
    // names DeviceOption.
    RegisterDeviceOptionControl();
    testsupport::DetachedTree tree;
    tree.Build(L"<HorizontalLayout><DeviceOption name=\"bare\"/></HorizontalLayout>", 400, 100);
    auto* entry = static_cast<CDeviceOptionUI*>(tree.Find<CControlUI>(L"bare")->GetInterface(Class));
    ASSERT_NE(entry, nullptr);
    entry->SetDeviceType(KindMouse, 0);
    entry->SetDeviceName(L"mouse");
    entry->SetGroup(L"g");
    entry->BindPage(L"device_switch", 1);
    entry->SelectDevice(true);
    entry->ShowSyncOption(true);
    entry->SetSyncSelected(true);
    // BindPage was called with page 1, yet -1 and null come back: the entry alone does not keep
    // the binding. It does keep the device type, so the last check still gives KindMouse.
    EXPECT_EQ(entry->GetBoundPageIndex(), -1);
    EXPECT_EQ(entry->GetBoundLayoutName(), nullptr);
    EXPECT_FALSE(entry->IsDeviceSelected());
    EXPECT_FALSE(entry->IsSyncSelected());
    EXPECT_EQ(entry->GetDeviceType(), KindMouse);
}

}  // namespace
