#include "devices/TavrinUSBDevice.h"
#include "ui/UIManager.h"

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

DuiLib::CTabLayoutUI* FindTabLayout(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* page,
                                    const wchar_t* name) {
    DuiLib::CControlUI* control = manager->FindSubControlByName(page, name);
    return control ? static_cast<DuiLib::CTabLayoutUI*>(control->GetInterface(L"TabLayout")) : nullptr;
}

}  // namespace

bool CTavrinUSBDevice::FindFunctionSwitches() {
    if (m_functionSwitch && m_keyFunctionSwitch) return true;
    DuiLib::CPaintManagerUI* manager = GetManager();
    if (!manager) return false;
    m_functionSwitch = FindTabLayout(manager, this, L"device_function_switch");
    m_keyFunctionSwitch = FindTabLayout(manager, this, L"device_key_function_switch");
    return m_functionSwitch && m_keyFunctionSwitch;
}

void CTavrinUSBDevice::ShowFunctionPage(int page) {
    m_functionPage = page;
    if (!FindFunctionSwitches()) return;
    const FunctionTabs tabs = TabsFor(page, m_deviceKind);
    m_functionSwitch->SelectItem(tabs.function);
    if (tabs.keyFunction != kUnchanged) m_keyFunctionSwitch->SelectItem(tabs.keyFunction);
}
