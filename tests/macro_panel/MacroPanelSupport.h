/*
 * Gives the panel tests a fixture that builds the panel, fills its folder with macros and reads
 * back what the rows and files hold. SetUp builds a new panel for each test and resets the
 * process-wide state: the clock, the record filters and the loaded language. A test then usually
 * calls WriteMacros, Open and some panel method, and compares Steps with the shown rows or
 * SavedEvents with the file. The free functions at the end make the hook records that recording
 * tests feed in.
 */
#pragma once
// The macro panel built from its skin layout through the real builder, in a paint manager without a window,
// working on a temporary macro folder and a clock the test sets.
#include <gtest/gtest.h>
#include <json/json.h>
#include <windows.h>

#include <string>
#include <vector>

#include "base/ProgramFolder.h"
#include "base/TextConvert.h"
#include "common/DetachedTree.h"
#include "common/TempDir.h"
#include "controls/RedioMacroButtonUI.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroFiles.h"
#include "macro/MacroRecordFilter.h"
#include "profile/JsonFileHelper.h"
#include "ui/UILib.h"

namespace macrotest {

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

// Must run before the layout is built, because the builder looks up custom elements by class name
// in this factory.
inline void RegisterMacroPanel() {
    DuiLib::CControlFactory::GetInstance()->RegistControl(MacroPanelNames::FactoryClass,
                                                          &CMacroControlUI::CreateControl);
    // The record button's element, which the main window's builder callback makes in the program.
    DuiLib::CControlFactory::GetInstance()->RegistControl(kRedioMacroButtonClass, &CRedioMacroButtonUI::CreateControl);
}

// The test's clock of measured delays.
inline DWORD g_now = 0;
inline DWORD FakeTick() { return g_now; }

inline std::string Utf8(const DuiLib::CDuiString& text) { return WideToUtf8(text.GetData()); }

class MacroPanelTest : public ::testing::Test {
protected:
    // The order matters: the resource path is set before the language file is loaded from it, and
    // the classes are registered before the tree is built. A failed ASSERT here ends the setup,
    // and the test body is then skipped.
    void SetUp() override {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        RegisterMacroPanel();
        tree.Build(MacroPanelNames::LayoutFile, 560, 460);
        ASSERT_NE(tree.root, nullptr);
        panel = static_cast<CMacroControlUI*>(tree.root->GetInterface(MacroPanelNames::Class));
        ASSERT_NE(panel, nullptr);
        // Filter state outlives a panel, so without this a key left held by one test could affect
        // the next.
        ResetMacroRecordFilters();
        // A start other than 0 lets a test tell a measured difference from the raw clock value.
        g_now = 1000;
        panel->SetTickSource(&FakeTick);
        panel->SetMacroFolder(Folder().c_str());
    }
    // Runs before the fixture's members are destroyed, so the tree still exists at this point. The
    // next SetUp loads the language again.
    void TearDown() override { DuiLib::CResourceManager::Release(); }

    std::wstring Folder() const { return dir.Path() + L"\\"; }
    std::wstring File(const std::wstring& name) const { return dir.File(name); }
    CMacroFolder Files() const { return CMacroFolder(Folder()); }

    DuiLib::CListUI* Macros() { return static_cast<DuiLib::CListUI*>(tree.Find(MacroPanelNames::NameList)); }
    DuiLib::CListUI* Actions() {
        return static_cast<DuiLib::CListUI*>(tree.Find(MacroPanelNames::ActionList));
    }
    DuiLib::CControlUI* Find(const wchar_t* name) { return tree.Find(name); }
    void SetText(const wchar_t* name, const wchar_t* text) { tree.Find(name)->SetText(text); }

