// What a hovered control's tip says: its "tooltip" text (translated when it is a text key), or the title and
// text a control gives of its own, and what the window makes of them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "common/DetachedTree.h"
#include "common/TempDir.h"
#include "ui/UILib.h"
#include "ui/UIToolTip.h"

using namespace DuiLib;

namespace {

// A control with a tip of its own, as the key buttons have.
class CTitledTip : public CControlUI, public IToolTipSourceUI {
public:
    // Names other than "ToolTipSource" go to the base class, so the control keeps its ordinary
    // interfaces. The cast picks out the IToolTipSourceUI part of the object, which a bare this
    // turned into LPVOID would not do.
    LPVOID GetInterface(LPCTSTR pstrName) override {
        if (wcscmp(pstrName, L"ToolTipSource") == 0) return static_cast<IToolTipSourceUI*>(this);
        return CControlUI::GetInterface(pstrName);
    }
    CDuiString GetToolTipTitle() const override { return title; }
    CDuiString GetToolTipText() const override { return text; }
    // An empty string here means the control has nothing of its own to say, and the "tooltip"
    // attribute is used for the text instead.
    CDuiString title;
    CDuiString text;
};

class Rewriter : public IToolTipCallBack {
public:
    // Edits the strings in place. An empty title leaves the one passed in alone, while silence
    // clears only the text and never the title.
    void OnShowToolTip(CControlUI* pControl, CDuiString& sTitle, CDuiString& sText) override {
        seen = pControl;
        if (!title.IsEmpty()) sTitle = title;
        if (silence) sText.Empty();
    }
    CControlUI* seen = nullptr;
    CDuiString title;
    bool silence = false;
};

struct Tip {
    bool shown;
    std::wstring title;
    std::wstring text;
};

// Starts from empty strings and copies the results out, so a tip that is not shown compares as two
// empty texts. The callback is optional, and the control may be null.
Tip TipOf(CControlUI* control, IToolTipCallBack* callback = nullptr) {
    CDuiString title, text;
    const bool shown = GetControlToolTip(control, callback, title, text);
    return Tip{shown, title.str(), text.str()};
}

TEST(ToolTipText, TheTooltipAttributeIsTranslatedLikeText) {
    testsupport::TempDir dir;
    testsupport::WriteBytes(dir.File(L"lang.xml"),
                            R"(<Language><Text id="save_tip" value="Saves the profile"/></Language>)");
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(dir.File(L"lang.xml").c_str()));
    testsupport::DetachedTree tree;
    tree.Build(
        LR"(<VerticalLayout>
        <Button name="key" tooltip="save_tip"/>
        <Button name="raw" tooltip="save_tip" resourcetext="false"/>
        <Button name="plain" tooltip="Plain words"/>
        <Button name="none"/>
      </VerticalLayout>)",
        100, 100);
    // Both "key" and "raw" carry the id save_tip; resourcetext="false" is the one difference, so
    // "raw" shows the id itself.
    const struct {
        const wchar_t* control;
        Tip tip;
    } cases[] = {
        {L"key", {true, L"", L"Saves the profile"}},
        {L"raw", {true, L"", L"save_tip"}},
        {L"plain", {true, L"", L"Plain words"}},
        {L"none", {false, L"", L""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.control, c.control + wcslen(c.control)));
        const Tip tip = TipOf(tree.Find(c.control));
        EXPECT_EQ(tip.shown, c.tip.shown);
        EXPECT_EQ(tip.title, c.tip.title);
        EXPECT_EQ(tip.text, c.tip.text);
    }
    // The manager is shared by the whole process, so the language is let go before another test
    // runs.
    CResourceManager::Release();
}

TEST(ToolTipText, AControlsOwnTipWinsOverItsTooltipAttribute) {
    CTitledTip control;
    control.SetToolTip(L"attribute");
    // The control already answers as a tip source here, but with both of its strings empty.
    Tip tip = TipOf(&control);
    EXPECT_EQ(tip.text, L"attribute");
    control.title = L"Title";
    tip = TipOf(&control);
    EXPECT_EQ(tip.title, L"Title");
    EXPECT_EQ(tip.text, L"attribute");  // a title alone keeps the attribute's text under it
    control.text = L"Own text";
    tip = TipOf(&control);
    EXPECT_TRUE(tip.shown);
    EXPECT_EQ(tip.title, L"Title");
    EXPECT_EQ(tip.text, L"Own text");
    EXPECT_FALSE(TipOf(nullptr).shown);
}

TEST(ToolTipText, TheWindowMayRetitleOrSilenceATip) {
    CControlUI control;
    control.SetToolTip(L"words");
    Rewriter window;
    window.title = L"From the window";
    Tip tip = TipOf(&control, &window);
    EXPECT_EQ(window.seen, &control);
    EXPECT_EQ(tip.title, L"From the window");
    EXPECT_EQ(tip.text, L"words");
    // The callback still sets its title on this call, so the result also shows that a title
    // without text is not enough for a tip.
    window.silence = true;
    EXPECT_FALSE(TipOf(&control, &window).shown);
}

}  // namespace
