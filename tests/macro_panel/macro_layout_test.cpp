// The panel's skin: the layout holds every control the panel and the main window find by name, uses only
// names the library understands, names the row styles, translates its texts, and leaves nothing out of
// place; the step menu lists its items. A real window shows the panel with a few rows for the screens folder.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "MacroPanelSupport.h"
#include "common/DevicePageFit.h"
#include "common/LayoutCheck.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "panels/PanelControls.h"
#include "profile/MouseActionTable.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;
using namespace macrotest;

namespace {

// A character beyond ASCII would lose its upper bits here, so such a name would compare as
// different text. The pointer must not be null.
std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; *text; ++text) out += static_cast<char>(*text);  // names and keys are ASCII
    return out;
}

// The path is relative, so the tests need a working directory that holds the skin folder. A failed
// load does not stop the test: the caller goes on with an empty document, and later failures may
// only follow from this one.
pugi::xml_document LoadSkinFile(const wchar_t* file) {
    pugi::xml_document doc;
    std::string path = "skin/" + Narrow(file);
    // Turns a name such as XML\a.xml into skin/XML/a.xml.
    for (char& c : path)
        if (c == '\\') c = '/';
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}

// Takes only the Text elements directly under Language. An id given twice collapses into one entry
// and is not noticed here.
std::set<std::string> LanguageIds() {
    std::set<std::string> ids;
    const pugi::xml_document doc = LoadSkinFile(L"lan_cn.xml");
    for (pugi::xml_node text : doc.child("Language").children("Text"))
        ids.insert(text.attribute("id").value());
    return ids;
}

// A null element matches a node of any kind, at any depth. A missing attribute reads as an empty
// string, so an empty name would match the first node that has no name.
bool HasName(const pugi::xml_document& doc, const char* element, const std::string& name) {
    return doc.find_node([&](pugi::xml_node n) {
        return (!element || std::string(n.name()) == element) && name == n.attribute("name").value();
    });
}

TEST(MacroSkin, LayoutHoldsEveryNamedControlAndStyle) {
    const pugi::xml_document doc = LoadSkinFile(MacroPanelNames::LayoutFile);
    // pugixml leaves out the declaration and comments by default, so the first child is the root
    // element even when the file starts with them.
    const pugi::xml_node root = doc.first_child();
    EXPECT_STREQ(root.name(), "CMacroControlUI");
    EXPECT_EQ(Narrow(MacroPanelNames::Instance), root.attribute("name").value());
    for (const wchar_t* name : MacroPanelNames::LayoutControls)
        EXPECT_TRUE(HasName(doc, nullptr, Narrow(name))) << Narrow(name);
    for (const wchar_t* style : MacroPanelNames::RowStyles)
        EXPECT_TRUE(HasName(doc, "Style", Narrow(style))) << Narrow(style);
    EXPECT_TRUE(HasName(doc, "ListEx", Narrow(MacroPanelNames::NameList)));
    // The controls that need a macro start disabled; the stop button starts hidden.
    for (const wchar_t* name :
         {MacroPanelNames::ActionLayout, MacroPanelNames::MoveLayout, MacroPanelNames::ExportButton,
          MacroPanelNames::DeleteButton, MacroPanelNames::RenameButton}) {
        // When no node has the name, the null node gives an empty string for its attribute, so the
        // check below fails instead of crashing.
        const pugi::xml_node n =
            doc.find_node([&](pugi::xml_node x) { return Narrow(name) == x.attribute("name").value(); });
        EXPECT_STREQ(n.attribute("enabled").value(), "false") << Narrow(name);
    }
}

TEST(MacroSkin, ActionMenuListsItsItemsInOrder) {
    const pugi::xml_document doc = LoadSkinFile(MacroPanelNames::ActionMenuFile);
    std::vector<std::string> items;
    for (pugi::xml_node item : doc.child("Menu").children("MenuElement"))
        items.push_back(item.attribute("name").value());
    std::vector<std::string> expected;
    for (const wchar_t* name : MacroPanelNames::ActionMenuItems) expected.push_back(Narrow(name));
    // Compares the whole sequences, so a moved, missing or extra item fails as well as a renamed
    // one.
    EXPECT_EQ(items, expected);
    // The fixed count catches an item taken out of both the skin file and the name table, which
    // the comparison above would let through.
    EXPECT_EQ(items.size(), 22u);
}

