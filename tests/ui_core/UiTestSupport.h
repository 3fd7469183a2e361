#pragma once
// Driving the skin library without a window: a detached paint manager built from layout text, with
// helpers that inject mouse messages and a listener that records notifications.
#include <windows.h>

#include <string>

#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "common/SuiteFiles.h"
#include "ui/UILib.h"

namespace uitest {

using testsupport::NotifyRecorder;

inline std::wstring SkinDir() { return testsupport::SuiteFile("skin/"); }

class DetachedUi : public testsupport::DetachedTree {
public:
    explicit DetachedUi(const wchar_t* xml, int cx = 400, int cy = 300,
                        DuiLib::IDialogBuilderCallback* callback = nullptr) {
        Build(xml, cx, cy, callback);
        pm.AddNotifier(&recorder);
    }
    void Send(UINT msg, int x, int y, WPARAM keys = 0) { Message(msg, keys, MAKELPARAM(x, y)); }
    void Press(int x, int y) { Send(WM_LBUTTONDOWN, x, y, MK_LBUTTON); }
    void Move(int x, int y) { Send(WM_MOUSEMOVE, x, y); }
    void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    void ClickOn(const wchar_t* name) {
        POINT p = Center(name);
        Click(p.x, p.y);
    }

    NotifyRecorder recorder;
};

}  // namespace uitest
