// The chart: its attributes, a pie of named values with one palette colour per item, bars of a pillar
// image, and nothing but the background where there is nothing to show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ImageTestSupport.h"
#include "common/TempDir.h"
#include "controls/ChartPalette.h"
#include "controls/ChartViewUI.h"
#include "ui/UIImage.h"
#include "ui/UIManager.h"

using namespace DuiLib;
using imagetest::Canvas;

namespace {

// Four different colours, compared without their alpha byte. kUntouched fills the canvas before
// painting, so a pixel the chart never drew can be told from one painted with kBack.
constexpr DWORD kBack = 0x101010;
constexpr DWORD kUntouched = 0x00ABCDEF;
constexpr DWORD kPillar = 0x2040E0;
constexpr DWORD kShadow = 0x40E020;

TEST(ChartViewAttributes, EachNameSetsItsFieldAndOthersGoToTheControl) {
    CChartViewUI chart;
    EXPECT_EQ(chart.GetView(), CChartViewUI::kPie);
    EXPECT_TRUE(chart.IsShowText());
    EXPECT_FALSE(chart.IsShowHtml());
    EXPECT_EQ(chart.GetFont(), -1);
    // One chart goes through all the rows, so each starts from the view the row before it left.
    // "bars" shows that an unknown word means histogram; "PIE" and the empty value must not fall
    // into that case. The last row shows that the attribute's name is matched without regard to
    // case.
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        int view;
    } views[] = {
        {L"view", L"histpgram", CChartViewUI::kHistogram},
        {L"view", L"histogram", CChartViewUI::kHistogram},
        {L"view", L"bars", CChartViewUI::kHistogram},
        {L"view", L"pie", CChartViewUI::kPie},
        {L"view", L"PIE", CChartViewUI::kPie},
        {L"view", L"", CChartViewUI::kPie},
        {L"View", L"histpgram", CChartViewUI::kHistogram},
    };
    for (const auto& v : views) {
        chart.SetAttribute(v.name, v.value);
        EXPECT_EQ(chart.GetView(), v.view) << std::wstring(v.value).size();
    }
    chart.SetAttribute(L"shadowimage", L"shadow.png");
    chart.SetAttribute(L"shadowimageheight", L"12");
    chart.SetAttribute(L"pillarimage", L"pillar.png");
    chart.SetAttribute(L"pillarimagewidth", L"20");
    chart.SetAttribute(L"font", L"3");
    // Not one of the chart's own attributes: it has to be passed on to the base control, which
    // GetBkColor confirms below.
    chart.SetAttribute(L"bkcolor", L"#FF101010");
    EXPECT_EQ(std::wstring(chart.GetShadowImage()), L"shadow.png");
    EXPECT_EQ(chart.GetShadowImageHeight(), 12);
    EXPECT_EQ(std::wstring(chart.GetPillarImage()), L"pillar.png");
    EXPECT_EQ(chart.GetPillarImageWidth(), 20);
    EXPECT_EQ(chart.GetFont(), 3);
    EXPECT_EQ(chart.GetBkColor(), 0xFF101010u);
    // Only the exact text "true" switches a flag on. The second "true" comes just before the empty
    // value so that the flag is on at that point, and the last row proves that empty text switches
    // it off rather than leaving it alone.
    const struct {
        const wchar_t* value;
        bool on;
    } flags[] = {{L"true", true}, {L"false", false}, {L"TRUE", false},
                 {L"1", false},   {L"true", true},   {L"", false}};
    for (const auto& f : flags) {
        chart.SetAttribute(L"showhtml", f.value);
        chart.SetAttribute(L"showtext", f.value);
        EXPECT_EQ(chart.IsShowHtml(), f.on) << f.on;
        EXPECT_EQ(chart.IsShowText(), f.on) << f.on;
    }
}

