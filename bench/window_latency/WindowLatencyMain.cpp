// How quickly the window answers while the program runs on simulated devices: the simulated program is
// started as a child, and after a warm-up WM_NULL is sent to its main window on a fixed schedule (see
// LatencySampler.h) for the measured time. One row per set of devices; each prints the share of samples
// answered within the threshold beside its goal, the median, the 95th percentile and the worst. It reports;
// it never fails on the goals. The load average is printed at the start and at the end.
//
//   scripts/window-latency [--seconds 60] [--warmup 5] [--spacing 100] [--row text]
//
// --row runs only the rows whose name holds the text.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "LatencySampler.h"
#include "common/ArgNumber.h"
#include "common/LoadAverage.h"
#include "program_cost/ChildProgram.h"
#include "programs/sim_program/SimProgramOptions.h"

namespace {

constexpr wchar_t kSimProgram[] = L"RX7KADriverSim.exe";
constexpr DWORD kWindowBoundMs = 30000;
constexpr DWORD kMsPerSecond = 1000;
constexpr double kThresholdMs = 100;

struct LatencyRow {
    std::wstring name;
    std::wstring options;  // the simulated program's command line
    double goalPercent;    // of the samples answered within the threshold
};

std::vector<LatencyRow> LatencyRows() {
    using namespace SimProgramOptionNames;
    return {
        {L"a silent device (every kind plugged, none answers)", SilentDevice, 95},
        {L"every kind answering", L"", 95},
    };
}

struct ProbeOptions {
    LatencySchedule schedule;
    DWORD warmupSeconds = 5;
    std::wstring rowFilter;
};

ProbeOptions ParseOptions() {
    ProbeOptions options;
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args) return options;
    for (int i = 1; i + 1 < count; ++i) {
        const std::wstring arg = args[i];
        const wchar_t* value = args[i + 1];
        if (arg == L"--seconds") options.schedule.seconds = ArgNumber(value, options.schedule.seconds), ++i;
        if (arg == L"--warmup") options.warmupSeconds = ArgNumber(value, options.warmupSeconds), ++i;
        if (arg == L"--spacing")
            options.schedule.spacingMs = ArgNumber(value, options.schedule.spacingMs), ++i;
        if (arg == L"--row") options.rowFilter = value, ++i;
    }
    ::LocalFree(args);
    return options;
}

void PrintFigures(const LatencyRow& row, const wchar_t* samples, const LatencyFigures& f) {
    wprintf(L"| %ls | %ls | %zu | %.1f %% | %.0f %% (%ls) | %.1f | %.1f | %.1f | %zu |\n", row.name.c_str(),
            samples, f.samples, f.percentUnder, row.goalPercent,
            f.percentUnder >= row.goalPercent ? L"met" : L"not met", f.median, f.p95, f.worst,
            f.overOneSecond);
}

void PrintRow(const LatencyRow& row, const LatencySamples& samples, const wchar_t* failure) {
    if (failure) {
        wprintf(L"| %ls | not measured: %ls | | | | | | | |\n", row.name.c_str(), failure);
        return;
    }
    PrintFigures(row, L"each send", SummariseLatency(samples.sends, kThresholdMs));
    PrintFigures(row, L"each instant", SummariseLatency(samples.instants, kThresholdMs));
}

void MeasureRow(const LatencyRow& row, const ProbeOptions& options) {
    CChildProgram child;
    if (!child.Start(OwnFolder() + kSimProgram, row.options)) return PrintRow(row, {}, L"could not start");
    const HWND window = child.WaitForMainWindow(kWindowBoundMs);
    if (!window) return PrintRow(row, {}, L"no main window");
    ::Sleep(options.warmupSeconds * kMsPerSecond);
    const LatencySamples samples = SampleLatency(window, options.schedule);
    if (!child.IsRunning()) return PrintRow(row, {}, L"the program ended while measured");
    PrintRow(row, samples, samples.unanswered ? L"a message went unanswered" : nullptr);
    fflush(stdout);
    child.End();
}

}  // namespace

int wmain() {
    const ProbeOptions options = ParseOptions();
    wprintf(L"window latency: %lu s warm-up, then WM_NULL every %lu ms for %lu s per row\n",
            static_cast<unsigned long>(options.warmupSeconds),
            static_cast<unsigned long>(options.schedule.spacingMs),
            static_cast<unsigned long>(options.schedule.seconds));
    wprintf(L"load average at start: %hs\n\n", bench::LoadAverage().c_str());
    wprintf(
        L"| row | a sample per | samples | under %.0f ms | goal | median ms | 95th percentile ms | worst ms "
        L"| "
        L"over 1 s |\n"
        L"|---|---|---|---|---|---|---|---|---|\n",
        kThresholdMs);
    fflush(stdout);
    for (const LatencyRow& row : LatencyRows()) {
        if (!options.rowFilter.empty() && row.name.find(options.rowFilter) == std::wstring::npos) continue;
        MeasureRow(row, options);
    }
    wprintf(L"\nload average at end: %hs\n", bench::LoadAverage().c_str());
    return 0;
}
