#pragma once
// The machine's load average as Linux reports it (1, 5 and 15 minutes, runnable and all tasks, last pid),
// read through Wine's view of the root folder. Figures taken on a shared machine mean little without it.
#include <cstdio>
#include <string>

namespace bench {

inline std::string LoadAverage() {
    FILE* file = std::fopen("Z:\\proc\\loadavg", "r");
    if (!file) return "unknown";
    char line[128] = {};
    const bool read = std::fgets(line, sizeof(line), file) != nullptr;
    std::fclose(file);
    std::string text = read ? line : "unknown";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace bench
