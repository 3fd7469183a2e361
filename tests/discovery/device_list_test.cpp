// The device list of the main window with three entries: the mouse's and the keyboard's, built by the
// window (table indexes 0 and 1), and a third: the mouse pad's where the window built its page, else one
// more entry bound to a plain device object (table index 2), as later categories add them; the entries of
// later categories the window built are taken out of the list. The scan runs with nothing plugged, so only
// the tests change the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "DiscoveryBench.h"
#include "app/VersionList.h"

namespace {

using namespace DuiLib;
using discovery::Bench;
using discovery::Want;

constexpr int kKnownBuiltEntries = 2;  // the mouse's and the keyboard's
constexpr int kEntries = 3;

class DeviceList : public ::testing::Test {
protected:
    void SetUp() override {
        bench.Start();
        ASSERT_TRUE(bench.PumpUntil(Want().Window(true)));
        RemoveEntriesPastThird();
        const int built = bench.wnd.GetDeviceEntryCount();
        ASSERT_GE(built, kKnownBuiltEntries);
        ASSERT_LE(built, kEntries);
        if (built < kEntries) AddEntry(other, built);
        ASSERT_EQ(bench.wnd.GetDeviceEntryCount(), kEntries);
    }

    // The entries of the categories after the pad (the headset's) are not this test's: the list keeps three.
    void RemoveEntriesPastThird() {
        auto* list = static_cast<CContainerUI*>(bench.Control(MainWndNames::DeviceList));
        while (list && list->GetCount() > kEntries) list->RemoveAt(list->GetCount() - 1);
    }

    void AddEntry(CTavrinUSBDevice& device, int tableIndex) {
        CDialogBuilder builder;
        CControlUI* built =
            builder.Create(DeviceOptionNames::LayoutFile, nullptr, nullptr, bench.wnd.GetPaintManager());
        ASSERT_NE(built, nullptr);
        auto* entry = static_cast<CDeviceOptionUI*>(built->GetInterface(DeviceOptionNames::Class));
        static_cast<CContainerUI*>(bench.Control(MainWndNames::DeviceList))->Add(entry);
        entry->SetGroup(L"tab_header_device");
        entry->SetVisible(false);
        device.SetTableIndex(tableIndex);
        entry->SetDevice(&device);
    }

    CDeviceOptionUI* Entry(int i) { return bench.wnd.GetDeviceEntry(i); }
    CTavrinUSBDevice* DeviceOf(int i) { return Entry(i)->GetDevice(); }

    // Shows exactly `visible` and selects `selected` (-1: none), without the window's own rules.
    void Arrange(const std::vector<int>& visible, int selected) {
        for (int i = 0; i < kEntries; ++i) {
            const bool shown = std::find(visible.begin(), visible.end(), i) != visible.end();
            bench.wnd.ShowDeviceEntry(i, shown, false);
        }
        for (int i = 0; i < kEntries; ++i) Entry(i)->SelectDevice(i == selected);
    }
    std::vector<int> Visible() {
        std::vector<int> out;
        for (int i = 0; i < kEntries; ++i) {
            if (Entry(i)->IsEntryVisible()) out.push_back(i);
        }
        return out;
    }
    std::vector<int> Selected() {
        std::vector<int> out;
        for (int i = 0; i < kEntries; ++i) {
            if (Entry(i)->IsDeviceSelected()) out.push_back(i);
        }
        return out;
    }
    int CurrentIndex() {
        CTavrinUSBDevice* current = bench.wnd.GetCurrentDevice();
        for (int i = 0; i < kEntries; ++i) {
            if (DeviceOf(i) == current) return i;
        }
        return -1;
    }
    bool NoDeviceShown() { return bench.Control(MainWndNames::NoDevice)->IsVisible(); }

