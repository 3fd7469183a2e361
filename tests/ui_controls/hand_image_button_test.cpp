// The hand-image buttons: a picture drawn over the button's own, and, for the select button, a large
// picture of which the button shows a part that dragging pans, never past the picture's edges.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "common/MainElementCallback.h"
#include "Ui2TestSupport.h"
#include "common/TempDir.h"
#include "controls/HandImagePan.h"
#include "controls/HandImgButtonUI.h"
#include "controls/HandImgSelectButtonUI.h"
#include "ui/UIImage.h"

using namespace DuiLib;
using ui2test::Count;
using ui2test::Detached;

namespace {

// Writes a rectangle as "left,top,right,bottom", the form of the source attribute in the draw
// string, so a failed comparison is easy to read.
std::wstring Source(const RECT& rc) {
    return std::to_wstring(rc.left) + L"," + std::to_wstring(rc.top) + L"," + std::to_wstring(rc.right) +
           L"," + std::to_wstring(rc.bottom);
}

TEST(HandImagePan, ASmallButtonShowsAndPansPartOfALargePicture) {
    // Each step: the pointer's travel, then the source shown.
    const struct {
        int dx, dy;
        const wchar_t* source;
    } steps[] = {
        {-30, 0, L"30,0,230,150"},    // left: more of the right of the picture
        {50, 0, L"0,0,200,150"},      // back past the start: stops at the left edge, width kept
        {0, 0, L"0,0,200,150"},       // no travel
        {-250, 0, L"200,0,400,150"},  // far left: stops at the right edge
        {-10, 0, L"200,0,400,150"},   // already at the edge
        {0, -500, L"200,150,400,300"}, {15, 20, L"185,130,385,280"}, {500, 500, L"0,0,200,150"},
    };
    HandImagePan pan;
    pan.Fit(SIZE{400, 300}, SIZE{200, 150});
    EXPECT_TRUE(pan.fitted);
    EXPECT_EQ(Source(pan.source), L"0,0,200,150");
    for (const auto& step : steps) {
        SCOPED_TRACE(testing::Message() << step.dx << "," << step.dy);
        pan.Pan(step.dx, step.dy);
        EXPECT_EQ(Source(pan.source), step.source);
    }
}

TEST(HandImagePan, APictureThatFitsIsDrawnWholeAndNeverPanned) {
    HandImagePan pan;
    pan.Fit(SIZE{100, 80}, SIZE{200, 150});
    // False means there is no part to choose: the source stays all zeros, and Pan must leave it
    // so.
    EXPECT_FALSE(pan.fitted);
    pan.Pan(-30, -30);
    EXPECT_EQ(Source(pan.source), L"0,0,0,0");
}

TEST(HandImagePan, APictureLargerAlongOneAxisOnlyStopsAtItsEdgeAlongTheOther) {
    HandImagePan pan;
    pan.Fit(SIZE{400, 100}, SIZE{200, 150});
    EXPECT_TRUE(pan.fitted);
    // Across, the part is as wide as the button (200); down, the picture's 100 is less than the
    // button's 150, so its whole height is taken.
    EXPECT_EQ(Source(pan.source), L"0,0,200,100");
    // Across, 40 of the 200 spare pixels are used. Down there are none to spare, so the same
    // travel changes nothing.
    pan.Pan(-40, -40);
    EXPECT_EQ(Source(pan.source), L"40,0,240,100");
}

TEST(HandCursor, EveryNameInAnyCaseGivesItsSystemCursor) {
    const struct {
        const wchar_t* name;
        LPCTSTR id;
    } names[] = {
        {L"arrow", IDC_ARROW},   {L"IBEAM", IDC_IBEAM},       {L"Wait", IDC_WAIT},
        {L"cross", IDC_CROSS},   {L"upArrow", IDC_UPARROW},   {L"size", IDC_SIZE},
        {L"icon", IDC_ICON},     {L"sizenwse", IDC_SIZENWSE}, {L"SIZENESW", IDC_SIZENESW},
        {L"sizewe", IDC_SIZEWE}, {L"sizens", IDC_SIZENS},     {L"sizeAll", IDC_SIZEALL},
        {L"no", IDC_NO},         {L"hand", IDC_HAND},
    };
    for (const auto& n : names) EXPECT_EQ(FindHandCursor(n.name), n.id) << std::wstring(n.name).c_str();
    // The whole name has to match: a trailing blank, or extra letters after a known name, is
    // refused, and so is a name missing from the list, such as "help".
    for (const wchar_t* other : {L"", L"pointer", L"hand ", L"sizenwsex", L"help"})
        EXPECT_EQ(FindHandCursor(other), nullptr);
    EXPECT_EQ(FindHandCursor(nullptr), nullptr);
}

// Layouts over a skin folder holding a large and a small picture and two plain colours.
class HandButtons : public ::testing::Test {
protected:
    // The pictures and the resource path must be in place before Build, because the layouts name
    // their files relative to that folder.
    void SetUp() override {
        EnsureGdiplus();
        imagetest::WritePng(dir.File(L"big.png"), 400, 300, [](int, int) { return 0xFF3366CCu; });
        imagetest::WritePng(dir.File(L"small.png"), 100, 80, [](int, int) { return 0xFF33CC66u; });
        imagetest::WritePng(dir.File(L"red.png"), 8, 8, [](int, int) { return 0xFFFF0000u; });
        imagetest::WritePng(dir.File(L"green.png"), 8, 8, [](int, int) { return 0xFF00FF00u; });
        // The path ends in a backslash because the bare file names are joined to it.
        CPaintManagerUI::SetResourcePath((dir.Path() + L"\\").c_str());
    }
    // The resource path is static and shared by all paint managers, so it must not go on pointing
    // at this test's temporary folder.
    void TearDown() override { CPaintManagerUI::SetResourcePath(L""); }
    // The callback makes the controls for the custom element names; without it the layout would
    // have no hand-image buttons to find.
    void Build(const wchar_t* layout) { ui = std::make_unique<Detached>(layout, 400, 300, &callback); }
    template <class T>
    T* Find(const wchar_t* name, const wchar_t* cls) {
        CControlUI* control = ui->pm.FindControl(name);
        // GetInterface gives the class check that the cast relies on. Both an unknown name and a
        // control of another class are meant to end as null, which the tests assert on.
        return control ? static_cast<T*>(control->GetInterface(cls)) : nullptr;
    }
    // Hands the event straight to the control, past the hit test and any enabled check the paint
    // manager makes, so the control's own handling is what gets tested.
    void Send(CControlUI* control, int type, POINT at = POINT{0, 0}) {
        TEventUI event;
        event.Type = type;
        event.pSender = control;
        event.ptMouse = at;
        control->DoEvent(event);
    }

