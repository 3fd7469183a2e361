// Light engine cost: the time of one light-thread pass per effect for each device category's zone count,
// and the CPU share of a light thread that animates an effect for 10 s the way the pad's thread does
// (1 ms wait on its stop event, 1 ms sleep, a step when the pass counter reaches the speed row, then the
// area layers). Then the mouse's own light thread as the program runs it, on the simulated mouse: the cost
// of each of its steps, and its clock reads and CPU share per mode, and while the mouse is away. Last the
// keyboard's light engine: the cost of one step of each of its modes on 126 keys, and the CPU share of a
// light thread that animates it for 10 s on the shared pass loop. Then the light-sync thread: one pass
// with a mouse and a keyboard flagged, and its CPU share over 10 s with both flagged and with none. Then the
// mouse pad on the simulated pad: the UI thread's cost of one light-timer tick (a frame of 15 zones in two
// chunks), and the CPU of its threads (light thread and listener) over 10 s per mode. Last the headset on
// the simulated headset: the UI thread's cost of one light-timer tick (a burst of twelve 17-byte light
// reports), and the CPU of its threads over 10 s per mode.
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/discovery/DeviceTables.h"
#include "app/window/LightSyncEngine.h"
#include "devices/keyboard/KeyboardLightEngine.h"
#include "devices/light/LightPassLoop.h"
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/pad/TavrinMousePadDevice.h"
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

double NowSeconds() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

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

struct ThreadArgs {
    CZoneLightEngine* engine;
    CAreaEffects* effects;
    HANDLE stop;
    long long passes;
    long long steps;
    FILETIME kernel;  // the thread's own times, taken before it ends
    FILETIME user;
};

DWORD WINAPI LightThread(void* param) {
    ThreadArgs& args = *static_cast<ThreadArgs*>(param);
    int counter = 0;
    while (WaitForSingleObject(args.stop, 1) != WAIT_OBJECT_0) {
        Sleep(1);
        ++counter;
        ++args.passes;
        if (counter >= SpeedTableValue(2, args.engine->GetEffectSettings().Speed)) {
            args.engine->StepBreathing();
            counter = 0;
            ++args.steps;
        }
        args.effects->ComposeAreaLayers(*args.engine);
    }
    FILETIME created, exited;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &args.kernel, &args.user);
    return 0;
}

double FileTimeSeconds(const FILETIME& t) {
    ULARGE_INTEGER v;
    v.LowPart = t.dwLowDateTime;
    v.HighPart = t.dwHighDateTime;
    return static_cast<double>(v.QuadPart) / 1e7;
}

double ProcessCpuSeconds() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    return FileTimeSeconds(kernel) + FileTimeSeconds(user);
}

// zones 0: no light thread at all, the process's own idle cost for comparison.
void CpuShare(int zones, const wchar_t* name, DWORD runMs) {
    CZoneLightEngine engine;
    CAreaEffects effects;
    Prepare(engine, effects, zones);
    ThreadArgs args{&engine, &effects, CreateEventW(nullptr, TRUE, FALSE, nullptr), 0, 0, {}, {}};
    const double process0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    HANDLE thread = zones ? CreateThread(nullptr, 0, LightThread, &args, 0, nullptr) : nullptr;
    Sleep(runMs);
    SetEvent(args.stop);
    if (thread) WaitForSingleObject(thread, INFINITE);
    const double wall = NowSeconds() - start;
    const double threadCpu = FileTimeSeconds(args.kernel) + FileTimeSeconds(args.user);
    const double processCpu = ProcessCpuSeconds() - process0;
    wprintf(
        L"  %-10ls %3d zones  %6.2f s  passes %6lld (%.0f/s)  steps %5lld  thread CPU %.3f s = %.2f%%  "
        L"process CPU %.3f s = %.2f%%\n",
        name, zones, wall, args.passes, args.passes / wall, args.steps, threadCpu, 100.0 * threadCpu / wall,
        processCpu, 100.0 * processCpu / wall);
    if (thread) CloseHandle(thread);
    CloseHandle(args.stop);
}

