#pragma once
// CMacroControlUI: the macro panel of the keyboard and mouse pages. On the left the device's macro list, on
// the right the steps of the selected macro with their delays; it records key and mouse input into the
// steps while the window's hooks deliver it. It handles no notification itself: the main window calls its
// operations and saves after each change.
#include <windows.h>

#include <vector>

#include "macro/MouseHookRecord.h"
#include "ui/UILib.h"

// How a recorded gap becomes a delay.
enum MacroDelayMode : int {
    DELAY_RECORD_TIME = 1,    // measured, 65535 ms at most
    DELAY_CONSTANT_TIME = 2,  // the fixed delay
    DELAY_IGNORE_TIME = 3,    // 0
};

// A recording stops adding rows here; the button inserts do not count against it.
constexpr int MAX_MACRO_ROWS = 4000;

// Scrolls the selected action row into view shortly after a recorded row was added.
constexpr UINT TIMER_MACRO_SCROLL = 4101;

class CMacroControlUI : public DuiLib::CHorizontalLayoutUI {
public:
    CMacroControlUI();
    ~CMacroControlUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void DoEvent(DuiLib::TEventUI& event) override;

    // Page binding, in this order.
    void SetMacroFolder(const DuiLib::CDuiString& folder);
    void LoadMacroList();
    std::vector<DuiLib::CDuiString> GetMacroNames() const;

    // Macro list.
    DuiLib::CDuiString AddMacro();
    int DeleteSelectedMacro();
    DuiLib::CDuiString RenameSelectedMacro(int& index);
    int GetSelectedMacroIndex();
    void LoadSelectedMacro();
    DuiLib::CDuiString ImportMacroFile(const DuiLib::CDuiString& path);
    void ExportSelectedMacro(const DuiLib::CDuiString& path);

    // Action list; the main window saves after the inserting, moving and deleting ones.
    bool LoadMacroFile(const DuiLib::CDuiString& path);
    void SaveMacro();
    void RevertMacro();
    void MoveActionToTop();
    void MoveActionToBottom();
    void MoveActionUp();
    void MoveActionDown();
    void DeleteSelectedAction();
    void ClearActions();
    void InsertLeftDown();
    void InsertLeftUp();
    void InsertRightDown();
    void InsertRightUp();
    void InsertMiddleDown();
    void InsertMiddleUp();
    void InsertForwardDown();
    void InsertForwardUp();
    void InsertBackDown();
    void InsertBackUp();
    void InsertMoveX(bool left);
    void InsertMoveY(bool up);

    // Recording.
    void StartRecording(int delayMode, int unused);
    void StopRecording();
    void EnableEditing(bool enabled);
    bool IsFixedDelayChecked();
    void ReadFixedDelay();
    void AppendKeyEvent(UINT message, const KBDLLHOOKSTRUCT* record);
    void InsertKeyEventBefore(UINT message, const KBDLLHOOKSTRUCT* record);
    void InsertKeyEventAfter(UINT message, const KBDLLHOOKSTRUCT* record);
    void ReplaceKeyEvent(UINT message, const KBDLLHOOKSTRUCT* record);
    void AppendMouseEvent(UINT message, const MouseHookRecord* record);
    void InsertMouseEventBefore(UINT message, const MouseHookRecord* record);
    void InsertMouseEventAfter(UINT message, const MouseHookRecord* record);
    void ReplaceMouseEvent(UINT message, const MouseHookRecord* record);

private:
    void OnTimer(UINT id);
};
