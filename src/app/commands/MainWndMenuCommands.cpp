// Commands of the popup menus ("menu.xml" and the macro action menu) other than "exit".
#include "app/window/MainWnd.h"
#include "app/dispatch/MainWndNotifyRows.h"

// Recording rows are searched first and return on a match, so a name in both tables only starts a
// recording; a name in neither does nothing.
void CMainWnd::OnMenuCommand(const DuiLib::CDuiString& name) {
    for (std::size_t i = 0; i < kMenuRecordingRowCount; ++i) {
        const MenuRecordingRow& row = kMenuRecordingRows[i];
        if (name.CompareNoCase(row.name) != 0) continue;
        // A kMeasured row leaves the mode open, so it is asked for at each command; other rows
        // pass theirs unchanged.
        const int delayMode =
            row.delayMode == MenuRecordingRow::kMeasured ? MeasuredMacroDelayMode() : row.delayMode;
        wchar_t text[64];
        swprintf(text, sizeof(text) / sizeof(text[0]), L"StartMacroRecording(%d,%d)", delayMode,
                 row.hookMode);
        OnRouted(text);
        StartMacroRecording(delayMode, row.hookMode);
        return;
    }
    if (const NotifyRow* row = FindNameRow(NotifyTables::MenuCommands, name)) RunNotifyRow(*row, 0, nullptr);
}