// The system clock, counting its reads: the mouse light thread reads it once per pass while the mouse is
// there.
class CountingClock : public ILightClock {
public:
    uint32_t NowMs() override {
        ++reads;
        return GetTickCount();
    }
    void SleepMs(uint32_t ms) override { Sleep(ms); }
    std::atomic<long long> reads{0};
};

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

// mode -1: the mouse is away (its channel closed), so the thread idles.
void MouseThreadShare(int mode, const char* name, DWORD runMs) {
    sim::SimMouseRig rig;
    CountingClock clock;
    CTavrinMouseDevice mouse;
    mouse.SetZoneCount(kMouseZones);
    mouse.LightEngine().SetClock(&clock);
    if (mode >= 0) rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED);
    mouse.SetLightSettings(MouseLight(mode < 0 ? MsModeBreathing : mode));
    mouse.ApplyLightSettings();
    const long long reads0 = clock.reads.load() + 1;  // the thread reads the clock once as it starts
    const double process0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    mouse.StartLightThread();
    Sleep(runMs);
    const double stopStart = NowSeconds();
    mouse.StopLightThread();
    const double stopMs = (NowSeconds() - stopStart) * 1e3;
    const double wall = NowSeconds() - start;
    const double processCpu = ProcessCpuSeconds() - process0;
    const long long passes = clock.reads.load() > reads0 ? clock.reads.load() - reads0 : 0;
    wprintf(L"  %-18hs %6.2f s  reads %6lld (%.0f/s)  process CPU %.3f s = %.2f%%  stop %.1f ms, %ls\n", name,
            wall, passes, passes / wall, processCpu, 100.0 * processCpu / wall, stopMs,
            mouse.LastLightThreadEnding() == CWorkerThread::Ending::ByItself ? L"by itself" : L"terminated");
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

struct KeyboardThreadArgs {
    CKeyboardLightEngine* light;
    CZoneLightEngine* zones;
    HANDLE stop;
    long long passes;
    long long steps;
    FILETIME kernel;
    FILETIME user;
};

// The keyboard's pass as the device runs it, on the shared loop with its batched waits and the system
// clock: the counter, the mode's step when its tick row is reached, nothing else (no area list).
DWORD WINAPI KeyboardLightThread(void* param) {
    KeyboardThreadArgs& args = *static_cast<KeyboardThreadArgs*>(param);
    const auto hold = [&args] {
        ++args.passes;
        return LightPass::Counted;
    };
    RunLightPassLoop(SystemLightClock(), args.stop, nullptr, true,
                     LightPassHooks{LightPassRule{false, 0}, hold, [&args](LightPassCounter& counter) {
                                        const KeyboardStepPlan plan = args.light->PlanStep();
                                        counter.threshold = plan.threshold;
                                        counter.steady = plan.steady;
                                        if (plan.threshold > 0 && counter.count < plan.threshold)
                                            return LightPass::Counted;
                                        if (plan.threshold > 0) counter.count = 0;
                                        args.light->RunStep(plan.mode);
                                        ++args.steps;
                                        return LightPass::Stepped;
                                    }});
    FILETIME created, exited;
    GetThreadTimes(GetCurrentThread(), &created, &exited, &args.kernel, &args.user);
    return 0;
}

