/*
 * Lets tests drive layouts through a paint manager that has no window. DetachedUi builds the tree
 * from layout text, attaches it, adds its recorder and lays the tree out at the given size. Mouse
 * helpers then pass messages straight to the manager's handler, and the notifications that result
 * collect in the recorder, in order, for the test to read. Coordinates are client pixels of that
 * size.
 */
#pragma once
// Driving the skin library without a window: a detached paint manager built from layout text, with
// helpers that inject mouse messages and a listener that records notifications.
#include <windows.h>

#include <string>
#include <vector>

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
        // Names are copied as text, so a note stays readable after its control is gone; a
        // notification without a sender gets an empty name.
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
    // Widens each char by itself, so the test folder's path must be plain ASCII.
    return std::wstring(dir.begin(), dir.end());
}

class DetachedUi {
public:
    explicit DetachedUi(const wchar_t* xml, int cx = 400, int cy = 300,
                        DuiLib::IDialogBuilderCallback* callback = nullptr) {
        pm.Init(nullptr);
        DuiLib::CDialogBuilder builder;
        root = builder.Create(xml, nullptr, callback, &pm);
        // Root stays null when the layout cannot be built, which a test can check before using the
        // tree.
        if (root) pm.AttachDialog(root);
        pm.AddNotifier(&recorder);
        LRESULT lRes = 0;
        pm.MessageHandler(WM_SIZE, 0, MAKELPARAM(cx, cy), lRes);
        pm.UpdateLayout();
        // Drops what building and the first layout sent, so a test sees only what its own actions
        // cause.
        recorder.notes.clear();
    }
    template <class T = DuiLib::CControlUI>
    T* Find(const wchar_t* name) {
        // The cast is not checked at run time: T must be the control's real class or a base of it.
        return static_cast<T*>(pm.FindControl(name));
    }
    void Send(UINT msg, int x, int y, WPARAM keys = 0) {
        LRESULT lRes = 0;
        pm.MessageHandler(msg, keys, MAKELPARAM(x, y), lRes);
    }
    void Press(int x, int y) { Send(WM_LBUTTONDOWN, x, y, MK_LBUTTON); }
    void Move(int x, int y) { Send(WM_MOUSEMOVE, x, y); }
    void Release(int x, int y) { Send(WM_LBUTTONUP, x, y); }
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    POINT Center(const wchar_t* name) {
        // The name must exist in the layout, because the result is used without a null check.
        const RECT& rc = pm.FindControl(name)->GetPos();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    void ClickOn(const wchar_t* name) {
        POINT p = Center(name);
        Click(p.x, p.y);
    }

    DuiLib::CPaintManagerUI pm;
    DuiLib::CControlUI* root = nullptr;
    NotifyRecorder recorder;
};

}  // namespace uitest
