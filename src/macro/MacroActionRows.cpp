// The action list: one row per step of the selected macro, its file, and the edits of the buttons.
#include <string>

#include "base/TextConvert.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "macro/MacroEvent.h"
#include "macro/MacroFileHead.h"
#include "profile/JsonAccess.h"
#include "profile/JsonFileHelper.h"
#include "profile/MouseActionTable.h"
#include "profile/StyledJson.h"

using namespace DuiLib;

namespace {

constexpr int kRowHeight = 30;
constexpr int kDelayEditHeight = 25;
constexpr DWORD kDelayEditBack = 0x00444444;
constexpr UINT kDelayEditChars = 6;

void SetStyle(CControlUI* control, const wchar_t* style) {
    if (control && style) control->SetAttribute(L"style", style);
}

CEditUI* MakeDelayEdit(const wchar_t* delayText) {
    CEditUI* edit = new CEditUI;
    edit->SetName(MacroPanelNames::DelayEdit);
    SetStyle(edit, MacroPanelNames::TextStyle);
    edit->SetBkColor(kDelayEditBack);
    edit->SetFixedHeight(kDelayEditHeight);
    edit->SetMaxChar(kDelayEditChars);
    edit->SetNumberOnly(true);
    edit->SetMaxValue(static_cast<int>(kMaxMacroDelay));
    edit->SetMinValue(0);
    edit->SetResourceText(false);
    edit->SetText(delayText);
    return edit;
}

std::wstring DelayText(uint32_t delay) { return std::to_wstring(delay); }

}  // namespace

CControlUI* CMacroControlUI::RowChild(CControlUI* row, int index) {
    auto* container = row ? static_cast<CContainerUI*>(row->GetInterface(L"Container")) : nullptr;
    return container ? container->GetItemAt(index) : nullptr;
}

void CMacroControlUI::ShowLook(CControlUI* row, const MacroRowLook& look) {
    CControlUI* name = RowChild(row, kNameLabel);
    CControlUI* action = RowChild(row, kActionLabel);
    if (name) {
        SetStyle(name, look.nameStyle);
        name->SetText(look.nameText);
    }
    if (!action) return;
    SetStyle(action, look.actionStyle);
    // The press and release styles bring their own words; only a text-style label shows a number or nothing.
    if (look.actionStyle == MacroPanelNames::TextStyle)
        action->SetText(look.actionNumber >= 0 ? std::to_wstring(look.actionNumber).c_str() : L"");
}

// A disabled row can be neither selected nor opened, and its delay edit takes no typing.
void CMacroControlUI::LockRow(CControlUI* row) {
    row->SetEnabled(false);
    for (int i = kNameLabel; i <= kDelayEdit; ++i) {
        if (CControlUI* child = RowChild(row, i)) child->SetEnabled(false);
    }
}

CListContainerElementUI* CMacroControlUI::MakeActionRow(const Json::Value& event,
                                                        const std::string& eventText,
                                                        const wchar_t* delayText) {
    auto* row = new CListContainerElementUI;
    row->SetName(MacroPanelNames::ActionRow);
    row->SetFixedHeight(kRowHeight);
    row->SetChildVAlign(DT_VCENTER);
    row->Add(new CLabelUI);
    row->Add(new CLabelUI);
    row->Add(MakeDelayEdit(delayText));
    ShowLook(row, LookOfEvent(event));
    row->SetUserData(Utf8ToDuiString(eventText));
    return row;
}

CListContainerElementUI* CMacroControlUI::MakeEventRow(const Json::Value& event) {
    const uint32_t delay = MacroEventDelay(JsonMember(event, "Delay"));
    return MakeActionRow(event, StyledJsonText(event), DelayText(delay).c_str());
}

Json::Value CMacroControlUI::RowEvent(CControlUI* row, bool& parsed) {
    Json::Value event;
    const std::string text = row ? WideToUtf8(row->GetUserData()) : std::string();
    parsed = !text.empty() && ParseJsonText(text, event) && event.isObject();
    return parsed ? event : Json::Value(Json::objectValue);
}

