// Binding the headset page: the shared light page, then the two audio panels.
#include "devices/PageControlCast.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "panels/MagicControlUI.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"

void CTavrinHS9170Device::BindPage() {
    // If the shared light page cannot be bound, the audio panels are not looked up and m_audio is
    // given none.
    if (!BindRecordLightPage(HeadsetPageNames::LightButtons)) return;
    BindAudioPanels();
}

void CTavrinHS9170Device::BindAudioPanels() {
    m_magicPanel =
        ControlAs<CMagicControlUI>(FindPageControl(MagicPanelNames::Instance), MagicPanelNames::Class);
    if (m_magicPanel) m_magicPanel->SetDeviceKind(m_deviceKind);
    m_voicePanel =
        ControlAs<CVoice9170ControlUI>(FindPageControl(VoicePanelNames::Instance), VoicePanelNames::Class);
    if (m_voicePanel) m_voicePanel->SetDeviceKind(m_deviceKind);
    // Comes after both lookups so that m_audio gets the new pointers. Either may be null, which
    // the audio operations test before using a panel.
    m_audio.SetPanels(m_voicePanel, m_magicPanel);
}
