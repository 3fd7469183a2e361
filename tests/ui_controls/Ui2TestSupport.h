#pragma once
// A detached paint manager built from layout text, with helpers that inject mouse and key messages and
// a listener that records every notification in order.
#include <windows.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "ui/UILib.h"

namespace ui2test {

class Detached : public testsupport::DetachedTree {
public:
    explicit Detached(const wchar_t* xml, int cx = 400, int cy = 300,
                      DuiLib::IDialogBuilderCallback* callback = nullptr) {
        Build(xml, cx, cy, callback);
        pm.AddNotifier(&recorder);
    }
    void Send(UINT msg, WPARAM wParam, LPARAM lParam) { Message(msg, wParam, lParam); }
    void Press(POINT p, WPARAM keys = MK_LBUTTON) { Send(WM_LBUTTONDOWN, keys, MAKELPARAM(p.x, p.y)); }
    void DoubleClick(POINT p) { Send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
    void Move(POINT p) { Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y)); }
    void Release(POINT p) { Send(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
    void Click(POINT p) {
        Press(p);
        Release(p);
    }
    void Type(const wchar_t* text) {
        for (const wchar_t* c = text; *c; ++c) Send(WM_CHAR, *c, 0);
    }
    void Key(WPARAM vk) { Send(WM_KEYDOWN, vk, 0); }

    testsupport::NotifyRecorder recorder;
};

// How many times one notification type is in a recorded list.
inline int Count(const std::vector<std::wstring>& types, const wchar_t* type) {
    int n = 0;
    for (const std::wstring& t : types) n += t == type;
    return n;
}

}  // namespace ui2test