TEST(MacroSkin, EveryTextKeyHasAText) {
    const std::set<std::string> ids = LanguageIds();
    std::vector<std::string> keys;
    for (int i = 0; i < MouseActionTableCount; ++i) keys.push_back(Narrow(MouseActionNameTable[i]));
    for (const wchar_t* file : {MacroPanelNames::LayoutFile, MacroPanelNames::ActionMenuFile}) {
        const pugi::xml_document doc = LoadSkinFile(file);
        // Finds elements at any depth that carry at least one of the two attributes; the one that
        // is absent reads as empty below and is skipped.
        for (pugi::xpath_node n : doc.select_nodes("//*[@text or @tooltip]")) {
            // These elements show their text literally, so it needs no entry in the language file.
            if (std::string(n.node().attribute("resourcetext").value()) == "false") continue;
            for (const char* attr : {"text", "tooltip"}) {
                const std::string value = n.node().attribute(attr).value();
                // An underscore is what tells a key from plain text: macro_action_up_text is
                // looked up, while a text such as "ms" is not. A key without an underscore would
                // go unchecked.
                if (value.find('_') != std::string::npos) keys.push_back(value);
            }
        }
    }
    // These keys are added by hand, since the loops above gather only the action table and the two
    // skin files.
    keys.push_back("macro_action_down_text");
    keys.push_back("macro_action_up_text");
    keys.push_back("message_text_5");
    for (const std::string& key : keys) EXPECT_TRUE(ids.count(key)) << "no text for " << key;
}

TEST(MacroSkin, RecordAndStopImagesExist) {
    for (const char* file : {"skin/macro/record.png", "skin/macro/stop.png"})
        EXPECT_NE(GetFileAttributesA(file), INVALID_FILE_ATTRIBUTES) << file;
}

class MacroLayout : public MacroPanelTest {};

TEST_F(MacroLayout, BuildsWithKnownNamesOnly) {
    // Names reported before this point would otherwise count as failures of this test.
    ForgetReportedSkinNames();
    testsupport::DetachedTree again;
    // The fixture's own panel was built before the reports were dropped, so the layout is built
    // once more to have its names reported afresh.
    again.Build(MacroPanelNames::LayoutFile, 560, 460);
    ASSERT_NE(again.root, nullptr);
    // A step row made in code takes its styles as the skin declares them.
    WriteMacros({L"a"}, 2);
    Open(0);
    // Rows come from both inserted steps and a recorded key, so styles used by either way of
    // adding a row are reported too.
    panel->InsertMoveX(true);
    panel->InsertLeftDown();
    panel->StartRecording(DELAY_RECORD_TIME, 4);
    const KBDLLHOOKSTRUCT a = Key(0x1E);
    panel->AppendKeyEvent(WM_KEYDOWN, &a);
    for (const std::wstring& line : ReportedSkinNames())
        ADD_FAILURE() << std::string(line.begin(), line.end());
    ForgetReportedSkinNames();
}

// Walks the tree depth first and enables each control on the way down, so that parts disabled by
// the panel's state do not escape the check that follows.
void EnableAll(CControlUI* control) {
    control->SetEnabled(true);
    // A combo is a container as well in DuiLib, so this test has to come before the container
    // query. The combo itself is already enabled; its items are left as they are.
    if (control->GetInterface(L"Combo")) return;
    if (auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container"))) {
        for (int i = 0; i < container->GetCount(); ++i) EnableAll(container->GetItemAt(i));
    }
}

