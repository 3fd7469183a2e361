/*
 * Probes a window with one blocking message at a time and reduces the waits to figures.
 * SampleLatency keeps a due time that moves in whole spacings, so slow answers do not shift the
 * schedule. SummariseLatency works on either list of waits, independently of the sampling.
 */
#include "LatencySampler.h"

#include <algorithm>

namespace {

constexpr double kOneSecondMs = 1000.0;
constexpr double kPercent = 100.0;
constexpr double kP95 = 0.95;

double NowMs() {
    LARGE_INTEGER now{}, frequency{};
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) * kOneSecondMs / static_cast<double>(frequency.QuadPart);
}

// The value below which `share` of the sorted samples lie.
double Quantile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    // Rounds to the nearest rank: with 10 samples, 0.95 gives 9.05 and so index 9, and 0.5 gives
    // index 5, the upper of the two middle values.
    const size_t index = static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

LatencySamples SampleLatency(HWND window, const LatencySchedule& schedule) {
    LatencySamples result;
    // A spacing of 0 would keep the due time from ever advancing, so it becomes 1 ms.
    const double spacing = schedule.spacingMs ? schedule.spacingMs : 1;
    const double start = NowMs();
    const double end = start + schedule.seconds * kOneSecondMs;
    double next = start;
    while (next < end) {
        const double now = NowMs();
        if (now < next) {
            ::Sleep(static_cast<DWORD>(next - now));
            continue;
        }
        // Instants this prober overslept were not the window's: it starts from the latest one due.
        while (next + spacing <= now) next += spacing;
        DWORD_PTR answer = 0;
        const bool answered =
            ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, schedule.boundMs, &answer) != 0;
        const double answeredAt = NowMs();
        result.sends.push_back(answeredAt - now);
        result.sentAt.push_back(now - start);
        result.instants.push_back(answeredAt - now);
        // With spacing 100, a send at 0 answered at 350 adds 250, 150 and 50 to its own 350, and
        // the next send is due at 400.
        for (next += spacing; next < answeredAt && next < end; next += spacing)
            result.instants.push_back(answeredAt - next);
        // The time waited has already been recorded as a sample when the loop stops here.
        if (!answered) {
            result.unanswered = true;
            break;
        }
    }
    return result;
}

// Takes its own copy to sort, so the caller's list stays in sending order and still matches
// sentAt.
LatencyFigures SummariseLatency(std::vector<double> ms, double thresholdMs) {
    LatencyFigures figures;
    figures.samples = ms.size();
    if (ms.empty()) return figures;
    std::sort(ms.begin(), ms.end());
    // Counts samples strictly below the threshold: with 100, a wait of exactly 100 ms is left out.
    const size_t under =
        static_cast<size_t>(std::lower_bound(ms.begin(), ms.end(), thresholdMs) - ms.begin());
    figures.percentUnder = kPercent * static_cast<double>(under) / static_cast<double>(ms.size());
    figures.median = Quantile(ms, 0.5);
    figures.p95 = Quantile(ms, kP95);
    figures.worst = ms.back();
    figures.overOneSecond =
        static_cast<size_t>(ms.end() - std::upper_bound(ms.begin(), ms.end(), kOneSecondMs));
    return figures;
}
