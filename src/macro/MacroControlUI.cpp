// Placeholder bodies; the panel's work lands with the macro editor.
#include "macro/MacroControlUI.h"

CMacroControlUI::CMacroControlUI() = default;
CMacroControlUI::~CMacroControlUI() = default;
DuiLib::CControlUI* CMacroControlUI::CreateControl() { return new CMacroControlUI(); }
LPCTSTR CMacroControlUI::GetClass() const { return L"MacroControlUI"; }
LPVOID CMacroControlUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && wcscmp(pstrName, L"MacroControl") == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}
void CMacroControlUI::DoEvent(DuiLib::TEventUI& event) { CHorizontalLayoutUI::DoEvent(event); }
void CMacroControlUI::SetMacroFolder(const DuiLib::CDuiString&) {}
void CMacroControlUI::LoadMacroList() {}
std::vector<DuiLib::CDuiString> CMacroControlUI::GetMacroNames() const { return {}; }
DuiLib::CDuiString CMacroControlUI::AddMacro() { return {}; }
int CMacroControlUI::DeleteSelectedMacro() { return -1; }
DuiLib::CDuiString CMacroControlUI::RenameSelectedMacro(int& index) {
    index = -1;
    return {};
}
int CMacroControlUI::GetSelectedMacroIndex() { return -1; }
void CMacroControlUI::LoadSelectedMacro() {}
DuiLib::CDuiString CMacroControlUI::ImportMacroFile(const DuiLib::CDuiString&) { return {}; }
void CMacroControlUI::ExportSelectedMacro(const DuiLib::CDuiString&) {}
bool CMacroControlUI::LoadMacroFile(const DuiLib::CDuiString&) { return true; }
void CMacroControlUI::SaveMacro() {}
void CMacroControlUI::RevertMacro() {}
void CMacroControlUI::MoveActionToTop() {}
void CMacroControlUI::MoveActionToBottom() {}
void CMacroControlUI::MoveActionUp() {}
void CMacroControlUI::MoveActionDown() {}
void CMacroControlUI::DeleteSelectedAction() {}
void CMacroControlUI::ClearActions() {}
void CMacroControlUI::InsertLeftDown() {}
void CMacroControlUI::InsertLeftUp() {}
void CMacroControlUI::InsertRightDown() {}
void CMacroControlUI::InsertRightUp() {}
void CMacroControlUI::InsertMiddleDown() {}
void CMacroControlUI::InsertMiddleUp() {}
void CMacroControlUI::InsertForwardDown() {}
void CMacroControlUI::InsertForwardUp() {}
void CMacroControlUI::InsertBackDown() {}
void CMacroControlUI::InsertBackUp() {}
void CMacroControlUI::InsertMoveX(bool) {}
void CMacroControlUI::InsertMoveY(bool) {}
void CMacroControlUI::StartRecording(int, int) {}
void CMacroControlUI::StopRecording() {}
void CMacroControlUI::EnableEditing(bool) {}
bool CMacroControlUI::IsFixedDelayChecked() { return false; }
void CMacroControlUI::ReadFixedDelay() {}
void CMacroControlUI::AppendKeyEvent(UINT, const KBDLLHOOKSTRUCT*) {}
void CMacroControlUI::InsertKeyEventBefore(UINT, const KBDLLHOOKSTRUCT*) {}
void CMacroControlUI::InsertKeyEventAfter(UINT, const KBDLLHOOKSTRUCT*) {}
void CMacroControlUI::ReplaceKeyEvent(UINT, const KBDLLHOOKSTRUCT*) {}
void CMacroControlUI::AppendMouseEvent(UINT, const MouseHookRecord*) {}
void CMacroControlUI::InsertMouseEventBefore(UINT, const MouseHookRecord*) {}
void CMacroControlUI::InsertMouseEventAfter(UINT, const MouseHookRecord*) {}
void CMacroControlUI::ReplaceMouseEvent(UINT, const MouseHookRecord*) {}
void CMacroControlUI::OnTimer(UINT) {}
