#pragma once
// A fake light clock that runs scheduled actions inside the waits and keeps every zone picture the light
// loop leaves, with the clock time it was first seen: two runs of a loop, one pass at a time and batched,
// are compared picture by picture.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "FakeLightClock.h"

// A zone picture and the clock time it was first seen.
struct Shown {
    uint32_t at;
    std::vector<uint32_t> zones;
    bool operator==(const Shown& o) const { return at == o.at && zones == o.zones; }
};

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.at << ":";
    for (uint32_t z : s.zones) *os << " " << std::hex << z << std::dec;
    *os << "}";
}

// Runs the scheduled actions at their times inside the waits, ends the loop at end, and keeps every new
// zone picture: at each wait (after the pass before it) and after each action.
class ScriptedClock : public FakeLightClock {
public:
    struct Action {
        uint32_t at;
        std::function<void()> run;
    };

    LightWake WaitMs(HANDLE, HANDLE wake, uint32_t ms) override {
        ++waitCount;
        Record();
        if (Signalled(wake)) return LightWake::Woken;
        const uint64_t bound = ms == kLightWaitForever ? end : std::min<uint64_t>(uint64_t(now) + ms, end);
        while (!actions.empty() && actions.front().at <= bound) {
            now = actions.front().at;
            const std::function<void()> run = std::move(actions.front().run);
            actions.erase(actions.begin());
            run();
            Record();
            if (Signalled(wake)) return LightWake::Woken;
        }
        now = static_cast<uint32_t>(bound);
        return now >= end ? LightWake::Stopped : LightWake::Elapsed;
    }

    uint32_t end = 0;
    std::vector<Action> actions;  // in time order
    std::function<std::vector<uint32_t>()> picture;
    std::vector<Shown> shown;
    size_t waitCount = 0;

private:
    static bool Signalled(HANDLE event) { return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }
    void Record() {
        std::vector<uint32_t> zones = picture();
        if (shown.empty() || shown.back().zones != zones) shown.push_back(Shown{now, std::move(zones)});
    }
};
