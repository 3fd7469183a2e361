// The page's DPI stages, system values, option tabs and button captions. The controls behind them come
// with the mouse page's settings; until then these operations show nothing.
#include <algorithm>

#include "devices/TavrinMouseDevice.h"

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

void CTavrinMouseDevice::ShowOptionPage(int) {}
void CTavrinMouseDevice::RefreshKeyCaptions() {}
void CTavrinMouseDevice::SetDpiStageEnabled(int, bool) {}
void CTavrinMouseDevice::SetDpiStageStep(int, int) {}
void CTavrinMouseDevice::SelectDpiModelOption(int) {}
void CTavrinMouseDevice::SetPointerSpeed(int) {}
void CTavrinMouseDevice::SetPointerPrecision(bool) {}
void CTavrinMouseDevice::SetDoubleClickSpeed(int) {}
void CTavrinMouseDevice::SetScrollSettings(int, int) {}
void CTavrinMouseDevice::SetPollingRateOption(int) {}