// Paints one chart, without a window, into a memory canvas. Paint keeps a copy of the result in
// `pixels`, which At and AllBackground read, so they always speak of the latest Paint.
class ChartPaint : public ::testing::Test {
protected:
    void SetUp() override {
        // GDI+ has to be started before WritePng creates its bitmaps.
        EnsureGdiplus();
        imagetest::WritePng(dir.File(L"pillar.png"), 4, 4, [](int, int) { return 0xFF000000u | kPillar; });
        imagetest::WritePng(dir.File(L"shadow.png"), 4, 4, [](int, int) { return 0xFF000000u | kShadow; });
        CPaintManagerUI::SetResourcePath((dir.Path() + L"\\").c_str());
        pm.Init(nullptr);
        chart.SetManager(&pm, nullptr, false);
        chart.SetBkColor(0xFF000000u | kBack);
        // Text would put glyph pixels over the spots that the tests sample.
        chart.SetAttribute(L"showtext", L"false");
        chart.SetPos(RECT{0, 0, kW, kH});
    }
    void TearDown() override {
        chart.SetManager(nullptr, nullptr, false);
        // The resource path is static and would otherwise still name this test's temporary folder
        // in later tests.
        CPaintManagerUI::SetResourcePath(L"");
    }
    std::vector<DWORD> Paint(const RECT& dirty = RECT{0, 0, kW, kH}) {
        // A new canvas for each call, so nothing drawn by an earlier Paint can show through.
        Canvas canvas(kW, kH);
        canvas.Fill([](int, int) { return kUntouched; });
        chart.DoPaint(canvas.dc(), dirty);
        pixels = canvas.Pixels();
        return pixels;
    }
    // Rows are kW pixels long, so At(1, 2) reads index 2 * 110 + 1 = 221. The mask drops the alpha
    // byte, which GDI drawing does not keep reliably.
    DWORD At(int x, int y) const { return pixels[y * kW + x] & 0xFFFFFF; }
    // Call it after Paint: with no pixels stored the loop finds nothing and the answer is true.
    bool AllBackground() const {
        for (DWORD p : pixels)
            if ((p & 0xFFFFFF) != kBack) return false;
        return true;
    }

    static constexpr int kW = 110;
    static constexpr int kH = 110;
    testsupport::TempDir dir;
    CPaintManagerUI pm;
    CChartViewUI chart;
    std::vector<DWORD> pixels;
};

TEST_F(ChartPaint, APieGivesEachItemItsShareInItsPaletteColour) {
    // The values add up to 4, so this item gets 1/4 of the circle, 90 degrees, and the next one
    // 270.
    chart.AddItem(L"one", 1.0);
    chart.AddItem(L"three", 3.0);
    Paint();
    // The pie fills the control less a 5-pixel margin: centre 55,55, radius 50. The first item turns a
    // quarter from the right, clockwise; the second the rest.
    EXPECT_EQ(At(76, 76), ChartPaletteColor(0) & 0xFFFFFF);
    // Each sample lies 21 pixels from the centre on both axes, about 30 in a straight line and so
    // well inside the radius of 50. With y growing downwards, 34,34 is at 225 degrees clockwise
    // and 76,34 at 315, both past the first item's 90. The corner at 1,1 is about 76 away, outside
    // the pie.
    EXPECT_EQ(At(34, 34), ChartPaletteColor(1) & 0xFFFFFF);
    EXPECT_EQ(At(76, 34), ChartPaletteColor(1) & 0xFFFFFF);
    EXPECT_EQ(At(1, 1), kBack);
}

TEST_F(ChartPaint, ChartsWithNothingToShowPaintOnlyTheirBackground) {
    const struct {
        const char* what;
        std::vector<double> values;
        int view;
        int pillarWidth;
    } cases[] = {
        {"no items, pie", {}, CChartViewUI::kPie, 20},
        {"no items, bars", {}, CChartViewUI::kHistogram, 20},
        {"zero values, pie", {0.0, 0.0}, CChartViewUI::kPie, 20},
        {"zero values, bars", {0.0, 0.0}, CChartViewUI::kHistogram, 20},
        {"negative values, pie", {-1.0, -2.0}, CChartViewUI::kPie, 20},
        {"negative values, bars", {-1.0, -2.0}, CChartViewUI::kHistogram, 20},
        {"bars without a pillar width", {1.0, 2.0}, CChartViewUI::kHistogram, 0},
        {"bars with a negative pillar width", {1.0, 2.0}, CChartViewUI::kHistogram, -5},
    };
    // Set for all the cases, so that an empty bar chart comes from its values or its width and not
    // from a missing image.
    chart.SetAttribute(L"pillarimage", L"pillar.png");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same chart serves every case, so items, view and pillar width are all set anew each
        // time.
        chart.RemoveAllItems();
        for (double v : c.values) chart.AddItem(L"item", v);
        chart.SetAttribute(L"view", c.view == CChartViewUI::kPie ? L"pie" : L"histpgram");
        chart.SetAttribute(L"pillarimagewidth", std::to_wstring(c.pillarWidth).c_str());
        Paint();
        EXPECT_TRUE(AllBackground());
    }
}

