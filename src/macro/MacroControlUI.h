#pragma once
// CMacroControlUI: the macro panel of the keyboard and mouse pages. On the left the device's macro list, on
// the right the steps of the selected macro with their delays; it records key and mouse input into the
// steps while the window's hooks deliver it. It handles no notification itself: the main window calls its
// operations and saves after each change.
#include <windows.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "macro/MacroFiles.h"
#include "macro/MacroRecordFilter.h"
#include "macro/MacroSteps.h"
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
    // False while the rows shown are only the first MAX_MACRO_ROWS steps of a longer file: writing them back
    // would cut the macro, so nothing changes, records into or saves it.
    bool IsMacroEditable() const { return !m_longMacro; }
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

    // The clock of measured delays; GetTickCount unless a test gives its own.
    using TickSource = DWORD (*)();
    void SetTickSource(TickSource tick) { m_tick = tick ? tick : &::GetTickCount; }

private:
    enum class RecordPlace { End, Before, After };
    // The children of an action row, in order.
    enum ActionRowChild : int { kNameLabel = 0, kActionLabel = 1, kDelayEdit = 2 };

    void OnTimer(UINT id);
    DuiLib::CControlUI* Named(const wchar_t* name) const;
    DuiLib::CListUI* NamedList(const wchar_t* name) const;
    DuiLib::CListUI* MacroList() const;
    DuiLib::CListUI* ActionList() const;
    CMacroFolder Folder() const { return CMacroFolder(m_folder); }
    void EnableMacroControls(bool enabled);
    void ShowMacroEditable(bool editable);
    void RemoveActionRows();

    // Macro list.
    std::vector<MacroListEntry> ShownEntries() const;
    bool ChangeListFile(int index, const MacroListEntry* entry, bool remove);
    void AppendMacroRow(const MacroListEntry& entry);
    bool RemoveMacroRow(int index);
    bool WriteSelectedMacro(const std::wstring& path);
    Json::Value SelectedMacroEvents();

    // Action rows.
    DuiLib::CListContainerElementUI* MakeActionRow(const Json::Value& event, const std::string& eventText,
                                                   const wchar_t* delayText);
    DuiLib::CListContainerElementUI* MakeEventRow(const Json::Value& event);
    static void ShowLook(DuiLib::CControlUI* row, const MacroRowLook& look);
    static void LockRow(DuiLib::CControlUI* row);
    static Json::Value RowEvent(DuiLib::CControlUI* row, bool& parsed);
    static DuiLib::CControlUI* RowChild(DuiLib::CControlUI* row, int index);
    // The row's step with the delay, shown and stored in the row; null when the row holds no step.
    static Json::Value SetRowDelay(DuiLib::CControlUI* row, uint32_t delay);
    void MoveAction(int from, int to);
    void InsertMouseAction(int tableRow, const wchar_t* distanceEdit);
    uint32_t MoveDistance(const wchar_t* editName) const;

    // Recording.
    uint32_t NextDelay();
    void AddRecordedRow(const MacroStep& step, RecordPlace place);
    void RecordKey(MacroRecorder recorder, UINT message, const KBDLLHOOKSTRUCT* record, RecordPlace place);
    void RecordMouse(MacroRecorder recorder, UINT message, const MouseHookRecord* record, RecordPlace place);
    bool MouseStep(MacroRecorder recorder, UINT message, const MouseHookRecord& record, MacroStep& step);
    bool OnStopButton(UINT message, const MouseHookRecord& record) const;
    void ReplaceStep(const MacroStep& step);
    static void ShowStepName(DuiLib::CControlUI* row, const MacroStep& step);

    int m_delayMode = DELAY_RECORD_TIME;
    DWORD m_lastTick = 0;
    // Clear until the first recorded row, so recording into a loaded macro keeps its last row's delay.
    bool m_recorded = false;
    bool m_longMacro = false;
    int m_fixedDelay = 50;
    std::wstring m_folder;
    std::vector<DuiLib::CDuiString> m_names;
    TickSource m_tick = &::GetTickCount;
};
