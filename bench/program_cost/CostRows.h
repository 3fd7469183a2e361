#pragma once
// The rows the benchmark measures: how the simulated program is started, whether its window goes to the
// tray, and the goal for the program's own threads (the scan thread aside) in percent of one core. Each
// row runs twice: with the light threads batching their passes, and with every pass run one by one.
#include <string>
#include <vector>

struct CostRow {
    std::wstring name;
    std::wstring options;  // the simulated program's command line
    bool tray = false;
    double goalPercent = 0;
};

std::vector<CostRow> CostRows();
// The same command line with every light pass run one by one.
std::wstring OneByOne(const std::wstring& options);
