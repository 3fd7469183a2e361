// The main window's dialog-builder callback: the program's own elements of the skin layouts. Names match
// ignoring case, first row first; anything else goes on to the library's classes and the control factory.
// A control row whose class is not built yet answers null, and so does a layout row whose file yields
// nothing: the builder then goes on as for an unknown name.
#include <cwchar>

#include "app/window/MainWnd.h"
#include "app/window/MainWndElements.h"
#include "controls/CircleProgressUI.h"
#include "controls/ComboEditContainerElementUI.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/HandImgButtonUI.h"
#include "controls/HandImgSelectButtonUI.h"
#include "controls/RedioMacroButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/KeySetControls.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"
#include "panels/MagicControlUI.h"
#include "panels/MagicControls.h"
#include "panels/ShootControlUI.h"
#include "panels/Voice9170ControlUI.h"
#include "panels/Voice9170Controls.h"
#include "panels/ProfileControls.h"

using namespace DuiLib;

// Each row fills exactly one of its last two fields: a creator for a control class, or a layout
// file for a sub-layout's root. The search stops at the first match, so a new name that repeats an
// earlier one, even in other letter case, would never be reached.
const MainWndElementRow kMainWndElementRows[] = {
    {kCircleProgressClass, &CCircleProgressUI::CreateControl, nullptr},
    {kSelectPanelClass, &CSelectPanelUI::CreateControl, nullptr},
    {kDeviceKeyButtonClass, &CDeviceKeyButtonUI::CreateControl, nullptr},
    {kHandImgButtonClass, &CHandImgButtonUI::CreateControl, nullptr},
    {kHandImgSelectButtonClass, &CHandImgSelectButtonUI::CreateControl, nullptr},
    {kRedioMacroButtonClass, &CRedioMacroButtonUI::CreateControl, nullptr},
    {kComboEditContainerElementClass, &CComboEditContainerElementUI::CreateControl, nullptr},
    {kTavrinMousePadDeviceElement, &CreateTavrinMousePadDevice, nullptr},
    {kTavrinHS9170DeviceElement, &CreateTavrinHS9170Device, nullptr},
    {kTavrinMouseDeviceElement, &CreateTavrinMouseDevice, nullptr},
    {kTavrinKeyboardDeviceElement, &CreateTavrinKeyboardDevice, nullptr},
    {ProfilePanelNames::Class, &CDeviceProfileUI::CreateControl, nullptr},
    {LightPanelNames::Class, &CLightControlUI::CreateControl, nullptr},
    {MagicPanelNames::Class, &CMagicControlUI::CreateControl, nullptr},
    {VoicePanelNames::Class, &CVoice9170ControlUI::CreateControl, nullptr},
    {KeySetPanelNames::Class, &CKeySetControlUI::CreateControl, nullptr},
    {ShootPanelNames::Class, &CShootControlUI::CreateControl, nullptr},
    {L"DeviceProfileUI", nullptr, ProfilePanelNames::LayoutFile},
    {L"LightSetControlUI", nullptr, LightPanelNames::LayoutFile},
    {VoicePanelNames::LayoutElement, nullptr, VoicePanelNames::LayoutFile},
    {MagicPanelNames::LayoutElement, nullptr, MagicPanelNames::LayoutFile},
    {L"KeySetControlUI", nullptr, KeySetPanelNames::LayoutFile},
    {L"MacroSetControlUI", nullptr, L"XML\\CustomControlXML\\MacroControl.xml"},
    {ShootPanelNames::LayoutElement, nullptr, ShootPanelNames::LayoutFile},
    {L"VirtualSetControlUI", nullptr, L"XML\\CustomControlXML\\VirtualSet.xml"},
};
// Taken from the array itself, so an added row needs no second edit: with 12-byte rows (three
// 32-bit pointers), 25 rows give 300 / 12 = 25.
const std::size_t kMainWndElementRowCount = sizeof(kMainWndElementRows) / sizeof(kMainWndElementRows[0]);

const MainWndElementRow* FindMainWndElement(LPCTSTR element) {
    // _wcsicmp treats a null string as an invalid parameter, so null is turned away before the
    // first comparison.
    if (!element) return nullptr;
    // The loop variable must stay a reference: the address returned below then points into the
    // static table and stays valid, where a copy's would dangle.
    for (const MainWndElementRow& row : kMainWndElementRows) {
        if (_wcsicmp(element, row.element) == 0) return &row;
    }
    return nullptr;
}

// For L"macrosetcontrolui" the search finds the L"MacroSetControlUI" row; its creator is null, so
// MacroControl.xml is built and its root returned.
CControlUI* CMainWnd::CreateControl(LPCTSTR pstrClass) {
    const MainWndElementRow* row = FindMainWndElement(pstrClass);
    if (!row) return nullptr;
    // The creator is asked first, so a row given both fields would never load its layout.
    if (row->create) return row->create();
    if (!row->layout) return nullptr;
    CDialogBuilder builder;
    // The null callback means that elements inside the sub-layout do not come back through this
    // method. Passing m_pm ties the new controls to this window's paint manager, the one its other
    // code searches by name.
    return builder.Create(row->layout, nullptr, nullptr, &m_pm);
}
