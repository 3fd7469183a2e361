// The panel's frame: its class, its timer, finding its controls and the recording state.
#include "macro/MacroControlUI.h"

#include <cwchar>

#include "macro/MacroControls.h"
#include "macro/MacroEvent.h"

using namespace DuiLib;

CMacroControlUI::CMacroControlUI() = default;
CMacroControlUI::~CMacroControlUI() = default;

CControlUI* CMacroControlUI::CreateControl() { return new CMacroControlUI(); }

LPCTSTR CMacroControlUI::GetClass() const { return MacroPanelNames::Class; }

LPVOID CMacroControlUI::GetInterface(LPCTSTR pstrName) {
    // wcscmp may not be given null, so that test comes first. Names other than the panel's own go
    // to the base layout, so the panel still answers as a horizontal layout.
    if (pstrName != nullptr && wcscmp(pstrName, MacroPanelNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

void CMacroControlUI::DoEvent(TEventUI& event) {
    // The event goes on to the base class afterwards like every other one.
    if (event.Type == UIEVENT_TIMER) OnTimer(static_cast<UINT>(event.wParam));
    CHorizontalLayoutUI::DoEvent(event);
}

void CMacroControlUI::OnTimer(UINT id) {
    if (id != TIMER_MACRO_SCROLL || !m_pManager) return;
    // A window timer repeats until it is killed; killing it here gives one scroll for each start.
    m_pManager->KillTimer(this, TIMER_MACRO_SCROLL);
    CListUI* list = ActionList();
    // GetCurSel is negative when no row is selected, and then there is nothing to scroll to.
    if (list && list->GetCurSel() >= 0) list->EnsureVisible(list->GetCurSel());
}

// The layout may change under the panel (a skin switch rebuilds it), so nothing is kept between calls.
CControlUI* CMacroControlUI::Named(const wchar_t* name) const {
    // The search takes a non-const parent, hence the cast. Before the panel belongs to a manager
    // the result is null, so callers test it.
    return m_pManager ? m_pManager->FindSubControlByName(const_cast<CMacroControlUI*>(this), name) : nullptr;
}

CListUI* CMacroControlUI::NamedList(const wchar_t* name) const {
    CControlUI* control = Named(name);
    // Asking for the interface before the cast gives null for a control of that name that is not a
    // list.
    return control ? static_cast<CListUI*>(control->GetInterface(L"List")) : nullptr;
}

CListUI* CMacroControlUI::MacroList() const { return NamedList(MacroPanelNames::NameList); }
CListUI* CMacroControlUI::ActionList() const { return NamedList(MacroPanelNames::ActionList); }

void CMacroControlUI::EnableMacroControls(bool enabled) {
    using namespace MacroPanelNames;
    for (const wchar_t* name : {ActionLayout, MoveLayout, ExportButton, DeleteButton, RenameButton}) {
        if (CControlUI* control = Named(name)) control->SetEnabled(enabled);
    }
}

// Only the controls that would change or save the macro go off; rename, delete and export still work on
// the file as a whole. The two edit layouts come back with the next macro LoadSelectedMacro shows.
void CMacroControlUI::ShowMacroEditable(bool editable) {
    using namespace MacroPanelNames;
    // IsMacroEditable reads this flag, so it is set whether or not the buttons are found.
    m_longMacro = !editable;
    for (const wchar_t* name : {SaveButton, CancelButton, RecordButton}) {
        if (CControlUI* control = Named(name)) control->SetEnabled(editable);
    }
    if (editable) return;
    for (const wchar_t* name : {ActionLayout, MoveLayout}) {
        if (CControlUI* control = Named(name)) control->SetEnabled(false);
    }
}

void CMacroControlUI::RemoveActionRows() {
    if (CListUI* list = ActionList()) list->RemoveAll();
    // With no rows shown there is no cut-off macro on display, so the long-macro flag is cleared
    // too.
    ShowMacroEditable(true);
}

// CMacroFolder joins this text and a file name without adding a separator, so the folder has to
// end in one.
void CMacroControlUI::SetMacroFolder(const CDuiString& folder) { m_folder = folder.GetData(); }

// ---- recording state

void CMacroControlUI::StartRecording(int delayMode, int /*unused*/) {
    m_delayMode = delayMode;
    // The first measured delay counts from the start of the recording, not from an earlier one.
    m_lastTick = m_tick();
    ResetMacroRecordFilters();
    // NextDelay uses the stored value and does not look at the edit, so the typed delay is fetched
    // before the first event.
    if (delayMode == DELAY_CONSTANT_TIME) ReadFixedDelay();
    EnableEditing(false);
}

void CMacroControlUI::StopRecording() { EnableEditing(true); }

void CMacroControlUI::EnableEditing(bool enabled) {
    using namespace MacroPanelNames;
    // ActionList needs its namespace here because the bare name finds the member function first.
    // These two areas lose the mouse but stay enabled, while the edit tabs below are disabled.
    for (const wchar_t* name : {NameTab, MacroPanelNames::ActionList}) {
        CControlUI* control = Named(name);
        if (!control) continue;
        control->SetMouseEnabled(enabled);
        if (auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container")))
            container->SetMouseChildEnabled(enabled);
    }
    for (const wchar_t* name : {ActionEditTab, DelayEditTab}) {
        if (CControlUI* control = Named(name)) control->SetEnabled(enabled);
    }
    // Record and stop take turns: the same flag shows one and hides the other.
    if (CControlUI* record = Named(RecordButton)) record->SetVisible(enabled);
    if (CControlUI* stop = Named(StopButton)) stop->SetVisible(!enabled);
}

bool CMacroControlUI::IsFixedDelayChecked() {
    CControlUI* control = Named(MacroPanelNames::FixedDelayCheck);
    // A missing control, or one that is not an option, counts as unchecked.
    auto* check = control ? static_cast<COptionUI*>(control->GetInterface(L"Option")) : nullptr;
    return check && check->IsSelected();
}

void CMacroControlUI::ReadFixedDelay() {
    CControlUI* edit = Named(MacroPanelNames::FixedDelayEdit);
    if (!edit) return;
    const int value = static_cast<int>(LeadingNumber(edit->GetText().GetData(), kMaxMacroDelay));
    // An unchanged value leaves the text and the caret alone while the user is typing.
    if (value == m_fixedDelay) return;
    edit->SetText(std::to_wstring(value).c_str());
    auto* native = static_cast<CEditUI*>(edit->GetInterface(L"Edit"));
    if (native && native->GetNativeWindow()) {
        // Equal start and end select nothing and put the caret behind the last digit. The length
        // is read after SetText because the new text may be shorter than the typed one.
        const WPARAM end = static_cast<WPARAM>(edit->GetText().GetLength());
        ::SendMessageW(native->GetNativeWindow(), EM_SETSEL, end, static_cast<LPARAM>(end));
    }
    m_fixedDelay = value;
}

uint32_t CMacroControlUI::NextDelay() {
    if (m_delayMode == DELAY_CONSTANT_TIME) return static_cast<uint32_t>(m_fixedDelay);
    // DELAY_IGNORE_TIME and unknown modes give 0 and leave m_lastTick as it was.
    if (m_delayMode != DELAY_RECORD_TIME) return 0;
    const DWORD now = m_tick();
    const DWORD gap = now - m_lastTick;  // unsigned: a wrap of the tick count still gives the gap
    // The real time is stored, not the capped one, so a long pause does not spill into the next
    // delay. With ticks 1000, 1300 and 81300 the delays are 300 and then the cap, and an event at
    // 81350 gets 50.
    m_lastTick = now;
    return gap >= kMaxMacroDelay ? kMaxMacroDelay : gap;
}
