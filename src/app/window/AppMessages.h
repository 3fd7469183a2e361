#pragma once
// The process-wide registered window messages. Each number is registered once at start-up and kept for
// the whole run; other processes of the session that register the same name get the same number.
#include <windows.h>

#include <cstddef>

// The activation message of the single-instance rule, registered under the product name.
extern UINT WM_INSTANCE_ACTIVATE_MSG;
extern UINT WM_UPDATE_PROGRESS_MSG;
extern UINT WM_LIGHT_CONTROL_NOTIFY_MSG;
extern UINT WM_LIGHT_CONTROL_SET_MSG;
extern UINT WM_STATUS_QUERY_MSG;

// One registered message: where its number is kept and the name it is registered under.
struct AppMessageRow {
    UINT* number;
    const wchar_t* name;
};

// The GUID-named messages, in registration order.
extern const AppMessageRow kAppMessageRows[];
extern const std::size_t kAppMessageRowCount;

// Registers the activation message, logs its number and returns it (0 when the system refused).
UINT RegisterInstanceMessage();
// Registers every row of kAppMessageRows, in table order.
void RegisterAppMessages();
