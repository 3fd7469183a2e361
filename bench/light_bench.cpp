// Light engine cost. First what one pass or step costs with no waits: a light-thread pass per effect for
// each device category's zone count, each mouse and keyboard mode's step, a light-sync pass, and the UI
// thread's light-timer tick of the mouse pad and the headset on their simulated devices. Then the light
// threads themselves, as each device kind runs them on its simulated device at speed 4, every mode once with
// its passes batched and once one by one, and the light-sync thread per effect: passes its counter
// counted, steps and wake-ups per second, and the thread's own CPU. Many threads run at once, each with
// its own device object, so that windows long enough for Wine's 10 ms CPU steps still end within minutes.
//
//   light_bench.exe [group ms, 22000] [steps | threads | mouse | keyboard | pad | headset | sync] [at once,
//   16]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/discovery/DeviceTables.h"
#include "app/window/LightSyncEngine.h"
#include "devices/keyboard/KeyboardLightEngine.h"
#include "devices/light/LightPassLoop.h"
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "common/LightRuns.h"
#include "common/LoadAverage.h"
#include "program_cost/ServerCpu.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/light/LightSyncWake.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "sim/SimHeadset.h"
#include "sim/SimPad.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightTables.h"
#include "devices/light/ZoneLightEngine.h"

