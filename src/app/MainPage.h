#pragma once
// CMainPage: the main window's virtual window "mainpage". Clicks, selections and item clicks of controls
// marked with it end in its own empty handler instead of the main window's map.
#include "ui/UIManager.h"
#include "ui/UINotifyPump.h"

class CMainPage : public DuiLib::CNotifyPump {
public:
    CMainPage();
    void SetPaintManager(DuiLib::CPaintManagerUI* pm) { m_pm = pm; }
    DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pm; }

private:
    void OnTaken(DuiLib::TNotifyUI& msg);

    DuiLib::CPaintManagerUI* m_pm = nullptr;
};
