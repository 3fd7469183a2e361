#pragma once
// CMsgWnd: the program's own modal message box, and ShowMessageBox that opens one.
#include <windows.h>

#include <functional>
#include <memory>

#include "app/window/CaptionButtons.h"
#include "ui/WinImplBase.h"

class CMsgWnd : public DuiLib::WindowImplBase {
public:
    // Button modes: 0 the confirm button only, 1 confirm and cancel; others keep the layout's buttons.
    static constexpr int kConfirmOnly = 0;
    static constexpr int kConfirmCancel = 1;

    CMsgWnd();

    void InitWindow() override;
    void SetTitle(const DuiLib::CDuiString& title);
    void SetText(const DuiLib::CDuiString& text, int isKey);
    void SetDpi(int dpi);
    void SetButtonMode(int mode);
    int GetDpi() const { return m_dpi; }
    // 1 once the box's own confirm button was clicked, else 0; shared so that it outlives the box.
    std::shared_ptr<const int> Answer() const { return m_answer; }

protected:
    LPCTSTR GetWndClassName() const override;
    DuiLib::CDuiString GetSkinLayoutName() override;
    void OnFinalMessage(HWND hWnd) override;
    LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
    LRESULT ResponseDefaultKeyEvent(WPARAM wParam) override;

private:
    void OnClick(DuiLib::TNotifyUI& msg);
    void OnDpiChanged(WPARAM wParam);
    void ShowControl(LPCTSTR name, bool visible);

    CaptionButtons m_caption;
    int m_dpi = 96;
    std::shared_ptr<int> m_answer = std::make_shared<int>(0);
};

// The window that owns a message box opened without a parent (the main window, once it exists).
void SetMessageBoxOwner(HWND owner);
HWND GetMessageBoxOwner();

// Returns 1 when the user confirms, 0 when the box is cancelled or closed.
int ShowMessageBox(HWND parent, const DuiLib::CDuiString& title, const DuiLib::CDuiString& text, int dpi,
                   int isKey, int mode);

// What ShowMessageBox was asked to show: the owner it settled on (the given parent, else the default
// owner), the title and text as given, and the rest of its arguments.
struct MessageBoxRequest {
    HWND owner = nullptr;
    DuiLib::CDuiString title;
    DuiLib::CDuiString text;
    int dpi = 96;
    int isKey = 0;
    int mode = 0;
};

// Lets in-process tests answer message boxes without a modal window: while an answerer is set,
// ShowMessageBox hands it the request and returns its answer (held to 0 or 1) instead of opening a box.
// None is set in the program; an empty function restores the real box.
using MessageBoxAnswerer = std::function<int(const MessageBoxRequest&)>;
void SetMessageBoxAnswerer(MessageBoxAnswerer answerer);