namespace {

struct Effect {
    const char* name;
    void (*pass)(CZoneLightEngine&, CAreaEffects&);
};

void Compose(CZoneLightEngine& e, CAreaEffects& a) { a.ComposeAreaLayers(e); }

const Effect kEffects[] = {
    {"breathing", [](CZoneLightEngine& e, CAreaEffects& a) { e.StepBreathing(), Compose(e, a); }},
    {"palette breathing",
     [](CZoneLightEngine& e, CAreaEffects& a) { e.StepPaletteBreathing(), Compose(e, a); }},
    {"static", [](CZoneLightEngine& e, CAreaEffects& a) { e.ShowStaticColor(), Compose(e, a); }},
    {"colour cycle", [](CZoneLightEngine& e, CAreaEffects& a) { e.StepColorCycle(), Compose(e, a); }},
    {"flash", [](CZoneLightEngine& e, CAreaEffects& a) { e.StepFlash(), Compose(e, a); }},
    {"palette flash", [](CZoneLightEngine& e, CAreaEffects& a) { e.StepPaletteFlash(), Compose(e, a); }},
    {"off", [](CZoneLightEngine& e, CAreaEffects& a) { e.TurnLightsOff(), Compose(e, a); }},
    {"custom steps", [](CZoneLightEngine& e, CAreaEffects& a) { a.StepAreaEffects(e), Compose(e, a); }},
    {"area layers only", Compose},
};

LightSettingsImage AnimatedSettings() {
    LightSettingsImage s{};
    s[kLightBrightness] = 4;
    s[kLightSpeed] = 4;
    s[kLightDirection] = 1;
    s[kLightMultiColor] = 1;
    return s;
}

// Every zone has a layer of its own, so the layers cost what they can.
std::vector<AreaEntry> MixedAreaList(int zones) {
    std::vector<AreaEntry> list;
    for (int i = 0; i < zones; ++i) {
        list.push_back(
            AreaEntry{static_cast<uint8_t>(i % 5), 4, 4, 0, static_cast<uint8_t>(i % 2), 200, 100, 50, 1});
    }
    return list;
}

std::vector<CustomStep> CustomSteps() {
    std::vector<CustomStep> steps;
    for (uint8_t mode : {0, 1, 2, 4, 5}) {
        CustomStep s{};
        s.Mode = mode;
        s.Brightness = 4;
        s.Speed = 4;
        s.MultiColor = 1;
        s.duration = 500;
        steps.push_back(s);
    }
    return steps;
}

void Prepare(CZoneLightEngine& engine, CAreaEffects& effects, int zones) {
    engine.SetZoneCount(zones);
    engine.SetLightSettings(AnimatedSettings());
    engine.SetAreaList(MixedAreaList(zones));
    engine.SetEffectSteps(CustomSteps());
    effects.ResetAreaLayers(engine);
}

using bench::NowSeconds;
using bench::ProcessCpuSeconds;

double PassNanoseconds(const Effect& effect, int zones) {
    CZoneLightEngine engine;
    CAreaEffects effects;
    Prepare(engine, effects, zones);
    const int passes = 200000;
    for (int i = 0; i < 1000; ++i) effect.pass(engine, effects);
    const double start = NowSeconds();
    for (int i = 0; i < passes; ++i) effect.pass(engine, effects);
    return (NowSeconds() - start) * 1e9 / passes;
}

LightSettings MouseLight(int mode) {
    LightSettings light{};
    light.Mode = static_cast<uint8_t>(mode);
    light.Brightness = 4;
    light.Speed = 4;
    light.Direction = 1;
    light.MultiColor = 1;
    light.Red = 200;
    return light;
}

const int kMouseZones = 6;
const struct {
    int mode;
    const char* name;
} kMouseModes[] = {{MsModeColorCycle, "colour cycle"},
                   {MsModeBreathing, "breathing"},
                   {MsModeStatic, "static"},
                   {MsModeFixedColorBreathing, "fixed breathing"},
                   {MsModeOff, "off"},
                   {MsModeCustom, "custom (no steps)"},
                   {MsModeFixedPattern, "fixed pattern"},
                   {MsModePaletteFlash, "palette flash"},
                   {MsModePaletteBreathing, "palette breathing"},
                   {MsModeZoneWave, "zone wave"},
                   {MsModeRingChase, "ring chase"},
                   {MsModeFlash, "flash"}};

void MouseStepCosts() {
    CTavrinMouseDevice mouse;
    mouse.SetZoneCount(kMouseZones);
    wprintf(L"\nMouse light steps on %d zones, ns per step:\n", kMouseZones);
    for (const auto& m : kMouseModes) {
        mouse.SetLightSettings(MouseLight(m.mode));
        mouse.ApplyLightSettings();
        const int steps = 200000;
        for (int i = 0; i < 1000; ++i) mouse.RunLightStep(static_cast<uint8_t>(m.mode));
        const double start = NowSeconds();
        for (int i = 0; i < steps; ++i) mouse.RunLightStep(static_cast<uint8_t>(m.mode));
        wprintf(L"  %-18hs %8.0f\n", m.name, (NowSeconds() - start) * 1e9 / steps);
    }
}

// The keyboard's effects with multicolour at speed 4, as the page previews them.
void KeyboardSettings(CZoneLightEngine& zones, int mode) {
    LightSettingsImage s = AnimatedSettings();
    s[kLightMode] = static_cast<uint8_t>(mode);
    s[kLightRed] = 200;
    zones.SetLightSettings(s);
}

const char* KeyboardModeName(int mode) {
    static const char* const kNames[] = {"",
                                         "column wave",
                                         "smooth column wave",
                                         "key order wave",
                                         "colour cycle",
                                         "breathing",
                                         "static",
                                         "reactive fade",
                                         "key wave",
                                         "key flash",
                                         "random sparkle",
                                         "key colour cycle",
                                         "row wave",
                                         "centre wave",
                                         "demo sequence",
                                         "key breathing",
                                         "edge wave",
                                         "preset colour",
                                         "ring wave",
                                         "area effects",
                                         "custom light",
                                         "running key",
                                         "staggered breathing",
                                         "flash",
                                         "key sweep",
                                         "ripple",
                                         "palette breathing",
                                         "palette flash",
                                         "off"};
    return mode >= 0 && mode <= KbModeOff ? kNames[mode] : "?";
}

// The key press modes get a press and a release now and then, so their per-key work is part of the cost.
void FeedKeys(CKeyboardLightEngine& light, int n) {
    if (n % 64 == 0) light.DispatchKeyEffect(KeyOrderKey(n / 64 % 107), 1 + n / 64 % 2);
}

// Mode 20's custom colours belong to the device; mode 19 plays the custom steps and area effects.
void KeyboardStepCosts() {
    wprintf(L"\nKeyboard light steps on %d keys (multicolour, speed 4), ns per step:\n", kKeyboardLightKeys);
    for (int mode = KbModeColumnWave; mode <= KbModeOff; ++mode) {
        if (mode == KbModeCustomLight) continue;
        CZoneLightEngine zones;
        CKeyboardLightEngine light(zones);
        CAreaEffects effects;
        Prepare(zones, effects, kKeyboardLightKeys);
        KeyboardSettings(zones, mode);
        light.ChangeMode(static_cast<uint8_t>(mode), 4);
        auto step = [&](int n) {
            FeedKeys(light, n);
            if (!light.RunStep(static_cast<uint8_t>(mode))) effects.StepAreaEffects(zones);
        };
        const int steps = 100000;
        for (int i = 0; i < 1000; ++i) step(i);
        const double start = NowSeconds();
        for (int i = 0; i < steps; ++i) step(i);
        wprintf(L"  %2d %-20hs %8.0f\n", mode, KeyboardModeName(mode), (NowSeconds() - start) * 1e9 / steps);
    }
}

// A mouse (open, on the simulated mouse) and a keyboard object (126 zones, its device away), both in the
// sync unless told otherwise; the keyboard still takes every colour since the mouse keeps the thread up.
struct SyncRig {
    explicit SyncRig(bool flagged) {
        mouse.SetKindAndRole(KindMouse, 0);
        mouse.SetZoneCount(kMouseZones);
        rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED);
        keyboard.SetKindAndRole(KindKeyboard, 0);
        keyboard.SetZoneCount(126);
        mouse.SetLightSync(flagged ? 1 : 0);
        keyboard.SetLightSync(flagged ? 1 : 0);
        mice = {&mouse};
        keyboards = {&keyboard};
    }
    LightSyncLists Lists() { return LightSyncLists{mice, keyboards, none, none}; }
    sim::SimMouseRig rig;
    CTavrinUSBDevice mouse;
    CTavrinUSBDevice keyboard;
    std::vector<CTavrinUSBDevice*> mice, keyboards, none;
};