    // Writes "macro.config" with these names (guids "g<i>") and one ".mac" per macro with `events` each.
    void WriteMacros(const std::vector<std::wstring>& names, int events = 0) {
        std::vector<MacroListEntry> list;
        for (size_t i = 0; i < names.size(); ++i) list.push_back({names[i], L"g" + std::to_wstring(i)});
        // A failed ASSERT leaves only this helper; the calling test continues.
        ASSERT_TRUE(Files().SaveList(list));
        // Step e is key 4 + e, down when e is even, with delay 10 * e as text. Three events give
        // 10/4/down/0, 10/5/up/10 and 10/6/down/20.
        for (const MacroListEntry& entry : list) {
            Json::Value steps(Json::arrayValue);
            for (int e = 0; e < events; ++e)
                steps.append(KeyStep(0x04 + e, e % 2 == 0, std::to_string(10 * e)));
            ASSERT_TRUE(Files().SaveMacroFile(entry, steps));
        }
    }
    // The delay is a Json value because both forms occur in files: text and integer.
    static Json::Value KeyStep(int usage, bool down, const Json::Value& delay) {
        Json::Value step(Json::objectValue);
        step["Type"] = 10;
        step["Button"] = usage;
        step["Action"] = down ? "down" : "up";
        step["Delay"] = delay;
        return step;
    }
    // The load status is dropped, so a missing list file looks the same as an empty one.
    std::vector<MacroListEntry> ListFile() const {
        std::vector<MacroListEntry> list;
        Files().LoadList(list);
        return list;
    }
    std::vector<std::wstring> Shown() {
        std::vector<std::wstring> names;
        for (int i = 0; i < Macros()->GetCount(); ++i)
            names.push_back(Macros()->GetItemAt(i)->GetText().GetData());
        return names;
    }
    // Loads the list and selects (silently) and shows macro `index`.
    void Open(int index) {
        // The silent selection sends no event, so the panel has to be told to show the macro.
        // Loading the list comes first, since the index refers to its rows.
        panel->LoadMacroList();
        Macros()->SelectItem(index, false, false);
        panel->LoadSelectedMacro();
    }

    // Row i of the action list: its step, its delay edit, its labels.
    Json::Value Step(int i) {
        // Reads the JSON kept in the row's user data, not the edit. A typed delay appears here
        // only after a save.
        Json::Value step;
        ParseJsonText(Utf8(Actions()->GetItemAt(i)->GetUserData()), step);
        return step;
    }
    // Children by position: 0 is the name label, 1 the action label, 2 the delay edit.
    DuiLib::CControlUI* RowChild(int i, int child) {
        auto* row = static_cast<DuiLib::CContainerUI*>(Actions()->GetItemAt(i)->GetInterface(L"Container"));
        return row->GetItemAt(child);
    }
    std::wstring Delay(int i) { return RowChild(i, 2)->GetText().GetData(); }
    std::wstring NameKey(int i) {
        return static_cast<DuiLib::CLabelUI*>(RowChild(i, 0))->GetText().GetData();
    }
    // "Type/Button/Action/Delay" of every row, for short comparisons.
    std::vector<std::string> Steps() {
        // An integer delay is marked with "#", so 12 reads as "#12" and cannot pass for the text
        // "12".
        std::vector<std::string> out;
        for (int i = 0; i < Actions()->GetCount(); ++i) {
            const Json::Value s = Step(i);
            const Json::Value& delay = s["Delay"];
            out.push_back(std::to_string(s["Type"].asInt()) + "/" + std::to_string(s["Button"].asInt()) +
                          "/" + s["Action"].asString() + "/" +
                          (delay.isString() ? delay.asString() : "#" + std::to_string(delay.asInt())));
        }
        return out;
    }
    Json::Value SavedEvents(const std::wstring& guid) { return Files().LoadEvents(guid); }

    testsupport::TempDir dir;
    testsupport::DetachedTree tree;
    CMacroControlUI* panel = nullptr;
};

// A key record as the hook delivers it.
inline KBDLLHOOKSTRUCT Key(DWORD scanCode, bool extended = false) {
    KBDLLHOOKSTRUCT record = {};
    record.scanCode = scanCode;
    record.flags = extended ? LLKHF_EXTENDED : 0;
    return record;
}

// The button number goes into the high word of data, as in the system's mouse hook record: xButton
// 2 gives 0x00020000.
inline MouseHookRecord Mouse(int x, int y, int xButton = 0) {
    MouseHookRecord record = {};
    record.x = x;
    record.y = y;
    record.data = static_cast<uint32_t>(xButton) << 16;
    return record;
}

}  // namespace macrotest
