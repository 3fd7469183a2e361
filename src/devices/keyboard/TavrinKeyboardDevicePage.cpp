// The key buttons' captions: each key's tool tip names its legend and what the key does now, and a mark
// shows on every key that no longer does what its legend says.
#include "controls/DeviceKeyButtonUI.h"
#include "devices/KeyCaption.h"
#include "devices/keyboard/KeyboardLayoutTable.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/ControlBinder.h"
#include "panels/KeySetControlUI.h"

using DuiLib::CDuiString;

CDuiString CTavrinKeyboardDevice::TranslateText(const wchar_t* key) {
    DuiLib::CControlUI* label = m_binder.Find(this, kTextTestLabel);
    if (!label || !key) return CDuiString(key ? key : L"");
    label->SetText(key);
    return label->GetText();
}

void CTavrinKeyboardDevice::RefreshKeyCaptions() {
    KeyCaptionSources sources;
    sources.translate = [this](const wchar_t* key) { return TranslateText(key); };
    sources.macroNames = m_nameLists.macroNames;
    const std::vector<KeyAssignment> keys = m_keyList;
    for (size_t key = 0; key < keys.size(); ++key) {
        CDuiString caption;
        if (FindKeyCaption(KeyCaptionKind::Keyboard, keys[key].Current, sources, caption))
            SetKeyCaptions(static_cast<int>(key), caption);
    }
    UpdateRepeatDelayLabel(m_systemStages.RepeatDelay);
    InitRepeatTestBoxTip();
}

void CTavrinKeyboardDevice::SetKeyCaptions(int key, const CDuiString& caption) {
    CDeviceKeyButtonUI* button = GetKeyButton(key);
    if (!button) return;
    const wchar_t* nameKey = KeyTableNameKey(KeyboardLayoutKey(key));
    const CDuiString name = nameKey ? TranslateText(nameKey) : CDuiString();
    button->SetUserToolTitle(name);
    button->SetKeySetImageHidden(name.CompareNoCase(caption) == 0 ? 1 : 0);
    button->SetUserToolText(name + TranslateText(kKeySetKey) + caption);
}

// The panel keeps its list of functions: a key's own choices do not depend on which key it is.
void CTavrinKeyboardDevice::SelectKey(int position) {
    CTavrinUSBDevice::SelectKey(position);
    if (!m_keyPanel) return;
    m_keyPanel->ShowKeySetLayout(true);
    if (position >= 0 && position < static_cast<int>(m_keyList.size()))
        m_keyPanel->SetKeyAssignment(m_keyList[static_cast<size_t>(position)]);
}