// A clock that moves 2 ms at each read, so every pass counts a tick.
class TickingClock : public ILightClock {
public:
    uint32_t NowMs() override { return now += 2; }
    void SleepMs(uint32_t) override {}
    uint32_t now = 0;
};

void LightSyncPassCosts() {
    wprintf(
        L"\nOne light-sync pass with a mouse (6 zones) and a keyboard (126 zones) flagged, ns\n"
        L"(a tick every pass; the effect's step every 7th at speed 4, its cost shared by the 7):\n");
    const struct {
        const char* name;
        uint8_t effect;
    } effects[] = {{"breathing", SyncEffectBreathing},
                   {"static", SyncEffectStatic},
                   {"flash", SyncEffectFlash},
                   {"colour cycle", SyncEffectColorCycle},
                   {"off", SyncEffectOff}};
    for (const auto& e : effects) {
        SyncRig rig(true);
        TickingClock clock;
        CLightSyncEngine engine(clock);
        SetLightSyncSettings(LightSyncSettings{e.effect, 4, 4, 1, 1, 200, 40, 10});
        engine.ResetTicks();
        const int passes = 700000;
        for (int i = 0; i < 7000; ++i) engine.RunPass(rig.Lists());
        const double start = NowSeconds();
        for (int i = 0; i < passes; ++i) engine.RunPass(rig.Lists());
        wprintf(L"  %-18hs %8.1f\n", e.name, (NowSeconds() - start) * 1e9 / passes);
    }
    SetLightSyncSettings(LightSyncSettings{});
}

// The pad as the main window connects it, on the simulated pad by cable, light thread not started.
struct PadRig {
    PadRig() {
        pad.SetZoneCount(sim::kSimPadZoneCount);
        rig.pad.OpenChannel(pad.GetCommandChannel());
    }
    void Light(int mode) {
        LightSettings light = MouseLight(mode);
        pad.SetLightSettings(light);
        pad.ApplyLightSettings();
    }
    sim::SimPadRig rig;
    CTavrinMousePadDevice pad;
};

