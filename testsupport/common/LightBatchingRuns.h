#pragma once
// What the light-loop comparisons share: a scripted light clock whose 1 ms wait takes as long as it takes on
// a chosen system, runs scheduled actions inside the waits and sleeps, can wake late once, and keeps every
// zone picture the loop leaves with the clock time it was first seen; the systems' pass lengths; a profile
// with an area layer of each kind; a fresh custom-step player; and the comparison of a batched run with
// the pass-by-pass run of the same script.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "base/ScopedHandle.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightClock.h"
#include "devices/light/LightRecords.h"

namespace lightbatch {

// A zone picture and the clock time it was first seen; byPass when a pass of the loop made it, not an
// action of the script.
struct Shown {
    uint32_t at;
    std::vector<uint32_t> zones;
    bool byPass = true;
    bool operator==(const Shown& o) const { return at == o.at && zones == o.zones; }
};

inline void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.at << ":";
    for (uint32_t z : s.zones) *os << " " << std::hex << z << std::dec;
    *os << "}";
}

// How long the system's 1 ms wait takes, wait after wait: 1 ms, about 1.5 ms (Wine) and about 15.6 ms
// (Windows at its default timer resolution).
struct PassGrid {
    const char* name;
    std::vector<uint32_t> quanta;
};

inline const std::vector<PassGrid>& PassGrids() {
    static const std::vector<PassGrid> grids = {
        {"1 ms passes", {1}}, {"1-2 ms passes", {1, 2}}, {"15-16 ms passes", {15, 16}}};
    return grids;
}

// The clock's timer fires at grid points from origin on, one quantum after the other; a wait or a sleep
// ends at the first grid point at least its length away. Scheduled actions run inside waits and sleeps at
// their own times; a wake event set by one ends the wait there.
class ScriptedClock : public ILightClock {
public:
    struct Action {
        uint32_t at;
        std::function<void()> run;
    };

    explicit ScriptedClock(std::vector<uint32_t> quantaMs = {1}) : quanta(std::move(quantaMs)) {}

    uint32_t NowMs() override { return now; }
    void SleepMs(uint32_t ms) override {
        sleeps.push_back(ms);
        RunUntil(std::min<uint64_t>(GridFrom(uint64_t(now) + ms), end), nullptr);
    }
    LightWake WaitMs(HANDLE, HANDLE wake, uint32_t ms) override {
        ++waitCount;
        Record();
        if (Signalled(wake)) return LightWake::Woken;
        uint64_t bound = ms == kLightWaitForever ? end : GridFrom(uint64_t(now) + ms);
        // The one late wake-up: a wait running past lateAt returns lateMs later, at the timer's next tick.
        if (lateMs != 0 && ms != kLightWaitForever && bound > lateAt) {
            bound = GridFrom(bound + lateMs);
            lateMs = 0;
            lateWokeAt = static_cast<uint32_t>(std::min<uint64_t>(bound, end));
        }
        if (RunUntil(std::min<uint64_t>(bound, end), wake)) return LightWake::Woken;
        return now >= end ? LightWake::Stopped : LightWake::Elapsed;
    }

    // Grid point i, and the first one at or after t.
    uint32_t GridPoint(uint64_t i) const {
        uint64_t t = origin + i / quanta.size() * Period();
        for (uint64_t k = 0; k < i % quanta.size(); ++k) t += quanta[k];
        return static_cast<uint32_t>(t);
    }
    uint64_t GridIndexFrom(uint64_t t) const {
        if (t <= origin) return 0;
        uint64_t i = (t - origin) / Period() * quanta.size();
        while (GridPoint(i) < t) ++i;
        return i;
    }
    uint32_t MeanQuantumMs() const { return static_cast<uint32_t>(Period() / quanta.size()); }
    uint64_t GridFrom(uint64_t t) const { return GridPoint(GridIndexFrom(t)); }
    // The first time from t on that lies in the wait of a pass of two grid steps (a wait, then a sleep):
    // a change made there is seen by that pass's hold test, one by one and batched alike.
    uint32_t InWaitOfTwoStepPass(uint32_t t) const {
        const uint64_t i = GridIndexFrom(t);
        return i % 2 != 0 ? t : GridPoint(i) + 1;
    }

