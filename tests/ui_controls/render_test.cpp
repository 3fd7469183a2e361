/*
 * Checks the measuring mode of the HTML text renderer: with DT_CALCRECT the call writes the text's
 * extent back into the rectangle, which the tests then read.
 */
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"

using namespace DuiLib;

namespace {

TEST(Render, HtmlTextMeasuresLinesAndTags) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    CPaintManagerUI pm;
    pm.Init(nullptr);
    RECT one = {0, 0, 500, 100};
    CRenderEngine::DrawHtmlText(dc, &pm, one, L"<b>bold</b> and <c #FFFF0000>red</c>", 0xFF000000, -1,
                                DT_CALCRECT);
    RECT two = {0, 0, 500, 100};
    CRenderEngine::DrawHtmlText(dc, &pm, two, L"first<n>second", 0xFF000000, -1, DT_CALCRECT);
    RECT plain = {0, 0, 500, 100};
    CRenderEngine::DrawHtmlText(dc, &pm, plain, L"first", 0xFF000000, -1, DT_CALCRECT);
    EXPECT_GT(one.right, 0);
    EXPECT_EQ(two.bottom, 2 * plain.bottom);
    // Holds exactly when the two-line text is at least as wide as its first line.
    EXPECT_EQ(two.right, std::max(plain.right, two.right));
    RECT empty = {5, 5, 50, 50};
    CRenderEngine::DrawHtmlText(dc, &pm, empty, L"", 0xFF000000, -1, DT_CALCRECT);
    // Empty text has no width, so right falls back to left, which is 5.
    EXPECT_EQ(empty.right, 5);
    ::DeleteDC(dc);
}

}  // namespace