void PadTickCost() {
    PadRig bench;
    bench.Light(RecordModeZoneWave);
    for (int i = 0; i < 20; ++i) bench.pad.OutputLightFrame();
    const int ticks = 1000;
    const double cpu0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    for (int i = 0; i < ticks; ++i) {
        bench.pad.StepZoneWave();
        bench.pad.OutputLightFrame();
    }
    const double wall = NowSeconds() - start;
    const double cpu = ProcessCpuSeconds() - cpu0;
    wprintf(
        L"  one tick (zone wave step + frame of 15 zones, 24 + 21 bytes): %.1f us wall, %.1f us process CPU "
        L"(device side included), %d chunks\n",
        wall * 1e6 / ticks, cpu * 1e6 / ticks, bench.rig.pad.device.firmware.LightChunkCount());
}

// The headset as the main window connects it, on the simulated headset by cable, light thread not started.
struct HeadsetRig {
    HeadsetRig() {
        headset.SetZoneCount(sim::kSimHeadsetZoneCount);
        rig.headset.OpenChannel(headset.GetCommandChannel());
    }
    void Light(int mode) {
        LightSettings light = MouseLight(mode);
        headset.SetLightSettings(light);
        headset.ApplyLightSettings();
    }
    sim::SimHeadsetRig rig;
    CTavrinHS9170Device headset;
};

void HeadsetTickCost() {
    HeadsetRig bench;
    bench.Light(RecordModeZoneWave);
    for (int i = 0; i < 20; ++i) bench.headset.OutputLightFrame();
    const int ticks = 1000;
    const double cpu0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    for (int i = 0; i < ticks; ++i) {
        bench.headset.StepZoneWave();
        bench.headset.OutputLightFrame();
    }
    const double wall = NowSeconds() - start;
    const double cpu = ProcessCpuSeconds() - cpu0;
    wprintf(
        L"  one tick (zone wave step + burst of 12 light reports of 17 bytes): %.1f us wall, %.1f us process "
        L"CPU (device side included), %zu reports\n",
        wall * 1e6 / ticks, cpu * 1e6 / ticks, bench.rig.headset.LightReportCount());
}

// What one pass or one step costs, on this thread, with no waits.
void OnePassCosts() {
    const int rows =
        DevicePageTableCount < DeviceCategoryTableCount ? DevicePageTableCount : DeviceCategoryTableCount;
    wprintf(L"One light-thread pass (effect step + area layers on every zone), ns:\n");
    wprintf(L"  %-18ls", L"effect");
    for (int r = 0; r < rows; ++r)
        wprintf(L" %8ls(%3d)", DeviceCategoryTable[r].kindName.GetData(), DevicePageTable[r].ledCount);
    wprintf(L"\n");
    for (const Effect& effect : kEffects) {
        wprintf(L"  %-18hs", effect.name);
        for (int r = 0; r < rows; ++r)
            wprintf(L" %13.0f", PassNanoseconds(effect, DevicePageTable[r].ledCount));
        wprintf(L"\n");
    }
    MouseStepCosts();
    KeyboardStepCosts();
    LightSyncPassCosts();
    wprintf(L"\nThe mouse pad on the simulated pad (cable), the UI thread's light-timer tick:\n");
    PadTickCost();
    wprintf(L"\nThe headset on the simulated headset (cable), the UI thread's light-timer tick:\n");
    HeadsetTickCost();
    fflush(stdout);
}

// ---- Light threads, many at once ----

// One simulated HID class with every kind plugged; each run opens its own channel on it.
struct Sims {
    sim::SimHidBackend backend;
    sim::ScopedHidBackend installed{backend};
    sim::SimMouse mouse{backend};
    sim::SimKeyboard keyboard{backend};
    sim::SimPad pad{backend};
    sim::SimHeadset headset{backend};
};