    testsupport::TempDir dir;
    testsupport::MainElementCallback callback;
    // Declared after the callback and the folder, so the tree is destroyed before either of them.
    std::unique_ptr<Detached> ui;
};

// Both buttons measure 200 by 150. The big picture (400 by 300) exceeds that and can be panned;
// the small one (100 by 80) fits whole.
const wchar_t* kSelectLayout =
    LR"(<VerticalLayout>
  <HandImgSelectButton name="pick" float="true" pos="10,10,210,160" handimage="big.png" cursor="cross"/>
  <HandImgSelectButton name="fits" float="true" pos="10,170,210,320" handimage="small.png"/>
</VerticalLayout>)";

TEST_F(HandButtons, DraggingTheSelectButtonPansItsPictureWithinItsEdges) {
    Build(kSelectLayout);
    auto* pick = Find<CHandImgSelectButtonUI>(L"pick", kHandImgSelectButtonClass);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(std::wstring(pick->GetDrawString()), L"file='big.png' source='0,0,200,150'");
    ui->Press(POINT{100, 60});
    // From 100 to 70 the pointer travels -30, so the part shown starts at 30.
    ui->Move(POINT{70, 60});
    EXPECT_EQ(std::wstring(pick->GetDrawString()), L"file='big.png' source='30,0,230,150'");
    // Going back to x 120 would put the start below 0, so it stops at the picture's left edge.
    ui->Move(POINT{120, 60});
    EXPECT_EQ(std::wstring(pick->GetDrawString()), L"file='big.png' source='0,0,200,150'");
    // The release is still inside the button (10 to 210 across), so only the dragging can be the
    // reason that no click is counted below.
    ui->Release(POINT{120, 60});
    EXPECT_FALSE(pick->IsDragging());
    ui->Move(POINT{60, 60});
    EXPECT_EQ(Source(pick->GetSource()), L"0,0,200,150") << "no pan without a press";
    EXPECT_EQ(Count(ui->recorder.Of(L"pick"), L"click"), 0) << "a drag is no click";
}

