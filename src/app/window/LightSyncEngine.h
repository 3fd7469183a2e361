#pragma once
// The light-sync thread's effects and loop: one colour per step for every flagged device, on a clock from
// outside so tests count passes instead of waiting. The state is kept between syncs, so a new sync goes
// on where the last one stopped.
//
// Threads: everything runs on the light-sync thread, or on a test's thread with no thread running.
#include <windows.h>

#include <cstdint>

#include "app/window/LightSyncLists.h"
#include "app/window/LightSyncSettings.h"
#include "devices/light/LightClock.h"
#include "devices/light/LightPassLoop.h"

// The thread's idle check while no device is synced, and the wait before each pass.
constexpr uint32_t kLightSyncIdleMs = 1000;
constexpr uint32_t kLightSyncPassMs = 1;

struct LightSyncState {
    uint8_t breathingPhase;
    uint8_t breathingColor;  // colour wheel position
    uint8_t cyclePosition;
    uint8_t flashOn;
    uint8_t flashColor;
    uint32_t flashToggleMs;
};

// What one pass did: Idle when no open device is synced (the thread waits its idle second).
enum class LightSyncPass { Idle, Counted, Stepped };

class CLightSyncEngine {
public:
    explicit CLightSyncEngine(ILightClock& clock = SystemLightClock()) : m_clock(&clock) {}
    // Before the thread starts.
    void SetClock(ILightClock& clock) { m_clock = &clock; }
    // Off: a pass after every 1 ms wait and a second's look while nothing is synced, as the batched
    // thread must match.
    void SetBatching(bool on) { m_batching = on; }
    ILightClock& Clock() { return *m_clock; }

    // The five steps: each computes the colour the settings give now and hands it to every flagged device.
    void StepBreathing(const LightSyncLists& lists);
    void ShowStatic(const LightSyncLists& lists);
    void StepFlash(const LightSyncLists& lists);
    void StepColorCycle(const LightSyncLists& lists);
    void LightsOff(const LightSyncLists& lists);
    // The step of an effect type; a type outside the five does nothing.
    void RunStep(uint8_t effect, const LightSyncLists& lists);

    // The colour each step shows, advancing the state as the step does.
    ZoneColor NextBreathing(const LightSyncSettings& s);
    ZoneColor NextFlash(const LightSyncSettings& s);
    ZoneColor NextColorCycle(const LightSyncSettings& s);
    static ZoneColor StaticColor(const LightSyncSettings& s);

    // Counted ticks between two steps of an effect type at a speed index; 0 for a type outside the five.
    static int StepTicks(uint8_t effect, uint8_t speed);
    // The thread's pass: the search for a synced device, the tick counter, the step when it is due.
    LightSyncPass RunPass(const LightSyncLists& lists);
    // The shared loop's pass after it counted: the step when it is due, at the pass's time; it leaves the
    // step plan on the counter for the loop to wait out.
    LightPass RunCountedPass(LightPassCounter& counter, const LightSyncLists& lists);
    // The thread body: passes until the stop event is signalled; the idle second is a wait on it.
    void Run(HANDLE stop, const LightSyncLists& lists);
    // What the shared pass loop asks of the batched thread; lists must outlive the loop.
    LightPassHooks LoopHooks(const LightSyncLists& lists);
    // The counter a new run starts from.
    void ResetTicks();

    const LightSyncState& State() const { return m_state; }
    int TickCount() const { return m_ticks; }

private:
    void RunOneByOne(HANDLE stop, const LightSyncLists& lists);
    // The time the flash goes by: the pass's inside the shared loop's pass, else the clock's.
    uint32_t NowMs() const { return m_pinned ? m_pinnedMs : m_clock->NowMs(); }

    ILightClock* m_clock;
    bool m_batching = true;
    LightSyncState m_state{};
    int m_ticks = 0;
    uint32_t m_lastTickMs = 0;
    bool m_pinned = false;
    uint32_t m_pinnedMs = 0;
};