// A device object and its light thread's loop as the device runs it, the bench's tally around each pass.
// Nothing wakes it, so the wake event is left out.
template <class Device>
class DeviceRun : public bench::LightRun {
public:
    using bench::LightRun::LightRun;
    void Body(HANDLE stop) override {
        RunLightPassLoop(clock, stop, nullptr, batching, bench::TallyHooks(tally, device.LightLoopHooks()));
    }
    Device device;
};

struct KindRig {
    const char* kind;
    int zones;
    std::function<bool(CHidCommandChannel&)> open;
};

// mode -1: the device is away (its channel closed), the rest as a device at speed 4.
template <class Device>
bench::LightRunMaker DeviceRunMaker(const KindRig& rig, int mode, const char* name, bool batching) {
    return [rig, mode, name, batching]() -> std::unique_ptr<bench::LightRun> {
        auto run = std::make_unique<DeviceRun<Device>>(rig.kind, name, batching);
        Device& device = run->device;
        device.SetZoneCount(rig.zones);
        device.LightEngine().SetClock(&run->clock);
        if (mode >= 0) rig.open(device.GetCommandChannel());
        device.SetLightSettings(MouseLight(mode < 0 ? 1 : mode));
        device.ApplyLightSettings();
        device.SetLightBatching(batching);
        return run;
    };
}

struct NamedMode {
    int mode;
    const char* name;
};

// The same row batched and one by one, with the kind its name can be picked by.
struct RunPair {
    std::string kind;
    std::string mode;
    std::vector<bench::LightRunMaker> makers;
};

const NamedMode kRecordModes[] = {{RecordModeZoneWave, "zone wave"},
                                  {RecordModeColorCycle, "colour cycle"},
                                  {RecordModeBreathing, "breathing"},
                                  {RecordModeStatic, "static"},
                                  {RecordModeFlash, "flash"},
                                  {RecordModeCustom, "custom (no steps)"},
                                  {RecordModeRingChase, "ring chase"},
                                  {RecordModeMirroredChase, "mirrored chase"},
                                  {RecordModeOff, "off"}};

std::vector<NamedMode> MouseModes() {
    std::vector<NamedMode> modes;
    for (const auto& m : kMouseModes) modes.push_back(NamedMode{m.mode, m.name});
    return modes;
}

// Mode 20's colours belong to the device; every other mode as the page previews it.
std::vector<NamedMode> KeyboardModes() {
    std::vector<NamedMode> modes;
    for (int mode = KbModeColumnWave; mode <= KbModeOff; ++mode)
        if (mode != KbModeCustomLight) modes.push_back(NamedMode{mode, KeyboardModeName(mode)});
    return modes;
}

// A pair of runs per mode, batched first, after the kind's "(away)" pair.
template <class Device>
void AddKindPairs(std::vector<RunPair>& pairs, const KindRig& rig, const std::vector<NamedMode>& modes) {
    std::vector<NamedMode> all = {NamedMode{-1, "(away)"}};
    all.insert(all.end(), modes.begin(), modes.end());
    for (const NamedMode& m : all)
        pairs.push_back(RunPair{rig.kind,
                                m.name,
                                {DeviceRunMaker<Device>(rig, m.mode, m.name, true),
                                 DeviceRunMaker<Device>(rig, m.mode, m.name, false)}});
}

// The light-sync thread with a mouse (open) and a keyboard object (away) of its own, both flagged or none;
// the keyboard still takes every colour since the mouse keeps the thread up. The effect's settings are
// shared by every sync thread, so a group holds one effect.
class SyncRun : public bench::LightRun {
public:
    SyncRun(Sims& sims, uint8_t effect, const char* name, bool flagged, bool batching)
        : LightRun("light sync", name, batching), m_effect(effect) {
        mouse.SetKindAndRole(KindMouse, 0);
        mouse.SetZoneCount(kMouseZones);
        sims.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED);
        keyboard.SetKindAndRole(KindKeyboard, 0);
        keyboard.SetZoneCount(kKeyboardLightKeys);
        mouse.SetLightSync(flagged ? 1 : 0);
        keyboard.SetLightSync(flagged ? 1 : 0);
        mice = {&mouse};
        keyboards = {&keyboard};
        engine.SetClock(clock);
        engine.SetBatching(batching);
    }
    void BeforeGroup() override {
        SetLightSyncSettings(LightSyncSettings{m_effect, 4, 4, 1, 1, 200, 40, 10});
    }
    void Body(HANDLE stop) override {
        if (batching) {
            const LightSyncLists lists = Lists();
            RunLightPassLoop(clock, stop, LightSyncWakeEvent(), true,
                             bench::TallyHooks(tally, engine.LoopHooks(lists)));
        } else {
            RunOneByOne(stop);
        }
    }

