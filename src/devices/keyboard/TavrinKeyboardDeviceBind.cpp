// Binding the keyboard page: its key buttons and its panels.
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"

namespace {

// Null for a null control and for one that does not offer the Container interface, so BindPage can
// skip its loop in both cases.
DuiLib::CContainerUI* AsContainer(DuiLib::CControlUI* control) {
    return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
}

}  // namespace

void CTavrinKeyboardDevice::BindPage() {
    // Without page XML the old button bindings are dropped and nothing else is bound.
    if (m_pageXml.IsEmpty()) {
        ClearPageButtons();
        return;
    }
    DuiLib::CControlUI* keys = FindPageControl(kKeyboardKeyLightPanel);
    DuiLib::CContainerUI* container = AsContainer(keys);
    if (container) {
        for (int i = 0; i < container->GetCount(); ++i) {
            DuiLib::CControlUI* child = container->GetItemAt(i);
            if (!child) continue;
            BindDeviceButton(child, child->GetName());
            // The user data may add the LED a button shows; it names no key.
            if (child->GetUserData().Left(6).CompareNoCase(L"light_") == 0)
                BindDeviceButton(child, child->GetUserData());
        }
    }
    // A select panel already set is kept when the page is bound again.
    if (!m_selectPanel && keys)
        SetSelectPanel(static_cast<CSelectPanelUI*>(keys->GetInterface(L"SelectPanel")));
    if (!m_selectPanel) return;
    BindProfilePanel(kKeyboardProfilePanel);
    BindLightPanel(kKeyboardLightPanel);
    // The macro panel has to be bound first, because the key panel is handed its pointer on the
    // next line.
    m_macroPanel = BindMacroPanel(kKeyboardMacroPanel);
    m_keyPanel = BindKeyPanel(kKeyboardKeyPanel, m_macroPanel);
}