    uint32_t origin = 100000;
    uint32_t now = origin;
    std::vector<uint32_t> quanta;
    uint32_t end = 0;
    std::vector<Action> actions;  // in time order
    std::function<std::vector<uint32_t>()> picture;
    std::vector<Shown> shown;
    std::vector<uint32_t> sleeps;
    size_t waitCount = 0;
    uint32_t lateAt = 0;
    uint32_t lateMs = 0;
    uint32_t lateWokeAt = 0;

private:
    uint64_t Period() const {
        uint64_t p = 0;
        for (uint32_t q : quanta) p += q;
        return p;
    }
    static bool Signalled(HANDLE event) { return event && WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }
    // Runs the actions due by bound; true when one set wake, the clock then standing at its time.
    bool RunUntil(uint64_t bound, HANDLE wake) {
        while (!actions.empty() && actions.front().at <= bound) {
            now = std::max(now, actions.front().at);
            const std::function<void()> run = std::move(actions.front().run);
            actions.erase(actions.begin());
            run();
            Record(false);
            if (Signalled(wake)) return true;
        }
        now = static_cast<uint32_t>(std::max<uint64_t>(now, bound));
        return false;
    }
    void Record(bool byPass = true) {
        if (!picture) return;
        std::vector<uint32_t> zones = picture();
        if (shown.empty() || shown.back().zones != zones)
            shown.push_back(Shown{now, std::move(zones), byPass});
    }
};

struct Outcome {
    std::vector<Shown> shown;
    size_t waits;
    uint32_t lateWokeAt;
    uint32_t end;
};

inline Outcome OutcomeOf(const ScriptedClock& clock) {
    return Outcome{clock.shown, clock.waitCount, clock.lateWokeAt, clock.end};
}

// The picture shown at time t (none before the first).
inline std::vector<uint32_t> PictureAt(const std::vector<Shown>& shown, uint32_t t) {
    std::vector<uint32_t> zones;
    for (const Shown& s : shown) {
        if (s.at > t) break;
        zones = s.zones;
    }
    return zones;
}

// At every pass where the pass-by-pass run changed the zones, from `from` on, the batched run shows the
// same; at `from` itself too. The batched run may show a change before the pass-by-pass run's pass comes:
// a wake runs the pass it stands for at once. A pass the end of the run cut short is not compared.
inline void ExpectSameAtEveryChange(const Outcome& batched, const Outcome& oneByOne, uint32_t from = 0) {
    ASSERT_FALSE(oneByOne.shown.empty());
    if (from != 0) {
        EXPECT_EQ(PictureAt(batched.shown, from), PictureAt(oneByOne.shown, from)) << "at " << from;
    }
    int differences = 0;
    for (const Shown& change : oneByOne.shown) {
        if (change.at < from || !change.byPass || change.at >= oneByOne.end) continue;
        const std::vector<uint32_t> seen = PictureAt(batched.shown, change.at);
        if (seen == change.zones) continue;
        ADD_FAILURE() << "at " << change.at << " (" << change.at - oneByOne.shown.front().at
                      << " ms in) the batched run shows another picture";
        if (++differences == 3) return;
    }
}

// A profile whose zones 0-4 have an area effect each (breathing, static, flash, colour cycle, off) and
// the rest none.
inline std::string LayeredProfile() {
    const char* layers[] = {
        R"({"LEDREGMode": 0, "LEDBrightness": 4, "LEDSpeed": 2, "LEDDirection": 1, "LEDMultiColor": 1})",
        R"({"LEDREGMode": 1, "LEDBrightness": 3, "LEDSpeed": 0, "red": 200, "green": 10, "blue": 5})",
        R"({"LEDREGMode": 2, "LEDBrightness": 4, "LEDSpeed": 4, "LEDMultiColor": 1})",
        R"({"LEDREGMode": 3, "LEDBrightness": 2, "LEDSpeed": 1})",
        R"({"LEDREGMode": 4})",
    };
    std::string list;
    for (const char* layer : layers) list += std::string(list.empty() ? "" : ",") + layer;
    return R"({"Device": [{"LightList": [)" + list + ", null, null]}]}";
}

// Custom steps of every kind the player renders, each playing a few hundred milliseconds.
inline std::vector<CustomStep> CustomSteps() {
    auto step = [](uint8_t mode, uint8_t speed, uint8_t multi, uint8_t red, uint8_t blue, int32_t duration) {
        CustomStep s{};
        s.Mode = mode;
        s.Brightness = 4;
        s.Speed = speed;
        s.MultiColor = multi;
        s.Red = red;
        s.Blue = blue;
        s.duration = duration;
        return s;
    };
    return {step(CustomStepStatic, 0, 0, 255, 0, 300),   step(CustomStepBreathing, 4, 1, 0, 200, 420),
            step(CustomStepFlash, 3, 0, 90, 90, 380),    step(CustomStepWave, 4, 0, 40, 0, 250),
            step(CustomStepColorWheel, 4, 0, 0, 0, 310), step(CustomStepStatic, 0, 0, 0, 200, 170)};
}