private:
    LightSyncLists Lists() { return LightSyncLists{mice, keyboards, none, none}; }
    // The thread's loop one pass at a time, its tick counter read around each pass.
    void RunOneByOne(HANDLE stop) {
        engine.ResetTicks();
        for (;;) {
            if (clock.WaitMs(stop, nullptr, kLightSyncPassMs) == LightWake::Stopped) break;
            const int ticks = engine.TickCount();
            const LightSyncPass pass = engine.RunPass(Lists());
            if (pass == LightSyncPass::Stepped) ++tally.steps;
            if (pass == LightSyncPass::Stepped || engine.TickCount() != ticks) ++tally.counted;
            if (pass != LightSyncPass::Idle) continue;
            if (clock.WaitMs(stop, nullptr, kLightSyncIdleMs) == LightWake::Stopped) break;
        }
    }

    uint8_t m_effect;
    CTavrinUSBDevice mouse;
    CTavrinUSBDevice keyboard;
    std::vector<CTavrinUSBDevice*> mice, keyboards, none;
    CLightSyncEngine engine;
};

std::vector<RunPair> SyncPairs(Sims& sims) {
    const struct {
        uint8_t effect;
        const char* name;
        bool flagged;
    } rows[] = {{SyncEffectBreathing, "breathing", true},
                {SyncEffectStatic, "static", true},
                {SyncEffectFlash, "flash", true},
                {SyncEffectColorCycle, "colour cycle", true},
                {SyncEffectOff, "off", true},
                {SyncEffectColorCycle, "(none flagged)", false}};
    std::vector<RunPair> pairs;
    for (const auto& r : rows) {
        Sims* s = &sims;
        auto maker = [s, r](bool batching) -> bench::LightRunMaker {
            return [s, r, batching] {
                return std::make_unique<SyncRun>(*s, r.effect, r.name, r.flagged, batching);
            };
        };
        pairs.push_back(RunPair{"light sync", r.name, {maker(true), maker(false)}});
    }
    return pairs;
}

std::vector<RunPair> DevicePairs(Sims& sims) {
    Sims* s = &sims;
    const KindRig cable{"mouse (cable)", kMouseZones,
                        [s](CHidCommandChannel& c) { return s->mouse.OpenChannel(c, HID_INTERFACE_WIRED); }};
    const KindRig receiver{"mouse (receiver)", kMouseZones, [s](CHidCommandChannel& c) {
                               return s->mouse.OpenChannel(c, HID_INTERFACE_RECEIVER);
                           }};
    const KindRig keyboard{"keyboard", kKeyboardLightKeys, [s](CHidCommandChannel& c) {
                               return s->keyboard.OpenChannel(c, HID_INTERFACE_WIRED);
                           }};
    const KindRig pad{"mouse pad", sim::kSimPadZoneCount,
                      [s](CHidCommandChannel& c) { return s->pad.OpenChannel(c); }};
    const KindRig headset{"headset", sim::kSimHeadsetZoneCount,
                          [s](CHidCommandChannel& c) { return s->headset.OpenChannel(c); }};
    const std::vector<NamedMode> recordModes(std::begin(kRecordModes), std::end(kRecordModes));
    std::vector<RunPair> pairs;
    AddKindPairs<CTavrinMouseDevice>(pairs, cable, MouseModes());
    AddKindPairs<CTavrinMouseDevice>(pairs, receiver, MouseModes());
    AddKindPairs<CTavrinKeyboardDevice>(pairs, keyboard, KeyboardModes());
    AddKindPairs<CTavrinMousePadDevice>(pairs, pad, recordModes);
    AddKindPairs<CTavrinHS9170Device>(pairs, headset, recordModes);
    return pairs;
}

