// Binding the headset page: its light buttons, the profile and light panels, and the two audio panels.
#include <cwchar>

#include "base/NameHelpers.h"
#include "devices/PageControlCast.h"
#include "devices/TavrinUSBDeviceNames.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "panels/MagicControlUI.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"

void CTavrinHS9170Device::BindPage() {
    if (m_pageXml.IsEmpty()) {
        ClearPageButtons();
        return;
    }
    auto* container =
        ControlAs<DuiLib::CContainerUI>(FindPageControl(HeadsetPageNames::LightButtons), L"Container");
    if (!container) return;
    BindLightButtons(container);
    if (!m_selectPanel) SetSelectPanel(ControlAs<CSelectPanelUI>(container, kSelectPanelClass));
    if (!m_selectPanel) return;
    BindProfilePanel(HeadsetPageNames::ProfilePanel);
    BindLightPanel(HeadsetPageNames::LightPanel);
    BindAudioPanels();
}

// A button is bound by its name, and by its user data when that names a light zone.
void CTavrinHS9170Device::BindLightButtons(DuiLib::CContainerUI* container) {
    BindButtonsOf(container);
    for (int i = 0; i < container->GetCount(); ++i) {
        DuiLib::CControlUI* child = container->GetItemAt(i);
        if (!child || wcscmp(child->GetClass(), kDeviceKeyButtonClass) != 0) continue;
        DuiLib::CDuiString prefix;
        int number = 0;
        if (SplitIndexedName(child->GetUserData(), prefix, number) &&
            prefix.CompareNoCase(DevicePageNames::LightButtonPrefix) == 0)
            BindDeviceButton(child, child->GetUserData());
    }
}

void CTavrinHS9170Device::BindAudioPanels() {
    m_magicPanel =
        ControlAs<CMagicControlUI>(FindPageControl(MagicPanelNames::Instance), MagicPanelNames::Class);
    if (m_magicPanel) m_magicPanel->SetDeviceKind(m_deviceKind);
    m_voicePanel =
        ControlAs<CVoice9170ControlUI>(FindPageControl(VoicePanelNames::Instance), VoicePanelNames::Class);
    if (m_voicePanel) m_voicePanel->SetDeviceKind(m_deviceKind);
    m_audio.SetPanels(m_voicePanel, m_magicPanel);
}
