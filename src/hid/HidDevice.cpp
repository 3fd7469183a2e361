// Lifetime, opening and closing of a CHidDevice.
#include "hid/HidDevice.h"

#include <chrono>
#include <cwchar>

#include "hid/HidBackend.h"
#include "hid/HidErrorLog.h"

CHidDevice::CHidDevice() {
    readEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    writeEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    cancelEvent = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

CHidDevice::~CHidDevice() {
    {
        std::unique_lock<std::mutex> lock(transferLock);
        ShutDownLocked(lock);
    }
    EndEnumeration();
    for (HANDLE event : {readEvent, writeEvent, cancelEvent}) {
        if (event != nullptr) ::CloseHandle(event);
    }
}

bool CHidDevice::Open(const wchar_t* path, int read, int write, int overlapped, int exclusive) {
    std::unique_lock<std::mutex> lock(transferLock);
    openRead = read ? 1 : 0;
    openWrite = write ? 1 : 0;
    openOverlapped = overlapped ? 1 : 0;
    openExclusive = exclusive ? 1 : 0;
    ShutDownLocked(lock);
    // A cut path would name another interface, or none.
    if (path == nullptr || wcslen(path) >= kHidDevicePathChars) {
        devicePath[0] = L'\0';
        return false;
    }
    wcscpy(devicePath, path);
    return OpenLocked();
}

bool CHidDevice::Reopen() {
    std::unique_lock<std::mutex> lock(transferLock);
    ShutDownLocked(lock);
    return OpenLocked();
}

void CHidDevice::Close() {
    std::unique_lock<std::mutex> lock(transferLock);
    ShutDownLocked(lock);
}

namespace {

bool ThreadHasEnded(DWORD threadId) {
    HANDLE thread = OpenThread(SYNCHRONIZE, FALSE, threadId);
    if (thread == nullptr) return true;
    const bool ended = WaitForSingleObject(thread, 0) == WAIT_OBJECT_0;
    CloseHandle(thread);
    return ended;
}

}  // namespace

// A thread ended by TerminateThread left its flag set; the system ended its I/O with it and the cancel
// below ends it at the handle, so nothing of that transfer is left to wait for.
void CHidDevice::ForgetTransfersOfEndedThreads() {
    if (readPending && ThreadHasEnded(readThreadId)) readPending = readThreadId = 0;
    if (writePending && ThreadHasEnded(writeThreadId)) writePending = writeThreadId = 0;
}

// A waiting transfer holds the caller's buffer and may hold one of ours, so it must have completed
// before anything is freed. cancelEvent releases one waiting transfer; cancelling at the handle also
// ends the other one and a transfer that has not started waiting yet.
void CHidDevice::ShutDownLocked(std::unique_lock<std::mutex>& lock) {
    HidBackend& backend = GetHidBackend();
    if (readPending || writePending) {
        SetEvent(cancelEvent);
        const DWORD started = GetTickCount();
        while (readPending || writePending) {
            if (handle != nullptr) backend.CancelIoEx(handle, nullptr);
            transfersIdle.wait_for(lock, std::chrono::milliseconds(10));
            ForgetTransfersOfEndedThreads();
            if ((readPending || writePending) && GetTickCount() - started >= kHidShutDownBoundMs) {
                LogHidError(L"close: transfer still pending, given up", ERROR_TIMEOUT);
                readPending = writePending = 0;
                readThreadId = writeThreadId = 0;
            }
        }
    }
    FreeCapabilities();
    if (handle != nullptr) {
        backend.CloseHandle(handle);
        handle = nullptr;
    }
}

bool CHidDevice::OpenLocked() {
    // A cancel meant for the previous handle must not end the first transfer on the new one.
    ResetEvent(cancelEvent);
    if (devicePath[0] == L'\0') return false;
    HidBackend& backend = GetHidBackend();
    const DWORD access = (openRead ? GENERIC_READ : 0) | (openWrite ? GENERIC_WRITE : 0);
    const DWORD share = openExclusive ? FILE_SHARE_READ : (FILE_SHARE_READ | FILE_SHARE_WRITE);
    const DWORD flags = openOverlapped ? FILE_FLAG_OVERLAPPED : 0;
    HANDLE opened = backend.OpenPath(devicePath, access, share, flags);
    if (opened == INVALID_HANDLE_VALUE || opened == nullptr) {
        LogHidError(L"CreateFile", GetLastError());
        return false;
    }
    handle = opened;
    if (LoadCapabilities()) return true;
    FreeCapabilities();
    backend.CloseHandle(handle);
    handle = nullptr;
    return false;
}
