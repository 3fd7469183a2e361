/*
 * Creates one process-wide event on first call and sets it on request; a set made while nobody
 * waits is kept for the next wait.
 */
#include "devices/light/LightSyncWake.h"

HANDLE LightSyncWakeEvent() {
    static const HANDLE wake = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
    return wake;
}

void WakeLightSync() {
    const HANDLE wake = LightSyncWakeEvent();
    if (wake) ::SetEvent(wake);
}
