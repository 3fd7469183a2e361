#pragma once
// The light-sync thread's wake event. Its effect changes, a device's sync flag and a channel opening are
// set on other threads and lower down than the thread itself, so they reach it through this one event and
// it may wait as long as nothing it shows can change.
#include <windows.h>

// Auto-reset; made on first use and kept for the life of the process. Null only if it could not be made.
HANDLE LightSyncWakeEvent();
// Any thread.
void WakeLightSync();
