// How quickly the window answers while the program runs on simulated devices: the simulated program is
// started as a child, and after a warm-up WM_NULL is sent to its main window on a fixed schedule (see
// LatencySampler.h) for the measured time. One row per set of devices; each prints the share of samples
// answered within the threshold beside its goal, the median, the 95th percentile and the worst. It reports;
// it never fails on the goals. The load average is printed at the start and at the end.
//
//   scripts/window-latency [--seconds 60] [--warmup 5] [--spacing 100] [--row text]
//
// --row runs only the rows whose name holds the text. The rows of devices that connect and then go silent
// sample 130 s whatever --seconds says, and list each send that waited over 300 ms.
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

// Devices that connect and then fall silent this many seconds after their first frame; their rows sample
// long enough to cover two minutes of silence after it.
constexpr wchar_t kSilentAfterSeconds[] = L"5";
constexpr DWORD kSilentRowSeconds = 130;
constexpr double kLongWaitMs = 300;

struct LatencyRow {
    std::wstring name;
    std::wstring options;        // the simulated program's command line
    double goalPercent;          // of the samples answered within the threshold
    DWORD seconds = 0;           // sampled; 0: the probe's --seconds
    bool listLongWaits = false;  // each send waiting longer than kLongWaitMs, with when it was sent
};

std::vector<LatencyRow> LatencyRows() {
    using namespace SimProgramOptionNames;
    const std::wstring silentAfter = std::wstring(SilentAfter) + L" " + kSilentAfterSeconds;
    return {
        {L"a silent device (every kind plugged, none answers)", SilentDevice, 95},
        {L"every kind answering", L"", 95},
        {L"connect, then go silent: mouse and keyboard through their receivers, headset by cable",
         std::wstring(ReceiverOnly) + L" " + silentAfter, 95, kSilentRowSeconds, true},
        {L"connect, then go silent: every kind by cable", silentAfter, 95, kSilentRowSeconds, true},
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

// For under the table: when the window made a message wait long, seconds into the sampling.
std::wstring LongWaits(const LatencyRow& row, const LatencySamples& samples) {
    std::wstring waits;
    for (size_t i = 0; i < samples.sends.size() && i < samples.sentAt.size(); ++i) {
        if (samples.sends[i] <= kLongWaitMs) continue;
        wchar_t one[64];
        swprintf(one, 64, L" %.1f s: %.0f ms;", samples.sentAt[i] / kMsPerSecond, samples.sends[i]);
        waits += one;
    }
    wchar_t head[64];
    swprintf(head, 64, L") sends waiting over %.0f ms:", kLongWaitMs);
    return L"(" + row.name + head + (waits.empty() ? L" none" : waits) + L"\n";
}

// The notes for under the table.
std::wstring MeasureRow(const LatencyRow& row, const ProbeOptions& options) {
    CChildProgram child;
    if (!child.Start(OwnFolder() + kSimProgram, row.options)) {
        PrintRow(row, {}, L"could not start");
        return {};
    }
    const HWND window = child.WaitForMainWindow(kWindowBoundMs);
    if (!window) {
        PrintRow(row, {}, L"no main window");
        return {};
    }
    ::Sleep(options.warmupSeconds * kMsPerSecond);
    LatencySchedule schedule = options.schedule;
    if (row.seconds) schedule.seconds = row.seconds;
    const LatencySamples samples = SampleLatency(window, schedule);
    if (!child.IsRunning()) {
        PrintRow(row, {}, L"the program ended while measured");
        return {};
    }
    PrintRow(row, samples, samples.unanswered ? L"a message went unanswered" : nullptr);
    fflush(stdout);
    child.End();
    return row.listLongWaits ? LongWaits(row, samples) : std::wstring();
}

}  // namespace

int wmain() {
    const ProbeOptions options = ParseOptions();
    wprintf(
        L"window latency: %lu s warm-up, then WM_NULL every %lu ms for %lu s per row (%lu s for the rows "
        L"that go silent)\n",
        static_cast<unsigned long>(options.warmupSeconds),
        static_cast<unsigned long>(options.schedule.spacingMs),
        static_cast<unsigned long>(options.schedule.seconds), static_cast<unsigned long>(kSilentRowSeconds));
    wprintf(L"load average at start: %hs\n\n", bench::LoadAverage().c_str());
    wprintf(
        L"| row | a sample per | samples | under %.0f ms | goal | median ms | 95th percentile ms | worst ms "
        L"| "
        L"over 1 s |\n"
        L"|---|---|---|---|---|---|---|---|---|\n",
        kThresholdMs);
    fflush(stdout);
    std::wstring notes;
    for (const LatencyRow& row : LatencyRows()) {
        if (!options.rowFilter.empty() && row.name.find(options.rowFilter) == std::wstring::npos) continue;
        notes += MeasureRow(row, options);
    }
    if (!notes.empty()) wprintf(L"\n%ls", notes.c_str());
    wprintf(L"\nload average at end: %hs\n", bench::LoadAverage().c_str());
    return 0;
}
