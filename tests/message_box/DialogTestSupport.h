#pragma once
// The built skin with the message box's entry in the resource index, and a way to act on a modal window
// from inside its own loop: a thread timer that fires there finds the window this thread opened, runs the
// test's step on it and presses its buttons as a user's click would.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "app/DialogNames.h"
#include "base/ProgramFolder.h"
#include "common/ThreadWindows.h"
#include "common/TempDir.h"
#include "ui/UILib.h"

namespace dialogtest {

using testsupport::CountThreadWindows;
using testsupport::FindThreadWindow;

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

// The skin folder, the Chinese language table and an index naming the message box's layout.
inline void LoadSkin() {
    DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
    ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    testsupport::TempDir dir;
    const std::wstring index = dir.File(L"res.xml");
    const std::wstring layout(DialogNames::MsgLayoutFile,
                              DialogNames::MsgLayoutFile + wcslen(DialogNames::MsgLayoutFile));
    testsupport::WriteBytes(
        index, "<Res><Xml id=\"XML_MSG\" path=\"" + std::string(layout.begin(), layout.end()) + "\"/></Res>");
    ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadResource(index.c_str()));
}

// The skin window object behind a window of this program.
inline DuiLib::WindowImplBase* WindowObject(HWND wnd) {
    auto* object = reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
    return dynamic_cast<DuiLib::WindowImplBase*>(object);
}

// A press and release of the left button at the middle of a control, as the window receives a user's.
inline void ClickControl(HWND wnd, DuiLib::CControlUI* control) {
    ASSERT_NE(control, nullptr);
    const RECT rc = control->GetPos();
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessageW(wnd, WM_MOUSEMOVE, 0, at);
    ::SendMessageW(wnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(wnd, WM_LBUTTONUP, 0, at);
}

// Runs `step` once on the first visible window of the class this thread shows, from inside whatever modal
// loop is running then. A step that never ran leaves `ran` false; the window is closed after a deadline so
// that a failing test cannot hang in the loop.
class ModalStep {
public:
    ModalStep(const wchar_t* className, std::function<void(HWND)> step)
        : m_className(className), m_step(step) {
        Current() = this;
        m_started = ::GetTickCount();
        m_timer = ::SetTimer(nullptr, 0, 30, &ModalStep::OnTimer);
    }
    ~ModalStep() {
        ::KillTimer(nullptr, m_timer);
        Current() = nullptr;
    }
    ModalStep(const ModalStep&) = delete;
    ModalStep& operator=(const ModalStep&) = delete;

    bool ran = false;

private:
    static ModalStep*& Current() {
        static ModalStep* current = nullptr;
        return current;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        ModalStep* self = Current();
        if (!self || self->m_busy) return;
        HWND wnd = FindThreadWindow(self->m_className);
        if (!wnd) return;
        if (self->ran) {
            // Still open long after the step: the step did not close it.
            if (::GetTickCount() - self->m_started > 5000) ::PostMessageW(wnd, WM_CLOSE, 0, 0);
            return;
        }
        self->m_busy = true;
        ::UpdateWindow(wnd);
        self->ran = true;
        self->m_step(wnd);
        self->m_busy = false;
    }

    const wchar_t* m_className;
    std::function<void(HWND)> m_step;
    UINT_PTR m_timer = 0;
    DWORD m_started = 0;
    bool m_busy = false;
};

}  // namespace dialogtest