void KeyboardThreadShare(int mode, DWORD runMs) {
    CZoneLightEngine zones;
    CKeyboardLightEngine light(zones);
    zones.SetZoneCount(kKeyboardLightKeys);
    KeyboardSettings(zones, mode);
    light.ChangeMode(static_cast<uint8_t>(mode), 4);
    KeyboardThreadArgs args{&light, &zones, CreateEventW(nullptr, TRUE, FALSE, nullptr), 0, 0, {}, {}};
    const double process0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    HANDLE thread = CreateThread(nullptr, 0, KeyboardLightThread, &args, 0, nullptr);
    Sleep(runMs);
    SetEvent(args.stop);
    WaitForSingleObject(thread, INFINITE);
    const double wall = NowSeconds() - start;
    const double threadCpu = FileTimeSeconds(args.kernel) + FileTimeSeconds(args.user);
    const double processCpu = ProcessCpuSeconds() - process0;
    wprintf(
        L"  %2d %-20hs %6.2f s  passes %6lld (%.0f/s)  steps %5lld  thread CPU %.3f s = %.2f%%  "
        L"process CPU %.3f s = %.2f%%\n",
        mode, KeyboardModeName(mode), wall, args.passes, args.passes / wall, args.steps, threadCpu,
        100.0 * threadCpu / wall, processCpu, 100.0 * processCpu / wall);
    CloseHandle(thread);
    CloseHandle(args.stop);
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

// The light-sync thread on the system clock as the window runs it, colour cycle at speed 4.
void LightSyncThreadShare(bool flagged, DWORD runMs) {
    SyncRig rig(flagged);
    CountingClock clock;
    CLightSyncEngine engine(clock);
    SetLightSyncSettings(LightSyncSettings{SyncEffectColorCycle, 4, 4, 1, 1, 200, 40, 10});
    CWorkerThread worker(L"light sync");
    FILETIME kernel = {}, user = {};
    const double process0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    worker.Start([&](HANDLE stop) {
        engine.Run(stop, rig.Lists());
        FILETIME created, exited;
        GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    });
    Sleep(runMs);
    worker.Stop();
    const double wall = NowSeconds() - start;
    const double threadCpu = FileTimeSeconds(kernel) + FileTimeSeconds(user);
    const double processCpu = ProcessCpuSeconds() - process0;
    wprintf(
        L"  %-18ls %6.2f s  passes %6lld (%.0f/s)  colour position %3d  thread CPU %.3f s = %.2f%%  "
        L"process CPU %.3f s = %.2f%%, %ls\n",
        flagged ? L"two flagged" : L"none flagged", wall, clock.reads.load(), clock.reads.load() / wall,
        engine.State().cyclePosition, threadCpu, 100.0 * threadCpu / wall, processCpu,
        100.0 * processCpu / wall, worker.EndedByItself() ? L"ended by itself" : L"terminated");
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
    CTavrinRecordLightDevice& Object() { return pad; }
    std::wstring EventsPath() { return rig.pad.EventsOf(sim::SimPort::Wired)->Path(); }
    static constexpr int kKind = KindMousePad;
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

// mode -1: the light thread is not started, only the listener waits; -2: the device is away.
template <class Rig>
void RecordThreadShare(int mode, const char* name, DWORD runMs) {
    Rig bench;
    CTavrinRecordLightDevice& device = bench.Object();
    CountingClock clock;
    device.LightEngine().SetClock(&clock);
    if (mode == -2) sim::SimDevice::CloseChannel(device.GetCommandChannel());
    bench.Light(mode < 0 ? RecordModeBreathing : mode);
    const std::wstring events = bench.EventsPath();
    device.OpenEventListener(events.c_str(), Rig::kKind);
    const double process0 = ProcessCpuSeconds();
    const double start = NowSeconds();
    const long long reads0 = clock.reads.load();
    if (mode != -1) device.StartLightThread();
    Sleep(runMs);
    device.StopLightThread();
    const double wall = NowSeconds() - start;
    const double processCpu = ProcessCpuSeconds() - process0;
    const long long reads = clock.reads.load() - reads0;
    device.CloseEventListener(Rig::kKind);
    wprintf(L"  %-22hs %6.2f s  clock reads %6lld (%.0f/s)  process CPU %.3f s = %.2f%%\n", name, wall, reads,
            reads / wall, processCpu, 100.0 * processCpu / wall);
}

struct NamedMode {
    int mode;
    const char* name;
};

template <class Rig>
void RecordThreadRows(const char* away, const std::vector<NamedMode>& modes, DWORD runMs) {
    RecordThreadShare<Rig>(-2, away, runMs);
    RecordThreadShare<Rig>(-1, "(listener only)", runMs);
    for (const NamedMode& m : modes) RecordThreadShare<Rig>(m.mode, m.name, runMs);
}

}  // namespace

int PadRows(DWORD runMs) {
    wprintf(L"\nThe mouse pad on the simulated pad (cable), the UI thread's light-timer tick:\n");
    PadTickCost();
    wprintf(L"\nThe mouse pad's threads at speed 4 with its listener waiting, %lu ms per mode:\n",
            static_cast<unsigned long>(runMs));
    RecordThreadRows<PadRig>("(pad away)",
                             {{RecordModeZoneWave, "zone wave"},
                              {RecordModeBreathing, "breathing"},
                              {RecordModeStatic, "static"},
                              {RecordModeRingChase, "ring chase"},
                              {RecordModeMirroredChase, "mirrored chase"},
                              {RecordModeCustom, "custom (no steps)"}},
                             runMs);
    return 0;
}

namespace {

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
    CTavrinRecordLightDevice& Object() { return headset; }
    // The headset's one collection carries its events too.
    std::wstring EventsPath() { return rig.headset.VendorOf(sim::SimPort::Wired)->Path(); }
    static constexpr int kKind = KindUsbHeadset;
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

}  // namespace

int HeadsetRows(DWORD runMs) {
    wprintf(L"\nThe headset on the simulated headset (cable), the UI thread's light-timer tick:\n");
    HeadsetTickCost();
    wprintf(L"\nThe headset's threads at speed 4 with its listener waiting, %lu ms per mode:\n",
            static_cast<unsigned long>(runMs));
    RecordThreadRows<HeadsetRig>("(headset away)",
                                 {{RecordModeZoneWave, "zone wave"},
                                  {RecordModeBreathing, "breathing"},
                                  {RecordModeStatic, "static"},
                                  {RecordModeMirroredChase, "mirrored chase"},
                                  {RecordModeCustom, "custom (no steps)"}},
                                 runMs);
    return 0;
}

int LightSyncRows(DWORD runMs) {
    LightSyncPassCosts();
    wprintf(
        L"\nThe light-sync thread, colour cycle at speed 4, %lu ms each (passes: clock reads, one per\n"
        L"pass while a device is synced, none while it idles):\n",
        static_cast<unsigned long>(runMs));
    LightSyncThreadShare(true, runMs);
    LightSyncThreadShare(false, runMs);
    return 0;
}

int main(int argc, char** argv) {
    // An optional first argument shortens the CPU run (milliseconds) for quick checks.
    const DWORD runMs = argc > 1 ? static_cast<DWORD>(atoi(argv[1])) : 10000;
    // A second argument "sync" runs only the light-sync rows.
    if (argc > 2 && strcmp(argv[2], "sync") == 0) return LightSyncRows(runMs);
    // "pad" runs only the mouse pad's rows.
    if (argc > 2 && strcmp(argv[2], "pad") == 0) return PadRows(runMs);
    // "headset" runs only the headset's rows.
    if (argc > 2 && strcmp(argv[2], "headset") == 0) return HeadsetRows(runMs);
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

    wprintf(L"\nLight thread animating breathing (speed 4) with area layers, %lu ms per device category:\n",
            static_cast<unsigned long>(runMs));
    CpuShare(0, L"(idle)", runMs);
    for (int r = 0; r < rows; ++r)
        CpuShare(DevicePageTable[r].ledCount, DeviceCategoryTable[r].kindName.GetData(), runMs);

    MouseStepCosts();
    wprintf(
        L"\nThe mouse light thread at speed 4 on the simulated mouse (cable), %lu ms per mode\n"
        L"(clock reads, not passes: the loop reads the clock up to three times a pass, the custom mode\n"
        L"player once more; passes that cannot change a colour are waited out in one wait):\n",
        static_cast<unsigned long>(runMs));
    MouseThreadShare(-1, "(mouse away)", runMs);
    for (int mode : {MsModeBreathing, MsModeStatic, MsModeZoneWave, MsModeRingChase, MsModeCustom})
        for (const auto& m : kMouseModes)
            if (m.mode == mode) MouseThreadShare(m.mode, m.name, runMs);

    KeyboardStepCosts();
    wprintf(L"\nThe keyboard light thread animating its effect at speed 4 on 126 keys, %lu ms per mode:\n",
            static_cast<unsigned long>(runMs));
    for (int mode : {KbModeColumnWave, KbModeKeyOrderWave, KbModeBreathing, KbModeStatic, KbModeRandomSparkle,
                     KbModeKeySweep, KbModeReactiveFade})
        KeyboardThreadShare(mode, runMs);
    LightSyncRows(runMs);
    PadRows(runMs);
    return HeadsetRows(runMs);
}
