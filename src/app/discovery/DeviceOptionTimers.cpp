// The entry as its device's clock: the control timers and the listeners' hand-off to the UI thread.
// Every timer is killed when it fires and runs again only where it re-arms itself; the light timer of a
// device that takes frames is re-armed without the kill. Nothing runs on past a closed channel, so all of
// them stop by themselves once the device is detached.
#include "app/discovery/DeviceOptionUI.h"
#include "app/discovery/DeviceKindTable.h"

#include "app/window/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "base/DeviceKind.h"
#include "controls/DeviceKeyButtonUI.h"
#include "ui/UIManager.h"

using namespace DuiLib;

namespace {

size_t PeriodSlot(UINT timerId) { return timerId - TIMER_DEVICE_LED_REFRESH; }

bool HasPeriodSlot(UINT timerId) {
    return timerId >= TIMER_DEVICE_LED_REFRESH && timerId <= TIMER_DEVICE_WIRELESS_CHECK;
}

bool IsEntryTimer(UINT timerId) {
    switch (timerId) {
        case TIMER_DEVICE_LED_REFRESH:
        case TIMER_DEVICE_LINK_POLL:
        case TIMER_DEVICE_READ_SETTINGS:
        case TIMER_DEVICE_SPARE1:
        case TIMER_DEVICE_SPARE2:
        case TIMER_DEVICE_READ_INFO:
        case TIMER_DEVICE_WIRELESS_CHECK:
            return true;
        default:
            return false;
    }
}

}  // namespace

UINT SyncDelayOf(int deviceKind) {
    switch (WiredKindOf(deviceKind)) {
        case KindMouse:
        case KindKeyboard:
            return kSyncDelayMouseKeyboard;
        default:
            return kSyncDelayPadHeadset;
    }
}

void CDeviceOptionUI::ArmTimer(UINT timerId, UINT period) {
    if (!m_pManager) return;
    if (m_pManager->SetTimer(this, timerId, period) && HasPeriodSlot(timerId))
        m_timerPeriods[PeriodSlot(timerId)] = period;
}

UINT CDeviceOptionUI::GetTimerPeriod(UINT timerId) const {
    if (!m_pManager || !HasPeriodSlot(timerId) ||
        !m_pManager->IsTimerArmed(const_cast<CDeviceOptionUI*>(this), timerId))
        return 0;
    return m_timerPeriods[PeriodSlot(timerId)];
}

bool CDeviceOptionUI::IsChannelOpen() { return m_device && m_device->GetCommandChannel().IsOpen() != 0; }

bool CDeviceOptionUI::IsReceiverMode() {
    return m_device && m_device->GetCommandChannel().ReceiverMode() != 0;
}

void CDeviceOptionUI::StartLinkPoll() { ArmTimer(TIMER_DEVICE_LINK_POLL, kLinkPollFirst); }

void CDeviceOptionUI::StartWirelessCheck(UINT period) {
    if (IsChannelOpen()) ArmTimer(TIMER_DEVICE_WIRELESS_CHECK, period);
}

void CDeviceOptionUI::SendLinkState(DeviceLinkState state) {
    const HWND owner = m_device->GetOwnerWindow();
    if (!owner) return;
    SendOwnMessage(owner, WM_DEVICE_LINK_MSG, static_cast<WPARAM>(m_device->GetTableIndex()), state);
}

void CDeviceOptionUI::OnTimer(UINT timerId) {
    if (!IsEntryTimer(timerId)) return;
    if (m_pManager && !KeepsLightPace(timerId)) m_pManager->KillTimer(this, timerId);
    if (!m_device) return;
    switch (timerId) {
        case TIMER_DEVICE_LED_REFRESH:
            OnLightTimer();
            break;
        case TIMER_DEVICE_LINK_POLL:
            OnLinkPoll();
            break;
        case TIMER_DEVICE_READ_SETTINGS:
            m_device->SyncFromDevice();
            break;
        case TIMER_DEVICE_SPARE1:
            m_device->OnOptionTimer1003();
            break;
        case TIMER_DEVICE_SPARE2:
            m_device->OnOptionTimer1004();
            break;
        case TIMER_DEVICE_READ_INFO:
            OnPowerPoll();
            break;
        default:
            OnWirelessCheck();
            break;
    }
}

// A device that takes frames gets one every tick. Its timer is not killed when it fires: arming it again
// after the frame restarts it, which keeps the pace of a timer killed and armed anew (the next frame comes
// a period after this one ended) for one round trip to the window system instead of two.
bool CDeviceOptionUI::KeepsLightPace(UINT timerId) const {
    return timerId == TIMER_DEVICE_LED_REFRESH && m_device && !m_device->LightOutputIsPreview();
}

// The repaint shows the frame on the page only where the user can see it, and only the buttons whose light
// changed since they were last repainted. A device whose light output is only its page preview is not
// polled: its light thread asks for a frame when a colour changed.
void CDeviceOptionUI::OnLightTimer() {
    if (m_device->LightOutputIsPreview()) return ShowLightPreview();
    m_device->OutputLightFrame();
    if (m_repaintControl && IsDeviceSelected() && m_device->IsPageActive()) {
        CInvalidateBatch batch(m_pManager);
        RepaintChangedLights(m_repaintControl);
    }
    if (!IsChannelOpen()) {
        if (m_pManager) m_pManager->KillTimer(this, TIMER_DEVICE_LED_REFRESH);
        return;
    }
    ArmTimer(TIMER_DEVICE_LED_REFRESH, LightOutputPeriod());
}

