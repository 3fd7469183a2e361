#pragma once
// Driving the skin library without a window: a detached paint manager built from layout text, with
// helpers that inject mouse messages and a listener that records notifications.
#include <windows.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "ui/UILib.h"

namespace uitest {

struct Note {
    std::wstring type;
    std::wstring sender;
    WPARAM wParam;
};

class NotifyRecorder : public DuiLib::INotifyUI {
public:
    void Notify(DuiLib::TNotifyUI& msg) override {
        notes.push_back(Note{msg.sType.str(), msg.pSender ? msg.pSender->GetName().str() : L"", msg.wParam});
    }
    std::vector<std::wstring> Types() const {
        std::vector<std::wstring> out;
        for (const auto& n : notes) out.push_back(n.type);
        return out;
    }
    std::vector<std::wstring> Of(const std::wstring& sender) const {
        std::vector<std::wstring> out;
        for (const auto& n : notes) {
            if (n.sender == sender) out.push_back(n.type);
        }
        return out;
    }
    std::vector<Note> notes;
};

inline std::wstring SkinDir() {
    std::string dir = RX7KA_TEST_DIR "/skin/";
    return std::wstring(dir.begin(), dir.end());
}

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