TEST_F(MacroLayout, NothingIsOutOfPlaceWithRowsAndWhileRecording) {
    const struct {
        const char* name;
        int cx, cy, dpi;
    } sizes[] = {{"page", 560, 460, 96}, {"wide", 760, 520, 96}, {"page at 144 DPI", 560, 460, 144}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        testsupport::DetachedTree shown;
        testsupport::BuildAt(shown, MacroPanelNames::LayoutFile, size.cx, size.cy, size.dpi);
        auto* shownPanel = static_cast<CMacroControlUI*>(shown.root->GetInterface(MacroPanelNames::Class));
        ASSERT_NE(shownPanel, nullptr);
        WriteMacros({L"macro_1", L"a much longer macro name"}, 6);
        shownPanel->SetMacroFolder(Folder().c_str());
        shownPanel->LoadMacroList();
        // Row 1 is the macro with the long name, so the selected row is also the one most likely
        // to run out of room.
        static_cast<CListUI*>(shown.Find(MacroPanelNames::NameList))->SelectItem(1, false, false);
        shownPanel->LoadSelectedMacro();
        shownPanel->InsertMoveY(true);
        // Editing has to come first: recording starts on this same tree and is not stopped, so the
        // reverse order would check the recording state twice.
        for (bool recording : {false, true}) {
            SCOPED_TRACE(recording ? "recording" : "editing");
            if (recording) shownPanel->StartRecording(DELAY_RECORD_TIME, 4);
            // Enabling follows StartRecording and precedes the layout pass, so the check sees the
            // final state of this round.
            EnableAll(shown.root);
            testsupport::Relayout(shown);
            const auto faults = testsupport::CheckLayout(shown.root);
            EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
        }
    }
}

// The panel below the title band and the profile bar, as a device page shows it, at the main window's sizes.
TEST_F(MacroLayout, FitsADevicePageAtTheWindowsSizes) {
    RegisterPanelControls();
    WriteMacros({L"macro_1", L"macro_2"}, 12);
    const auto fill = [&](CControlUI* item, testsupport::DetachedTree& shown, const testsupport::PageSize&) {
        auto* shownPanel = static_cast<CMacroControlUI*>(item->GetInterface(MacroPanelNames::Class));
        shownPanel->SetMacroFolder(Folder().c_str());
        shownPanel->LoadMacroList();
        static_cast<CListUI*>(shown.Find(MacroPanelNames::NameList))->SelectItem(0, false, false);
        shownPanel->LoadSelectedMacro();
        EnableAll(item);
    };
    const auto fillsThePage = [](CControlUI* item, testsupport::DetachedTree&,
                                 const testsupport::PageSize& size) {
        // The width in pixels is scaled from 96 DPI, less one for rounding: a cx of 560 at 144 DPI
        // is 840, so 839 is still accepted.
        EXPECT_GE(item->GetWidth(), size.cx * size.dpi / 96 - 1);
        // The same scaling gives a floor for the height: at 144 DPI the panel must be taller than
        // 450 pixels.
        EXPECT_GT(item->GetHeight(), 300 * size.dpi / 96);
    };
    testsupport::CheckDevicePageFits(MacroPanelNames::LayoutFile, MacroPanelNames::Instance, fill,
                                     fillsThePage);
}

// ---- in a window

const wchar_t* const kWindowLayout =
    L"<Window size=\"600,480\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\">"
    L"<Include source=\"XML\\CustomControlXML\\MacroControl.xml\"/>"
    L"</VerticalLayout></Window>";

class CMacroWnd : public WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAMacroPanel"; }
    // Returns the markup itself instead of a file name; DuiLib parses a string that begins with
    // "<" as XML.
    CDuiString GetSkinLayoutName() override { return kWindowLayout; }
};

