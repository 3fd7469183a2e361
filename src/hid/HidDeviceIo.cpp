// Report transfers of an opened interface: overlapped reads and writes, and the class driver's output
// report request.
#include "hid/HidBackend.h"
#include "hid/HidDevice.h"
#include "hid/HidErrorLog.h"

namespace {

// A failed call's error; a call that failed without saying why must still not read as success.
DWORD FailureCode() {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
}

}  // namespace

bool CHidDevice::ReadReport(void* buffer, DWORD length, DWORD* bytesRead, DWORD timeoutMs) {
    return Transfer(false, buffer, length, bytesRead, timeoutMs);
}

bool CHidDevice::WriteReport(const void* buffer, DWORD length, DWORD* bytesWritten, DWORD timeoutMs) {
    return Transfer(true, const_cast<void*>(buffer), length, bytesWritten, timeoutMs);
}

bool CHidDevice::Transfer(bool isWrite, void* buffer, DWORD length, DWORD* bytes, DWORD timeoutMs) {
    if (bytes != nullptr) *bytes = 0;
    ULONG& pending = isWrite ? writePending : readPending;
    std::atomic<DWORD>& lastError = isWrite ? lastWriteError : lastReadError;
    HANDLE file = nullptr;
    {
        std::lock_guard<std::mutex> guard(transferLock);
        // Each direction has one event, so a second transfer the same way cannot run beside the first.
        if (handle == nullptr || pending) {
            lastError = handle == nullptr ? ERROR_INVALID_HANDLE : ERROR_BUSY;
            return false;
        }
        pending = 1;
        (isWrite ? writeThreadId : readThreadId) = GetCurrentThreadId();
        file = handle;
    }
    const DWORD error = IssueAndWait(isWrite, file, buffer, length, bytes, timeoutMs);
    lastError = error;
    if (error != ERROR_SUCCESS) LogHidError(isWrite ? L"WriteFile" : L"ReadFile", error);
    // Notified under the lock: once the destructor sees the flag clear it may free this object, so
    // nothing of it may be touched after the lock is released.
    std::lock_guard<std::mutex> guard(transferLock);
    // A close that gave up waiting has let the flag go; it may belong to a later transfer by now.
    DWORD& owner = isWrite ? writeThreadId : readThreadId;
    if (pending && owner == GetCurrentThreadId()) {
        pending = 0;
        owner = 0;
    }
    transfersIdle.notify_all();
    return error == ERROR_SUCCESS;
}

// A cancel wins over a completion signalled at the same moment. Whatever ends the wait but the
// completion, the transfer is cancelled and awaited, so it never writes into the buffer or the
// OVERLAPPED after this returns. The result is the reason the transfer failed, 0 when it worked.
DWORD CHidDevice::IssueAndWait(bool isWrite, HANDLE file, void* buffer, DWORD length, DWORD* bytes,
                               DWORD timeoutMs) {
    HidBackend& backend = GetHidBackend();
    HANDLE dataEvent = isWrite ? writeEvent : readEvent;
    // A completion that raced an earlier cancel may have left the event set.
    ResetEvent(dataEvent);
    OVERLAPPED overlapped = {};
    overlapped.hEvent = dataEvent;
    const BOOL issued = isWrite ? backend.WriteFile(file, buffer, length, &overlapped)
                                : backend.ReadFile(file, buffer, length, &overlapped);
    if (!issued) {
        const DWORD error = FailureCode();
        if (error != ERROR_IO_PENDING) return error;
    }

    HANDLE waitSet[2] = {cancelEvent, dataEvent};
    const DWORD waited = WaitForMultipleObjects(2, waitSet, FALSE, timeoutMs);
    DWORD transferred = 0;
    if (waited == WAIT_OBJECT_0 + 1) {
        if (!backend.GetOverlappedResult(file, &overlapped, &transferred, TRUE)) return FailureCode();
        if (bytes != nullptr) *bytes = transferred;
        return ERROR_SUCCESS;
    }
    DWORD reason = ERROR_OPERATION_ABORTED;
    if (waited == WAIT_TIMEOUT) reason = ERROR_TIMEOUT;
    if (waited == WAIT_FAILED) reason = FailureCode();
    // Nothing left to cancel means the transfer finished meanwhile; the wait below then returns at once.
    if (!backend.CancelIoEx(file, &overlapped)) {
        const DWORD error = FailureCode();
        if (error != ERROR_NOT_FOUND) LogHidError(L"CancelIoEx", error);
    }
    backend.GetOverlappedResult(file, &overlapped, &transferred, TRUE);
    return reason;
}

// The request is short and synchronous, so it keeps transferLock for its length: a Close cannot close the
// handle under it, and the overlapped transfers only wait to start or end, never for their data.
bool CHidDevice::SetOutputReport(const void* report, ULONG length) {
    std::lock_guard<std::mutex> guard(transferLock);
    if (handle == nullptr || report == nullptr) return false;
    if (GetHidBackend().SetOutputReport(handle, const_cast<void*>(report), length)) return true;
    LogHidError(L"HidD_SetOutputReport", FailureCode());
    return false;
}
