// The light thread every device kind runs, and how it reaches the page preview. The kind says what a pass
// runs; the loop decides how long to wait between passes, so a quiet effect costs one wake per step and a
// steady one none at all until something it shows changes.
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/LightSyncWake.h"

void CTavrinUSBDevice::StartLightThread() {
    StopLightThread();
    m_noticedZones.clear();
    m_lightThread.Start([this](HANDLE stop) {
        RunLightLoop(stop);
        DebugOutput(LightThreadEndLine());
    });
}

void CTavrinUSBDevice::StopLightThread() { m_lightThread.Stop(kLightStopMs); }

void CTavrinUSBDevice::RunLightLoop(HANDLE stop) {
    RunLightPassLoop(m_engine.Clock(), stop, m_lightWake.Get(), m_lightBatching, LightLoopHooks());
}

LightPassHooks CTavrinUSBDevice::LightLoopHooks() {
    return LightPassHooks{LightCountRule(), [this] { return LightPassHold(); },
                          [this](LightPassCounter& counter) { return RunCountedLightPass(counter); }};
}

void CTavrinUSBDevice::WakeLightThread() {
    if (m_lightWake.IsValid()) ::SetEvent(m_lightWake.Get());
}

void CTavrinUSBDevice::SetLightSync(int on) {
    m_commandChannel.lightSync = on;
    WakeLightThread();
    WakeLightSync();
}

// A light thread whose channel is closed, and the light sync while no synced device is open, wait for this.
void CTavrinUSBDevice::NoticeChannelState() {
    WakeLightThread();
    WakeLightSync();
}

LightPass CTavrinUSBDevice::LightPassHold() {
    if (!m_commandChannel.IsOpen()) return LightPass::Idle;
    // Synchronised lighting owns the zones meanwhile.
    if (m_commandChannel.lightSync.load() != 0) return LightPass::Held;
    if (LightOutputIsPreview() && !m_previewWatched.load()) return LightPass::Unwatched;
    return LightPass::Counted;
}

LightPass CTavrinUSBDevice::RunLightPass(LightPassCounter& counter) {
    const LightPass hold = LightPassHold();
    if (hold != LightPass::Counted) return hold;
    counter.passMs = m_engine.Clock().NowMs();
    CountLightPass(counter, counter.passMs, LightCountRule());
    return RunCountedLightPass(counter);
}

namespace {

// The effects go by the pass's time while it runs.
class CPassTimePin {
public:
    CPassTimePin(CZoneLightEngine& engine, uint32_t ms) : m_engine(engine) { engine.PinPassTime(ms); }
    ~CPassTimePin() { m_engine.UnpinPassTime(); }
    CPassTimePin(const CPassTimePin&) = delete;
    CPassTimePin& operator=(const CPassTimePin&) = delete;

private:
    CZoneLightEngine& m_engine;
};

}  // namespace

LightPass CTavrinUSBDevice::RunCountedLightPass(LightPassCounter& counter) {
    const CPassTimePin pin(m_engine, counter.passMs);
    const LightStepPlan plan = PlanLightStep();
    // Layers keep their own time at every pass: nothing of such a pass can be waited out.
    counter.threshold = plan.layered ? 0 : plan.threshold;
    counter.steady = plan.steady;
    LightPass result = LightPass::Counted;
    if (plan.threshold <= 0 || counter.count >= plan.threshold) {
        if (plan.threshold > 0) counter.count = 0;
        RunLightModeStep(plan.mode);
        result = LightPass::Stepped;
    }
    if (plan.layered) ComposeLightLayers();
    if (result == LightPass::Stepped || plan.layered) NoticeLightChange();
    return result;
}

// Only a preview needs telling: frames to a device go out on their own period.
void CTavrinUSBDevice::NoticeLightChange() {
    if (!LightOutputIsPreview()) return;
    const int zones = m_engine.GetZoneCount();
    bool changed = static_cast<int>(m_noticedZones.size()) != zones;
    m_noticedZones.resize(static_cast<size_t>(zones));
    for (int i = 0; i < zones; ++i) {
        const uint32_t word = uint32_t(m_engine.GetZoneColor(i));
        if (m_noticedZones[static_cast<size_t>(i)] == word) continue;
        m_noticedZones[static_cast<size_t>(i)] = word;
        changed = true;
    }
    if (changed) RequestLightFrame();
}

void CTavrinUSBDevice::RequestLightFrame() {
    if (!m_previewWatched.load() || m_lightFramePending.exchange(true)) return;
    std::lock_guard<std::mutex> guard(m_frameRequestLock);
    if (m_frameRequest)
        m_frameRequest();
    else
        m_lightFramePending.store(false);
}

void CTavrinUSBDevice::SetLightFrameRequest(std::function<void()> request) {
    std::lock_guard<std::mutex> guard(m_frameRequestLock);
    m_frameRequest = std::move(request);
}

void CTavrinUSBDevice::UpdatePreviewWatch() {
    if (!LightOutputIsPreview()) return;
    const bool shown = IsPreviewOnScreen();
    if (shown == m_previewWatched.load()) return;
    m_previewWatched.store(shown);
    if (!shown) return;
    WakeLightThread();
    RequestLightFrame();
}

void CTavrinUSBDevice::SetPageActive(int flag) {
    m_pageActive = flag;
    UpdatePreviewWatch();
}

void CTavrinUSBDevice::SetVisible(bool bVisible) {
    CHorizontalLayoutUI::SetVisible(bVisible);
    UpdatePreviewWatch();
}

void CTavrinUSBDevice::SetInternVisible(bool bVisible) {
    CHorizontalLayoutUI::SetInternVisible(bVisible);
    UpdatePreviewWatch();
}
