// The light sync: one colour a tick for every flagged device's zones (worker 8). The window only hands its
// device lists to the engine, which keeps the effect state and the clock.
#include "app/window/MainWnd.h"

#include <atomic>

namespace {

std::atomic<bool> g_lightBatching{true};

}  // namespace

void CMainWnd::SetLightBatchingForAll(bool on) { g_lightBatching.store(on); }

bool CMainWnd::IsLightBatchingForAll() { return g_lightBatching.load(); }

LightSyncLists CMainWnd::LightLists() const {
    return LightSyncLists{GetMice(), GetKeyboards(), GetMousePads(), GetHeadsets()};
}

void CMainWnd::SyncStepBreathing() { m_lightSync.StepBreathing(LightLists()); }

void CMainWnd::SyncShowStatic() { m_lightSync.ShowStatic(LightLists()); }

void CMainWnd::SyncStepFlash() { m_lightSync.StepFlash(LightLists()); }

void CMainWnd::SyncStepColorCycle() { m_lightSync.StepColorCycle(LightLists()); }

void CMainWnd::SyncLightsOff() { m_lightSync.LightsOff(LightLists()); }

void CMainWnd::BroadcastSyncColor(uint8_t red, uint8_t green, uint8_t blue, uint8_t level) {
    ::BroadcastSyncColor(LightLists(), ZoneColor{red, green, blue, level});
}

void CMainWnd::LightSyncThreadProc(HANDLE stopEvent) {
    if (!IsLightBatchingForAll()) m_lightSync.SetBatching(false);
    m_lightSync.Run(stopEvent, LightLists());
}
