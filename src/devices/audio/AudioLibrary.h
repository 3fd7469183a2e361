#pragma once
// The headset's audio configuration library, loaded by full path from the program folder and kept until
// the process ends. Without it (or without one of the entry points the program calls) every call below
// answers as the library would on a failure, so the audio settings are simply off.
#include <windows.h>

#include <cstdint>
#include <string>

struct AudioEndpointId {
    int32_t word[4];  // word 1 the endpoint kind, word 3 a flag; words 0 and 2 are the library's
};
static_assert(sizeof(AudioEndpointId) == 16, "the library passes a 16-byte endpoint identity");

enum AudioFlow { kAudioFlowOutput = 0, kAudioFlowCapture = 1 };

constexpr int kAudioCallFailed = -1;

// Windows above 5.2 (Vista and later).
bool IsVistaOrLater();
// "<folder>SDK\x64\vista\osConfLib.dll", or "xp" before Vista; folder ends with a backslash.
std::wstring AudioLibraryPath(const std::wstring& folder, bool vista);

class CAudioLibrary {
public:
    static constexpr int kEntryCount = 11;

    // True when the library loaded and every entry point the program calls resolved.
    bool Load(const std::wstring& folder, bool vista);
    bool IsLoaded() const { return m_ready; }
    HMODULE Handle() const { return m_module; }
    static const char* EntryName(int index);

    int ConfLibInit();
    void CreateDeviceList();
    uint32_t GetDeviceCount(int flow);
    AudioEndpointId GetDeviceById(int flow, uint32_t index);
    // set 1 or get 0 of a named property; value and block are the addresses of the buffers' addresses.
    int PropertyControl(const AudioEndpointId& id, const wchar_t* name, void** value, void** block, int set);

private:
    FARPROC Entry(int index) const { return m_entries[index]; }

    HMODULE m_module = nullptr;
    FARPROC m_entries[kEntryCount] = {};
    bool m_ready = false;
};