    CTavrinUSBDevice other;  // before the window: its entry points at it
    Bench bench;
};

struct ListCase {
    const char* name;
    std::vector<int> visible;
    int selected;
    std::function<void(CMainWnd&)> op;
    std::vector<int> wantVisible;
    std::vector<int> wantSelected;
    int wantCurrent;
};

TEST_F(DeviceList, OperationsKeepOneCurrentDevice) {
    const std::vector<ListCase> cases = {
        {"nothing shown: the current device is the last entry's", {}, -1, nullptr, {}, {}, 2},
        {"the shown selected entry is current", {0, 1, 2}, 1, nullptr, {0, 1, 2}, {1}, 1},
        {"a selected hidden entry is not current", {1, 2}, 0, nullptr, {1, 2}, {0}, 2},
        {"previous", {0, 1, 2}, 1, [](CMainWnd& w) { w.SelectPreviousDevice(); }, {0, 1, 2}, {0}, 0},
        {"previous on the first shown does nothing",
         {1, 2},
         1,
         [](CMainWnd& w) { w.SelectPreviousDevice(); },
         {1, 2},
         {1},
         1},
        {"next skips a hidden entry", {0, 2}, 0, [](CMainWnd& w) { w.SelectNextDevice(); }, {0, 2}, {2}, 2},
        {"next on the last does nothing",
         {0, 1, 2},
         2,
         [](CMainWnd& w) { w.SelectNextDevice(); },
         {0, 1, 2},
         {2},
         2},
        {"next with no shown selection does nothing",
         {0, 1},
         2,
         [](CMainWnd& w) { w.SelectNextDevice(); },
         {0, 1},
         {2},
         2},
        {"hiding the selected selects another shown one",
         {0, 1, 2},
         1,
         [](CMainWnd& w) { w.HideDeviceEntry(1); },
         {0, 2},
         {0},
         0},
        {"hiding the last shown one", {1}, 1, [](CMainWnd& w) { w.HideDeviceEntry(1); }, {}, {1}, 2},
        {"hiding an unselected entry keeps the selection",
         {0, 1},
         0,
         [](CMainWnd& w) { w.HideDeviceEntry(1); },
         {0},
         {0},
         0},
        {"hiding no entry does nothing",
         {0},
         0,
         [](CMainWnd& w) {
             w.HideDeviceEntry(-1);
             w.HideDeviceEntry(kEntries);
         },
         {0},
         {0},
         0},
        {"showing with select takes the selection from the others",
         {0, 1},
         0,
         [](CMainWnd& w) { w.ShowDeviceEntry(2, true, true); },
         {0, 1, 2},
         {2},
         2},
        {"link lost hides the entry of that table index",
         {0, 1, 2},
         2,
         [](CMainWnd& w) { w.OnDeviceLink(2, DeviceLinkLost); },
         {0, 1},
         {0},
         0},
        {"link back with nothing shown: shown and selected",
         {},
         -1,
         [](CMainWnd& w) { w.OnDeviceLink(1, DeviceLinkPresent); },
         {1},
         {1},
         1},
        {"link back with another shown: shown, not selected",
         {0},
         0,
         [](CMainWnd& w) { w.OnDeviceLink(2, DeviceLinkPresent); },
         {0, 2},
         {0},
         0},
        {"link of no table index does nothing",
         {0},
         0,
         [](CMainWnd& w) { w.OnDeviceLink(7, DeviceLinkLost); },
         {0},
         {0},
         0},
        {"link of another state does nothing",
         {0},
         0,
         [](CMainWnd& w) { w.OnDeviceLink(0, 2); },
         {0},
         {0},
         0},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.visible, c.selected);
        if (c.op) c.op(bench.wnd);
        EXPECT_EQ(Visible(), c.wantVisible);
        EXPECT_EQ(Selected(), c.wantSelected);
        EXPECT_EQ(CurrentIndex(), c.wantCurrent);
        EXPECT_EQ(NoDeviceShown(), c.wantVisible.empty());
        int first = -1;
        int count = -1;
        EXPECT_EQ(bench.wnd.GetConnectedDevices(first, count), !c.wantVisible.empty());
        EXPECT_EQ(first, c.wantVisible.empty() ? -1 : c.wantVisible.front());
        EXPECT_EQ(count, static_cast<int>(c.wantVisible.size()));
    }
}

// Each entry is built on its own, so the option group does not hold the selection to one entry: the list
// does, for the user's pick and the buttons as for its own selections.
TEST_F(DeviceList, UserPicksAndButtonsSelectOneEntry) {
    Arrange({0, 1, 2}, 0);
    auto* option = static_cast<COptionUI*>(
        bench.wnd.GetPaintManager()->FindSubControlByName(Entry(1), DeviceOptionNames::SelectOption));
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->Activate());
    EXPECT_EQ(Selected(), std::vector<int>{1});
    EXPECT_EQ(bench.wnd.GetSelectedEntryIndex(), 1);

    ASSERT_TRUE(bench.Control(MainWndNames::NextDevice)->Activate());
    EXPECT_EQ(Selected(), std::vector<int>{2});
    ASSERT_TRUE(bench.Control(MainWndNames::PreviousDevice)->Activate());
    ASSERT_TRUE(bench.Control(MainWndNames::PreviousDevice)->Activate());
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_EQ(bench.wnd.GetSelectedEntryIndex(), 0);
}

