#include "e2e/AppHarness.h"

#include <utility>

#include "app/window/AppMessages.h"
#include "app/MsgWnd.h"
#include "app/Startup.h"
#include "base/DeviceKind.h"
#include "base/TextConvert.h"
#include "common/WindowShot.h"
#include "devices/DevicePaths.h"
#include "devices/audio/AudioMessageBox.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/UserInput.h"
#include "ui/UILib.h"
#include "ui/UISkinLog.h"

namespace e2e {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

constexpr wchar_t kLanguageFile[] = L"lan_cn.xml";

}  // namespace

DuiLib::CDuiString HarnessMainWnd::GetSkinLayoutName() {
    if (layout.empty()) return CMainWnd::GetSkinLayoutName();
    return layout.c_str();
}

SimDevices::SimDevices() {
    mouse.PlugCable(false);
    mouse.PlugReceiver(false);
    keyboard.PlugCable(false);
    keyboard.PlugReceiver(false);
    pad.PlugCable(false);
    headset.PlugCable(false);
}

sim::SimDevice* SimDevices::OfKind(int kind) {
    switch (WiredKindOf(kind)) {
        case KindMouse:
            return &mouse;
        case KindKeyboard:
            return &keyboard;
        case KindMousePad:
            return &pad;
        case KindUsbHeadset:
            return &headset;
        default:
            return nullptr;
    }
}

namespace {

std::vector<std::wstring>& RecordedAudioBoxes() {
    static std::vector<std::wstring> boxes;
    return boxes;
}

void RecordAudioBox(const wchar_t* text) { RecordedAudioBoxes().push_back(text ? text : L""); }

}  // namespace

const std::vector<std::wstring>& AppHarness::AudioBoxes() const { return RecordedAudioBoxes(); }

AppHarness::AppHarness(WindowSetup setup) : m_setup(std::move(setup)) {
    // The audio set-up's plain boxes would stop the test in a modal loop: they are recorded instead.
    RecordedAudioBoxes().clear();
    SetAudioMessageBoxShower(&RecordAudioBox);
    // What start-up does before the window: the skin with its resource index, the control factory, the
    // registered messages; and the language table, which the window's set-up loads as well.
    InitUiResources(::GetModuleHandleW(nullptr));
    DuiLib::CResourceManager::GetInstance()->LoadLanguage(kLanguageFile);
    // Each window's test answers for the text keys its own window showed without a text.
    DuiLib::ForgetReportedMissingTextKeys();
    RegisterAppMessages();
    wnd.layout = m_setup.layout;
    testsupport::ParkPointer();
}

AppHarness::~AppHarness() {
    Stop();
    // A key shown without its text, in whichever language the window showed, is a gap in a language file.
    for (const std::wstring& line : DuiLib::ReportedMissingTextKeys())
        ADD_FAILURE() << "a text key has no text: " << Utf8(line.c_str());
    DuiLib::ForgetReportedMissingTextKeys();
    SetMessageBoxOwner(nullptr);
    SetAudioMessageBoxShower(nullptr);
    DuiLib::CResourceManager::Release();
}

void AppHarness::Start() {
    hwnd = wnd.Create(nullptr, kProductName, m_setup.style, 0, 0, 0, m_setup.width, m_setup.height);
    ASSERT_NE(hwnd, nullptr);
    if (m_setup.centre) wnd.CenterWindow();
    Pm().UpdateLayout();
}

AssertionResult AppHarness::StartShown(DWORD ms) {
    Start();
    if (!hwnd) return AssertionFailure() << "the main window was not created";
    if (!PumpUntil([&] { return IsShown(); }, ms))
        return AssertionFailure() << "the main window stayed hidden";
    Settle();
    return AssertionSuccess();
}

void AppHarness::Stop() {
    if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
    hwnd = nullptr;
    // Also takes the quit message the window posts as it goes, so no later loop of this thread ends on it.
    DispatchQueued(2, 0);
}

CTavrinMouseDevice* AppHarness::Mouse() const {
    return wnd.GetMice().empty() ? nullptr : dynamic_cast<CTavrinMouseDevice*>(wnd.GetMice().front());
}

AssertionResult AppHarness::Click(const wchar_t* name) { return e2e::Click(Pm(), name); }

AssertionResult AppHarness::SetChecked(const wchar_t* name, bool on) {
    ControlState state = State(name);
    if (state.exists && state.selected == on) return AssertionSuccess();
    AssertionResult clicked = Click(name);
    if (!clicked) return clicked;
    state = State(name);
    if (state.selected != on) return AssertionFailure() << Utf8(name) << " after the click: " << state;
    return AssertionSuccess();
}

AssertionResult AppHarness::DragSlider(const wchar_t* name, int value) {
    return e2e::DragSlider(Pm(), name, value);
}

AssertionResult AppHarness::TypeText(const wchar_t* name, const wchar_t* text) {
    return e2e::TypeText(Pm(), name, text);
}

AssertionResult AppHarness::FocusAway() { return e2e::FocusAway(Pm()); }

AssertionResult AppHarness::EnterText(const wchar_t* name, const wchar_t* text) {
    AssertionResult typed = TypeText(name, text);
    if (!typed) return typed;
    return FocusAway();
}

AssertionResult AppHarness::PickComboItem(const wchar_t* name, int index) {
    return e2e::PickComboItem(Pm(), name, index);
}

bool AppHarness::Screenshot(const std::wstring& name) {
    if (!hwnd) return false;
    testsupport::ParkPointer();
    LayOut(Pm());
    ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Settle();
    testsupport::WindowShot shot(hwnd);
    return shot.SavePng(name);
}

std::string AppHarness::Utf8(const wchar_t* text) { return WideToUtf8(text ? text : L""); }

}  // namespace e2e
