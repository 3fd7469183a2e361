#pragma once
// Loads the input-injection library "DrvInDll.dll" and its companion "CommFunc.dll" from the program folder,
// initialises the library once and creates its named events. Nothing fails loudly: without the libraries
// the mouse simply goes on without them.
#include <windows.h>

#include <string>

class CDrvInDll {
public:
    static constexpr int kEntryCount = 37;
    static constexpr int kEventCount = 16;

    CDrvInDll();
    ~CDrvInDll();
    CDrvInDll(const CDrvInDll&) = delete;
    CDrvInDll& operator=(const CDrvInDll&) = delete;

    // Loads from the folder of the running program.
    void Load();
    // Loads from the given folder (ending with or without a separator).
    void Load(const std::wstring& folder);

    HMODULE LibraryHandle() const { return m_library; }
    HMODULE CommFuncHandle() const { return m_commFunc; }
    HANDLE EventHandle(int index) const;
    // "MouCustom_Event_Tertiary_01" ... in creation order: ten tertiary, four main, two second.
    static std::wstring EventName(int index);
    static const char* EntryName(int index);

private:
    using InitProc = int(WINAPI*)(DWORD);

    bool ResolveEntries();
    void CreateEvents();

    HMODULE m_library = nullptr;
    FARPROC m_entries[kEntryCount] = {};
    HMODULE m_commFunc = nullptr;
    FARPROC m_uniFunc = nullptr;
    FARPROC m_uniFunc2 = nullptr;
    HANDLE m_tertiaryEvents[10] = {};
    HANDLE m_secondEvents[2] = {};
    HANDLE m_mainEvents[4] = {};
    CRITICAL_SECTION m_sections[3];
    int m_ready = 0;
    int m_state[4] = {1, 0, 0, -1};
};
