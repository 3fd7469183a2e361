// The macro page's commands: the list of macros and the steps of the selected one. Each works on the
// current device's own macro panel and does nothing for a device without one; the dispatch saves after the
// inserting ones.
#include "app/DialogNames.h"
#include "app/MsgWnd.h"
#include "app/window/FileDialogs.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "macro/MacroControlUI.h"
#include "panels/KeySetControlUI.h"

namespace {

constexpr int kNameTakenMessage = 5;

// Steps of the action list that change it: the change goes to the macro's file at once.
void RunAndSave(CMainWnd& wnd, void (CMacroControlUI::*step)()) {
    CMacroControlUI* panel = wnd.CurrentMacroPanel();
    if (!panel) return;
    (panel->*step)();
    wnd.SaveCurrentMacro();
}

void Forward(CMainWnd& wnd, void (CMacroControlUI::*step)()) {
    if (CMacroControlUI* panel = wnd.CurrentMacroPanel()) (panel->*step)();
}

}  // namespace

// The key panel offers the new macro at once, and the page's name lists follow the new list.
void CMainWnd::OnMacroAdd() {
    CMacroControlUI* panel = CurrentMacroPanel();
    if (!panel) return;
    const DuiLib::CDuiString name = panel->AddMacro();
    if (name.IsEmpty()) return;
    if (CKeySetControlUI* keys = CurrentKeyPanel()) keys->AddMacroItem(name);
    if (CTavrinUSBDevice* device = GetCurrentDevice()) device->LoadNameLists();
}

// A blank name or no selection is ignored without a word; a taken name is refused with a message. Keys that
// play the macro show its new name.
void CMainWnd::OnMacroRename() {
    CMacroControlUI* panel = CurrentMacroPanel();
    if (!panel) return;
    int index = -1;
    const DuiLib::CDuiString name = panel->RenameSelectedMacro(index);
    if (index < 0) return;
    if (name.IsEmpty()) {
        DuiLib::CDuiString key;
        key.Format(L"%s%d", DialogNames::MessageKeyPrefix, kNameTakenMessage);
        ShowMessageBox(nullptr, DuiLib::CDuiString(), key, m_pm.GetDPIObj()->GetDPI(), 1,
                       CMsgWnd::kConfirmOnly);
        return;
    }
    if (CKeySetControlUI* keys = CurrentKeyPanel()) keys->RenameMacroItem(index, name);
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device) return;
    device->LoadNameLists();
    device->RefreshKeyCaptions();
}

void CMainWnd::OnMacroSelect() { Forward(*this, &CMacroControlUI::LoadSelectedMacro); }
void CMainWnd::SaveCurrentMacro() { Forward(*this, &CMacroControlUI::SaveMacro); }
void CMainWnd::OnMacroCancel() { Forward(*this, &CMacroControlUI::RevertMacro); }

void CMainWnd::OnMacroActionUp() { RunAndSave(*this, &CMacroControlUI::MoveActionUp); }
void CMainWnd::OnMacroActionDown() { RunAndSave(*this, &CMacroControlUI::MoveActionDown); }
void CMainWnd::OnMacroActionToTop() { RunAndSave(*this, &CMacroControlUI::MoveActionToTop); }
void CMainWnd::OnMacroActionToBottom() { RunAndSave(*this, &CMacroControlUI::MoveActionToBottom); }
void CMainWnd::OnMacroActionDelete() { RunAndSave(*this, &CMacroControlUI::DeleteSelectedAction); }
void CMainWnd::OnMacroActionsClear() { RunAndSave(*this, &CMacroControlUI::ClearActions); }

void CMainWnd::InsertMacroLeftDown() { Forward(*this, &CMacroControlUI::InsertLeftDown); }
void CMainWnd::InsertMacroLeftUp() { Forward(*this, &CMacroControlUI::InsertLeftUp); }
void CMainWnd::InsertMacroRightDown() { Forward(*this, &CMacroControlUI::InsertRightDown); }
void CMainWnd::InsertMacroRightUp() { Forward(*this, &CMacroControlUI::InsertRightUp); }
void CMainWnd::InsertMacroMiddleDown() { Forward(*this, &CMacroControlUI::InsertMiddleDown); }
void CMainWnd::InsertMacroMiddleUp() { Forward(*this, &CMacroControlUI::InsertMiddleUp); }
void CMainWnd::InsertMacroForwardDown() { Forward(*this, &CMacroControlUI::InsertForwardDown); }
void CMainWnd::InsertMacroForwardUp() { Forward(*this, &CMacroControlUI::InsertForwardUp); }
void CMainWnd::InsertMacroBackDown() { Forward(*this, &CMacroControlUI::InsertBackDown); }
void CMainWnd::InsertMacroBackUp() { Forward(*this, &CMacroControlUI::InsertBackUp); }

void CMainWnd::OnMacroInsertMoveX(int left) {
    if (CMacroControlUI* panel = CurrentMacroPanel()) panel->InsertMoveX(left != 0);
}

void CMainWnd::OnMacroInsertMoveY(int up) {
    if (CMacroControlUI* panel = CurrentMacroPanel()) panel->InsertMoveY(up != 0);
}

// An imported file becomes a new macro of the list; the key panel offers it at once.
void CMainWnd::OnMacroImport() {
    CMacroControlUI* panel = CurrentMacroPanel();
    if (!panel) return;
    std::wstring path;
    if (!ShowOpenFileDialog(FileFilters::Macro, m_hWnd, path)) return;
    const DuiLib::CDuiString name = panel->ImportMacroFile(path);
    if (name.IsEmpty()) return;
    if (CKeySetControlUI* keys = CurrentKeyPanel()) keys->AddMacroItem(name);
    if (CTavrinUSBDevice* device = GetCurrentDevice()) device->LoadNameLists();
}

void CMainWnd::OnMacroExport() {
    CMacroControlUI* panel = CurrentMacroPanel();
    if (!panel || panel->GetSelectedMacroIndex() < 0) return;
    std::wstring path;
    if (ShowSaveFileDialog(FileFilters::Macro, m_hWnd, path)) panel->ExportSelectedMacro(path);
}
