// Handles and overlapped transfers of the real backend: plain kernel32.
#include "hid/RealHidBackend.h"

// A device path can only be opened, never created. Failure is INVALID_HANDLE_VALUE, not null.
HANDLE RealHidBackend::OpenPath(const wchar_t* path, DWORD access, DWORD share, DWORD flags) {
    return CreateFileW(path, access, share, nullptr, OPEN_EXISTING, flags, nullptr);
}

// Without the leading :: the method would call itself.
BOOL RealHidBackend::CloseHandle(HANDLE handle) { return ::CloseHandle(handle); }

BOOL RealHidBackend::ReadFile(HANDLE handle, void* buffer, DWORD length, OVERLAPPED* overlapped) {
    // The count pointer is null because an overlapped count is fetched through
    // GetOverlappedResult. FALSE with ERROR_IO_PENDING means the read has started, not failed.
    return ::ReadFile(handle, buffer, length, nullptr, overlapped);
}

BOOL RealHidBackend::WriteFile(HANDLE handle, const void* buffer, DWORD length, OVERLAPPED* overlapped) {
    return ::WriteFile(handle, buffer, length, nullptr, overlapped);
}

BOOL RealHidBackend::CancelIoEx(HANDLE handle, OVERLAPPED* overlapped) {
    return ::CancelIoEx(handle, overlapped);
}

BOOL RealHidBackend::GetOverlappedResult(HANDLE handle, OVERLAPPED* overlapped, DWORD* transferred,
                                         BOOL wait) {
    return ::GetOverlappedResult(handle, overlapped, transferred, wait);
}
