/*
 * Declares the panel that turns raw power report bytes into a visible battery display. Its owner
 * sets the device kind, then passes in each report, and the panel updates child controls that it
 * finds by name.
 */
#pragma once
// CMpDevicePowerUI: the battery level, charge state, wireless logo and the charging pad's phone type of one
// device category.
#include <cstdint>

#include "panels/ControlBinder.h"
#include "panels/PowerControls.h"
#include "panels/PowerReport.h"
#include "ui/UILib.h"

class CMpDevicePowerUI : public DuiLib::CHorizontalLayoutUI {
public:
    CMpDevicePowerUI();
    ~CMpDevicePowerUI() override;
    static DuiLib::CControlUI* CreateControl();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    bool Activate() override;
    void DoEvent(DuiLib::TEventUI& event) override;

    void SetDeviceKind(int kind, int subType);
    void ShowPowerLayout(bool visible);
    void ShowPowerReport(const uint8_t* buffer, int length);

private:
    DuiLib::CControlUI* Find(LPCTSTR name);
    bool FindReportControls();

    // These pointers start null and are filled on first use. They are not looked up again
    // afterwards, so the named children must stay in place while the panel is in use.
    DuiLib::CControlUI* m_layout = nullptr;
    DuiLib::CControlUI* m_value = nullptr;
    DuiLib::CControlUI* m_logo = nullptr;
    DuiLib::CControlUI* m_status = nullptr;
    DuiLib::CProgressUI* m_progress = nullptr;
    DuiLib::CControlUI* m_phone = nullptr;
    int m_kind = 0;
    int m_subType = 0;
    CControlBinder m_binder{PowerPanelNames::LayoutFile};
};
