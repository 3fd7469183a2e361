#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/UIImage.h"
#include "ui/UIImageCache.h"
#include "ui/UIParse.h"

using namespace DuiLib;
using uitest::DetachedUi;

namespace {

TEST(Dpi, ScaleTable) {
    struct Row {
        int dpi, in, out;
    } rows[] = {{96, 100, 100}, {144, 100, 150}, {192, 7, 14}, {120, 40, 50}, {30, 100, 100}};
    for (const Row& r : rows) {
        CDPI dpi;
        dpi.SetScale(r.dpi);
        EXPECT_EQ(dpi.Scale(r.in), r.out) << r.dpi;
    }
}

TEST(Dpi, SetAllDpiReachesEveryManager) {
    CPaintManagerUI a, b;
    CPaintManagerUI::SetAllDPI(144);
    EXPECT_EQ(a.GetDPIObj()->GetDPI(), 144);
    EXPECT_EQ(b.GetDPIObj()->GetScale(), 150);
    CPaintManagerUI::SetAllDPI(96);
    EXPECT_EQ(a.GetDPIObj()->Scale(10), 10);
}

TEST(Dpi, ResetAssetsRecreatesFontsAtTheNewScale) {
    CPaintManagerUI pm;
    pm.AddFont(1, L"Tahoma", 20, false, false, false);
    const LONG before = pm.GetFontInfo(1)->tm.tmHeight;
    pm.SetDPI(192);
    const LONG after = pm.GetFontInfo(1)->tm.tmHeight;
    EXPECT_GT(after, before + before / 2);
}

TEST(Fonts, ByIdSharedAndOwn) {
    CPaintManagerUI a, b;
    a.RemoveAllFonts(true);
    a.AddFont(5, L"Tahoma", 15, false, false, false, true);
    a.AddFont(6, L"Tahoma", 18, true, false, false, false);
    EXPECT_EQ(b.GetFontInfo(5)->iSize, 15);                  // shared: every manager sees it
    EXPECT_EQ(b.GetFont(6), b.GetDefaultFontInfo()->hFont);  // own: only the manager that added it
    EXPECT_TRUE(a.GetFontInfo(6)->bBold);
    a.SetDefaultFont(L"Tahoma", 14, false, false, false, false);
    EXPECT_EQ(a.GetFont(99), a.GetDefaultFontInfo()->hFont);  // unknown id: the default font
    EXPECT_EQ(a.GetDefaultFontInfo()->iSize, 14);
    a.RemoveAllFonts(true);
    EXPECT_EQ(b.GetFont(5), b.GetDefaultFontInfo()->hFont);
    a.RemoveAllFonts(false);
    EXPECT_EQ(a.GetFont(6), a.GetDefaultFontInfo()->hFont);
}

TEST(Paths, InstanceAndResourcePaths) {
    CDuiString instance = CPaintManagerUI::GetInstancePath();
    ASSERT_FALSE(instance.IsEmpty());
    EXPECT_EQ(instance.Right(1), L"\\");
    CPaintManagerUI::SetResourcePath((instance + L"skin").GetData());
    EXPECT_EQ(CPaintManagerUI::GetResourcePath(), instance + L"skin\\");
    CPaintManagerUI::SetResourceType(UILIB_FILE);
    EXPECT_EQ(CPaintManagerUI::GetResourceType(), UILIB_FILE);
}

TEST(Parse, Values) {
    EXPECT_EQ(ParseColor(L"#FF102030"), 0xFF102030u);
    EXPECT_EQ(ParseColor(L"#102030"), 0xFF102030u);
    EXPECT_EQ(ParseColor(L"0x80FFFFFF"), 0x80FFFFFFu);
    EXPECT_EQ(ParseColor(L"#xyz"), 0u);
    EXPECT_EQ(ParseColor(L"#123456789"), 0u);
    RECT rc = ParseRect(L"1, 2,3");
    EXPECT_EQ(rc.left + rc.top * 10 + rc.right * 100 + rc.bottom * 1000, 321);
    EXPECT_EQ(ParseInt(L"abc", -1), -1);
    TDrawInfo info = ParseImageString(L"file='a.png' source='0,0,10,10' corner='2,2,2,2' fade='300'");
    EXPECT_EQ(info.sImageName, L"a.png");
    EXPECT_TRUE(info.bHasSource);
    EXPECT_FALSE(info.bHasDest);
    EXPECT_EQ(info.rcCorner.right, 2);
    EXPECT_EQ(info.uFade, 255);
    EXPECT_EQ(ParseImageString(L"sys/close.png").sImageName, L"sys/close.png");
    EXPECT_EQ(JoinSkinPath(L"S\\", L"a/b.png"), L"S\\a\\b.png");
    for (const wchar_t* bad : {L"..\\x.png", L"a\\..\\..\\x", L"C:\\x.png", L"\\x.png", L"a/.."}) {
        EXPECT_TRUE(JoinSkinPath(L"S\\", bad).empty()) << bad;
    }
}

// A skin may spell an attribute's name in any case; nothing else is the same name, nor is a letter outside
// ASCII folded into one of it.
TEST(Parse, AttributeNames) {
    const struct {
        const wchar_t* name;
        bool same;
    } cases[] = {
        {L"textcolor", true},       {L"TextColor", true},        {L"TEXTCOLOR", true}, {L"textcolo", false},
        {L"textcolorx", false},     {L"text color", false},      {L"", false},         {L"textcoloR", true},
        {L"textc\u00D6lor", false}, {L"textcolor\u0130", false},
    };
    for (size_t i = 0; i < sizeof(cases) / sizeof(cases[0]); ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_EQ(IsAttribute(cases[i].name, L"textcolor"), cases[i].same);
    }
    EXPECT_TRUE(IsAttribute(L"", L""));
    // Both ends of the alphabet.
    EXPECT_TRUE(IsAttribute(L"ALIGN", L"align"));
    EXPECT_TRUE(IsAttribute(L"BorderSiZe", L"bordersize"));
    // Letters whose lower case is an ASCII one.
    EXPECT_FALSE(IsAttribute(L"v\u0130sible", L"visible"));
    EXPECT_FALSE(IsAttribute(L"\u212Aeyboard", L"keyboard"));
}

TEST(PtrMap, KeysInOrder) {
    CStdStringPtrMap map;
    int a = 1, b = 2;
    EXPECT_TRUE(map.Insert(L"b", &b));
    EXPECT_TRUE(map.Insert(L"a", &a));
    EXPECT_FALSE(map.Insert(L"a", &b));
    EXPECT_EQ(map.Find(L"a"), &a);
    EXPECT_EQ(map.Find(L"c"), nullptr);
    EXPECT_STREQ(map.GetAt(0), L"a");
    EXPECT_EQ(map.GetAt(2), nullptr);
    EXPECT_EQ(map.Set(L"a", &b), &a);
    EXPECT_TRUE(map.Remove(L"a"));
    EXPECT_EQ(map.GetSize(), 1);
}

TEST(Images, LoadedFromTheSkinAndCached) {
    CPaintManagerUI::SetResourcePath(uitest::SkinDir().c_str());
    CPaintManagerUI pm;
    const TImageInfo* image = pm.GetImageEx(L"dot.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->nX, 16);
    EXPECT_EQ(pm.GetImageEx(L"dot.png"), image);
    EXPECT_EQ(pm.GetImageEx(L"missing.png"), nullptr);
    EXPECT_EQ(pm.GetImageEx(L"window.xml"), nullptr);  // not an image
}

// A new scale draws the images again but keeps them decoded: the same image, not a second read.
TEST(Images, ADpiChangeKeepsTheDecodedImages) {
    CPaintManagerUI::SetResourcePath(uitest::SkinDir().c_str());
    CPaintManagerUI pm;
    const TImageInfo* image = pm.GetImageEx(L"dot.png");
    ASSERT_NE(image, nullptr);
    const uint64_t serial = image->uSerial;
    ASSERT_NE(pm.GetImageCache()->Add(TImageCacheKey{}, 4, 4), nullptr);
    for (int dpi : {144, 96}) {
        SCOPED_TRACE(dpi);
        pm.SetDPI(dpi);
        EXPECT_EQ(pm.GetImageCache()->GetCount(), 0u);  // drawn at the old scale
        const TImageInfo* again = pm.GetImageEx(L"dot.png");
        ASSERT_EQ(again, image);
        EXPECT_EQ(again->uSerial, serial);
    }
}

}  // namespace