// Batched and one-by-one threads run in groups of their own, so that a group's process and wine-server CPU
// belong to one way. A group takes at most one light-sync thread, as their effect's settings are shared.
std::vector<std::vector<bench::LightRunMaker>> Groups(const std::vector<RunPair>& syncs,
                                                      const std::vector<RunPair>& devices, size_t way,
                                                      size_t together) {
    const size_t total = syncs.size() + devices.size();
    const size_t count = std::max(syncs.size(), (total + together - 1) / together);
    std::vector<std::vector<bench::LightRunMaker>> groups(count);
    for (size_t i = 0; i < syncs.size(); ++i) groups[i].push_back(syncs[i].makers[way]);
    // The device threads fill the groups evenly.
    size_t next = 0;
    for (const RunPair& pair : devices) {
        while (groups[next].size() * count > total) next = (next + 1) % count;
        groups[next].push_back(pair.makers[way]);
        next = (next + 1) % count;
    }
    return groups;
}

struct GroupResult {
    bool batching;
    size_t threads;
    double ownCpu;
    bench::GroupFigures figures;
};

void PrintGroups(const std::vector<GroupResult>& groups) {
    wprintf(
        L"\nEach group's CPU in %% of one core over its window: the bench process, the light threads' own "
        L"share of it,\nand the wine server (which every wait and wake of a Wine thread goes through)\n\n");
    wprintf(
        L"| group | passes | threads | process CPU %% | threads' own %% | wine server %% |\n"
        L"|---|---|---|---|---|---|\n");
    double process[2] = {}, own[2] = {}, server[2] = {};
    size_t threads[2] = {};
    for (size_t g = 0; g < groups.size(); ++g) {
        const GroupResult& r = groups[g];
        wprintf(L"| %zu | %ls | %zu | %.2f | %.2f | %.2f |\n", g + 1, r.batching ? L"batched" : L"one by one",
                r.threads, r.figures.processPercent, r.ownCpu, r.figures.serverPercent);
        const int way = r.batching ? 0 : 1;
        process[way] += r.figures.processPercent, own[way] += r.ownCpu,
            server[way] += r.figures.serverPercent;
        threads[way] += r.threads;
    }
    for (int way = 0; way < 2; ++way) {
        if (!threads[way]) continue;
        const double n = static_cast<double>(threads[way]);
        wprintf(L"| per thread | %ls | 1 | %.3f | %.3f | %.3f |\n", way == 0 ? L"batched" : L"one by one",
                process[way] / n, own[way] / n, server[way] / n);
    }
}

struct RunResult {
    std::string kind, mode;
    bench::RunFigures batched, oneByOne;
};

void PrintResults(const std::vector<RunResult>& results) {
    wprintf(
        L"\nPer second, and the thread's own CPU in %% of one core from 1 s after its start to 1 s before "
        L"its "
        L"stop;\neach pair: passes batched / one by one. Passes: counts of the counter the effect steps by, "
        L"those\ncredited after a batched wait included. Wake-ups: waits that returned.\n\n");
    wprintf(
        L"| kind | mode (speed 4) | passes/s | steps/s | wake-ups/s | thread CPU %% |\n"
        L"|---|---|---|---|---|---|\n");
    for (const RunResult& r : results) {
        wprintf(L"| %hs | %hs | %.0f / %.0f | %.1f / %.1f | %.1f / %.1f | %.2f / %.2f |\n", r.kind.c_str(),
                r.mode.c_str(), r.batched.passes, r.oneByOne.passes, r.batched.steps, r.oneByOne.steps,
                r.batched.wakes, r.oneByOne.wakes, r.batched.cpuPercent, r.oneByOne.cpuPercent);
    }
}

void RecordResult(std::vector<RunResult>& results, const bench::LightRun& run) {
    for (RunResult& r : results) {
        if (r.kind != run.kind || r.mode != run.mode) continue;
        (run.batching ? r.batched : r.oneByOne) = run.figures;
        return;
    }
    RunResult r{run.kind, run.mode, {}, {}};
    (run.batching ? r.batched : r.oneByOne) = run.figures;
    results.push_back(r);
}

