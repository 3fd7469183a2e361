#pragma once
// What one row measured and how it is printed: per thread, then the sums the goals speak of, each beside
// the same row with the light passes run one by one.
#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CostRows.h"
#include "ThreadTimes.h"

struct RowResult {
    CostRow row;
    bool measured = false;
    std::wstring failure;  // why nothing was measured
    double seconds = 0;
    DWORD mainThreadId = 0;
    std::map<DWORD, ThreadSample> threads;  // time spent in the window, by thread id
    bool serverKnown = false;
    uint64_t server100ns = 0;
    size_t peakWorkingSet = 0;
};

struct RowSums {
    double program = 0;  // the UI thread and every named thread but the scan
    double scan = 0;
    double other = 0;    // unnamed threads: the simulated devices' and Wine's own
    double server = -1;  // -1 when not read
};

// One row with its light passes batched and the same row with every pass run one by one.
struct RowPair {
    RowResult batched;
    RowResult oneByOne;
};

RowSums SumRow(const RowResult& result);
// Per thread, the batched run beside the one-by-one run.
void PrintPair(const RowPair& pair);
void PrintSummary(const std::vector<RowPair>& pairs);
