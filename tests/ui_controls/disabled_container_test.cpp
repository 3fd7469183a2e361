// A disabled container disables everything it holds: no press, hover, focus or key reaches them, they send
// nothing and they draw in their disabled look, while code still sets their values.
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"
#include "common/NotifyRecorder.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

// The section holds several kinds of control, and "own" sits one container deeper, so disabling
// the section has to reach through "inner" as well. "outside" is the control that must stay
// unaffected.
const wchar_t* kSection =
    LR"(
<VerticalLayout>
  <VerticalLayout name="section" height="250">
    <Button name="btn" height="30" text="b"/>
    <Option name="opt" height="30" group="g"/>
    <Slider name="sld" height="30" min="0" max="10" value="5" thumbsize="10,10"/>
    <Edit name="edt" height="30"/>
    <Combo name="cmb" height="30">
      <ListLabelElement name="r0" text="a" height="20"/>
      <ListLabelElement name="r1" text="b" height="20"/>
    </Combo>
    <HorizontalLayout name="inner" height="30">
      <Button name="own" text="o"/>
    </HorizontalLayout>
  </VerticalLayout>
  <Button name="outside" height="30"/>
</VerticalLayout>)";

class DisabledSection : public ::testing::Test {
public:  // the gesture table below drives the fixture from lambdas
    // The recorder is attached once the tree is built, so it hears what the tests cause and not
    // the building.
    void SetUp() override { ui.pm.AddNotifier(&rec); }
    POINT At(const wchar_t* name) { return ui.Center(name); }
    // Left and Right give points 2 pixels inside the control's edges at mid height, so a drag
    // between them crosses nearly the whole slider.
    POINT Left(const wchar_t* name) {
        const RECT& rc = ui.Find(name)->GetPos();
        return POINT{rc.left + 2, (rc.top + rc.bottom) / 2};
    }
    POINT Right(const wchar_t* name) {
        const RECT& rc = ui.Find(name)->GetPos();
        return POINT{rc.right - 2, (rc.top + rc.bottom) / 2};
    }
    UINT ButtonState(const wchar_t* name) { return ui.Find<CButtonUI>(name)->GetButtonState(); }

    Detached ui{kSection};
    testsupport::NotifyRecorder rec;
};

TEST_F(DisabledSection, EveryControlInsideIsDisabledAndGetsItsStateBack) {
    // It is disabled before its container, so the last check can tell its own state from the
    // inherited one.
    ui.Find(L"own")->SetEnabled(false);
    ui.Find(L"section")->SetEnabled(false);
    for (const wchar_t* name : {L"btn", L"opt", L"sld", L"edt", L"cmb", L"r0", L"inner", L"own"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ui.Find(name)->IsEnabled());
    }
    // IsEnabled combines the control's own flag with its containers', while IsOwnEnabled gives the
    // own flag alone. Disabling the section leaves that flag untouched, which is how the state can
    // come back later.
    EXPECT_TRUE(ui.Find(L"btn")->IsOwnEnabled());
    EXPECT_TRUE(ui.Find(L"outside")->IsEnabled());
    ui.Find(L"section")->SetEnabled(true);
    EXPECT_TRUE(ui.Find(L"btn")->IsEnabled());
    EXPECT_TRUE(ui.Find(L"inner")->IsEnabled());
    // Disabled on its own, it stays so when its container comes back.
    EXPECT_FALSE(ui.Find(L"own")->IsEnabled());
}

TEST_F(DisabledSection, TheUserReachesNothingInside) {
    ui.Find(L"section")->SetEnabled(false);
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers and receive the
        // fixture as an argument.
        void (*act)(DisabledSection&);
    };
    const Case cases[] = {
        {"click a button", [](DisabledSection& t) { t.ui.Click(t.At(L"btn")); }},
        {"click an option", [](DisabledSection& t) { t.ui.Click(t.At(L"opt")); }},
        {"drag a slider",
         [](DisabledSection& t) {
             t.ui.Press(t.Left(L"sld"));
             t.ui.Move(t.Right(L"sld"));
             t.ui.Release(t.Right(L"sld"));
         }},
        {"turn the wheel on a slider",
         [](DisabledSection& t) {
             const POINT p = t.At(L"sld");
             // The high word of wParam carries the wheel's travel, here one notch forward; the low
             // word, for held keys and buttons, is 0.
             t.ui.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(p.x, p.y));
         }},
        {"click and type in an edit",
         [](DisabledSection& t) {
             t.ui.Click(t.At(L"edt"));
             t.ui.Type(L"12");
             t.ui.Key(VK_RETURN);
         }},
        {"open a combo and step it",
         [](DisabledSection& t) {
             t.ui.Click(t.At(L"cmb"));
             t.ui.Key(VK_DOWN);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act(*this);
        // The message must test for empty first, because front() on an empty vector is undefined.
        EXPECT_TRUE(rec.empty()) << (rec.empty() ? std::wstring() : rec.Tagged().front());
        // Clearing here keeps a note from one gesture from failing the ones after it.
        rec.clear();
    }
    // Silence alone would not prove that nothing happened, so the values are compared with those
    // of the untouched layout: 5 for the slider and -1 for the combo.
    EXPECT_EQ(ui.Find<CSliderUI>(L"sld")->GetValue(), 5);
    EXPECT_FALSE(ui.Find<COptionUI>(L"opt")->IsSelected());
    EXPECT_TRUE(ui.Find(L"edt")->GetText().IsEmpty());
    EXPECT_EQ(ui.Find<CComboUI>(L"cmb")->GetCurSel(), -1);
    EXPECT_EQ(ui.pm.GetFocus(), nullptr);
    // Hovering gives no hot look either.
    ui.Move(At(L"btn"));
    EXPECT_EQ(ButtonState(L"btn") & UISTATE_HOT, 0u);
}

