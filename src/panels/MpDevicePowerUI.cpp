/*
 * Applies power reports to the panel's controls. ShowPowerReport needs all five report controls,
 * lets ComputePowerDisplay decide what they should show and then copies the result over. Keep
 * values and null images leave a control as it was, so part of an earlier report can remain
 * visible. SetDeviceKind has to come before the first report, because the kind steers that
 * decision.
 */
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;

namespace {

void Show(CControlUI* control, PowerShow show) {
    if (show != PowerShow::Keep) control->SetVisible(show == PowerShow::Shown);
}

}  // namespace

CMpDevicePowerUI::CMpDevicePowerUI() = default;

CMpDevicePowerUI::~CMpDevicePowerUI() = default;

CControlUI* CMpDevicePowerUI::CreateControl() { return new CMpDevicePowerUI; }

LPCTSTR CMpDevicePowerUI::GetClass() const { return PowerPanelNames::Class; }

LPVOID CMpDevicePowerUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, PowerPanelNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

bool CMpDevicePowerUI::Activate() {
    if (!CHorizontalLayoutUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, L"selectchanged");
    return true;
}

void CMpDevicePowerUI::DoEvent(TEventUI& event) { CHorizontalLayoutUI::DoEvent(event); }

CControlUI* CMpDevicePowerUI::Find(LPCTSTR name) { return m_binder.Find(this, name); }

void CMpDevicePowerUI::SetDeviceKind(int kind, int subType) {
    m_kind = kind;
    m_subType = subType;
}

void CMpDevicePowerUI::ShowPowerLayout(bool visible) {
    if (!m_layout) m_layout = Find(PowerPanelNames::Layout);
    if (m_layout) m_layout->SetVisible(visible);
}

bool CMpDevicePowerUI::FindReportControls() {
    using namespace PowerPanelNames;
    if (!m_value) m_value = Find(Value);
    if (!m_logo) m_logo = Find(WirelessLogo);
    if (!m_progress) m_progress = m_binder.Find<CProgressUI>(this, Progress, L"Progress");
    if (!m_status) m_status = Find(Status);
    if (!m_phone) m_phone = Find(PhoneType);
    // Controls already found stay cached, so the next report looks up only those that are still
    // null.
    return m_value && m_logo && m_progress && m_status && m_phone;
}

void CMpDevicePowerUI::ShowPowerReport(const uint8_t* buffer, int length) {
    if (!FindReportControls()) return;
    const PowerDisplayState s = ComputePowerDisplay(buffer, length, m_kind);
    // The bar is given the missing part of the charge: level 80 sets it to 20 while the text reads
    // 80%.
    m_progress->SetValue(100 - s.level);
    CDuiString text;
    text.Format(L"%d%s", s.level, L"%");
    m_value->SetText(text);
    Show(m_logo, s.logo);
    Show(m_progress, s.bar);
    if (s.statusImage) m_status->SetBkImage(s.statusImage);
    // SetPhone fills tooltip and image together, so one check covers both.
    if (s.phoneTooltip) {
        m_phone->SetToolTip(s.phoneTooltip);
        m_phone->SetBkImage(s.phoneImage);
    }
}