// The device kind's row names the pace of its light frames, by cable and through the receiver.
UINT CDeviceOptionUI::LightOutputPeriod() {
    const DeviceKindRow* row = FindDeviceKindRow(m_device->GetDeviceKind());
    if (!row) return IsReceiverMode() ? kLightPeriodReceiver : kLightPeriodWired;
    return IsReceiverMode() ? row->lightPeriodReceiver : row->lightPeriodWired;
}

// Off the screen the device stops computing the preview until it is back; on it, only the buttons whose
// colour changed are repainted.
void CDeviceOptionUI::ShowLightPreview() {
    m_device->UpdatePreviewWatch();
    if (m_device->IsPreviewWatched())
        m_device->OutputLightFrame();
    else
        m_device->LightFrameShown();
}

// One frame for all the changes until it comes; through the receiver the preview keeps the receiver's pace.
void CDeviceOptionUI::ArmLightPreviewFrame() {
    if (!m_pManager || !m_device || !m_device->IsPreviewWatched()) return;
    if (m_pManager->IsTimerArmed(this, TIMER_DEVICE_LED_REFRESH)) return;
    ArmTimer(TIMER_DEVICE_LED_REFRESH, IsReceiverMode() ? kLightPeriodReceiver : kLightPreviewFramePeriod);
}

// The light thread asks from its own thread; the closure reaches this entry only while it is in the tree.
void CDeviceOptionUI::HandLightFrameRequests() {
    if (!m_pManager || !m_device->LightOutputIsPreview()) return;
    const CPaintManagerUI::TPostTarget target = m_pManager->GetPostTarget(this);
    CDeviceOptionUI* entry = this;
    m_device->SetLightFrameRequest(
        [target, entry] { CPaintManagerUI::Post(target, [entry] { entry->ArmLightPreviewFrame(); }); });
}

// A closed channel has nothing to connect: its attach failed or it was removed before the poll came. A
// device that does not answer is polled again as a link that is down is, when its back-off lets it.
void CDeviceOptionUI::OnLinkPoll() {
    if (!IsChannelOpen()) return;
    if (!m_device->RunPeriodicPass(kLinkPollRetry, [this] { LinkPollPass(); }))
        ArmTimer(TIMER_DEVICE_LINK_POLL, kLinkPollRetry);
}

void CDeviceOptionUI::LinkPollPass() {
    if (IsReceiverMode() && !m_device->IsWirelessLinked()) {
        if (m_visible) {
            // The owner hears of the loss while the entry still shows, so it can move the selection to
            // another device; the entry hides itself only if the owner left it shown.
            SendLinkState(DeviceLinkLost);
            if (m_visible) SetVisible(false);
        }
        ArmTimer(TIMER_DEVICE_LINK_POLL, kLinkPollRetry);
        return;
    }
    SendLinkState(DeviceLinkPresent);
    HandLightFrameRequests();
    m_device->OnDeviceConnected();
    ArmTimer(TIMER_DEVICE_LED_REFRESH, kLightPeriodWired);
    if (m_device->HasPowerReport() && IsChannelOpen()) ArmTimer(TIMER_DEVICE_READ_INFO, kPowerPollFirst);
    if (IsReceiverMode()) StartWirelessCheck(kWirelessCheckAfterConnect);
}

void CDeviceOptionUI::OnPowerPoll() {
    m_device->RunPeriodicPass(kPowerPollPeriod, [this] { m_device->ReadPowerState(); });
    if (m_device->HasPowerReport() && IsChannelOpen()) ArmTimer(TIMER_DEVICE_READ_INFO, kPowerPollPeriod);
}

void CDeviceOptionUI::OnWirelessCheck() {
    if (!IsReceiverMode()) {
        if (IsChannelOpen()) DebugOutput(L"2.4gcesvdfherhue  12312423");
        return;
    }
    m_device->RunPeriodicPass(kWirelessCheckPeriod, [this] { WirelessCheckPass(); });
    StartWirelessCheck(kWirelessCheckPeriod);
}

void CDeviceOptionUI::WirelessCheckPass() {
    if (m_device->IsWirelessLinked()) {
        if (!m_visible) {
            SendLinkState(DeviceLinkPresent);
            if (m_device->HasPowerReport()) m_device->ReadPowerState();
            DebugOutput(L"2.4gcesvdfherhue  12312423 123342341");
        }
    } else if (m_visible) {
        SendLinkState(DeviceLinkLost);
        DebugOutput(L"2.4gcesvdfherhue");
    }
}

DeviceRequestTarget CDeviceOptionUI::GetRequestTarget() {
    if (!m_pManager) return DeviceRequestTarget{};
    return DeviceRequestTarget{m_pManager->GetPostTarget(this), this};
}

void CDeviceOptionUI::HandleDeviceRequest(const CTavrinUSBDevice* device) {
    CControlUI* parent = GetParent();
    auto* list = parent ? static_cast<CContainerUI*>(parent->GetInterface(L"Container")) : nullptr;
    if (!list || !device) return;
    for (int i = 0; i < list->GetCount(); ++i) {
        CControlUI* item = list->GetItemAt(i);
        auto* entry =
            item ? static_cast<CDeviceOptionUI*>(item->GetInterface(DeviceOptionNames::Class)) : nullptr;
        if (!entry || entry->m_device != device) continue;
        entry->ArmTimer(TIMER_DEVICE_READ_SETTINGS, SyncDelayOf(entry->m_device->GetDeviceKind()));
        return;
    }
}

// The entry pointer travels inside the closure and is used only on the UI thread, where the paint manager
// runs the closure only while the entry that had this target is still in its tree.
bool RequestDeviceSync(const DeviceRequestTarget& target, const CTavrinUSBDevice* device) {
    if (!target.entry || target.post.control == 0) return false;
    CDeviceOptionUI* entry = target.entry;
    return CPaintManagerUI::Post(target.post, [entry, device] { entry->HandleDeviceRequest(device); });
}