TEST_F(MacroLayout, ShownWithAFewRows) {
    testsupport::ParkPointer();
    CMacroWnd wnd;
    // Away from the screen's corner, so client and screen points differ.
    const POINT origin{40, 30};
    // The layout is built while the window is being created, so its controls can be looked up as
    // soon as Create returns.
    HWND hwnd = wnd.Create(nullptr, L"macros", WS_POPUP | WS_VISIBLE, 0, origin.x, origin.y, 600, 480);
    ASSERT_NE(hwnd, nullptr);
    CPaintManagerUI* pm = wnd.GetPaintManager();
    auto* shown = static_cast<CMacroControlUI*>(
        pm->FindControl(MacroPanelNames::Instance)->GetInterface(MacroPanelNames::Class));
    ASSERT_NE(shown, nullptr);
    WriteMacros({L"macro_1", L"macro_2", L"jump"}, 4);
    shown->SetMacroFolder(Folder().c_str());
    shown->LoadMacroList();
    static_cast<CListUI*>(pm->FindControl(MacroPanelNames::NameList))->SelectItem(2, false, false);
    shown->LoadSelectedMacro();
    shown->InsertLeftDown();
    shown->InsertMoveX(true);
    // Set before recording starts, so delays follow g_now and not real time: 40 pass before the
    // key goes down and 95 before it comes up, however slow the run is.
    shown->SetTickSource(&FakeTick);
    shown->StartRecording(DELAY_RECORD_TIME, 4);
    const KBDLLHOOKSTRUCT ctrl = Key(0x1D);
    g_now += 40;
    shown->AppendKeyEvent(WM_KEYDOWN, &ctrl);
    g_now += 95;
    shown->AppendKeyEvent(WM_KEYUP, &ctrl);
    testsupport::PumpFor(100);  // the stop button, shown at the start, is laid out
    // The hook library reports screen points: the stop button's own click is left out there, while the same
    // numbers taken as client points lie elsewhere on the screen and count.
    const RECT stopClient = pm->FindControl(MacroPanelNames::StopButton)->GetPos();
    const int cx = (stopClient.left + stopClient.right) / 2;
    const int cy = (stopClient.top + stopClient.bottom) / 2;
    // Counted after the key events, so any change from here on comes from the mouse.
    const int rows = static_cast<CListUI*>(pm->FindControl(MacroPanelNames::ActionList))->GetCount();
    // A popup without a border has its client area at the window's origin, so a centre of (300,
    // 20) is reported as (340, 50).
    const MouseHookRecord onStop = Mouse(cx + origin.x, cy + origin.y);
    shown->AppendMouseEvent(WM_LBUTTONDOWN, &onStop);
    shown->AppendMouseEvent(WM_LBUTTONUP, &onStop);
    EXPECT_EQ(static_cast<CListUI*>(pm->FindControl(MacroPanelNames::ActionList))->GetCount(), rows);
    // Read as a screen point, this lies 40 left of and 30 above the button's centre. That misses
    // the button only while half its width is below 40 or half its height below 30; a larger
    // button needs a larger origin.
    const MouseHookRecord clientNumbers = Mouse(cx, cy);
    shown->AppendMouseEvent(WM_LBUTTONDOWN, &clientNumbers);
    EXPECT_EQ(static_cast<CListUI*>(pm->FindControl(MacroPanelNames::ActionList))->GetCount(), rows + 1);
    testsupport::PumpFor(200);
    // Forces a full repaint, and the pump lets it finish, so the picture holds the last row added.
    InvalidateRect(hwnd, nullptr, TRUE);
    testsupport::PumpFor(150);
    testsupport::WindowShot shot(hwnd);
    EXPECT_TRUE(shot.SavePng(L"macro_panel_recording.png"));
    // The stop mark is drawn in the record red.
    const RECT stop = pm->FindControl(MacroPanelNames::StopButton)->GetPos();
    EXPECT_GT(shot.CountNear(stop, 0xE0443C, 40), 10);
    std::vector<std::wstring> blank = testsupport::LabelsWithoutText(shot, pm->GetRoot());
    // Only the first label without text is named in the failure.
    EXPECT_TRUE(blank.empty()) << (blank.empty() ? "" : std::string(blank[0].begin(), blank[0].end()));
    // The window and its last messages are dealt with while wnd still exists, since the window
    // procedure calls into that object.
    DestroyWindow(hwnd);
    testsupport::PumpPending(3);
}

}  // namespace
