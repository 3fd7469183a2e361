// The entry as a control: its child controls, icons, selection and the page it shows.
#include "app/discovery/DeviceOptionUI.h"

#include <cwchar>

#include "app/discovery/DeviceOptionIcons.h"
#include "ui/UIControlFactory.h"

using namespace DuiLib;

CDeviceOptionUI::CDeviceOptionUI() {
    for (int state = 0; state < DeviceOptionNames::IconStateCount; ++state) {
        m_icons[state] =
            DeviceIconFile(DeviceOptionNames::UnknownIcons, static_cast<DeviceOptionNames::IconState>(state));
    }
}

CDeviceOptionUI::~CDeviceOptionUI() = default;

CControlUI* CDeviceOptionUI::CreateControl() { return new CDeviceOptionUI; }

void RegisterDeviceOptionControl() {
    CControlFactory::GetInstance()->RegistControl(DeviceOptionNames::FactoryClass,
                                                  &CDeviceOptionUI::CreateControl);
}

LPCTSTR CDeviceOptionUI::GetClass() const { return DeviceOptionNames::Class; }

LPVOID CDeviceOptionUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName && wcscmp(pstrName, DeviceOptionNames::Class) == 0) return this;
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

bool CDeviceOptionUI::Activate() {
    if (!CHorizontalLayoutUI::Activate()) return false;
    if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_SELECTCHANGED);
    return true;
}

void CDeviceOptionUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_TIMER) OnTimer(static_cast<UINT>(event.wParam));
    CHorizontalLayoutUI::DoEvent(event);
}

void CDeviceOptionUI::SetVisible(bool bVisible) {
    m_visible = bVisible ? 1 : 0;
    CHorizontalLayoutUI::SetVisible(bVisible);
}

COptionUI* CDeviceOptionUI::Option(COptionUI*& cache, const wchar_t* name) {
    if (!cache) cache = m_binder.Find<COptionUI>(this, name, L"Option");
    return cache;
}

CControlUI* CDeviceOptionUI::NameLabel() {
    if (!m_nameLabel) m_nameLabel = m_binder.Find(this, DeviceOptionNames::NameLabel);
    return m_nameLabel;
}

// A device bound before lets go of the entry, so it never reaches a clock that no longer runs it.
void CDeviceOptionUI::SetDevice(CTavrinUSBDevice* device) {
    if (m_device && m_device != device && m_device->GetOwnerOption() == this)
        m_device->SetOwnerOption(nullptr);
    m_device = device;
    if (m_device) m_device->SetOwnerOption(this);
}

void CDeviceOptionUI::SetDeviceType(int type, int subType) {
    m_deviceType = type;
    m_subType = subType;
    const DeviceOptionNames::IconSet* set = DeviceIconSetOf(type, subType);
    if (set) {
        for (int state = 0; state < DeviceOptionNames::IconStateCount; ++state)
            m_icons[state] = DeviceIconFile(*set, static_cast<DeviceOptionNames::IconState>(state));
    }
    ShowIcons();
    COptionUI* option = SelectOption();
    if (set && option) option->SetToolTip(set->toolTip);
}

// The synchro icons while the synchro option is selected. The hover image follows the normal one, so a
// hovered entry keeps its look.
void CDeviceOptionUI::ShowIcons() {
    COptionUI* option = SelectOption();
    if (!option) return;
    const bool sync = IsSyncSelected();
    using namespace DeviceOptionNames;
    option->SetNormalImage(m_icons[sync ? IconSyncNormal : IconNormal]);
    option->SetHotImage(m_icons[sync ? IconSyncNormal : IconNormal]);
    option->SetSelectedImage(m_icons[sync ? IconSyncSelected : IconSelected]);
}

void CDeviceOptionUI::SetDeviceName(LPCTSTR text) {
    if (CControlUI* label = NameLabel()) label->SetText(text);
}

// The group spans the whole device list, so the entry stops keeping groups to itself as the root of its
// own layout file: its option joins the other entries' within the layout that holds the list.
void CDeviceOptionUI::SetGroup(LPCTSTR name) {
    SetLayoutRoot(false);
    if (COptionUI* option = SelectOption()) option->SetGroup(name);
}

void CDeviceOptionUI::BindPage(LPCTSTR tabLayoutName, int index) {
    COptionUI* option = SelectOption();
    if (!option) return;
    option->BindTabLayoutName(tabLayoutName);
    option->BindTabIndex(index);
}

int CDeviceOptionUI::GetBoundPageIndex() {
    COptionUI* option = SelectOption();
    return option ? option->GetBindTabLayoutIndex() : -1;
}

LPCTSTR CDeviceOptionUI::GetBoundLayoutName() {
    COptionUI* option = SelectOption();
    return option ? option->GetBindTabLayoutName() : nullptr;
}

void CDeviceOptionUI::SetPowerTab(LPCTSTR name, int index) {
    m_powerTabName = name;
    if (index >= 0) m_powerTabIndex = index;
}

void CDeviceOptionUI::SelectDevice(bool selected) {
    if (COptionUI* option = SelectOption()) option->Selected(selected, false);
}

bool CDeviceOptionUI::IsDeviceSelected() {
    COptionUI* option = SelectOption();
    return option && option->IsSelected();
}

void CDeviceOptionUI::ShowSyncOption(bool show) {
    if (COptionUI* option = SyncOption()) option->SetVisible(show);
    ShowIcons();
}

void CDeviceOptionUI::SetSyncSelected(bool selected) {
    if (COptionUI* option = SyncOption()) option->Selected(selected, false);
    ShowIcons();
}

bool CDeviceOptionUI::IsSyncSelected() {
    COptionUI* option = SyncOption();
    return option && option->IsSelected();
}
