#pragma once
// Owners for steps that must be undone, in reverse order, when their scope ends: a kernel handle, an object
// selected into a DC, COM or OLE on the calling thread. Each undoes exactly what it did and nothing else.
#include <windows.h>
#include <objbase.h>
#include <ole2.h>

// A kernel handle, closed at scope end. Null and INVALID_HANDLE_VALUE both mean "none", since the kernel
// returns either for a failure depending on the call.
class CScopedHandle {
public:
    CScopedHandle() = default;
    explicit CScopedHandle(HANDLE handle) : m_handle(handle) {}
    ~CScopedHandle() { Reset(); }
    CScopedHandle(const CScopedHandle&) = delete;
    CScopedHandle& operator=(const CScopedHandle&) = delete;
    CScopedHandle(CScopedHandle&& other) noexcept : m_handle(other.Release()) {}
    CScopedHandle& operator=(CScopedHandle&& other) noexcept {
        if (this != &other) Reset(other.Release());
        return *this;
    }

    bool IsValid() const { return m_handle && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    // Gives the handle up without closing it.
    HANDLE Release() {
        HANDLE handle = m_handle;
        m_handle = nullptr;
        return handle;
    }
    void Reset(HANDLE handle = nullptr) {
        if (IsValid()) ::CloseHandle(m_handle);
        m_handle = handle;
    }

private:
    HANDLE m_handle = nullptr;
};

// Selects an object into a DC; the object it replaced goes back at scope end. A null DC or object, or a
// failed selection, selects and restores nothing.
class CScopedSelectObject {
public:
    CScopedSelectObject(HDC dc, HGDIOBJ object) : m_dc(dc) {
        if (dc && object) m_previous = ::SelectObject(dc, object);
        if (m_previous == HGDI_ERROR) m_previous = nullptr;
    }
    ~CScopedSelectObject() {
        if (m_previous) ::SelectObject(m_dc, m_previous);
    }
    CScopedSelectObject(const CScopedSelectObject&) = delete;
    CScopedSelectObject& operator=(const CScopedSelectObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous = nullptr;
};

// COM on the calling thread. Uninitialised at scope end only when this initialisation succeeded (S_FALSE,
// "already initialised", is a success that COM counts too); a refused one (another apartment model) is
// left alone, as COM requires.
class CScopedCoInit {
public:
    explicit CScopedCoInit(DWORD model = COINIT_APARTMENTTHREADED)
        : m_result(::CoInitializeEx(nullptr, model)) {}
    ~CScopedCoInit() {
        if (SUCCEEDED(m_result)) ::CoUninitialize();
    }
    CScopedCoInit(const CScopedCoInit&) = delete;
    CScopedCoInit& operator=(const CScopedCoInit&) = delete;

    bool Succeeded() const { return SUCCEEDED(m_result); }
    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};

// OLE (drag and drop, clipboard) on the calling thread, on the same terms as CScopedCoInit.
class CScopedOleInit {
public:
    CScopedOleInit() : m_result(::OleInitialize(nullptr)) {}
    ~CScopedOleInit() {
        if (SUCCEEDED(m_result)) ::OleUninitialize();
    }
    CScopedOleInit(const CScopedOleInit&) = delete;
    CScopedOleInit& operator=(const CScopedOleInit&) = delete;

    bool Succeeded() const { return SUCCEEDED(m_result); }
    HRESULT Result() const { return m_result; }

private:
    HRESULT m_result;
};
