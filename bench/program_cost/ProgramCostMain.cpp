// The program's cost while it runs as a user has it: the simulated program (what scripts/run starts) as a
// child process, one row per set of simulated devices and window state, each run twice: light passes
// batched, then one by one. After a warm-up it reads the CPU time of each of the child's threads, of the
// wine server, and the child's peak working set, over a measured window. It reports beside the goals; it
// never fails on them. The load average is printed at the start and at the end.
//
//   scripts/wine-run build/bin/program_cost.exe [--seconds 20] [--warmup 5] [--row text] [--server-pid n]
//
// --row runs only the rows whose name holds the text; --server-pid names the wine server's Linux process
// when it cannot be found by the prefix in its environment.
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "../common/ArgNumber.h"
#include "../common/LoadAverage.h"
#include "ChildProgram.h"
#include "CostReport.h"
#include "CostRows.h"
#include "ServerCpu.h"
#include "ThreadTimes.h"

namespace {

constexpr wchar_t kSimProgram[] = L"RX7KADriverSim.exe";
constexpr DWORD kWindowBoundMs = 30000;
constexpr DWORD kTrayBoundMs = 5000;
constexpr DWORD kTraySettleMs = 2000;
constexpr DWORD kMsPerSecond = 1000;

struct BenchOptions {
    DWORD seconds = 20;
    DWORD warmupSeconds = 5;
    std::wstring rowFilter;
    DWORD serverPid = 0;
};

BenchOptions ParseOptions() {
    BenchOptions options;
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args) return options;
    for (int i = 1; i + 1 < count; ++i) {
        const std::wstring arg = args[i];
        const wchar_t* value = args[i + 1];
        if (arg == L"--seconds") options.seconds = ArgNumber(value, options.seconds), ++i;
        if (arg == L"--warmup") options.warmupSeconds = ArgNumber(value, options.warmupSeconds), ++i;
        if (arg == L"--row") options.rowFilter = value, ++i;
        if (arg == L"--server-pid") options.serverPid = ArgNumber(value, 0), ++i;
    }
    ::LocalFree(args);
    return options;
}

double SecondsSince(const LARGE_INTEGER& start) {
    LARGE_INTEGER now{}, frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

size_t PeakWorkingSet(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    return ::GetProcessMemoryInfo(process, &counters, sizeof(counters)) ? counters.PeakWorkingSetSize : 0;
}

bool Fail(RowResult& result, const wchar_t* why) {
    result.failure = why;
    return false;
}

// Warm-up, then the measured window: thread times and the server's time read at both ends.
bool MeasureRow(CChildProgram& child, const BenchOptions& options, DWORD serverPid, RowResult& result) {
    if (!child.Start(OwnFolder() + kSimProgram, result.row.options)) return Fail(result, L"could not start");
    if (!child.WaitForMainWindow(kWindowBoundMs)) return Fail(result, L"no main window");
    // The first scan pass shows the window again; the tray click comes after it, and the hidden window
    // settles before the window is measured.
    ::Sleep(options.warmupSeconds * kMsPerSecond);
    if (result.row.tray && !child.SendToTray(kTrayBoundMs)) return Fail(result, L"the window stayed shown");
    if (result.row.tray) ::Sleep(kTraySettleMs);
    CThreadTimes times;
    const auto before = times.Sample(child.ProcessId());
    uint64_t serverBefore = 0, serverAfter = 0;
    const bool serverStart = serverPid && ReadLinuxCpuTime(serverPid, serverBefore);
    LARGE_INTEGER start{};
    ::QueryPerformanceCounter(&start);
    ::Sleep(options.seconds * kMsPerSecond);
    const auto after = times.Sample(child.ProcessId());
    result.serverKnown =
        serverStart && ReadLinuxCpuTime(serverPid, serverAfter) && serverAfter >= serverBefore;
    result.seconds = SecondsSince(start);
    if (!child.IsRunning()) return Fail(result, L"the program ended while measured");
    result.server100ns = serverAfter - serverBefore;
    result.threads = TimeBetween(before, after);
    result.mainThreadId = child.MainThreadId();
    result.peakWorkingSet = PeakWorkingSet(child.Process());
    return result.measured = true;
}

}  // namespace

int wmain() {
    const BenchOptions options = ParseOptions();
    const DWORD serverPid = options.serverPid ? options.serverPid : FindWineServer();
    wprintf(
        L"program cost: %lu s warm-up, %lu s measured per row; wine server %ls\n",
        static_cast<unsigned long>(options.warmupSeconds), static_cast<unsigned long>(options.seconds),
        serverPid ? (L"pid " + std::to_wstring(serverPid)).c_str() : L"not found (--server-pid n names it)");
    wprintf(L"load average at start: %hs\n", bench::LoadAverage().c_str());
    std::vector<RowPair> pairs;
    for (const CostRow& row : CostRows()) {
        if (!options.rowFilter.empty() && row.name.find(options.rowFilter) == std::wstring::npos) continue;
        RowPair pair;
        for (RowResult* result : {&pair.batched, &pair.oneByOne}) {
            result->row = row;
            if (result == &pair.oneByOne) result->row.options = OneByOne(row.options);
            CChildProgram child;
            MeasureRow(child, options, serverPid, *result);
            child.End();
        }
        PrintPair(pair);
        fflush(stdout);
        pairs.push_back(pair);
    }
    PrintSummary(pairs);
    wprintf(L"load average at end: %hs\n", bench::LoadAverage().c_str());
    return 0;
}
