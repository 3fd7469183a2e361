// The main window's dialog-builder callback: the program's own elements of the skin layouts. Names match
// ignoring case, first row first; anything else goes on to the library's classes and the control factory.
// A class joins the table when it exists.
#include <cwchar>

#include "app/MainWnd.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/TavrinMouseDevice.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/KeySetControls.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"
#include "panels/ProfileControls.h"

using namespace DuiLib;

namespace {

struct ControlRow {
    const wchar_t* element;
    CControlUI* (*create)();
};

// A sub-layout element stands for the root of its own layout file.
struct LayoutRow {
    const wchar_t* element;
    const wchar_t* layout;
};

const ControlRow kControlRows[] = {
    {kSelectPanelClass, &CSelectPanelUI::CreateControl},
    {kDeviceKeyButtonClass, &CDeviceKeyButtonUI::CreateControl},
    {kTavrinMouseDeviceElement, &CreateTavrinMouseDevice},
    {ProfilePanelNames::Class, &CDeviceProfileUI::CreateControl},
    {LightPanelNames::Class, &CLightControlUI::CreateControl},
    {KeySetPanelNames::Class, &CKeySetControlUI::CreateControl},
};

const LayoutRow kLayoutRows[] = {
    {L"DeviceProfileUI", ProfilePanelNames::LayoutFile},
    {L"LightSetControlUI", LightPanelNames::LayoutFile},
    {L"KeySetControlUI", KeySetPanelNames::LayoutFile},
};

}  // namespace

CControlUI* CMainWnd::CreateControl(LPCTSTR pstrClass) {
    if (!pstrClass) return nullptr;
    for (const ControlRow& row : kControlRows) {
        if (_wcsicmp(pstrClass, row.element) == 0) return row.create();
    }
    for (const LayoutRow& row : kLayoutRows) {
        if (_wcsicmp(pstrClass, row.element) != 0) continue;
        CDialogBuilder builder;
        return builder.Create(row.layout, nullptr, nullptr, &m_pm);
    }
    return nullptr;
}