Json::Value CMacroControlUI::SetRowDelay(CControlUI* row, uint32_t delay) {
    bool parsed = false;
    Json::Value event = RowEvent(row, parsed);
    if (!parsed) return Json::Value();
    const std::wstring text = DelayText(delay);
    event["Delay"] = WideToUtf8(text.c_str());
    if (CControlUI* edit = RowChild(row, kDelayEdit)) edit->SetText(text.c_str());
    row->SetUserData(Utf8ToDuiString(StyledJsonText(event)));
    return event;
}

// ---- the macro file

bool CMacroControlUI::LoadMacroFile(const CDuiString& path) {
    CListUI* list = ActionList();
    if (!list) return true;
    list->RemoveAll();
    const auto limit = static_cast<Json::ArrayIndex>(MAX_MACRO_ROWS);
    const MacroFileHead head = LoadMacroFileHead(path.GetData(), limit);
    const Json::Value& events = head.events;
    const bool whole = !head.longer && !(events.isArray() && events.size() > limit);
    // Before the rows: finding the buttons by name walks every row there is.
    ShowMacroEditable(whole);
    // Each added row would otherwise hand the list's area to the window system once more.
    CInvalidateBatch batch(m_pManager);
    for (Json::ArrayIndex i = 0; events.isArray() && i < events.size() && i < limit; ++i) {
        // Only an object can be a step; anything else would be lost at the next save anyway.
        if (!events[i].isObject()) continue;
        CListContainerElementUI* row = MakeEventRow(events[i]);
        if (!whole) LockRow(row);
        list->Add(row);
    }
    return true;
}

// The "Events" of the rows, each row's typed delay in its event; the rows take the events they saved.
Json::Value CMacroControlUI::SelectedMacroEvents() {
    Json::Value events(Json::arrayValue);
    CListUI* list = ActionList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CControlUI* row = list->GetItemAt(i);
        CControlUI* edit = RowChild(row, kDelayEdit);
        if (edit && edit->GetText().IsEmpty()) edit->SetText(L"0");
        const uint32_t delay = edit ? LeadingNumber(edit->GetText().GetData(), kMaxMacroDelay) : 0;
        if (!row || row->GetUserData().IsEmpty()) break;
        // A row that holds no step is left out; the rows after it still count.
        const Json::Value event = SetRowDelay(row, delay);
        if (event.isObject()) events.append(event);
    }
    return events;
}

bool CMacroControlUI::WriteSelectedMacro(const std::wstring& path) {
    CListUI* macros = MacroList();
    if (!macros || path.empty()) return false;
    CControlUI* selected = macros->GetItemAt(macros->GetCurSel());
    if (!selected || selected->GetUserData().IsEmpty()) return false;
    const MacroListEntry entry{selected->GetText().GetData(), selected->GetUserData().GetData()};
    return SaveMacroFileAt(path, entry, SelectedMacroEvents());
}

void CMacroControlUI::SaveMacro() {
    if (m_longMacro) return;
    CListUI* macros = MacroList();
    CControlUI* selected = macros ? macros->GetItemAt(macros->GetCurSel()) : nullptr;
    if (!selected) return;
    // Rows shown from a file that could not be read are not what the file held: its bytes go aside first.
    const std::wstring path = Folder().MacroFilePath(selected->GetUserData().GetData());
    if (path.empty() || !KeepUnreadableMacroFile(path)) return;
    WriteSelectedMacro(path);
}

void CMacroControlUI::RevertMacro() { LoadSelectedMacro(); }

// ---- moving and removing rows

// A typed delay not yet saved goes with the move: the row is rebuilt from its stored step.
void CMacroControlUI::MoveAction(int from, int to) {
    CListUI* list = m_longMacro ? nullptr : ActionList();
    CControlUI* row = list ? list->GetItemAt(from) : nullptr;
    if (!row) return;
    const std::string text = WideToUtf8(row->GetUserData());
    bool parsed = false;
    const Json::Value event = RowEvent(row, parsed);
    list->RemoveAt(from);
    CListContainerElementUI* moved = MakeEventRow(event);
    moved->SetUserData(Utf8ToDuiString(text));
    if (to < 0 || to > list->GetCount()) to = list->GetCount();
    list->AddAt(moved, to);
    list->SelectItem(to, false, false);
}

void CMacroControlUI::MoveActionToTop() {
    CListUI* list = ActionList();
    const int s = list ? list->GetCurSel() : -1;
    if (s > 0) MoveAction(s, 0);
}

