/*
 * Binds the two entry points of a library loaded at run time and forwards calls to them. Load
 * starts by unloading, so a failed load leaves nothing from the earlier library behind.
 */
#include "macro/HookLibrary.h"

namespace {

std::wstring LibraryPath(const std::wstring& folder) {
    if (folder.empty()) return {};
    const bool separated = folder.back() == L'\\' || folder.back() == L'/';
    return folder + (separated ? L"" : L"\\") + CHookLibrary::kFileName;
}

template <class Proc>
Proc Entry(HMODULE module, const char* name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

CHookLibrary::~CHookLibrary() { Unload(); }

bool CHookLibrary::Load(const std::wstring& folder) {
    Unload();
    const std::wstring path = LibraryPath(folder);
    if (path.empty()) return false;
    m_module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_module) return false;
    m_install = Entry<InstallProc>(m_module, "InstallHook");
    m_uninstall = Entry<UnInstallProc>(m_module, "UnInstallHook");
    // Both entry points are required; with only one found, the module is released again.
    if (IsLoaded()) return true;
    Unload();
    return false;
}

// The pointers are cleared along with the module, so later calls return 0 instead of jumping into
// unmapped code. Repeated calls do no harm.
void CHookLibrary::Unload() {
    m_install = nullptr;
    m_uninstall = nullptr;
    if (m_module) ::FreeLibrary(m_module);
    m_module = nullptr;
}

int CHookLibrary::InstallHook(HWND target, int mode) { return m_install ? m_install(target, mode) : 0; }

int CHookLibrary::UnInstallHook(HWND target) { return m_uninstall ? m_uninstall(target) : 0; }
