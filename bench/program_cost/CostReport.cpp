#include "CostReport.h"

#include <cstdio>

namespace {

// The name the program gives its scan thread.
constexpr wchar_t kScanThread[] = L"device scan";
constexpr wchar_t kUiThread[] = L"UI (main thread)";
constexpr wchar_t kOtherThreads[] = L"unnamed: simulated devices, Wine";
constexpr double k100nsPerSecond = 1e7;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

double Percent(uint64_t cpu100ns, double seconds) {
    return seconds > 0 ? 100.0 * static_cast<double>(cpu100ns) / k100nsPerSecond / seconds : 0;
}

std::wstring ThreadLabel(const RowResult& result, DWORD id, const ThreadSample& sample) {
    if (id == result.mainThreadId) return kUiThread;
    return sample.name.empty() ? kOtherThreads : sample.name;
}

// Threads of one label are added up: the unnamed ones, and a listener restarted inside the window.
std::map<std::wstring, uint64_t> ByLabel(const RowResult& result) {
    std::map<std::wstring, uint64_t> labels;
    for (const auto& entry : result.threads)
        labels[ThreadLabel(result, entry.first, entry.second)] += entry.second.cpu100ns;
    return labels;
}

const wchar_t* Verdict(double value, double goal) { return value <= goal ? L"met" : L"over"; }

}  // namespace

RowSums SumRow(const RowResult& result) {
    RowSums sums;
    for (const auto& entry : ByLabel(result)) {
        const double percent = Percent(entry.second, result.seconds);
        if (entry.first == kScanThread) {
            sums.scan += percent;
        } else if (entry.first == kOtherThreads) {
            sums.other += percent;
        } else {
            sums.program += percent;
        }
    }
    if (result.serverKnown) sums.server = Percent(result.server100ns, result.seconds);
    return sums;
}

void PrintRow(const RowResult& result) {
    wprintf(L"\n== %ls\n   started as: RX7KADriverSim.exe %ls%ls\n", result.row.name.c_str(),
            result.row.options.c_str(), result.row.tray ? L", then a click on the tray icon" : L"");
    if (!result.measured) {
        wprintf(L"   not measured: %ls\n", result.failure.c_str());
        return;
    }
    wprintf(L"   %.1f s measured; CPU in %% of one core\n", result.seconds);
    for (const auto& entry : ByLabel(result)) {
        wprintf(L"   %-40ls %8.3f\n", entry.first.c_str(), Percent(entry.second, result.seconds));
    }
    const RowSums sums = SumRow(result);
    wprintf(L"   %-40ls %8.3f   goal <= %.1f: %ls\n", L"program threads without the scan", sums.program,
            result.row.goalPercent, Verdict(sums.program, result.row.goalPercent));
    if (sums.server >= 0) {
        wprintf(L"   %-40ls %8.3f\n", L"wine server (whole prefix)", sums.server);
    } else {
        wprintf(L"   %-40ls      n/a\n", L"wine server (whole prefix)");
    }
    wprintf(L"   %-40ls %8.1f MB\n", L"peak working set", result.peakWorkingSet / kBytesPerMb);
}

void PrintSummary(const std::vector<RowResult>& results) {
    wprintf(L"\n%-56ls %9ls %6ls %7ls %7ls %8ls %8ls\n", L"row (CPU in % of one core)", L"program", L"goal",
            L"scan", L"other", L"server", L"peak MB");
    for (const RowResult& result : results) {
        if (!result.measured) {
            wprintf(L"%-56ls not measured\n", result.row.name.c_str());
            continue;
        }
        const RowSums sums = SumRow(result);
        wprintf(L"%-56ls %9.3f %6.1f %7.3f %7.3f ", result.row.name.c_str(), sums.program,
                result.row.goalPercent, sums.scan, sums.other);
        if (sums.server >= 0) {
            wprintf(L"%8.3f", sums.server);
        } else {
            wprintf(L"%8ls", L"n/a");
        }
        wprintf(L" %8.1f  %ls\n", result.peakWorkingSet / kBytesPerMb,
                Verdict(sums.program, result.row.goalPercent));
    }
}