void LightThreadRows(DWORD runMs, const char* filter, size_t together) {
    Sims sims;
    auto matches = [filter](const RunPair& pair) {
        return !filter || pair.kind.find(filter) != std::string::npos;
    };
    std::vector<RunPair> syncs, devices;
    for (auto& pair : SyncPairs(sims))
        if (matches(pair)) syncs.push_back(pair);
    for (auto& pair : DevicePairs(sims))
        if (matches(pair)) devices.push_back(pair);
    std::vector<std::vector<bench::LightRunMaker>> groups;
    const auto batched = Groups(syncs, devices, 0, together);
    const auto oneByOne = Groups(syncs, devices, 1, together);
    for (size_t g = 0; g < batched.size() || g < oneByOne.size(); ++g) {
        if (g < batched.size()) groups.push_back(batched[g]);
        if (g < oneByOne.size()) groups.push_back(oneByOne[g]);
    }
    const DWORD serverPid = FindWineServer();
    wprintf(
        L"\nLight threads at speed 4, each mode batched and one by one, up to %zu threads at once for %lu "
        L"ms\n"
        L"per group (%zu groups); wine server %ls; load average at start: %hs\n",
        together, static_cast<unsigned long>(runMs), groups.size(),
        serverPid ? (L"pid " + std::to_wstring(serverPid)).c_str() : L"not found",
        bench::LoadAverage().c_str());
    // The table keeps the order of the kinds and their modes, whatever group ran them.
    std::vector<RunResult> results;
    for (const auto* pairs : {&devices, &syncs})
        for (const RunPair& pair : *pairs) results.push_back(RunResult{pair.kind, pair.mode, {}, {}});
    std::vector<GroupResult> groupResults;
    for (size_t g = 0; g < groups.size(); ++g) {
        std::vector<std::unique_ptr<bench::LightRun>> runs;
        for (const auto& maker : groups[g]) runs.push_back(maker());
        const bench::GroupFigures figures = bench::RunGroup(runs, runMs, serverPid);
        double threads = 0;
        for (auto& run : runs) threads += run->figures.cpuPercent, RecordResult(results, *run);
        groupResults.push_back(GroupResult{runs.front()->batching, runs.size(), threads, figures});
        wprintf(
            L"  group %zu/%zu (%ls): %zu threads, process CPU %.2f %% of one core, their own %.2f %%, "
            L"wine server %.2f %%\n",
            g + 1, groups.size(), runs.front()->batching ? L"batched" : L"one by one", runs.size(),
            figures.processPercent, threads, figures.serverPercent);
        fflush(stdout);
    }
    PrintGroups(groupResults);
    PrintResults(results);
    wprintf(L"load average at end: %hs\n", bench::LoadAverage().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    // First argument: each group's run in milliseconds (at least 20 s measured, as Wine counts thread time
    // in 10 ms steps). Second: "steps" for the one-pass costs alone, "threads" for the light threads alone,
    // or a kind's name ("mouse", "keyboard", "pad", "headset", "sync") for its threads alone. Third: how
    // many threads run at once.
    const DWORD runMs = argc > 1 ? static_cast<DWORD>(atoi(argv[1])) : 22000;
    const char* only = argc > 2 ? argv[2] : nullptr;
    const size_t together = argc > 3 && atoi(argv[3]) > 0 ? static_cast<size_t>(atoi(argv[3])) : 16;
    const bool threadsOnly = only && strcmp(only, "steps") != 0;
    const char* kindFilter =
        only && strcmp(only, "threads") != 0 && strcmp(only, "steps") != 0 ? only : nullptr;
    wprintf(L"load average at start: %hs\n", bench::LoadAverage().c_str());
    if (!threadsOnly) OnePassCosts();
    if (!only || strcmp(only, "steps") != 0) LightThreadRows(runMs, kindFilter, together);
    return 0;
}
