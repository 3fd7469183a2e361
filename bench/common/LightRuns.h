#pragma once
// Light threads measured many at once: each run owns its objects and its thread, and a group of runs
// starts together, is sampled 1 s after the start and 1 s before the stop (so neither the start nor the
// stop is in the window), then stopped. Wine counts thread time in 10 ms steps, so windows are long and
// threads are many, to keep the whole bench within minutes.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../program_cost/ServerCpu.h"
#include "PassTally.h"

namespace bench {

inline double NowSeconds() {
    static const LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

inline double FileTimeSeconds(const FILETIME& t) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    return static_cast<double>(v.QuadPart) / 1e7;
}

inline double ThreadCpuSeconds(HANDLE thread) {
    FILETIME created, exited, kernel, user;
    if (!GetThreadTimes(thread, &created, &exited, &kernel, &user)) return 0;
    return FileTimeSeconds(kernel) + FileTimeSeconds(user);
}

inline double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return FileTimeSeconds(kernel) + FileTimeSeconds(user);
}

// Per second over the measured window, and the thread's own CPU in percent of one core.
struct RunFigures {
    double passes = 0;
    double steps = 0;
    double wakes = 0;
    double cpuPercent = 0;
};

class LightRun {
public:
    LightRun(std::string kind, std::string mode, bool batching)
        : kind(std::move(kind)), mode(std::move(mode)), batching(batching) {}
    virtual ~LightRun() = default;
    LightRun(const LightRun&) = delete;
    LightRun& operator=(const LightRun&) = delete;

    // Before the group starts, on the bench's thread: what must hold for every run of the group.
    virtual void BeforeGroup() {}
    // The thread's body: passes until stop is set.
    virtual void Body(HANDLE stop) = 0;

    const std::string kind;
    const std::string mode;
    const bool batching;
    TallyClock clock;
    PassTally tally;
    HANDLE thread = nullptr;
    RunFigures figures;
};

using LightRunMaker = std::function<std::unique_ptr<LightRun>()>;

struct RunSample {
    double at = 0;
    double cpu = 0;
    long long passes = 0, steps = 0, wakes = 0;
};

struct GroupArgs {
    LightRun* run;
    HANDLE stop;
};

inline DWORD WINAPI LightRunThread(void* param) {
    const GroupArgs* args = static_cast<GroupArgs*>(param);
    args->run->Body(args->stop);
    return 0;
}

inline RunSample Sample(LightRun& run) {
    return RunSample{NowSeconds(), ThreadCpuSeconds(run.thread), run.tally.counted.load(),
                     run.tally.steps.load(), run.clock.wakes.load()};
}

inline RunFigures Between(const RunSample& a, const RunSample& b) {
    const double seconds = b.at - a.at;
    if (seconds <= 0) return RunFigures{};
    return RunFigures{(b.passes - a.passes) / seconds, (b.steps - a.steps) / seconds,
                      (b.wakes - a.wakes) / seconds, 100.0 * (b.cpu - a.cpu) / seconds};
}

// In percent of one core over a group's window; the server's -1 when it could not be read.
struct GroupFigures {
    double processPercent = 0;
    double serverPercent = -1;
};

inline bool ServerSeconds(DWORD serverPid, double& seconds) {
    uint64_t cpu100ns = 0;
    if (!serverPid || !ReadLinuxCpuTime(serverPid, cpu100ns)) return false;
    seconds = static_cast<double>(cpu100ns) / 1e7;
    return true;
}

// Runs one group for runMs; serverPid names the wine server's Linux process (0: not read).
inline GroupFigures RunGroup(std::vector<std::unique_ptr<LightRun>>& runs, DWORD runMs, DWORD serverPid) {
    const DWORD edgeMs = 1000;
    HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<GroupArgs> args;
    for (auto& run : runs) run->BeforeGroup();
    for (auto& run : runs) args.push_back(GroupArgs{run.get(), stop});
    for (size_t i = 0; i < runs.size(); ++i)
        runs[i]->thread = CreateThread(nullptr, 0, LightRunThread, &args[i], 0, nullptr);
    Sleep(edgeMs);
    std::vector<RunSample> first;
    double server0 = 0, server1 = 0;
    const bool serverStart = ServerSeconds(serverPid, server0);
    const double process0 = ProcessCpuSeconds(), wall0 = NowSeconds();
    for (auto& run : runs) first.push_back(Sample(*run));
    Sleep(runMs > 3 * edgeMs ? runMs - 2 * edgeMs : edgeMs);
    for (size_t i = 0; i < runs.size(); ++i) runs[i]->figures = Between(first[i], Sample(*runs[i]));
    GroupFigures figures;
    const double wall = NowSeconds() - wall0;
    figures.processPercent = 100.0 * (ProcessCpuSeconds() - process0) / wall;
    if (serverStart && ServerSeconds(serverPid, server1))
        figures.serverPercent = 100.0 * (server1 - server0) / wall;
    Sleep(edgeMs);
    SetEvent(stop);
    for (auto& run : runs) {
        if (!run->thread) continue;
        if (WaitForSingleObject(run->thread, 5000) != WAIT_OBJECT_0) TerminateThread(run->thread, 1);
        CloseHandle(run->thread);
        run->thread = nullptr;
    }
    CloseHandle(stop);
    return figures;
}

}  // namespace bench