TEST_F(DeviceList, SynchroNeedsTwoShownEntries) {
    Arrange({0, 1}, 0);
    Entry(0)->SetSyncSelected(true);
    Entry(1)->SetSyncSelected(true);
    bench.wnd.ShowDeviceEntry(2, true, false);
    EXPECT_TRUE(Entry(0)->IsSyncSelected());
    EXPECT_TRUE(Entry(1)->IsSyncSelected());
    bench.wnd.HideDeviceEntry(1);
    for (int i = 0; i < kEntries; ++i) EXPECT_FALSE(Entry(i)->IsSyncSelected()) << i;
}

TEST_F(DeviceList, OneShownDeviceEndsTheLightSync) {
    CHidCommandChannel& channel = bench.Mouse()->GetCommandChannel();
    Arrange({0, 1}, 0);
    channel.lightSync = 1;
    bench.wnd.ShowDeviceEntry(2, true, false);
    EXPECT_EQ(channel.lightSync.load(), 1);
    bench.wnd.HideDeviceEntry(2);
    EXPECT_EQ(channel.lightSync.load(), 1);
    bench.wnd.HideDeviceEntry(1);
    EXPECT_EQ(channel.lightSync.load(), 0);
}

// The power panel follows the selected entry; an entry without one hides the power layout.
TEST_F(DeviceList, SelectionShowsTheEntrysPowerPanel) {
    auto* powers = static_cast<CTabLayoutUI*>(bench.Control(MainWndNames::PowerSwitch));
    auto* pages = static_cast<CTabLayoutUI*>(bench.Control(MainWndNames::PageSwitch));
    Arrange({0, 1, 2}, -1);
    bench.wnd.ShowDeviceEntry(0, true, true);
    EXPECT_TRUE(powers->IsVisible());
    EXPECT_EQ(powers->GetCurSel(), Entry(0)->GetPowerTabIndex());
    EXPECT_EQ(pages->GetCurSel(), Entry(0)->GetBoundPageIndex());
    bench.wnd.ShowDeviceEntry(1, true, true);
    EXPECT_TRUE(powers->IsVisible());
    EXPECT_EQ(powers->GetCurSel(), Entry(1)->GetPowerTabIndex());
    EXPECT_NE(Entry(1)->GetPowerTabIndex(), Entry(0)->GetPowerTabIndex());
    // The added entry was given no power panel: a negative index leaves it without one. Where the window
    // built the third entry, the plain one comes after it.
    int plain = 2;
    if (DeviceOf(plain) != &other) {
        plain = bench.wnd.GetDeviceEntryCount();
        AddEntry(other, plain);
    }
    bench.wnd.ShowDeviceEntry(plain, true, true);
    Entry(plain)->SetPowerTab(MainWndNames::PowerSwitch, -1);
    bench.wnd.OnDeviceEntrySelected();
    EXPECT_FALSE(powers->IsVisible());
    bench.wnd.ShowDeviceEntry(0, true, true);
    EXPECT_TRUE(powers->IsVisible());
    // None shown: the placeholder pages.
    bench.wnd.HideDeviceEntry(plain);
    Arrange({}, -1);
    EXPECT_EQ(powers->GetCurSel(), 0);
    EXPECT_EQ(pages->GetCurSel(), 0);
}

// The version list's device rows: each entry's firmware version, from its device's wired interface while
// that interface is open, 0 otherwise.
TEST_F(DeviceList, TheVersionListReadsEachEntrysFirmwareVersion) {
    auto* list = static_cast<CContainerUI*>(bench.Control(MainWndNames::DeviceList));
    const std::vector<int> none(kEntries, 0);
    EXPECT_EQ(ReadEntryVersions(list), none);
    bench.PlugWiredMouse();
    ASSERT_TRUE(bench.PumpUntil(Want().Wired()));
    const int firmware = sim::SimMouseVendorDesc(0, 0).versionNumber;
    ASSERT_NE(firmware, 0);
    EXPECT_EQ(ReadEntryVersions(list), (std::vector<int>{firmware, 0, 0}));
    std::vector<ProductInfo> versions;
    BuildVersionList(versions, list, 0x0102);
    const std::vector<ProductInfo> known = KnownVersions(versions);
    ASSERT_EQ(known.size(), 2u);
    EXPECT_EQ(known[0].version, firmware);
    EXPECT_STREQ(known[0].productCode.GetData(), ProductTable[0].productCode.GetData());
    EXPECT_EQ(known[1].version, 0x0102);
    bench.UnplugWiredMouse();
    ASSERT_TRUE(bench.PumpUntil(Want().Open(false)));
    EXPECT_EQ(ReadEntryVersions(list), none);
    // Through the receiver alone the wired interface is closed: what its attributes held before is not read.
    bench.PlugReceiver();
    ASSERT_TRUE(bench.PumpUntil(Want().ViaReceiver()));
    EXPECT_EQ(ReadEntryVersions(list), none);
}

}  // namespace
