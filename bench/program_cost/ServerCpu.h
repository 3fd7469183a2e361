#pragma once
// The wine server's CPU time, read from the Linux side's /proc through Wine's drive for the root folder.
// Every Wine process of the prefix talks to that one server, so its time is part of what the program costs.
#include <windows.h>

#include <cstdint>

// The server of this process's prefix: the wineserver whose environment names the same WINEPREFIX.
// 0 when none or more than one matches.
DWORD FindWineServer();
// User plus system time in 100 ns units; false when the process cannot be read.
bool ReadLinuxCpuTime(DWORD linuxPid, uint64_t& cpu100ns);
