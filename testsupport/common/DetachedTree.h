#pragma once
// A control tree built from layout text or a layout file into a paint manager without a window, laid out at
// a given size, so tests drive controls, events and timers without a screen.
#include <windows.h>

#include "ui/UILib.h"

namespace testsupport {

class DetachedTree {
public:
    // cx and cy of 0 leave the tree unsized.
    void Build(const wchar_t* layout, int cx, int cy, DuiLib::IDialogBuilderCallback* callback = nullptr) {
        pm.Init(nullptr);
        DuiLib::CDialogBuilder builder;
        root = builder.Create(layout, nullptr, callback, &pm);
        if (root) pm.AttachDialog(root);
        if (cx > 0 && cy > 0) {
            Message(WM_SIZE, 0, MAKELPARAM(cx, cy));
            pm.UpdateLayout();
        }
    }
    template <class T = DuiLib::CControlUI>
    T* Find(const wchar_t* name) const {
        return static_cast<T*>(pm.FindControl(name));
    }
    LRESULT Message(UINT msg, WPARAM wParam, LPARAM lParam) {
        LRESULT lRes = 0;
        pm.MessageHandler(msg, wParam, lParam, lRes);
        return lRes;
    }
    POINT Center(const wchar_t* name) const {
        const RECT& rc = pm.FindControl(name)->GetPos();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    DuiLib::CPaintManagerUI pm;
    DuiLib::CControlUI* root = nullptr;
};

}  // namespace testsupport
