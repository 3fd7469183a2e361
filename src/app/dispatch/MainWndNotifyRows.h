#pragma once
// The routing tables of the main window's dispatch: per notification type and stage, the control names
// (or name prefixes) and the handlers they run. Names are compared ignoring case unless a row is exact;
// the first matching row wins.
#include <cstddef>

#include "base/DuiString.h"

class CMainWnd;
namespace DuiLib {
class CControlUI;
}

// One handler call: a plain handler, one taking a number (fixed, or the number of an indexed name) or one
// taking the sender and that number.
struct NotifyAction {
    static constexpr int kFromName = -1;

    const wchar_t* handler = nullptr;  // the handler's name, as reported to CMainWnd::OnRouted
    void (CMainWnd::*plain)() = nullptr;
    void (CMainWnd::*indexed)(int) = nullptr;
    int fixed = kFromName;
    void (CMainWnd::*withSender)(DuiLib::CControlUI*, int) = nullptr;

    bool IsSet() const { return handler != nullptr; }
};

// A row runs its actions in order.
struct NotifyRow {
    static constexpr int kMaxActions = 3;

    const wchar_t* name = nullptr;
    bool exact = false;
    NotifyAction actions[kMaxActions];
};

struct NotifyTable {
    const NotifyRow* rows;
    std::size_t count;
};

// The first row whose name is `name`; null when none is.
const NotifyRow* FindNameRow(const NotifyTable& table, const DuiLib::CDuiString& name);
bool NameMatches(const NotifyRow& row, const DuiLib::CDuiString& name);

// Splits a routed name into prefix and number: only a name whose tail after the last "_" is 1 to 9
// decimal digits splits, so "key_butt_keysave" or "a_b_" takes no indexed row.
bool SplitRoutedName(const DuiLib::CDuiString& name, DuiLib::CDuiString& prefix, int& number);

// The tables, by notification type and stage.
namespace NotifyTables {
extern const NotifyTable ClickIndexed;
extern const NotifyTable ClickNames;
extern const NotifyTable SelectIndexed;
extern const NotifyTable SelectNames;
extern const NotifyTable ValueIndexed;
extern const NotifyTable ValueNames;
extern const NotifyTable MoveIndexed;
extern const NotifyTable ItemSelectNames;
extern const NotifyTable ItemSelectKeyAssignment;
extern const NotifyTable KillFocusIndexed;
extern const NotifyTable KillFocusNames;
extern const NotifyTable KillFocusKeyAssignment;
extern const NotifyTable MenuCommands;
}  // namespace NotifyTables

// Menu items that start a macro recording: the delay mode (kMeasured: chosen by the device) and the hook
// mode of the recording.
struct MenuRecordingRow {
    static constexpr int kMeasured = 0;
    const wchar_t* name;
    int delayMode;
    int hookMode;
};
extern const MenuRecordingRow kMenuRecordingRows[];
extern const std::size_t kMenuRecordingRowCount;
