/*
 * Turns a function page number into a tab choice on the page's two tab layouts, which are looked
 * up on first use and then kept.
 */
#include "devices/TavrinUSBDevice.h"

namespace {

constexpr int kUnchanged = -1;

struct FunctionTabs {
    int function;
    int keyFunction;
};

FunctionTabs TabsFor(int page, int kind) {
    const bool keysAndCursor = kind == KindKeyboard || kind == KindMouse;
    switch (page) {
        case FunctionPageLight:
            return {0, 0};
        case FunctionPageKeys:
            return {0, 1};
        case FunctionPageMacros:
            return {1, kUnchanged};
        case FunctionPageSystem:
            // Page 4 depends on the kind: a keyboard or mouse gets tab 3 and keeps its
            // key-function tab, while other kinds get 0 and 2, the same pair as page 7.
            return keysAndCursor ? FunctionTabs{3, kUnchanged} : FunctionTabs{0, 2};
        case FunctionPageCursor:
            return {2, kUnchanged};
        case FunctionPageHeadsetVoice:
            return {0, 1};
        case FunctionPageHeadsetVoiceEffects:
            return {0, 2};
        case FunctionPageVirtual71:
            return {1, kUnchanged};
        default:
            return {0, 0};
    }
}

}  // namespace

// If either layout is missing, both are looked up again on the next call.
bool CTavrinUSBDevice::FindFunctionSwitches() {
    if (m_functionSwitch && m_keyFunctionSwitch) return true;
    using namespace DevicePageNames;
    m_functionSwitch = m_binder.Find<DuiLib::CTabLayoutUI>(this, FunctionSwitch, L"TabLayout");
    m_keyFunctionSwitch = m_binder.Find<DuiLib::CTabLayoutUI>(this, KeyFunctionSwitch, L"TabLayout");
    return m_functionSwitch && m_keyFunctionSwitch;
}

void CTavrinUSBDevice::ShowFunctionPage(int page) {
    // Stored before the lookup, so GetFunctionPage reports the requested page even when no tab
    // could be switched.
    m_functionPage = page;
    if (!FindFunctionSwitches()) return;
    const FunctionTabs tabs = TabsFor(page, m_deviceKind);
    m_functionSwitch->SelectItem(tabs.function);
    if (tabs.keyFunction != kUnchanged) m_keyFunctionSwitch->SelectItem(tabs.keyFunction);
}
