#pragma once
// How long a window takes to answer a message, sampled on a fixed schedule: WM_NULL is sent at each instant
// of the schedule that finds no send waiting. Two sets of samples come of it: the sends, one sample each (a
// window blocked for 5 s counts once, as a prober that sends, waits and sends again sees it), and the
// instants, where an instant that passed while a send still waited is a sample too, answered when that send
// is (a message sent then would have been answered no sooner): a window blocked for 5 s counts for every
// instant of those 5 s, so the share of quick answers is the share of the time the window answered quickly.
#include <windows.h>

#include <vector>

struct LatencySchedule {
    DWORD seconds = 60;
    DWORD spacingMs = 100;
    DWORD boundMs = 30000;  // a send not answered by then ends the sampling
};

struct LatencySamples {
    std::vector<double> sends;     // one per send, in order
    std::vector<double> sentAt;    // when each send went out, ms after the sampling started
    std::vector<double> instants;  // one per instant of the schedule, in order
    bool unanswered = false;       // a send went unanswered within the bound (the window hangs or is gone)
};

LatencySamples SampleLatency(HWND window, const LatencySchedule& schedule);

struct LatencyFigures {
    size_t samples = 0;
    double percentUnder = 0;  // of the samples, answered within the threshold
    double median = 0;
    double p95 = 0;
    double worst = 0;
    size_t overOneSecond = 0;
};

LatencyFigures SummariseLatency(std::vector<double> ms, double thresholdMs);