void CMacroControlUI::MoveActionUp() {
    CListUI* list = ActionList();
    const int s = list ? list->GetCurSel() : -1;
    if (s > 0) MoveAction(s, s - 1);
}

void CMacroControlUI::MoveActionDown() {
    CListUI* list = ActionList();
    const int s = list ? list->GetCurSel() : -1;
    if (s >= 0 && s < list->GetCount() - 1) MoveAction(s, s + 1);
}

void CMacroControlUI::MoveActionToBottom() {
    CListUI* list = ActionList();
    const int s = list ? list->GetCurSel() : -1;
    if (s >= 0 && s < list->GetCount() - 1) MoveAction(s, list->GetCount() - 1);
}

void CMacroControlUI::DeleteSelectedAction() {
    CListUI* list = m_longMacro ? nullptr : ActionList();
    if (list && list->GetCurSel() >= 0) list->RemoveAt(list->GetCurSel());
}

void CMacroControlUI::ClearActions() {
    if (m_longMacro) return;
    if (CListUI* list = ActionList()) list->RemoveAll();
}

// ---- the button inserts

uint32_t CMacroControlUI::MoveDistance(const wchar_t* editName) const {
    CControlUI* edit = Named(editName);
    // Only the low byte travels to the device; the cap just keeps the reading from overflowing.
    return edit ? LeadingNumber(edit->GetText().GetData(), 0x1000000) & 0xFF : 0;
}

void CMacroControlUI::InsertMouseAction(int tableRow, const wchar_t* distanceEdit) {
    CListUI* list = m_longMacro ? nullptr : ActionList();
    if (!list) return;
    MacroStep step = MouseStepOfRow(tableRow);
    if (distanceEdit) step.button = static_cast<int>(MoveDistance(distanceEdit));
    const std::wstring delay = DelayText(static_cast<uint32_t>(m_fixedDelay));
    const Json::Value event = MakeMacroEvent(step, WideToUtf8(delay.c_str()));
    const int s = list->GetCurSel() < 0 ? 0 : list->GetCurSel();
    list->UnSelectAllItems();
    const int at = list->GetCount() == 0 ? 0 : s + 1;
    list->AddAt(MakeActionRow(event, StyledJsonText(event), delay.c_str()), at);
    // In a list that was empty this row does not exist: nothing stays selected.
    list->SelectItem(s + 1, true, false);
}

void CMacroControlUI::InsertLeftDown() { InsertMouseAction(MouseActionLeftDown, nullptr); }
void CMacroControlUI::InsertLeftUp() { InsertMouseAction(MouseActionLeftUp, nullptr); }
void CMacroControlUI::InsertRightDown() { InsertMouseAction(MouseActionRightDown, nullptr); }
void CMacroControlUI::InsertRightUp() { InsertMouseAction(MouseActionRightUp, nullptr); }
void CMacroControlUI::InsertMiddleDown() { InsertMouseAction(MouseActionMiddleDown, nullptr); }
void CMacroControlUI::InsertMiddleUp() { InsertMouseAction(MouseActionMiddleUp, nullptr); }
void CMacroControlUI::InsertForwardDown() { InsertMouseAction(MouseActionForwardDown, nullptr); }
void CMacroControlUI::InsertForwardUp() { InsertMouseAction(MouseActionForwardUp, nullptr); }
void CMacroControlUI::InsertBackDown() { InsertMouseAction(MouseActionBackDown, nullptr); }
void CMacroControlUI::InsertBackUp() { InsertMouseAction(MouseActionBackUp, nullptr); }

void CMacroControlUI::InsertMoveX(bool left) {
    if (left) {
        InsertMouseAction(MouseActionMoveLeft, MacroPanelNames::MoveLeftEdit);
    } else {
        InsertMouseAction(MouseActionMoveRight, MacroPanelNames::MoveRightEdit);
    }
}

void CMacroControlUI::InsertMoveY(bool up) {
    if (up) {
        InsertMouseAction(MouseActionMoveUp, MacroPanelNames::MoveUpEdit);
    } else {
        InsertMouseAction(MouseActionMoveDown, MacroPanelNames::MoveDownEdit);
    }
}
