// A window rebuilds its font table (as on a change of language): removing all fonts and setting a shared
// default gives the window that default, even over the default its own layout set.
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

const wchar_t* kWindow =
    LR"(<Window><Font id="0" name="Courier New" size="11" default="true"/><Font id="3" name="Courier New" size="20"/>
        <Label name="l" text="x" resourcetext="false"/></Window>)";

class FontRebuild : public ::testing::Test {
protected:
    void TearDown() override { ui.pm.RemoveAllFonts(true); }
    // The rebuild of a language change: shared and own fonts go, then the new table is added as shared.
    void Rebuild(const wchar_t* face) {
        ui.pm.RemoveAllFonts(true);
        ui.pm.RemoveAllFonts(false);
        ui.pm.AddFont(0, face, 15, false, false, false, true);
        ui.pm.SetDefaultFont(face, 14, false, false, false, true);
        ui.pm.AddFont(1, face, 14, false, true, false, true);
    }

    Detached ui{kWindow, 200, 50};
};

TEST_F(FontRebuild, TheNewSharedDefaultWinsOverTheLayoutsOwn) {
    ASSERT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Courier New");
    Rebuild(L"Arial");
    EXPECT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Arial");
    EXPECT_EQ(ui.pm.GetDefaultFontInfo()->iSize, 14);
    EXPECT_EQ(ui.pm.GetFontInfo(0)->iSize, 15);
    EXPECT_TRUE(ui.pm.GetFontInfo(1)->bUnderline);
    // An id the new table lacks falls back to the new default, not to the layout's old font 3.
    EXPECT_EQ(ui.pm.GetFontInfo(3), ui.pm.GetDefaultFontInfo());
    // And again, to another face.
    Rebuild(L"Tahoma");
    EXPECT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Tahoma");
    EXPECT_EQ(ui.pm.GetFontInfo(0)->sFontName, L"Tahoma");
}

TEST_F(FontRebuild, AnotherWindowKeepsItsOwnDefault) {
    Detached other(kWindow, 200, 50);
    Rebuild(L"Arial");
    EXPECT_EQ(other.pm.GetDefaultFontInfo()->sFontName, L"Courier New");
    EXPECT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Arial");
}

TEST_F(FontRebuild, RemovingOwnFontsFallsBackToTheSharedDefault) {
    ui.pm.SetDefaultFont(L"Arial", 13, false, false, false, true);
    ui.pm.SetDefaultFont(L"Courier New", 11, false, false, false, false);
    ASSERT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Courier New");
    ui.pm.RemoveAllFonts(false);
    EXPECT_EQ(ui.pm.GetDefaultFontInfo()->sFontName, L"Arial");
}

}  // namespace
