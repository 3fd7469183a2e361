// Overlapped report transfers of an opened interface.
#include "hid/HidBackend.h"
#include "hid/HidDevice.h"

bool CHidDevice::ReadReport(void* buffer, DWORD length, DWORD* bytesRead, DWORD timeoutMs) {
    return Transfer(false, buffer, length, bytesRead, timeoutMs);
}

bool CHidDevice::WriteReport(const void* buffer, DWORD length, DWORD* bytesWritten, DWORD timeoutMs) {
    return Transfer(true, const_cast<void*>(buffer), length, bytesWritten, timeoutMs);
}

bool CHidDevice::Transfer(bool isWrite, void* buffer, DWORD length, DWORD* bytes, DWORD timeoutMs) {
    if (bytes != nullptr) *bytes = 0;
    ULONG& pending = isWrite ? writePending : readPending;
    HANDLE file = nullptr;
    {
        std::lock_guard<std::mutex> guard(transferLock);
        // Each direction has one event, so a second transfer the same way cannot run beside the first.
        if (handle == nullptr || pending) return false;
        pending = 1;
        file = handle;
    }
    const bool ok = IssueAndWait(isWrite, file, buffer, length, bytes, timeoutMs);
    // Notified under the lock: once the destructor sees the flag clear it may free this object, so
    // nothing of it may be touched after the lock is released.
    std::lock_guard<std::mutex> guard(transferLock);
    pending = 0;
    transfersIdle.notify_all();
    return ok;
}

// A cancel wins over a completion signalled at the same moment. Whatever ends the wait but the
// completion, the transfer is cancelled and awaited, so it never writes into the buffer or the
// OVERLAPPED after this returns.
bool CHidDevice::IssueAndWait(bool isWrite, HANDLE file, void* buffer, DWORD length, DWORD* bytes,
                              DWORD timeoutMs) {
    HidBackend& backend = GetHidBackend();
    HANDLE dataEvent = isWrite ? writeEvent : readEvent;
    // A completion that raced an earlier cancel may have left the event set.
    ResetEvent(dataEvent);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = dataEvent;
    const BOOL issued = isWrite ? backend.WriteFile(file, buffer, length, &overlapped)
                                : backend.ReadFile(file, buffer, length, &overlapped);
    if (!issued && GetLastError() != ERROR_IO_PENDING) return false;

    HANDLE waitSet[2] = {cancelEvent, dataEvent};
    const DWORD waited = WaitForMultipleObjects(2, waitSet, FALSE, timeoutMs);
    DWORD transferred = 0;
    if (waited == WAIT_OBJECT_0 + 1) {
        const bool ok = backend.GetOverlappedResult(file, &overlapped, &transferred, TRUE) != FALSE;
        if (ok && bytes != nullptr) *bytes = transferred;
        return ok;
    }
    backend.CancelIoEx(file, &overlapped);
    backend.GetOverlappedResult(file, &overlapped, &transferred, TRUE);
    return false;
}
