/*
 * Presses, moves and releases the mouse on a select panel in a detached tree, then checks which
 * key buttons carry the range flag and what was notified. Each test starts from a fresh tree with
 * key_2 and key_nested already flagged, so cleared, untouched and newly set flags can be told
 * apart. The expected vectors depend on the order in which Flags() reads the buttons and on the
 * coordinates in the markup.
 */
#include <gtest/gtest.h>

#include "../ui_controls/Ui2TestSupport.h"
#include "controls/DeviceControls.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"

using namespace DuiLib;
using ui2test::Detached;
using Types = std::vector<std::wstring>;

namespace {

// key_nested sits one level down, so it shows whether a drag reaches past the panel's direct
// children.
const wchar_t* kPanel =
    LR"(
<SelectPanel name="panel">
  <DeviceKeyButton name="key_0" float="true" pos="10,10,40,40"/>
  <DeviceKeyButton name="key_1" float="true" pos="50,10,80,40"/>
  <DeviceKeyButton name="key_2" float="true" pos="10,100,40,130"/>
  <DeviceKeyButton name="key_3" float="true" pos="100,10,130,40" visible="false"/>
  <Button name="plain" float="true" pos="200,10,230,40"/>
  <HorizontalLayout name="inner" float="true" pos="200,100,260,160" mouse="false">
    <DeviceKeyButton name="key_nested" width="30"/>
  </HorizontalLayout>
</SelectPanel>)";

class SelectPanel : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterDeviceControls();
        ui = std::make_unique<Detached>(kPanel, 300, 200);
        // Flags left from an earlier selection, which every finished drag overwrites.
        Key(L"key_2")->SetRangeSelected(1);
        Key(L"key_nested")->SetRangeSelected(1);
    }
    CDeviceKeyButtonUI* Key(const wchar_t* name) { return ui->Find<CDeviceKeyButtonUI>(name); }
    std::vector<int> Flags() {
        std::vector<int> out;
        for (const wchar_t* n : {L"key_0", L"key_1", L"key_2", L"key_3", L"key_nested"}) {
            out.push_back(Key(n)->IsRangeSelected());
        }
        return out;
    }
    void Drag(POINT from, POINT to) {
        ui->Press(from);
        ui->Move(to);
        ui->Release(to);
    }
    std::unique_ptr<Detached> ui;
};

TEST_F(SelectPanel, ClickWithoutMovingChangesNothing) {
    ui->Click(POINT{150, 150});
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_TRUE(ui->recorder.notes.empty());
}

// The line at x = 25 crosses key_0 and key_2, but a rectangle from 25 to 25 has no area and hits
// neither. The drag still counts as finished: key_2 goes from 1 to 0, while key_nested keeps its
// 1.
TEST_F(SelectPanel, ZeroWidthDragClearsAllAndNotifiesOnce) {
    Drag(POINT{25, 5}, POINT{25, 180});
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(ui->recorder.Types(), (Types{kSelectEndNotify}));
    EXPECT_EQ(ui->recorder.notes[0].sender, L"panel");
    EXPECT_EQ(ui->recorder.notes[0].wParam, 0u);
}

TEST_F(SelectPanel, DragOverTwoButtonsSelectsExactlyThose) {
    ui->Press(POINT{85, 45});
    ui->Move(POINT{60, 30});
    ui->Move(POINT{5, 5});  // corners in any order
    ui->Release(POINT{5, 5});
    EXPECT_EQ(Flags(), (std::vector<int>{1, 1, 0, 0, 1}));
    EXPECT_EQ(ui->recorder.Types(), (Types{kSelectEndNotify}));
    // Dragging from (85,45) back to (5,5) still gives left 5 and right 85, so the panel reports
    // the corners sorted.
    const RECT rc = ui->Find<CSelectPanelUI>(L"panel")->GetSelectionRect();
    EXPECT_EQ(rc.left, 5);
    EXPECT_EQ(rc.top, 5);
    EXPECT_EQ(rc.right, 85);
    EXPECT_EQ(rc.bottom, 45);
}

// The rectangle encloses key_3 completely, and key_2 dropping to 0 proves that the drag did
// finish.
TEST_F(SelectPanel, HiddenButtonsAreNeverSelected) {
    Drag(POINT{95, 5}, POINT{135, 45});
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(SelectPanel, DisabledPanelIgnoresTheDrag) {
    ui->Find(L"panel")->SetEnabled(false);
    Drag(POINT{5, 5}, POINT{85, 45});
    EXPECT_EQ(Flags(), (std::vector<int>{0, 0, 1, 0, 1}));
    EXPECT_TRUE(ui->recorder.notes.empty());
}

TEST_F(SelectPanel, DoubleClickOnAKeySendsDbclickThenClick) {
    const POINT at = ui->Center(L"key_0");
    ui->Click(at);
    // Drops what the first click recorded, so that notes[0] below belongs to the double click.
    ui->recorder.notes.clear();
    ui->DoubleClick(at);
    ui->Release(at);
    EXPECT_EQ(ui->recorder.Types(), (Types{kDoubleClickNotify, L"click"}));
    EXPECT_EQ(ui->recorder.notes[0].sender, L"key_0");
    // A disabled key gives nothing, and neither does a press that starts no drag on the panel.
    Key(L"key_1")->SetEnabled(false);
    ui->recorder.notes.clear();
    ui->DoubleClick(ui->Center(L"key_1"));
    ui->Release(ui->Center(L"key_1"));
    for (const auto& n : ui->recorder.notes) EXPECT_EQ(n.type, L"killfocus");
}

}  // namespace
