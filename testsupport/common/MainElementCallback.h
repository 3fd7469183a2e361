#pragma once
// The program's own elements of a layout made as the main window's builder callback makes them (a control
// of its table, or the root of a sub-layout file built into the same manager), for layouts built in tests
// without the main window.
#include "app/window/MainWndElements.h"
#include "ui/UILib.h"

namespace testsupport {

class MainElementCallback : public DuiLib::IDialogBuilderCallback {
public:
    // With no manager, layout rows answer null.
    explicit MainElementCallback(DuiLib::CPaintManagerUI* pm = nullptr) : m_pm(pm) {}

    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        const MainWndElementRow* row = FindMainWndElement(pstrClass);
        if (!row) return nullptr;
        if (row->create) return row->create();
        if (!row->layout || !m_pm) return nullptr;
        DuiLib::CDialogBuilder builder;
        return builder.Create(row->layout, nullptr, nullptr, m_pm);
    }

private:
    DuiLib::CPaintManagerUI* m_pm;
};

}  // namespace testsupport
