// What the page shows of the profile: its DPI stages and system values, and which setting page is open.
#include <algorithm>

#include "devices/PageControlCast.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "panels/ControlBinder.h"
#include "ui/UIOption.h"
#include "ui/UITabLayout.h"

// Every stage with data shows ticked; the stages' own flags are not shown.
void CTavrinMouseDevice::ShowDpiAndSystemValues() {
    const int stages = std::min(static_cast<int>(m_dpiStages.size()), kMouseDpiStageCount);
    const int active = m_profileData.GetStageActive();
    for (int s = 0; s < stages; ++s) {
        SetDpiStageEnabled(s, true);
        SetDpiStageStep(s, m_dpiStages[static_cast<size_t>(s)].DpiX);
        if (s == active) SelectDpiModelOption(s);
    }
    SetPointerSpeed(m_systemStages.MouseSpeed);
    SetPointerPrecision(m_systemStages.PointerPrecision != 0);
    SetDoubleClickSpeed(m_systemStages.DoubleClickTime);
    SetScrollSettings(m_systemStages.ScrollPage, m_systemStages.WheelLines);
    SetPollingRateOption(m_systemStages.PollingRate);
}

void CTavrinMouseDevice::ShowOptionPage(int page) {
    auto* pages = m_binder.Find<DuiLib::CTabLayoutUI>(this, kMouseSettingLayout, L"TabLayout");
    if (!pages) return;
    if (page < 0 || page >= pages->GetCount()) page = 0;
    pages->SelectItem(page);
    UpdatePreviewWatch();  // the logo picture may have come or gone with the page
    auto* tabs = m_binder.Find<DuiLib::CContainerUI>(this, kMouseOptionLayout, L"Container");
    if (!tabs) return;
    const DuiLib::CDuiString chosen = IndexedControlName(kMouseSettingOptionPrefix, page);
    for (int i = 0; i < tabs->GetCount(); ++i) {
        DuiLib::CControlUI* child = tabs->GetItemAt(i);
        if (!child || wcscmp(child->GetClass(), L"Option") != 0) continue;
        ControlAs<DuiLib::COptionUI>(child, L"Option")
            ->Selected(child->GetName().CompareNoCase(chosen) == 0, false);
    }
}