TEST_F(DisabledSection, DisablingDropsFocusAndAPressUnderWay) {
    ui.Click(At(L"edt"));
    // The edit must really have the focus first, otherwise the press on the button would have none
    // to take over.
    ASSERT_EQ(ui.pm.GetFocus(), ui.Find(L"edt"));
    ui.Move(At(L"btn"));
    ui.Press(At(L"btn"));
    ASSERT_NE(ButtonState(L"btn") & UISTATE_PUSHED, 0u);
    // The focus moved from the edit to the button with the press. Those notes are dropped so that
    // the list below holds just what disabling causes.
    rec.clear();
    ui.Find(L"section")->SetEnabled(false);
    // Disabling the container must clear the focus and the pushed state at once, not at the next
    // mouse message.
    EXPECT_EQ(ui.pm.GetFocus(), nullptr);
    EXPECT_EQ(ButtonState(L"btn"), 0u);
    // Losing the focus is all the button reports; the release of its press is no click.
    ui.Release(At(L"btn"));
    EXPECT_EQ(rec.Of(L"btn"), (std::vector<std::wstring>{L"killfocus"}));
    // Back on, the button is as new: no stale press, and the next click works.
    ui.Find(L"section")->SetEnabled(true);
    EXPECT_EQ(ButtonState(L"btn"), 0u);
    rec.clear();
    ui.Click(At(L"btn"));
    // The focus was dropped when the section was disabled, so this click takes it anew, and
    // setfocus comes before click.
    EXPECT_EQ(rec.Of(L"btn"), (std::vector<std::wstring>{L"setfocus", L"click"}));
}

TEST_F(DisabledSection, CodeStillSetsValuesInside) {
    ui.Find(L"section")->SetEnabled(false);
    auto* combo = ui.Find<CComboUI>(L"cmb");
    // Code may select a row, move the slider and switch the option while the container is
    // disabled; the empty recorder at the end shows that none of it notified.
    EXPECT_TRUE(combo->SelectItem(1, false, false));
    EXPECT_EQ(combo->GetCurSel(), 1);
    ui.Find<CSliderUI>(L"sld")->SetValue(2);
    EXPECT_EQ(ui.Find<CSliderUI>(L"sld")->GetValue(), 2);
    ui.Find<COptionUI>(L"opt")->Selected(true, false);
    EXPECT_TRUE(ui.Find<COptionUI>(L"opt")->IsSelected());
    EXPECT_TRUE(rec.empty());
}

// Counts the pixels of a painted tree whose green (red) channel is strong: text drawn over black in pure
// green or pure red leaves only that channel, whatever the font smoothing.
struct Colours {
    int green = 0;
    int red = 0;
};

Colours PaintAndCount(CPaintManagerUI& pm, int cx, int cy) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = cx;
    // A negative height makes the first row in memory the top one of the picture.
    bi.bmiHeader.biHeight = -cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bmp = ::CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The previous bitmap is kept so that it can be selected back before the new one is deleted,
    // since a bitmap should not be deleted while it is selected into a DC.
    HGDIOBJ old = ::SelectObject(dc, bmp);
    pm.Paint(dc, RECT{0, 0, cx, cy});
    ::GdiFlush();
    Colours out;
    // The bits are read directly, so GDI's batched drawing has to be flushed first, and the
    // counting must end before the bitmap that owns this memory is deleted.
    const DWORD* px = static_cast<const DWORD*>(bits);
    for (int i = 0; i < cx * cy; ++i) {
        const int r = (px[i] >> 16) & 0xFF;
        const int g = (px[i] >> 8) & 0xFF;
        // One channel must be strong and the other weak. Pure green (g 255, r 0) counts as green,
        // while white or yellow, strong in both, counts as neither. Faint edge pixels of smoothed
        // text fall below 128 and are left out.
        if (g > 128 && r < 64) ++out.green;
        if (r > 128 && g < 64) ++out.red;
    }
    ::SelectObject(dc, old);
    ::DeleteObject(bmp);
    ::DeleteDC(dc);
    return out;
}

TEST(DisabledLook, TextInsideADisabledContainerDrawsInItsDisabledColour) {
    Detached ui(
        LR"(<VerticalLayout bkcolor="#FF000000"><HorizontalLayout name="box">
              <Label text="WWWWWWWW" textcolor="#FFFF0000" disabledtextcolor="#FF00FF00" resourcetext="false"/>
              <Button text="MMMMMMMM" textcolor="#FFFF0000" disabledtextcolor="#FF00FF00" resourcetext="false"/>
            </HorizontalLayout></VerticalLayout>)",
        200, 40);
    // The enabled picture is the control sample: red and no green shows that the counts tell the
    // two text colours apart before the box is disabled.
    const Colours enabled = PaintAndCount(ui.pm, 200, 40);
    EXPECT_GT(enabled.red, 0);
    EXPECT_EQ(enabled.green, 0);
    ui.Find(L"box")->SetEnabled(false);
    const Colours disabled = PaintAndCount(ui.pm, 200, 40);
    EXPECT_EQ(disabled.red, 0);
    EXPECT_GT(disabled.green, 0);
}

}  // namespace
