#pragma once
// The title-bar buttons of the program's own dialog windows, found once and answered alike.
#include "ui/UILib.h"

struct CaptionButtons {
    DuiLib::CControlUI* close = nullptr;
    DuiLib::CControlUI* max = nullptr;
    DuiLib::CControlUI* restore = nullptr;
    DuiLib::CControlUI* min = nullptr;
    DuiLib::CControlUI* menu = nullptr;

    void Bind(DuiLib::CPaintManagerUI& pm);
    // True when `sender` is one of them: close answers `closeCode`, the others become system commands and
    // the menu button does nothing.
    bool HandleClick(DuiLib::CControlUI* sender, DuiLib::CWindowWnd& wnd, UINT closeCode);
    // After a maximise or restore: the button that undoes it shows.
    void ShowZoomed(bool zoomed);
};