TEST_F(ChartPaint, BarsStandOnTheBottomInProportionToTheLargestValue) {
    // Smaller than the 110-pixel canvas, so that the slot and height sums come out in round
    // numbers.
    chart.SetPos(RECT{0, 0, 100, 100});
    chart.SetAttribute(L"view", L"histpgram");
    chart.SetAttribute(L"pillarimage", L"pillar.png");
    chart.SetAttribute(L"pillarimagewidth", L"10");
    chart.AddItem(L"half", 1.0);
    chart.AddItem(L"whole", 2.0);
    Paint();
    // Slots start 2 x (100 / 10) = 20 from the left, bars 10 wide with 20 between them.
    EXPECT_EQ(At(25, 95), kPillar);
    // The first bar covers x 20 to 30. Its value is 1 of a largest 2, so it is 50 of 100 pixels
    // high and begins at y 50: 60 is inside it and 40 above it.
    EXPECT_EQ(At(25, 60), kPillar);
    EXPECT_EQ(At(25, 40), kBack) << "the first bar is half as high";
    // The second bar starts at 20 + 10 + 20 = 50 and has the largest value, so it fills the full
    // height and is found even at y 5.
    EXPECT_EQ(At(55, 5), kPillar);
    EXPECT_EQ(At(40, 95), kBack) << "the gap between the bars";
    EXPECT_EQ(At(10, 95), kBack);
}

TEST_F(ChartPaint, ABarChartWithoutItemsStillDrawsItsShadowImage) {
    chart.SetAttribute(L"view", L"histpgram");
    chart.SetAttribute(L"shadowimage", L"shadow.png");
    chart.SetAttribute(L"shadowimageheight", L"10");
    Paint();
    // The image is a strip 10 pixels high along the bottom, from y 100 to 110: the sample at 105
    // is in it and the one at 95 is above it.
    EXPECT_EQ(At(50, kH - 5), kShadow);
    EXPECT_EQ(At(50, kH - 15), kBack);
    // Replaces the image that was just drawn. The name is cleared while painting, so the check on
    // GetShadowImage has to come after Paint.
    chart.SetAttribute(L"shadowimage", L"missing.png");
    Paint();
    EXPECT_TRUE(AllBackground());
    EXPECT_TRUE(chart.GetShadowImage().IsEmpty()) << "a shadow image that cannot be drawn is dropped";
}

TEST_F(ChartPaint, NothingIsPaintedOutsideTheDirtyRectangle) {
    chart.AddItem(L"one", 1.0);
    // This rectangle does not meet the chart, which ends at 110, so even the background must stay
    // undrawn.
    Paint(RECT{200, 200, 300, 300});
    // An assertion stops at the first wrong pixel instead of reporting up to 12100 of them.
    for (DWORD p : pixels) ASSERT_EQ(p & 0xFFFFFF, kUntouched & 0xFFFFFF);
}

TEST(ChartPaletteColours, EighteenOpaqueColoursAllDifferentRepeatingAfterTheLast) {
    for (std::size_t i = 0; i < kChartPaletteSize; ++i) {
        EXPECT_EQ(kChartPalette[i] >> 24, 0xFFu) << i;
        // Starting at i + 1 compares each pair once and never a colour with itself.
        for (std::size_t j = i + 1; j < kChartPaletteSize; ++j) EXPECT_NE(kChartPalette[i], kChartPalette[j]);
    }
    // The index wraps round: the palette's size gives entry 0, and size + 3 gives entry 3.
    EXPECT_EQ(ChartPaletteColor(kChartPaletteSize), kChartPalette[0]);
    EXPECT_EQ(ChartPaletteColor(kChartPaletteSize + 3), kChartPalette[3]);
}

TEST(ChartViewFactory, CreatesAPlainControlClass) {
    std::unique_ptr<CControlUI> control(CChartViewUI::CreateControl());
    // The chart reports the base control's class name, so GetClass cannot be used to tell a chart
    // from a plain control.
    EXPECT_STREQ(control->GetClass(), CControlUI().GetClass());
}

}  // namespace
