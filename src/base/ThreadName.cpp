/*
 * Looks up SetThreadDescription at run time rather than linking to it, so the program still loads
 * where kernel32 does not export it.
 */
#include "base/ThreadName.h"

namespace {

using SetThreadDescriptionFn = HRESULT(WINAPI*)(HANDLE, PCWSTR);

SetThreadDescriptionFn FindSetThreadDescription() {
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    FARPROC proc = kernel ? ::GetProcAddress(kernel, "SetThreadDescription") : nullptr;
    return reinterpret_cast<SetThreadDescriptionFn>(reinterpret_cast<void*>(proc));
}

}  // namespace

void NameThread(HANDLE thread, const wchar_t* name) {
    // Looked up once, on the first call; a null result is kept too.
    static const SetThreadDescriptionFn setDescription = FindSetThreadDescription();
    if (setDescription && thread && name) setDescription(thread, name);
}