// The custom-step player keeps its place for a whole device class; each run starts it as a fresh program
// would, or two runs could not be compared.
template <class Device>
void FreshPlayer() {
    CAreaEffects& player = AreaEffectsOf<Device>();
    player.~CAreaEffects();
    new (&player) CAreaEffects();
}

// What a run of a device's light loop goes through, in milliseconds after its start: the changed light,
// a spell of synchronised lighting that writes a zone of its own, and, when a run is late, a wait that
// returns latePasses passes late (over before the change).
struct Script {
    uint32_t runMs;
    uint32_t changeAt;
    uint32_t syncFrom;
    uint32_t syncColorAt;
    uint32_t syncUntil;
    uint32_t lateAt;
    uint32_t latePasses;
    // A pass of two grid steps (a wait, then a sleep): the sync comes and goes in the wait of a pass,
    // where both loops see it at one pass.
    bool twoStepPasses;
};

// One run of a device's light loop on a scripted clock; apply sets light settings as a profile load does.
inline Outcome RunScript(CTavrinUSBDevice& device, const Script& script, const PassGrid& grid, bool batching,
                         bool late, const std::function<void(const LightSettings&)>& apply,
                         const LightSettings& light, const LightSettings& changed) {
    ScriptedClock clock(grid.quanta);
    device.LightEngine().SetClock(&clock);
    auto applyWithSteps = [&](const LightSettings& l) {
        apply(l);
        device.LightEngine().SetEffectSteps(CustomSteps());
    };
    applyWithSteps(light);
    device.SetLightBatching(batching);
    const uint32_t start = clock.now;
    clock.end = start + script.runMs;
    if (late) {
        clock.lateAt = start + script.lateAt;
        clock.lateMs = script.latePasses * clock.MeanQuantumMs();
    }
    clock.picture = [&device] {
        std::vector<uint32_t> zones;
        for (int i = 0; i < device.GetZoneCount(); ++i) zones.push_back(uint32_t(device.GetZoneColor(i)));
        return zones;
    };
    auto holdTime = [&](uint32_t t) {
        return script.twoStepPasses ? clock.InWaitOfTwoStepPass(start + t) : start + t;
    };
    clock.actions = {
        {start + script.changeAt, [&] { applyWithSteps(changed); }},
        {holdTime(script.syncFrom), [&] { device.SetLightSync(1); }},
        {start + script.syncColorAt, [&] { device.SetZoneColor(2, 0x7F112233); }},
        {holdTime(script.syncUntil), [&] { device.SetLightSync(0); }},
    };
    CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    device.RunLightLoop(stop.Get());
    device.LightEngine().SetClock(nullptr);
    return OutcomeOf(clock);
}

// What a comparison asks beyond the same colours at every pass.
struct Expectations {
    size_t minShown = 2;
    // On 1 ms waits, the same pictures at the same clock times.
    bool sameTimesOnOneMs = true;
    // On 1 ms waits, fewer than a fifth of the waits.
    bool fewerWaits = false;
    // Each wake ends a wait a pass-by-pass thread does not have.
    size_t wakes = 0;
};

inline bool IsOneMs(const PassGrid& grid) { return grid.quanta == std::vector<uint32_t>{1}; }

// A script run one pass at a time and batched on every pass length: run (batching, grid, late). Late, the
// batched run's one late wait comes before changeAt, and from its wake-up on it shows what one pass at a
// time shows.
inline void CompareOnEveryGrid(const std::function<Outcome(bool, const PassGrid&, bool)>& run, bool late,
                               uint32_t changeAt, const Expectations& e = {}) {
    for (const PassGrid& grid : PassGrids()) {
        SCOPED_TRACE(grid.name);
        const Outcome oneByOne = run(false, grid, false);
        const Outcome batched = run(true, grid, late);
        EXPECT_GE(oneByOne.shown.size(), e.minShown);
        if (late) {
            ASSERT_NE(batched.lateWokeAt, 0u);
            ASSERT_LT(batched.lateWokeAt, batched.shown.front().at + changeAt);
            ExpectSameAtEveryChange(batched, oneByOne, batched.lateWokeAt);
            continue;
        }
        ExpectSameAtEveryChange(batched, oneByOne);
        EXPECT_LE(batched.waits, oneByOne.waits + e.wakes);
        if (!IsOneMs(grid)) continue;
        if (e.sameTimesOnOneMs) {
            EXPECT_EQ(batched.shown, oneByOne.shown);
        }
        if (e.fewerWaits) {
            EXPECT_LT(batched.waits * 5, oneByOne.waits);
        }
    }
}

}  // namespace lightbatch
