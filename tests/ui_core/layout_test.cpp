#include <gtest/gtest.h>

#include "UiTestSupport.h"

using namespace DuiLib;
using uitest::DetachedUi;

namespace {

struct LayoutCase {
    const char* what;
    const wchar_t* xml;  // laid out in a 400 x 300 client area
    const wchar_t* name;
    RECT expected;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesChild) {
    const LayoutCase& c = GetParam();
    DetachedUi ui(c.xml);
    CControlUI* control = ui.Find(c.name);
    ASSERT_NE(control, nullptr);
    const RECT& rc = control->GetPos();
    EXPECT_EQ(rc.left, c.expected.left);
    EXPECT_EQ(rc.top, c.expected.top);
    EXPECT_EQ(rc.right, c.expected.right);
    EXPECT_EQ(rc.bottom, c.expected.bottom);
}

const LayoutCase kCases[] = {
    {"root fills the client", L"<VerticalLayout name='r'/>", L"r", {0, 0, 400, 300}},
    {"fixed width",
     L"<HorizontalLayout><Control name='a' width='100'/><Control name='b'/></HorizontalLayout>",
     L"a",
     {0, 0, 100, 300}},
    {"auto takes the rest",
     L"<HorizontalLayout><Control name='a' width='100'/><Control name='b'/></HorizontalLayout>",
     L"b",
     {100, 0, 400, 300}},
    {"autos share equally",
     L"<HorizontalLayout><Control name='a'/><Control name='b'/><Control name='c' "
     L"width='100'/></HorizontalLayout>",
     L"b",
     {150, 0, 300, 300}},
    {"fixed height across",
     L"<HorizontalLayout><Control name='a' width='50' height='20'/></HorizontalLayout>",
     L"a",
     {0, 0, 50, 20}},
    {"padding moves and shrinks",
     L"<HorizontalLayout><Control name='a' width='100' padding='10,5,20,7'/><Control "
     L"name='b'/></HorizontalLayout>",
     L"b",
     {130, 0, 400, 300}},
    {"padding across",
     L"<HorizontalLayout><Control name='a' width='100' padding='10,5,20,7'/></HorizontalLayout>",
     L"a",
     {10, 5, 110, 293}},
    {"inset and childpadding",
     L"<VerticalLayout inset='4,6,4,6' childpadding='8'><Control name='a' height='50'/><Control name='b' "
     L"height='50'/></VerticalLayout>",
     L"b",
     {4, 64, 396, 114}},
    {"hidden child takes no room",
     L"<HorizontalLayout><Control name='a' width='100' visible='false'/><Control name='b' width='50'/>"
     L"</HorizontalLayout>",
     L"b",
     {0, 0, 50, 300}},
    {"nested",
     L"<VerticalLayout><Control height='100'/><HorizontalLayout inset='10,10,10,10'><Control width='30'/>"
     L"<Control name='n'/></HorizontalLayout></VerticalLayout>",
     L"n",
     {40, 110, 390, 290}},
    {"float at its pos",
     L"<HorizontalLayout inset='5,5,5,5'><Control name='f' float='true' pos='20,30,70,50'/><Control "
     L"name='g'/></HorizontalLayout>",
     L"f",
     {20, 30, 70, 50}},
    {"float takes no room",
     L"<HorizontalLayout inset='5,5,5,5'><Control name='f' float='true' pos='20,30,70,50'/><Control "
     L"name='g'/></HorizontalLayout>",
     L"g",
     {5, 5, 395, 295}},
    {"max width",
     L"<HorizontalLayout><Control name='a' maxwidth='120'/><Control width='10'/></HorizontalLayout>",
     L"a",
     {0, 0, 120, 300}},
    {"min width along the line, the others share the rest",
     L"<HorizontalLayout><Control name='a' minwidth='300'/><Control name='b'/></HorizontalLayout>",
     L"b",
     {300, 0, 400, 300}},
    {"a max width gives its room to the others",
     L"<HorizontalLayout><Control maxwidth='50'/><Control name='b'/><Control/></HorizontalLayout>",
     L"b",
     {50, 0, 225, 300}},
    {"fixed width clamped by max width",
     L"<HorizontalLayout><Control name='a' width='200' maxwidth='120'/><Control/></HorizontalLayout>",
     L"a",
     {0, 0, 120, 300}},
    {"fixed width clamped by min width",
     L"<HorizontalLayout><Control name='a' width='50' minwidth='80'/><Control/></HorizontalLayout>",
     L"a",
     {0, 0, 80, 300}},
    {"min height along a vertical line",
     L"<VerticalLayout><Control name='a' minheight='200'/><Control/></VerticalLayout>",
     L"a",
     {0, 0, 400, 200}},
    {"fixed height clamped by max height along a vertical line",
     L"<VerticalLayout><Control name='a' height='100' maxheight='60'/><Control name='b'/></VerticalLayout>",
     L"b",
     {0, 60, 400, 300}},
    {"max height across a horizontal line",
     L"<HorizontalLayout><Control name='a' maxheight='40'/></HorizontalLayout>",
     L"a",
     {0, 0, 400, 40}},
    {"fixed height across clamped by min height",
     L"<HorizontalLayout><Control name='a' height='10' minheight='25'/></HorizontalLayout>",
     L"a",
     {0, 0, 400, 25}},
    {"max width across a vertical line",
     L"<VerticalLayout><Control name='a' maxwidth='90'/></VerticalLayout>",
     L"a",
     {0, 0, 90, 300}},
    {"min width wins where the limits cross",
     L"<HorizontalLayout><Control name='a' minwidth='100' maxwidth='50'/><Control/></HorizontalLayout>",
     L"a",
     {0, 0, 100, 300}},
    {"minimums overflow a line too short for them",
     L"<HorizontalLayout><Control minwidth='300'/><Control name='b' minwidth='300'/></HorizontalLayout>",
     L"b",
     {300, 0, 600, 300}},
    {"a plain container holds its child within its limits",
     L"<Container><Control name='a' maxwidth='100' minheight='20' maxheight='50'/></Container>",
     L"a",
     {0, 0, 100, 50}},
    {"tab page fills",
     L"<TabLayout inset='1,2,3,4'><Control name='p0'/><Control name='p1'/></TabLayout>",
     L"p0",
     {1, 2, 397, 296}},
};

INSTANTIATE_TEST_SUITE_P(Table, Layout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             std::string name = info.param.what;
                             for (auto& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(LayoutUpdate, VisibilityChangeRelayouts) {
    DetachedUi ui(L"<HorizontalLayout><Control name='a' width='100'/><Control name='b'/></HorizontalLayout>");
    ui.Find(L"a")->SetVisible(false);
    EXPECT_TRUE(ui.pm.IsUpdateNeeded());
    ui.pm.UpdateLayout();
    EXPECT_EQ(ui.Find(L"b")->GetPos().left, 0);
}

TEST(LayoutUpdate, HiddenParentHidesChildren) {
    DetachedUi ui(
        L"<VerticalLayout><VerticalLayout name='box'><Button "
        L"name='inner'/></VerticalLayout></VerticalLayout>");
    ui.Find(L"box")->SetVisible(false);
    EXPECT_FALSE(ui.Find(L"inner")->IsVisible());
    ui.Find(L"box")->SetVisible(true);
    EXPECT_TRUE(ui.Find(L"inner")->IsVisible());
}

TEST(LayoutUpdate, TabLayoutShowsOnlyTheSelectedPage) {
    DetachedUi ui(
        L"<TabLayout name='tab'><Control name='p0'/><Control name='p1'/><Control name='p2'/></TabLayout>");
    auto* tab = ui.Find<CTabLayoutUI>(L"tab");
    EXPECT_EQ(tab->GetCurSel(), 0);
    EXPECT_TRUE(tab->SelectItem(2));
    EXPECT_EQ(tab->GetCurSel(), 2);
    EXPECT_FALSE(ui.Find(L"p0")->IsVisible());
    EXPECT_TRUE(ui.Find(L"p2")->IsVisible());
    EXPECT_FALSE(tab->SelectItem(3));
    EXPECT_EQ(tab->GetCurSel(), 2);
    tab->RemoveAt(2);
    EXPECT_EQ(tab->GetCurSel(), 1);
    EXPECT_TRUE(ui.Find(L"p1")->IsVisible());
}

TEST(LayoutUpdate, DpiScalesSkinSizes) {
    DetachedUi ui(
        L"<HorizontalLayout><Control name='a' width='100' padding='10,0,0,0'/><Control/></HorizontalLayout>");
    ui.pm.SetDPI(144);
    ui.pm.UpdateLayout();
    const RECT& rc = ui.Find(L"a")->GetPos();
    EXPECT_EQ(rc.left, 15);
    EXPECT_EQ(rc.right, 165);
}

TEST(Container, ChildrenInOrder) {
    DetachedUi ui(L"<VerticalLayout name='box'/>");
    auto* box = ui.Find<CContainerUI>(L"box");
    auto* a = new CLabelUI;
    auto* b = new CLabelUI;
    auto* c = new CLabelUI;
    a->SetName(L"a");
    EXPECT_TRUE(box->Add(a));
    EXPECT_TRUE(box->Add(c));
    EXPECT_TRUE(box->AddAt(b, 1));
    CLabelUI stray;
    EXPECT_FALSE(box->AddAt(&stray, 9));
    EXPECT_EQ(box->GetItemAt(0), a);
    EXPECT_EQ(box->GetItemAt(1), b);
    EXPECT_EQ(box->GetItemAt(2), c);
    EXPECT_EQ(box->GetItemAt(3), nullptr);
    EXPECT_EQ(box->GetItemAt(-1), nullptr);
    EXPECT_EQ(ui.Find(L"a"), a);  // a child added later is known by name
    EXPECT_TRUE(box->Remove(a));
    EXPECT_EQ(ui.Find(L"a"), nullptr);  // and forgotten when it goes
    EXPECT_TRUE(box->RemoveAt(0));
    EXPECT_EQ(box->GetCount(), 1);
    box->RemoveAll();
    EXPECT_EQ(box->GetCount(), 0);
}

}  // namespace
