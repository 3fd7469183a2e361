/*
 * Turns the CPU times of a row's two runs into percentages of one core and prints them as a
 * detailed block per pair and one summary table. Each thread is first given a label, times are
 * added up per label, and SumRow then sorts the labels into scan, other and program sums. Both
 * printers go through SumRow, so a row shows the same sums in the block and in the table.
 */
#include "CostReport.h"

#include <cstdio>

namespace {

// The name the program gives its scan thread.
constexpr wchar_t kScanThread[] = L"device scan";
constexpr wchar_t kUiThread[] = L"UI (main thread)";
// These labels are also map keys: SumRow compares against this one to tell the unnamed threads
// apart, so a thread must not carry the same text as its name.
constexpr wchar_t kOtherThreads[] = L"unnamed: simulated devices, Wine";
constexpr double k100nsPerSecond = 1e7;
constexpr double kBytesPerMb = 1024.0 * 1024.0;

double Percent(uint64_t cpu100ns, double seconds) {
    // For example, 4,000,000 units of 100 ns are 0.4 s; over a 20 s window that is 2 percent.
    // Threads running on several cores can add up to more than 100. A run without a measured time
    // gives 0 instead of a division by zero.
    return seconds > 0 ? 100.0 * static_cast<double>(cpu100ns) / k100nsPerSecond / seconds : 0;
}

std::wstring ThreadLabel(const RowResult& result, DWORD id, const ThreadSample& sample) {
    // The id is tested before the name, so the main thread keeps the UI label even if it has a
    // name of its own.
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

// How many threads a label stands for ("light" is one per device object).
std::wstring CountedLabel(const RowResult& result, const std::wstring& label) {
    size_t count = 0;
    for (const auto& entry : result.threads)
        if (ThreadLabel(result, entry.first, entry.second) == label) ++count;
    // The count is added for display only. The plain label stays the lookup key, so the suffix
    // must not get into the maps.
    return count > 1 ? label + L" (" + std::to_wstring(count) + L" threads)" : label;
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
            // Whatever is neither scan nor unnamed counts towards the goal, so a newly named
            // thread joins the program sum without a change here.
            sums.other += percent;
        } else {
            sums.program += percent;
        }
    }
    // Otherwise the sum keeps its default of -1, which the printers show as n/a; a real 0 stays a
    // valid reading.
    if (result.serverKnown) sums.server = Percent(result.server100ns, result.seconds);
    return sums;
}

namespace {

void PrintCell(const RowResult& result, double percent) {
    if (result.measured) {
        wprintf(L" %10.3f", percent);
    } else {
        wprintf(L" %10ls", L"-");
    }
}

double LabelPercent(const RowResult& result, const std::map<std::wstring, uint64_t>& labels,
                    const std::wstring& label) {
    const auto found = labels.find(label);
    // A label seen in only one of the two runs counts as 0 in the other.
    return found == labels.end() ? 0 : Percent(found->second, result.seconds);
}

void PrintServer(const RowSums& sums) {
    if (sums.server >= 0) {
        wprintf(L" %10.3f", sums.server);
    } else {
        wprintf(L" %10ls", L"n/a");
    }
}

void PrintFailure(const RowResult& result, const wchar_t* run) {
    if (!result.measured) wprintf(L"   %ls not measured: %ls\n", run, result.failure.c_str());
}

}  // namespace

void PrintPair(const RowPair& pair) {
    const RowResult& a = pair.batched;
    const RowResult& b = pair.oneByOne;
    // The one-by-one options are the batched ones with more appended, so cutting off the batched
    // length leaves just the addition. The substr relies on that order.
    wprintf(L"\n== %ls\n   started as: RX7KADriverSim.exe %ls%ls (and with %ls)\n", a.row.name.c_str(),
            a.row.options.c_str(), a.row.tray ? L", then a click on the tray icon" : L"",
            b.row.options.substr(a.row.options.size()).c_str());
    PrintFailure(a, L"batched:");
    PrintFailure(b, L"one by one:");
    // One measured run is enough to go on; the other run's cells then show a dash.
    if (!a.measured && !b.measured) return;
    wprintf(L"   %.1f s and %.1f s measured; CPU in %% of one core\n", a.seconds, b.seconds);
    wprintf(L"   %-40ls %10ls %10ls\n", L"thread", L"batched", L"one by one");
    const std::map<std::wstring, uint64_t> labelsA = ByLabel(a), labelsB = ByLabel(b);
    // The union of both runs' labels, so a thread that appears in one run still gets a line. Only
    // the keys matter, and the map keeps them sorted.
    std::map<std::wstring, bool> labels;
    for (const auto& entry : labelsA) labels[entry.first] = true;
    for (const auto& entry : labelsB) labels[entry.first] = true;
    for (const auto& entry : labels) {
        // The thread count comes from the batched run when it was measured, even if the other run
        // had a different number of threads.
        wprintf(L"   %-40ls", CountedLabel(a.measured ? a : b, entry.first).c_str());
        PrintCell(a, LabelPercent(a, labelsA, entry.first));
        PrintCell(b, LabelPercent(b, labelsB, entry.first));
        wprintf(L"\n");
    }
    const RowSums sumsA = SumRow(a), sumsB = SumRow(b);
    wprintf(L"   %-40ls", L"program threads without the scan");
    PrintCell(a, sumsA.program);
    PrintCell(b, sumsB.program);
    // The goal is judged on the batched run alone; the one-by-one figure is there for comparison.
    wprintf(L"   goal <= %.1f (batched): %ls\n", a.row.goalPercent,
            a.measured ? Verdict(sumsA.program, a.row.goalPercent) : L"not measured");
    wprintf(L"   %-40ls", L"wine server (whole prefix)");
    PrintServer(sumsA);
    PrintServer(sumsB);
    wprintf(L"\n   %-40ls %7.1f MB %7.1f MB\n", L"peak working set", a.peakWorkingSet / kBytesPerMb,
            b.peakWorkingSet / kBytesPerMb);
}

void PrintSummary(const std::vector<RowPair>& pairs) {
    wprintf(L"\nCPU in %% of one core; each pair: light passes batched / one by one\n\n");
    wprintf(
        L"| row | program threads (scan aside) | goal | scan | other threads | wine server | peak MB |\n"
        L"|---|---|---|---|---|---|---|\n");
    for (const RowPair& pair : pairs) {
        const RowSums a = SumRow(pair.batched), b = SumRow(pair.oneByOne);
        wprintf(L"| %ls | %.3f / %.3f | %.1f (%ls) | %.3f / %.3f | %.3f / %.3f | ",
                pair.batched.row.name.c_str(), a.program, b.program, pair.batched.row.goalPercent,
                pair.batched.measured ? Verdict(a.program, pair.batched.row.goalPercent) : L"not measured",
                a.scan, b.scan, a.other, b.other);
        // Both readings are needed, because the cell is printed as a pair; one missing value turns
        // the whole cell into n/a.
        if (a.server >= 0 && b.server >= 0) {
            wprintf(L"%.3f / %.3f", a.server, b.server);
        } else {
            wprintf(L"n/a");
        }
        wprintf(L" | %.1f |\n", pair.batched.peakWorkingSet / kBytesPerMb);
    }
}
