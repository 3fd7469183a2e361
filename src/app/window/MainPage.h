#pragma once
// CMainPage: the main window's virtual window "mainpage". Controls the layout marks with that virtual window
// send their clicks, selections and item clicks here, where they end: they belong to no command.
#include "ui/UIManager.h"
#include "ui/UINotifyPump.h"

class CMainPage : public DuiLib::CNotifyPump {
public:
    static constexpr wchar_t kVirtualWnd[] = L"mainpage";

    // Registers with `window` for as long as this object lives.
    CMainPage(DuiLib::CNotifyPump& window, DuiLib::CPaintManagerUI* pm);
    ~CMainPage() override;
    CMainPage(const CMainPage&) = delete;
    CMainPage& operator=(const CMainPage&) = delete;

    DuiLib::CPaintManagerUI* GetManager() const { return m_pm; }

private:
    DuiLib::CNotifyPump& m_window;
    DuiLib::CPaintManagerUI* m_pm;
};
