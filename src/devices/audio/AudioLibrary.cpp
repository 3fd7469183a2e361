/*
 * Loads the audio library from the program folder, resolves its entry points by name into a table
 * and forwards each call through a typed cast of the matching slot. Load has to succeed first:
 * until then m_ready is false, and the calls answer with a failure code, a count of 0 or a zeroed
 * identity without touching the table. The vista flag picks which of the two library builds is
 * loaded.
 */
#include "devices/audio/AudioLibrary.h"

namespace {

// The order must match the Entry enum below, whose values index both this table and m_entries.
const char* const kEntryNames[CAudioLibrary::kEntryCount] = {
    "ConfLibInit",   "CreateDeviceList", "GetDeviceCount",
    "GetDeviceById", "PropertyControl",  "RegisterCallbackFunction",
    "ConfLibUnInit", "ShowAsioPanel",    "PlayTestSound",
    "StopTestSound", "CloseTestSound"};
// The entry points the program calls: the first five; the others are only resolved.
constexpr int kCalledEntryCount = 5;
enum Entry { kInit, kCreateList, kCount, kById, kProperty };

using InitProc = int(WINAPI*)();
using CreateListProc = int(WINAPI*)();
using CountProc = int(WINAPI*)(int, uint32_t*);
using ByIdProc = int(WINAPI*)(int, uint32_t, AudioEndpointId*);
using PropertyProc = int(WINAPI*)(AudioEndpointId, const wchar_t*, void**, void**, int);

template <class Proc>
Proc As(FARPROC entry) {
    // The step through void* avoids the compiler warning for a direct cast between unlike function
    // types.
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(entry));
}

}  // namespace

bool IsVistaOrLater() {
    // GetVersionEx would answer what a manifest lets it; the kernel's own numbers are what the library sees.
    using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOW*);
    OSVERSIONINFOW info = {};
    info.dwOSVersionInfoSize = sizeof info;
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto get = ntdll ? As<RtlGetVersionProc>(GetProcAddress(ntdll, "RtlGetVersion")) : nullptr;
    // A version that cannot be read counts as Vista or later.
    if (!get || get(&info) != 0) return true;
    // 6.1 passes on the major number alone; 5.1 and 5.2 both fail.
    return info.dwMajorVersion > 5 || (info.dwMajorVersion == 5 && info.dwMinorVersion > 2);
}

std::wstring AudioLibraryPath(const std::wstring& folder, bool vista) {
    return folder + (vista ? L"SDK\\x64\\vista\\osConfLib.dll" : L"SDK\\x64\\xp\\osConfLib.dll");
}

const char* CAudioLibrary::EntryName(int index) {
    return index >= 0 && index < kEntryCount ? kEntryNames[index] : "";
}

bool CAudioLibrary::Load(const std::wstring& folder, bool vista) {
    if (folder.empty()) return false;
    // Altered search path: the library's own dependencies are found beside it.
    m_module =
        LoadLibraryExW(AudioLibraryPath(folder, vista).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_module) return false;
    for (int i = 0; i < kEntryCount; ++i) m_entries[i] = GetProcAddress(m_module, kEntryNames[i]);
    m_ready = true;
    // Only the slots of called entries decide readiness, so a missing PlayTestSound does not turn
    // the audio settings off.
    for (int i = 0; i < kCalledEntryCount; ++i) m_ready = m_ready && m_entries[i] != nullptr;
    return m_ready;
}

int CAudioLibrary::ConfLibInit() { return m_ready ? As<InitProc>(Entry(kInit))() : kAudioCallFailed; }

void CAudioLibrary::CreateDeviceList() {
    if (m_ready) As<CreateListProc>(Entry(kCreateList))();
}

uint32_t CAudioLibrary::GetDeviceCount(int flow) {
    uint32_t count = 0;
    // The return code is ignored: a call that writes nothing leaves the count at 0, which reads as
    // no devices.
    if (m_ready) As<CountProc>(Entry(kCount))(flow, &count);
    return count;
}

AudioEndpointId CAudioLibrary::GetDeviceById(int flow, uint32_t index) {
    AudioEndpointId id = {};
    if (m_ready) As<ByIdProc>(Entry(kById))(flow, index, &id);
    return id;
}

int CAudioLibrary::PropertyControl(const AudioEndpointId& id, const wchar_t* name, void** value, void** block,
                                   int set) {
    if (!m_ready) return kAudioCallFailed;
    return As<PropertyProc>(Entry(kProperty))(id, name, value, block, set);
}
