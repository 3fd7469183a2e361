#pragma once
// The program's own elements of a layout made through the main window's table, as its builder callback
// makes them, for layouts built in tests without the main window.
#include "app/window/MainWndElements.h"
#include "ui/UILib.h"

namespace ui2test {

class MainElementCallback : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        const MainWndElementRow* row = FindMainWndElement(pstrClass);
        return row && row->create ? row->create() : nullptr;
    }
};

}  // namespace ui2test
