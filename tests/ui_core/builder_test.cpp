/*
 * Checks how layout text becomes a tree of controls. Built-in elements are created directly,
 * unknown names go to the callback and then to the control factory, and what nobody knows is left
 * out with its children. Most tests build a small layout and look controls up by name; others call
 * the builder directly to check includes, named layouts and input that gives no tree. The fixture
 * sets the resource path and registers a test class first, since file layouts and factory elements
 * depend on them.
 */
#include <gtest/gtest.h>

#include <map>

#include "UiTestSupport.h"

using namespace DuiLib;
using uitest::DetachedUi;

namespace {

// Remembers every attribute it is given, so tests can see what reached the virtual SetAttribute.
class CProbeUI : public CControlUI {
public:
    LPCTSTR GetClass() const override { return L"Probe"; }
    void SetAttribute(LPCTSTR name, LPCTSTR value) override {
        seen[name] = value;
        // Passed on to the base class, so the attributes also take effect and getters such as
        // GetFixedWidth can be checked beside the map.
        CControlUI::SetAttribute(name, value);
    }
    std::map<std::wstring, std::wstring> seen;
};

// Known only to the factory: the callback returns null for it, so building one proves that the
// factory is asked next.
class CFactoryMadeUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override { return L"FactoryMade"; }
    static CControlUI* CreateControl() { return new CFactoryMadeUI; }
};

// Stands in for a window's callback. It records every name it is asked for before deciding, so the
// names it declines are listed too. A null result sends the builder on to the factory.
struct Callback : IDialogBuilderCallback {
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        asked.push_back(pstrClass);
        if (_wcsicmp(pstrClass, L"Probe") == 0) return new CProbeUI;
        if (_wcsicmp(pstrClass, L"SubLayout") == 0) {
            // A nested build with its own builder, run while the outer one is still at work. It
            // shares the manager but gets no callback.
            CDialogBuilder builder;
            return builder.Create(L"sub.xml", nullptr, nullptr, manager);
        }
        return nullptr;
    }
    std::vector<std::wstring> asked;
    CPaintManagerUI* manager = nullptr;
};

class Builder : public ::testing::Test {
protected:
    void SetUp() override {
        CPaintManagerUI::SetResourcePath(uitest::SkinDir().c_str());
        // Registered under the full class name only. The layout below reaches it both as
        // FactoryMade and as CFactoryMadeUI.
        CControlFactory::GetInstance()->RegistControl(L"CFactoryMadeUI", &CFactoryMadeUI::CreateControl);
    }
};

TEST_F(Builder, CreatesEachKindOfElement) {
    Callback cb;
    DetachedUi ui(
        LR"(<VerticalLayout name="root">
        <label name="known"/>
        <Probe name="probe"/>
        <FactoryMade name="byShortName"/>
        <CFactoryMadeUI name="byClassName"/>
        <NoSuchThing name="unknown"><Label name="insideUnknown"/></NoSuchThing>
        <BUTTON name="afterUnknown"/>
      </VerticalLayout>)",
        400, 300, &cb);
    ASSERT_NE(ui.root, nullptr);
    // The lookups ignore case: label and BUTTON in the layout give the classes Label and Button.
    struct Row {
        const wchar_t* name;
        const wchar_t* cls;  // null: must not exist
    } rows[] = {
        {L"known", L"Label"},
        {L"probe", L"Probe"},
        {L"byShortName", L"FactoryMade"},
        {L"byClassName", L"FactoryMade"},
        {L"afterUnknown", L"Button"},
        {L"unknown", nullptr},
        {L"insideUnknown", nullptr},
    };
    for (const Row& r : rows) {
        CControlUI* c = ui.Find(r.name);
        if (!r.cls) {
            EXPECT_EQ(c, nullptr) << r.name;
            continue;
        }
        ASSERT_NE(c, nullptr) << r.name;
        EXPECT_STREQ(c->GetClass(), r.cls) << r.name;
    }
    // Built-in elements never reach the callback; unknown ones go there before the factory.
    EXPECT_EQ(cb.asked,
              (std::vector<std::wstring>{L"Probe", L"FactoryMade", L"CFactoryMadeUI", L"NoSuchThing"}));
    // Six children are written and five built: NoSuchThing takes no place, and the button after it
    // is still created.
    EXPECT_EQ(static_cast<CContainerUI*>(ui.root)->GetCount(), 5);
}

TEST_F(Builder, AttributesReachTheControl) {
    Callback cb;
    DetachedUi ui(
        LR"(<Window><Default name="Probe" value="bkcolor=&quot;#FF102030&quot; extra=&quot;d&quot;"/>
        <HorizontalLayout><Probe name="p" width="40" userdata="u1" tooltip="tip" text="hello" custom="x"
                                 bkcolor="#80FFFFFF" visible="false"/></HorizontalLayout></Window>)",
        400, 300, &cb);
    auto* p = ui.Find<CProbeUI>(L"p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->seen[L"custom"], L"x");
    EXPECT_EQ(p->seen[L"extra"], L"d");  // from <Default>, applied before the element's own
    // The default for Probe sets FF102030, and the element's own value comes later and wins.
    EXPECT_EQ(p->GetBkColor(), 0x80FFFFFFu);
    EXPECT_EQ(p->GetFixedWidth(), 40);
    EXPECT_EQ(p->GetUserData(), L"u1");
    EXPECT_EQ(p->GetToolTip(), L"tip");
    EXPECT_EQ(p->GetText(), L"hello");
    EXPECT_FALSE(p->IsVisible());
}

