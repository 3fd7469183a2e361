// The captions of the mouse buttons: each button's tool tip names its position and what it does, the
// page's button list repeats them one row per button, and the logo's tool tip names the light mode.
#include "controls/DeviceKeyButtonUI.h"
#include "devices/KeyCaption.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/PageControlCast.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "panels/ControlBinder.h"
#include "ui/UILabel.h"
#include "ui/UIList.h"
#include "ui/UIListElements.h"

namespace {

using DuiLib::CDuiString;
using DuiLib::CLabelUI;

constexpr int kRowHeight = 25;
constexpr int kNameWidth = 200;
constexpr int kFunctionWidth = 180;
constexpr DWORD kNameColor = 0xFFFFFFFF;
constexpr DWORD kFunctionColor = 0xFF0099FF;
constexpr int kCustomLightModeFirst = 5;

// The labels show texts already translated (or a macro name as the user wrote it): never look them up.
// Rows are disabled only so that they cannot be picked; their text keeps its colours.
CLabelUI* NewRowLabel(int width, DWORD color) {
    auto* label = new CLabelUI;
    label->SetFixedWidth(width);
    label->SetTextColor(color);
    label->SetDisabledTextColor(color);
    label->SetResourceText(false);
    return label;
}

DuiLib::CListContainerElementUI* NewKeyInfoRow() {
    auto* row = new DuiLib::CListContainerElementUI;
    row->SetFixedHeight(kRowHeight);
    row->Add(NewRowLabel(kNameWidth, kNameColor));
    CLabelUI* function = NewRowLabel(kFunctionWidth, kFunctionColor);
    function->SetTextStyle(function->GetTextStyle() | DT_END_ELLIPSIS);
    row->Add(function);
    row->SetVisible(false);
    row->SetEnabled(false);
    return row;
}

void SetRowLabel(DuiLib::CContainerUI* row, int index, const CDuiString& text) {
    if (CLabelUI* label = ControlAs<CLabelUI>(row->GetItemAt(index), L"Label")) label->SetText(text);
}

}  // namespace

CDuiString CTavrinMouseDevice::TranslateText(const wchar_t* key) {
    DuiLib::CControlUI* label = m_binder.Find(this, kTextTestLabel);
    // Without the hidden label the key itself is the best name there is.
    if (!label || !key) return CDuiString(key ? key : L"");
    label->SetText(key);
    return label->GetText();
}

void CTavrinMouseDevice::RefreshKeyCaptions() {
    auto* list = m_binder.Find<DuiLib::CListUI>(this, kMouseKeyInfoList, L"List");
    if (list) list->RemoveAll();
    KeyCaptionSources sources;
    sources.translate = [this](const wchar_t* key) { return TranslateText(key); };
    sources.macroNames = m_nameLists.macroNames;
    const std::vector<KeyAssignment> keys = m_keyList;
    for (size_t position = 0; position < keys.size(); ++position) {
        CDuiString caption;
        if (FindKeyCaption(KeyCaptionKind::Mouse, keys[position].Current, sources, caption))
            AddKeyInfoRow(static_cast<int>(position), caption);
    }
    SetKeyCaptions();
    if (!list) return;
    list->SetVisible(true);
    list->Invalidate();
}

void CTavrinMouseDevice::AddKeyInfoRow(int position, const CDuiString& caption) {
    CDeviceKeyButtonUI* button = GetKeyButton(position);
    if (!button) return;
    const bool named = position < kMouseButtonPositionCount;
    button->SetUserToolTitle(named ? TranslateText(kMouseButtonPositionKeys[position]) : CDuiString());
    button->SetUserToolText(caption);
    auto* list = m_binder.Find<DuiLib::CListUI>(this, kMouseKeyInfoList, L"List");
    if (!list) return;
    while (list->GetCount() < position + 1) {
        if (!list->Add(NewKeyInfoRow())) return;
    }
    auto* row = ControlAs<DuiLib::CContainerUI>(list->GetItemAt(position), L"Container");
    if (!row) return;
    SetRowLabel(row, 0, button->GetUserToolTitle());
    SetRowLabel(row, 1, button->GetUserToolText());
    // The button's own flag: a picture on a tab not shown still has its buttons.
    row->SetVisible(button->IsOwnVisible());
}

void CTavrinMouseDevice::SetKeyCaptions() {
    if (!m_logoButton) return;
    m_logoButton->SetUserToolTitle(kLogoToolTitle);
    CDuiString text = TranslateText(kLightSetKey) + L"\n" + TranslateText(kOverallLightSetKey);
    const size_t mode = GetDeviceLight().mode;
    if (mode < kCustomLightModeFirst) {
        if (mode < m_nameLists.lightModeNames.size()) text += TranslateText(m_nameLists.lightModeNames[mode]);
    } else if (mode - kCustomLightModeFirst < m_nameLists.customLightNames.size()) {
        text += m_nameLists.customLightNames[mode - kCustomLightModeFirst];
    }
    m_logoButton->SetUserToolText(text);
}
