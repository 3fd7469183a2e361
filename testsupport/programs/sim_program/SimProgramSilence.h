#pragma once
// Devices that answer while the program connects them, then fall silent: each device given stops answering
// any command `seconds` after the first frame it received (the start of its connect), for good. A device the
// program never talks to is never silenced.
#include <windows.h>

#include <vector>

#include "sim/SimDevice.h"

class SimSilenceAfter {
public:
    SimSilenceAfter(DWORD seconds, std::vector<sim::SimDevice*> devices);
    ~SimSilenceAfter();
    SimSilenceAfter(const SimSilenceAfter&) = delete;
    SimSilenceAfter& operator=(const SimSilenceAfter&) = delete;

private:
    struct Watched {
        sim::SimDevice* device;
        ULONGLONG firstFrameAt;  // 0 until the device received its first frame
        bool silenced;
    };
    static DWORD WINAPI Run(LPVOID self);
    bool Step();  // false once every device is silenced

    DWORD m_afterMs;
    std::vector<Watched> m_watched;
    HANDLE m_stop = nullptr;
    HANDLE m_thread = nullptr;
};