// A Window element carries settings as well as the tree: size and caption go to the manager, and
// the font is stored under its id. The include is replaced by the content of its file, so
// sub_label is found like any other control.
TEST_F(Builder, WindowSettingsAndIncludes) {
    Callback cb;
    DetachedUi ui(
        LR"(<Window size="320,200" caption="0,0,0,30">
        <Font id="3" name="Tahoma" size="20" bold="true"/>
        <VerticalLayout name="root"><Include source="sub.xml"/><SubLayout/></VerticalLayout></Window>)",
        400, 300, &cb);
    cb.manager = &ui.pm;
    EXPECT_EQ(ui.pm.GetInitSize().cx, 320);
    EXPECT_EQ(ui.pm.GetCaptionRect().bottom, 30);
    ASSERT_NE(ui.pm.GetFontInfo(3), nullptr);
    EXPECT_TRUE(ui.pm.GetFontInfo(3)->bBold);
    EXPECT_NE(ui.Find(L"sub_label"), nullptr);
}

TEST_F(Builder, SubLayoutThroughCallbackUsesTheSameManager) {
    Callback cb;
    CPaintManagerUI pm;
    // Must be set before Create, because the callback uses it while the layout is being parsed.
    cb.manager = &pm;
    CDialogBuilder builder;
    CControlUI* root = builder.Create(L"<VerticalLayout><SubLayout/></VerticalLayout>", nullptr, &cb, &pm);
    ASSERT_NE(root, nullptr);
    // Hands the tree to the manager, which deletes it. Until then the root belongs to the caller.
    pm.AttachDialog(root);
    ASSERT_NE(pm.FindControl(L"sub_label"), nullptr);
    EXPECT_EQ(pm.FindControl(L"sub_label")->GetManager(), &pm);
}

TEST_F(Builder, BadLayoutsGiveNull) {
    const wchar_t* bad[] = {
        L"<VerticalLayout><Label></VerticalLayout>",  // malformed
        L"<Window></Window>",                         // no control
        L"<Nonsense/>",                               // nothing known at the top
        L"no_such_layout.xml",                        // missing file
        L"..\\outside.xml",                           // leaves the skin folder
        L"",
        nullptr,
    };
    // A fresh builder and manager for each input, so nothing left by one failure can affect the
    // next.
    for (const wchar_t* xml : bad) {
        CDialogBuilder builder;
        CPaintManagerUI pm;
        EXPECT_EQ(builder.Create(xml, nullptr, nullptr, &pm), nullptr) << (xml ? xml : L"(null)");
    }
}

TEST_F(Builder, DeepNestingIsCutInsteadOfOverflowingTheStack) {
    // Deep enough that unlimited recursion, one call or more per level, would exhaust the stack.
    const int levels = 100000;
    std::wstring xml;
    for (int i = 0; i < levels; ++i) xml += L"<Container name=\"c\">";
    for (int i = 0; i < levels; ++i) xml += L"</Container>";
    DetachedUi ui(xml.c_str());
    ASSERT_NE(ui.root, nullptr);
    int depth = 0;
    // Follows the first child down and counts the levels. It ends at an empty container, where
    // GetItemAt gives null, or at a control that is no container.
    for (CControlUI* c = ui.root; c; ++depth) {
        auto* container = static_cast<CContainerUI*>(c->GetInterface(L"Container"));
        c = container ? container->GetItemAt(0) : nullptr;
    }
    // The bounds are loose on purpose of the check: ordinary nesting must survive, and the cut
    // must come long before 100000, but the exact limit is not fixed here.
    EXPECT_GT(depth, 32);
    EXPECT_LT(depth, 1000);
}

TEST_F(Builder, IncludeOfItselfStops) {
    CDialogBuilder builder;
    CPaintManagerUI pm;
    // Returning at all is the main check, since an include followed without limit would never
    // finish. The part built before the stop is still a usable root.
    CControlUI* root = builder.Create(L"self_include.xml", nullptr, nullptr, &pm);
    ASSERT_NE(root, nullptr);
    pm.AttachDialog(root);
}

TEST_F(Builder, ResourceIndexNamesLayouts) {
    // The index is held by a singleton, so it has to be loaded before Create can turn the name
    // XML_SUB into sub.xml.
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadResource(L"res.xml"));
    EXPECT_STREQ(CResourceManager::GetInstance()->GetXmlPath(L"XML_SUB"), L"sub.xml");
    CDialogBuilder builder;
    CPaintManagerUI pm;
    CControlUI* root = builder.Create(L"XML_SUB", nullptr, nullptr, &pm);
    ASSERT_NE(root, nullptr);
    pm.AttachDialog(root);
    EXPECT_NE(pm.FindControl(L"sub_label"), nullptr);
}

TEST_F(Builder, ChildrenOfAPlainControlAreDropped) {
    // A Label cannot hold children, so the button inside it is dropped while the label itself
    // stays.
    DetachedUi ui(L"<VerticalLayout><Label name=\"l\"><Button name=\"b\"/></Label></VerticalLayout>");
    EXPECT_NE(ui.Find(L"l"), nullptr);
    EXPECT_EQ(ui.Find(L"b"), nullptr);
}

}  // namespace
