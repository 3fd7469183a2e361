// Handles of the simulated HID class: the program's end of a collection's pipe, with the checks and
// faults of a HID handle in front of the real transfer.
#include "sim/SimHidBackend.h"

namespace sim {

namespace {

// A report ID with a length of its own takes exactly that length; any other report at least the
// collection's output report length.
bool FitsOutputReport(const SimCollectionDesc& desc, const void* report, DWORD length) {
    bool exact = false;
    const UCHAR id = report != nullptr && length > 0 ? *static_cast<const UCHAR*>(report) : 0;
    const USHORT needed = desc.OutputLengthOf(id, exact);
    return exact ? length == needed : length >= needed;
}

}  // namespace

HANDLE SimHidBackend::OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) {
    std::shared_ptr<SimCollection> collection = path != nullptr ? FindByPath(path) : nullptr;
    if (!collection || !collection->IsPresent()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (collection->OpensFail()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    const uintptr_t instance = m_server->AddInstance(*collection, collection->PipeName());
    if (instance == 0) {
        SetLastError(ERROR_GEN_FAILURE);
        return INVALID_HANDLE_VALUE;
    }
    // Message read mode needs the attribute rights; HID access itself is checked per transfer.
    const DWORD pipeAccess = access | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES;
    HANDLE handle = CreateFileW(collection->PipeName().c_str(), pipeAccess, share, nullptr, OPEN_EXISTING,
                                flags, nullptr);
    DWORD mode = PIPE_READMODE_MESSAGE;
    if (handle != INVALID_HANDLE_VALUE && !SetNamedPipeHandleState(handle, &mode, nullptr, nullptr)) {
        ::CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        m_server->AbandonInstance(instance);
        SetLastError(ERROR_GEN_FAILURE);
        return INVALID_HANDLE_VALUE;
    }
    std::lock_guard<std::mutex> guard(m_mutex);
    m_handles[handle] = OpenHandle{collection, access};
    return handle;
}

BOOL SimHidBackend::CloseHandle(HANDLE handle) {
    EndPendingReadsOf(handle);
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_handles.erase(handle);
    }
    return ::CloseHandle(handle);
}

bool SimHidBackend::LookUpHandle(HANDLE handle, OpenHandle& found) const {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_handles.find(handle);
    if (it == m_handles.end()) return false;
    found = it->second;
    return true;
}

// False (with the error set) when HID would refuse the transfer before it starts. Handles that are
// not the simulator's pass through untouched.
bool SimHidBackend::CheckTransfer(HANDLE handle, DWORD neededAccess, bool isWrite, DWORD length,
                                  const void* report) {
    OpenHandle open;
    if (!LookUpHandle(handle, open)) return true;
    DWORD error = 0;
    if (!open.collection->IsPresent())
        error = ERROR_DEVICE_NOT_CONNECTED;
    else if ((open.access & neededAccess) == 0)
        error = ERROR_ACCESS_DENIED;
    else if (isWrite && !FitsOutputReport(open.collection->Desc(), report, length))
        error = ERROR_INVALID_PARAMETER;
    else if (isWrite && open.collection->ConsumeWriteFault())
        error = ERROR_GEN_FAILURE;
    if (error == 0) return true;
    SetLastError(error);
    return false;
}

BOOL SimHidBackend::ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) {
    if (!CheckTransfer(handle, GENERIC_READ, false, length)) return FALSE;
    const BOOL result = ::ReadFile(handle, buffer, length, nullptr, overlapped);
    if (!result && GetLastError() == ERROR_IO_PENDING) {
        NotePendingRead(handle, overlapped);
        SetLastError(ERROR_IO_PENDING);
    }
    return AsDeviceResult(handle, result);
}

BOOL SimHidBackend::WriteFile(HANDLE handle, const void* buffer, DWORD length, OVERLAPPED* overlapped) {
    if (!CheckTransfer(handle, GENERIC_WRITE, true, length, buffer)) return FALSE;
    return AsDeviceResult(handle, ::WriteFile(handle, buffer, length, nullptr, overlapped));
}

BOOL SimHidBackend::CancelIoEx(HANDLE handle, OVERLAPPED* overlapped) {
    return ::CancelIoEx(handle, overlapped);
}

BOOL SimHidBackend::GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred,
                                        BOOL wait) {
    const BOOL result = ::GetOverlappedResult(handle, overlapped, transferred, wait);
    const DWORD error = result ? ERROR_SUCCESS : GetLastError();
    if (result || error != ERROR_IO_INCOMPLETE) EndPendingRead(overlapped);
    SetLastError(error);
    return AsDeviceResult(handle, result);
}

// Pending reads are counted per collection from the program's side: a pipe server cannot see a read.
void SimHidBackend::NotePendingRead(HANDLE handle, OVERLAPPED* overlapped) {
    OpenHandle open;
    if (overlapped == nullptr || !LookUpHandle(handle, open)) return;
    std::lock_guard<std::mutex> guard(m_mutex);
    if (m_pendingReads.emplace(overlapped, PendingRead{handle, open.collection}).second)
        ++open.collection->m_pendingReads;
}

void SimHidBackend::EndPendingRead(OVERLAPPED* overlapped) {
    std::lock_guard<std::mutex> guard(m_mutex);
    auto it = m_pendingReads.find(overlapped);
    if (it == m_pendingReads.end()) return;
    --it->second.collection->m_pendingReads;
    m_pendingReads.erase(it);
}

void SimHidBackend::EndPendingReadsOf(HANDLE handle) {
    std::lock_guard<std::mutex> guard(m_mutex);
    for (auto it = m_pendingReads.begin(); it != m_pendingReads.end();) {
        if (it->second.handle != handle) {
            ++it;
            continue;
        }
        --it->second.collection->m_pendingReads;
        it = m_pendingReads.erase(it);
    }
}

// The pipe behind a handle breaks only when its collection went away (unplugged, or the backend ended):
// the program sees what a HID handle of a removed device reports.
BOOL SimHidBackend::AsDeviceResult(HANDLE handle, BOOL result) const {
    if (result) return result;
    const DWORD error = GetLastError();
    const bool pipeGone = error == ERROR_PIPE_NOT_CONNECTED || error == ERROR_BROKEN_PIPE ||
                          error == ERROR_NO_DATA || error == ERROR_PIPE_LISTENING;
    OpenHandle open;
    const bool ours = pipeGone && LookUpHandle(handle, open);
    SetLastError(ours ? ERROR_DEVICE_NOT_CONNECTED : error);
    return result;
}

// A synchronous control transfer: the collection sees it on the caller's thread.
BOOLEAN SimHidBackend::SetOutputReport(HANDLE handle, void* report, ULONG length) {
    OpenHandle open;
    if (!LookUpHandle(handle, open)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (report == nullptr || !CheckTransfer(handle, GENERIC_WRITE, true, length, report)) {
        if (report == nullptr) SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    open.collection->DeliverOutputReport(static_cast<const uint8_t*>(report), length, true);
    return TRUE;
}

}  // namespace sim
