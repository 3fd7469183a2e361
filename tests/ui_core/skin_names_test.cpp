// Names of a skin file: named styles and the "style" attribute, and the report of every element, attribute
// or style nothing understands.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "common/TempDir.h"
#include "ui/UILib.h"
#include "ui/UISkinLog.h"
#include "ui/UIStyle.h"

using namespace DuiLib;

namespace {

class SkinNames : public ::testing::Test {
protected:
    void SetUp() override {
        ForgetReportedSkinNames();
        CStyleTable::RemoveAllStyles();
    }
    void TearDown() override {
        ForgetReportedSkinNames();
        CStyleTable::RemoveAllStyles();
    }
    static std::vector<std::wstring> Reported() { return ReportedSkinNames(); }
};

TEST_F(SkinNames, AStyleAppliesWhereItStandsAndLaterAttributesWin) {
    testsupport::DetachedTree tree;
    tree.Build(
        LR"(<VerticalLayout>
        <Style name="title_style" value="textcolor=&quot;#FF112233&quot; font=&quot;2&quot; align=&quot;center&quot;"/>
        <Label name="plain" style="title_style"/>
        <Label name="later" style="title_style" textcolor="#FF445566"/>
        <Label name="earlier" textcolor="#FF445566" style="title_style"/>
      </VerticalLayout>)",
        200, 100);
    auto* plain = tree.Find<CLabelUI>(L"plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTextColor(), 0xFF112233u);
    EXPECT_EQ(plain->GetFont(), 2);
    EXPECT_TRUE(plain->GetTextStyle() & DT_CENTER);
    EXPECT_EQ(tree.Find<CLabelUI>(L"later")->GetTextColor(), 0xFF445566u);
    EXPECT_EQ(tree.Find<CLabelUI>(L"earlier")->GetTextColor(), 0xFF112233u);
    // The style stays known to controls made in code afterwards.
    CLabelUI made;
    made.SetAttribute(L"style", L"title_style");
    EXPECT_EQ(made.GetTextColor(), 0xFF112233u);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(SkinNames, StylesOfAWindowAndStylesNamingStyles) {
    testsupport::DetachedTree tree;
    tree.Build(
        LR"(<Window size="200,100">
        <Style name="base" value="textcolor='#FF0000FF'"/>
        <Style name="derived" value="style='base' font='3'"/>
        <Style name="loop" value="style='loop' font='4'"/>
        <HorizontalLayout>
          <Label name="d" style="derived"/>
          <Label name="l" style="loop"/>
        </HorizontalLayout>
      </Window>)",
        200, 100);
    EXPECT_EQ(tree.Find<CLabelUI>(L"d")->GetTextColor(), 0xFF0000FFu);
    EXPECT_EQ(tree.Find<CLabelUI>(L"d")->GetFont(), 3);
    // A style that names itself is applied a few times over and then stops.
    EXPECT_EQ(tree.Find<CLabelUI>(L"l")->GetFont(), 4);
}

TEST_F(SkinNames, UnknownNamesAreReportedOnceWithTheirFile) {
    const wchar_t* layout =
        LR"(<VerticalLayout>
        <Label name="a" texcolor="#FF000000" text="x"/>
        <Buton name="b"/>
        <Label name="c" style="no_such_style" tooltip="t" menu="true"/>
        <Label name="d" texcolor="#FF000000"/>
      </VerticalLayout>)";
    for (int build = 0; build < 2; ++build) {
        testsupport::DetachedTree tree;
        tree.Build(layout, 200, 100);
        EXPECT_NE(tree.Find(L"a"), nullptr);
        EXPECT_EQ(tree.Find(L"b"), nullptr);
    }
    EXPECT_EQ(Reported(), (std::vector<std::wstring>{
                              L"(layout text): unknown attribute \"texcolor\" of <Label>",
                              L"(layout text): unknown element <Buton> left out",
                              L"(layout text): unknown style \"no_such_style\"",
                          }));
}

TEST_F(SkinNames, SettingsAndIncludesNameTheirOwnFile) {
    testsupport::TempDir dir;
    testsupport::WriteBytes(dir.File(L"inner.xml"),
                            R"(<HorizontalLayout colour="#FF000000"><Lable/></HorizontalLayout>)");
    testsupport::WriteBytes(dir.File(L"outer.xml"), R"(<Window size="100,50" sise="1,1">
        <Font id="1" name="Tahoma" size="12" weight="9"/>
        <Default name="Label" value="textcolor='#FF000000'" extra="1"/>
        <VerticalLayout><Include source="inner.xml" count="2"/><Label name="ok" textcolor="#FF000000"/></VerticalLayout>
      </Window>)");
    CPaintManagerUI::SetResourcePath(dir.Path().c_str());
    testsupport::DetachedTree tree;
    tree.Build(L"outer.xml", 100, 50);
    CPaintManagerUI::SetResourcePath(L"");
    ASSERT_NE(tree.Find(L"ok"), nullptr);
    EXPECT_EQ(Reported(), (std::vector<std::wstring>{
                              L"outer.xml: unknown attribute \"sise\" of <Window>",
                              L"outer.xml: unknown attribute \"weight\" of <Font>",
                              L"outer.xml: unknown attribute \"extra\" of <Default>",
                              L"outer.xml: unknown attribute \"count\" of <Include>",
                              L"inner.xml: unknown element <Lable> left out",
                              L"inner.xml: unknown attribute \"colour\" of <HorizontalLayout>",
                          }));
}

TEST_F(SkinNames, AttributesSetFromCodeAreNotSkinNames) {
    CLabelUI label;
    label.SetAttribute(L"texcolor", L"#FF000000");
    EXPECT_TRUE(Reported().empty());
    // A style is a skin name wherever it is asked for.
    label.SetAttribute(L"style", L"macro_label_nothing_style");
    EXPECT_EQ(Reported(),
              (std::vector<std::wstring>{L"(code): unknown style \"macro_label_nothing_style\""}));
}

}  // namespace
