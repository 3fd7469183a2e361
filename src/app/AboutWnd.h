#pragma once
// CAboutWnd: the modal About window with the program's version, and ShowAboutWindow that opens one at most.
#include <windows.h>

#include "app/window/CaptionButtons.h"
#include "ui/WinImplBase.h"

class CAboutWnd : public DuiLib::WindowImplBase {
public:
    CAboutWnd();

    void InitWindow() override;
    // Shows the translation of "software_rev_text" followed by the version, in the current language.
    void SetVersionText(const DuiLib::CDuiString& version);

protected:
    LPCTSTR GetWndClassName() const override;
    DuiLib::CDuiString GetSkinLayoutName() override;
    void OnFinalMessage(HWND hWnd) override;
    LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;

private:
    void OnClick(DuiLib::TNotifyUI& msg);
    void OnLanguageChanged();

    CaptionButtons m_caption;
    DuiLib::CDuiString m_version;
};

// Opens the About window owned by `owner` unless `aboutHandle` names one already open; the handle is set
// while the window is shown and cleared when it closes. Returns when the window is closed.
void ShowAboutWindow(HWND owner, HWND& aboutHandle, const DuiLib::CDuiString& versionText);
