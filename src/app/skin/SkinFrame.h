#pragma once
// The skin chooser: a small borderless popup under the skin button, laid out from "skin.xml". A click on
// one of its choices tells every receiver of the skin observer at once; pictures of the set and the reset
// are also recorded in "main.ini". One popup is open at a time; it goes when it loses the focus or the
// main window closes it, and deletes itself once its window is gone.
#include <windows.h>

#include "ui/UIManager.h"
#include "ui/UIWindow.h"

class CSkinFrame : public DuiLib::CWindowWnd, public DuiLib::INotifyUI {
public:
    // Creates the popup at once; an open one goes first.
    CSkinFrame(HWND mainWnd, DuiLib::CControlUI* skinButton);

    // The open popup, or null.
    static CSkinFrame* Current();
    // Closes the open popup now, or as soon as the call it is busy with (the file dialog) returns.
    static void CloseCurrent();
    // The per-user product folder that holds "main.ini" (created when missing).
    static DuiLib::CDuiString GetUserFolder();

    void Notify(DuiLib::TNotifyUI& msg) override;
    DuiLib::CPaintManagerUI& PaintManager() { return m_pm; }

protected:
    LPCTSTR GetWndClassName() const override;
    UINT GetClassStyle() const override { return CS_DBLCLKS; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnFinalMessage(HWND hWnd) override;

private:
    LRESULT OnCreate();
    void PlaceUnderButton();
    void OnSkinClick(DuiLib::CControlUI* sender);
    void SelectPage(int page);
    void ChooseCustomPicture();
    void Close();

    HWND m_mainWnd;
    DuiLib::CControlUI* m_button;
    DuiLib::CPaintManagerUI m_pm;
    int m_busy = 0;             // inside a click's handling: a close then waits for its end
    bool m_closeAsked = false;  // a close came while busy
};