TEST_F(HandButtons, ASmallPictureIsDrawnPlainAndStaysPut) {
    Build(kSelectLayout);
    auto* fits = Find<CHandImgSelectButtonUI>(L"fits", kHandImgSelectButtonClass);
    ASSERT_NE(fits, nullptr);
    // With nothing to pan, the draw string is the bare file name without a source part.
    EXPECT_EQ(std::wstring(fits->GetDrawString()), L"small.png");
    ui->Press(POINT{100, 200});
    ui->Move(POINT{40, 190});
    ui->Release(POINT{40, 190});
    EXPECT_EQ(std::wstring(fits->GetDrawString()), L"small.png");
}

TEST_F(HandButtons, AnUnknownCursorNameKeepsTheCursorItHad) {
    Build(kSelectLayout);
    auto* pick = Find<CHandImgSelectButtonUI>(L"pick", kHandImgSelectButtonClass);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->GetCursorId(), IDC_CROSS);
    // An unknown name is ignored instead of resetting the cursor. The next call shows that the
    // attribute's own name, too, is matched in any case.
    pick->SetAttribute(L"cursor", L"pointer");
    EXPECT_EQ(pick->GetCursorId(), IDC_CROSS);
    pick->SetAttribute(L"Cursor", L"SIZEALL");
    EXPECT_EQ(pick->GetCursorId(), IDC_SIZEALL);
    auto* fits = Find<CHandImgSelectButtonUI>(L"fits", kHandImgSelectButtonClass);
    EXPECT_EQ(fits->GetCursorId(), nullptr) << "without the attribute the button's own cursor stays";
}

TEST_F(HandButtons, APictureThatCannotBeLoadedChangesNothing) {
    Build(kSelectLayout);
    auto* pick = Find<CHandImgSelectButtonUI>(L"pick", kHandImgSelectButtonClass);
    ASSERT_NE(pick, nullptr);
    // A failed load must leave the old picture and its source together; replacing just one of them
    // would draw a part that does not belong to the file.
    pick->SetHandImage(L"missing.png");
    EXPECT_EQ(std::wstring(pick->GetDrawString()), L"file='big.png' source='0,0,200,150'");
}

TEST_F(HandButtons, AnEmptyHandImageLeavesNothingToDraw) {
    Build(kSelectLayout);
    auto* pick = Find<CHandImgSelectButtonUI>(L"pick", kHandImgSelectButtonClass);
    ASSERT_NE(pick, nullptr);
    // An empty name, unlike one that fails to load, does take the picture away.
    pick->SetHandImage(L"");
    EXPECT_TRUE(pick->GetDrawString().IsEmpty());
    // A drag with no picture must not bring back a draw string from the old source.
    ui->Press(POINT{100, 60});
    ui->Move(POINT{70, 60});
    EXPECT_TRUE(pick->GetDrawString().IsEmpty());
    ui->Release(POINT{70, 60});
}

