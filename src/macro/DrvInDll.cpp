/*
 * Brings up a pair of libraries from one folder in a fixed sequence: load the first, resolve its
 * exports by name, call its initialiser, load the companion, look up two functions there, then
 * create the named events. Each step runs only when the one before it succeeded, so a failure ends
 * the load early and leaves the later members at their earlier values. The event index is shared
 * by creation, naming and lookup, which must all split it into the same three groups.
 */
#include "macro/DrvInDll.h"

#include <cwchar>

#include "base/ProgramFolder.h"

namespace {

// The position in this table is the index into m_entries, and Load calls entry 0 as the
// initialiser, so "Init" has to stay first. A list shorter than kEntryCount would still compile
// and leave null names at the end.
const char* const kEntryNames[CDrvInDll::kEntryCount] = {"Init",
                                                         "End",
                                                         "KeyPress",
                                                         "KeyDown",
                                                         "KeyUp",
                                                         "LeftClick",
                                                         "RightClick",
                                                         "MiddleClick",
                                                         "LeftDoubleClick",
                                                         "LeftDown",
                                                         "LeftUp",
                                                         "RightDown",
                                                         "RightUp",
                                                         "MiddleDown",
                                                         "MiddleUp",
                                                         "Button4Down",
                                                         "Button4Up",
                                                         "Button5Down",
                                                         "Button5Up",
                                                         "MoveTo",
                                                         "MoveR",
                                                         "MouseWheel",
                                                         "RMoveR",
                                                         "KbdVirtualKeySingle",
                                                         "KbdVirtualKeyAsync",
                                                         "KbdVirtualKeySync",
                                                         "KbdAkeysSingle",
                                                         "KbdAkeysAsync",
                                                         "KbdAkeysSync",
                                                         "KbdAkeysSeq",
                                                         "KbdWinMakeCodeSingle",
                                                         "KbdWinMakeCodeAsync",
                                                         "KbdWinMakeCodeSync",
                                                         "KbdSetDelayTime",
                                                         "MouAction",
                                                         "MouSetDelayTime",
                                                         "BackInKbClearStatus"};

const wchar_t kLibraryName[] = L"DrvInDll.dll";
const wchar_t kCommFuncName[] = L"CommFunc.dll";
const wchar_t kEventPrefix[] = L"MouCustom_Event_";
// The library learns nothing from its argument in this system.
const DWORD kInitArgument = 0;

// An empty folder is returned as it is, because adding a separator would turn it into the root of
// the current drive. "C:\App" becomes "C:\App\", while "C:\App\" is unchanged.
std::wstring WithSeparator(const std::wstring& folder) {
    if (folder.empty() || folder.back() == L'\\' || folder.back() == L'/') return folder;
    return folder + L"\\";
}

// Full paths only: a bare name would let the search order pick up a library from elsewhere.
HMODULE LoadFromFolder(const std::wstring& folder, const wchar_t* name) {
    // Without this check an empty folder would leave just the bare file name as the path.
    if (folder.empty()) return nullptr;
    const std::wstring path = WithSeparator(folder) + name;
    // The altered search path makes Windows look for the library's own dependencies beside the
    // library first. The flag is only defined for absolute paths, so the folder passed in must be
    // absolute.
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

// The sections must be initialised exactly once before use and are deleted in the destructor;
// copying is disabled, so no second object can delete them again.
CDrvInDll::CDrvInDll() {
    for (CRITICAL_SECTION& section : m_sections) InitializeCriticalSection(&section);
}

CDrvInDll::~CDrvInDll() {
    // The libraries and their events stay until the process ends: the library may still signal them.
    for (CRITICAL_SECTION& section : m_sections) DeleteCriticalSection(&section);
}

void CDrvInDll::Load() { Load(GetProgramFolder().str()); }

void CDrvInDll::Load(const std::wstring& folder) {
    m_library = LoadFromFolder(folder, kLibraryName);
    if (!m_library) return;
    // One unresolved name rejects the whole library before any of its code is called through the
    // table.
    if (!ResolveEntries()) {
        m_ready = 0;
        return;
    }
    // The cast goes through void* because compilers may warn about a direct cast between unrelated
    // function types.
    const InitProc init = reinterpret_cast<InitProc>(reinterpret_cast<void*>(m_entries[0]));
    // Zero and negative answers both count as a refusal, and the companion library is then not
    // loaded.
    if (init(kInitArgument) <= 0) {
        m_ready = 0;
        return;
    }
    m_commFunc = LoadFromFolder(folder, kCommFuncName);
    if (!m_commFunc) {
        m_ready = 0;
        return;
    }
    m_uniFunc = GetProcAddress(m_commFunc, "UniFunc");
    m_uniFunc2 = GetProcAddress(m_commFunc, "UniFunc2");
    if (!m_uniFunc || !m_uniFunc2) {
        m_ready = 0;
        return;
    }
    CreateEvents();
}

// The loop goes on after a miss, so every slot ends up holding either the address from this
// library or null.
bool CDrvInDll::ResolveEntries() {
    bool all = true;
    for (int i = 0; i < kEntryCount; ++i) {
        m_entries[i] = GetProcAddress(m_library, kEntryNames[i]);
        if (!m_entries[i]) all = false;
    }
    return all;
}

// The events are auto-reset and start unsignalled, so one signal releases one waiter. The index
// runs through the three groups in turn: 0-9 tertiary, 10-13 main, 14-15 second. Index 12, for
// example, is stored in m_mainEvents[2].
void CDrvInDll::CreateEvents() {
    for (int i = 0; i < kEventCount; ++i) {
        // An event of the same name from an earlier load is opened rather than created.
        HANDLE event = CreateEventW(nullptr, FALSE, FALSE, EventName(i).c_str());
        if (i < 10) {
            m_tertiaryEvents[i] = event;
        } else if (i < 14) {
            m_mainEvents[i - 10] = event;
        } else {
            m_secondEvents[i - 14] = event;
        }
    }
}

// Uses the same boundaries as CreateEvents. Null means an index out of range, or an event that was
// not created.
HANDLE CDrvInDll::EventHandle(int index) const {
    if (index < 0 || index >= kEventCount) return nullptr;
    if (index < 10) return m_tertiaryEvents[index];
    if (index < 14) return m_mainEvents[index - 10];
    return m_secondEvents[index - 14];
}

// Numbers within a group start at 1: index 9 gives "Tertiary_10", 10 gives "Main_01" and 14 gives
// "Second_01", each after the prefix. An index outside the range gives an empty string. %ls is
// used because it means a wide string in every runtime, while %s in wide formats does not.
std::wstring CDrvInDll::EventName(int index) {
    wchar_t name[64] = {};
    if (index >= 0 && index < 10) {
        swprintf(name, 64, L"%lsTertiary_%02d", kEventPrefix, index + 1);
    } else if (index >= 10 && index < 14) {
        swprintf(name, 64, L"%lsMain_%02d", kEventPrefix, index - 9);
    } else if (index >= 14 && index < kEventCount) {
        swprintf(name, 64, L"%lsSecond_%02d", kEventPrefix, index - 13);
    }
    return name;
}

const char* CDrvInDll::EntryName(int index) {
    return index >= 0 && index < kEntryCount ? kEntryNames[index] : "";
}
