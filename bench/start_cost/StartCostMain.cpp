// Start-up time and memory of the program as a user starts it. Start-up: from just before the process is
// created until a visible top-level window of it answers a message, the median of several starts, for the
// simulated program with no device, the product from the dist folder, and a bare window program started
// alike. Memory: the simulated program's peak working set and private bytes after it ran a minute with
// every kind of device animated, and with no device. Printed as markdown tables; nothing is asserted.
//
//   start_cost.exe [--starts 10] [--memory-seconds 60] [--only start|memory]
#include <windows.h>
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "common/LoadAverage.h"
#include "program_cost/ChildProgram.h"
#include "programs/sim_program/SimProgramOptions.h"

namespace {

constexpr DWORD kWindowBoundMs = 30000;
constexpr DWORD kAnswerBoundMs = 5000;
constexpr DWORD kPollMs = 5;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

struct Options {
    int starts = 10;
    DWORD memorySeconds = 60;
    std::wstring only;
};

Options ParseOptions() {
    Options options;
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args) return options;
    for (int i = 1; i + 1 < count; ++i) {
        const std::wstring arg = args[i];
        if (arg == L"--starts")
            options.starts = std::max(1, _wtoi(args[++i]));
        else if (arg == L"--memory-seconds")
            options.memorySeconds = static_cast<DWORD>(std::max(1, _wtoi(args[++i])));
        else if (arg == L"--only")
            options.only = args[++i];
    }
    ::LocalFree(args);
    return options;
}

double Seconds() {
    LARGE_INTEGER now{}, frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK TakeShownWindow(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    DWORD processId = 0;
    ::GetWindowThreadProcessId(hwnd, &processId);
    if (processId != search->processId || !::IsWindowVisible(hwnd)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

// A visible top-level window of the process that answers WM_NULL.
bool Answers(DWORD processId) {
    WindowSearch search{processId, nullptr};
    ::EnumWindows(TakeShownWindow, reinterpret_cast<LPARAM>(&search));
    DWORD_PTR result = 0;
    return search.found &&
           ::SendMessageTimeoutW(search.found, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerBoundMs, &result) != 0;
}

// Seconds from the start until a shown window answers; negative when it never did.
double OneStart(const std::wstring& exe, const std::wstring& options) {
    CChildProgram child;
    const double start = Seconds();
    if (!child.Start(exe, options)) return -1;
    while (child.IsRunning() && Seconds() - start < kWindowBoundMs / 1000.0) {
        if (Answers(child.ProcessId())) return Seconds() - start;
        ::Sleep(kPollMs);
    }
    return -1;
}

double Median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Program {
    const wchar_t* name;
    std::wstring exe;
    std::wstring options;
};

void StartTimes(const Options& options) {
    using namespace SimProgramOptionNames;
    const std::wstring bin = OwnFolder();
    const std::vector<Program> programs = {
        {L"bare window", bin + L"bare_window.exe", L""},
        {L"simulated program, --no-device", bin + L"RX7KADriverSim.exe", NoDevice},
        {L"product from build/dist", bin + L"..\\dist\\RX7KA Driver\\RX7KADriver.exe", L""},
    };
    wprintf(L"\nStart until a shown window answers, %d starts each (seconds)\n\n", options.starts);
    wprintf(
        L"| program | median | fastest | slowest | failed | x bare window |\n|---|---|---|---|---|---|\n");
    double bare = -1;
    for (const Program& program : programs) {
        if (::GetFileAttributesW(program.exe.c_str()) == INVALID_FILE_ATTRIBUTES) {
            wprintf(L"| %ls | not built | | | | |\n", program.name);
            continue;
        }
        std::vector<double> times;
        int failed = 0;
        for (int i = 0; i < options.starts; ++i) {
            const double t = OneStart(program.exe, program.options);
            t < 0 ? ++failed : (times.push_back(t), 0);
        }
        const double median = Median(times);
        if (bare < 0) bare = median;
        wprintf(L"| %ls | %.3f | %.3f | %.3f | %d | %.2f |\n", program.name, median,
                times.empty() ? -1 : *std::min_element(times.begin(), times.end()),
                times.empty() ? -1 : *std::max_element(times.begin(), times.end()), failed,
                bare > 0 && median > 0 ? median / bare : 0);
        fflush(stdout);
    }
}

struct Memory {
    bool read = false;
    std::wstring why;  // when not read
    double peakWorkingSet = 0, workingSet = 0, privateBytes = 0, peakPrivate = 0;
};

Memory Read(const CChildProgram& child) {
    Memory memory;
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (!child.IsRunning() ||
        !::GetProcessMemoryInfo(child.Process(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof(counters)))
        return memory;
    memory.read = true;
    memory.peakWorkingSet = counters.PeakWorkingSetSize / kBytesPerMb;
    memory.workingSet = counters.WorkingSetSize / kBytesPerMb;
    // Wine leaves PrivateUsage at 0; on Windows it equals the commit charge, PagefileUsage.
    const SIZE_T privateBytes = counters.PrivateUsage ? counters.PrivateUsage : counters.PagefileUsage;
    memory.privateBytes = privateBytes / kBytesPerMb;
    memory.peakPrivate = counters.PeakPagefileUsage / kBytesPerMb;
    return memory;
}

void PrintMemory(const wchar_t* name, const Memory& m) {
    if (!m.read) {
        wprintf(L"| %ls | not measured: %ls | | | |\n", name, m.why.c_str());
    } else {
        wprintf(L"| %ls | %.1f | %.1f | %.1f | %.1f |\n", name, m.peakWorkingSet, m.workingSet,
                m.privateBytes, m.peakPrivate);
    }
    fflush(stdout);
}

// The program allows one instance at a time, so its two runs follow each other; the bare window runs
// beside the first.
void MemoryRows(const Options& options) {
    using namespace SimProgramOptionNames;
    const std::wstring sim = OwnFolder() + L"RX7KADriverSim.exe";
    const std::vector<Program> programs = {
        {L"simulated program, every kind animated", sim, std::wstring(AllLight) + L" " + AnimatedLight},
        {L"simulated program, no device", sim, NoDevice},
    };
    wprintf(L"\nMemory after %lu s (MB)\n\n", static_cast<unsigned long>(options.memorySeconds));
    wprintf(
        L"| program | peak working set | working set | private bytes | peak private bytes |\n"
        L"|---|---|---|---|---|\n");
    CChildProgram bare;
    const bool bareStarted = bare.Start(OwnFolder() + L"bare_window.exe", L"");
    for (const Program& program : programs) {
        CChildProgram child;
        Memory memory;
        memory.why = L"could not start";
        if (child.Start(program.exe, program.options)) memory.why = L"no main window";
        if (child.IsRunning() && child.WaitForMainWindow(kWindowBoundMs)) {
            ::Sleep(options.memorySeconds * 1000);
            memory = Read(child);
            DWORD code = 0;
            if (!memory.read && ::GetExitCodeProcess(child.Process(), &code))
                memory.why = L"ended by itself, exit code " + std::to_wstring(code);
        }
        PrintMemory(program.name, memory);
        if (&program == &programs.front()) PrintMemory(L"bare window", bareStarted ? Read(bare) : Memory{});
    }
}

}  // namespace

int wmain() {
    const Options options = ParseOptions();
    wprintf(L"load average at start: %hs\n", bench::LoadAverage().c_str());
    if (options.only.empty() || options.only == L"start") StartTimes(options);
    if (options.only.empty() || options.only == L"memory") MemoryRows(options);
    wprintf(L"\nload average at end: %hs\n", bench::LoadAverage().c_str());
    return 0;
}