// The hand image's dest counts from the button's corner, so 0,0,10,10 covers window pixels 10 to
// 20 in both directions.
const wchar_t* kHandLayout =
    LR"(<VerticalLayout>
  <HandImgButton name="hand" float="true" pos="10,10,50,50" normalimage="red.png"
                 handimage="file='green.png' dest='0,0,10,10'" deletenormalimage="del.png" deletehotimage="delhot.png"/>
</VerticalLayout>)";

TEST_F(HandButtons, TheHandImageIsDrawnOverTheStateImage) {
    Build(kHandLayout);
    auto* hand = Find<CHandImgButtonUI>(L"hand", kHandImgButtonClass);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(std::wstring(hand->GetHandImage()), L"file='green.png' dest='0,0,10,10'");
    imagetest::Canvas canvas(60, 60);
    const RECT all = {0, 0, 60, 60};
    hand->DoPaint(canvas.dc(), all);
    const std::vector<DWORD> pixels = canvas.Pixels();
    // Pixels are stored row by row, so the index is y * 60 + x. Point 14,14 lies within the hand
    // image; 40,40 lies outside it but still on the button.
    EXPECT_EQ(pixels[14 * 60 + 14] & 0xFFFFFF, 0x00FF00u);  // under the hand image
    EXPECT_EQ(pixels[40 * 60 + 40] & 0xFFFFFF, 0xFF0000u);  // the button's own image
}

TEST_F(HandButtons, TheDeleteImagesAreKeptButNeverDrawnNorClicked) {
    Build(kHandLayout);
    auto* hand = Find<CHandImgButtonUI>(L"hand", kHandImgButtonClass);
    ASSERT_NE(hand, nullptr);
    // SetUp writes no files with these names, so the attributes are checked purely as stored
    // strings.
    EXPECT_EQ(std::wstring(hand->GetDeleteNormalImage()), L"del.png");
    EXPECT_EQ(std::wstring(hand->GetDeleteHotImage()), L"delhot.png");
    EXPECT_TRUE(hand->IsDeleteOverlayOff());
    // The point is near the top right corner, 5 pixels from both edges, and must give the button's
    // ordinary click.
    ui->Click(POINT{45, 15});  // where a delete box would sit
    EXPECT_EQ(Count(ui->recorder.Of(L"hand"), L"click"), 1);
}

TEST_F(HandButtons, BothButtonsTellWhenThePointerComesAndGoes) {
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // for the whole Build call.
    Build((std::wstring(LR"(<VerticalLayout>
  <HandImgButton name="hand" float="true" pos="10,10,50,50"/>
  <HandImgSelectButton name="pick" float="true" pos="60,10,100,50" handimage="big.png"/>
  <HandImgButton name="off" float="true" pos="110,10,150,50" enabled="false"/>
</VerticalLayout>)"))
              .c_str());
    for (const wchar_t* name : {L"hand", L"pick", L"off"}) {
        CControlUI* control = ui->pm.FindControl(name);
        ASSERT_NE(control, nullptr);
        // Sent directly, so even the disabled button receives both events and has to stay quiet by
        // itself.
        Send(control, UIEVENT_MOUSEENTER);
        Send(control, UIEVENT_MOUSELEAVE);
    }
    const std::vector<std::wstring> both = {L"msenter", L"msleave"};
    EXPECT_EQ(ui->recorder.Of(L"hand"), both);
    EXPECT_EQ(ui->recorder.Of(L"pick"), both);
    EXPECT_TRUE(ui->recorder.Of(L"off").empty()) << "a disabled button stays quiet";
}

TEST_F(HandButtons, APressReleasedOutsideIsNoClick) {
    Build(kHandLayout);
    ui->Press(POINT{20, 20});
    // Point 200,200 is outside the button, which ends at 50, so the release there must cancel the
    // press instead of completing a click.
    ui->Move(POINT{200, 200});
    ui->Release(POINT{200, 200});
    EXPECT_EQ(Count(ui->recorder.Of(L"hand"), L"click"), 0);
}

}  // namespace
