/*
 * Holds the message numbers, which are 0 until registered, and fills them by two routes: the
 * activation message comes from a registration shared with the main window, the others from a
 * table pairing each variable's address with its name. Both must run before the numbers are used
 * to send or compare messages.
 */
#include "app/window/AppMessages.h"

#include <cwchar>

#include "app/window/MainWndMessages.h"
#include "base/DebugOutput.h"

UINT WM_INSTANCE_ACTIVATE_MSG = 0;
UINT WM_UPDATE_PROGRESS_MSG = 0;
UINT WM_LIGHT_CONTROL_NOTIFY_MSG = 0;
UINT WM_LIGHT_CONTROL_SET_MSG = 0;
UINT WM_STATUS_QUERY_MSG = 0;

const AppMessageRow kAppMessageRows[] = {
    {&WM_UPDATE_PROGRESS_MSG, L"{7C2B1E04-5D3A-4f8B-A1C6-D20B9E6F3A15}"},
    {&WM_LIGHT_CONTROL_NOTIFY_MSG, L"{7C2B1E04-5D3A-4f8B-A1C6-D20B9E6F3A16}"},
    {&WM_LIGHT_CONTROL_SET_MSG, L"{7C2B1E04-5D3A-4f8B-A1C6-D20B9E6F3A17}"},
    {&WM_STATUS_QUERY_MSG, L"{7C2B1E04-5D3A-4f8B-A1C6-D20B9E6F3A18}"},
};
const std::size_t kAppMessageRowCount = sizeof(kAppMessageRows) / sizeof(kAppMessageRows[0]);

// The main window already answers InstanceActivateMessage(); both are the one registration.
UINT RegisterInstanceMessage() {
    WM_INSTANCE_ACTIVATE_MSG = InstanceActivateMessage();
    wchar_t line[64];
    swprintf(line, sizeof(line) / sizeof(line[0]), L"软件标示：%d",
             static_cast<int>(WM_INSTANCE_ACTIVATE_MSG));
    DebugOutput(line);
    return WM_INSTANCE_ACTIVATE_MSG;
}

void RegisterAppMessages() {
    // A refused registration stores 0 in that row's variable, and the loop goes on.
    for (const AppMessageRow& row : kAppMessageRows) *row.number = ::RegisterWindowMessageW(row.name);
}
