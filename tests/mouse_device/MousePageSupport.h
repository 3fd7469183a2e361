#pragma once
// The mouse page built from the skin's "XML\DeviceXml\mousedevice.xml" (or from layout text) with the real
// panels registered, the mouse created for the element "TavrinMouseDevice" as the main window's builder
// creates it, and set up as the main window sets up a device page.
#include <windows.h>

#include <cwchar>

#include "MouseTestSupport.h"
#include "base/DeviceKind.h"
#include "common/DetachedTree.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"

namespace mousetest {

constexpr wchar_t kMousePageXml[] = L"XML\\DeviceXml\\mousedevice.xml";

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

inline void RegisterPageControls() {
    RegisterPanelControls();
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(L"CDeviceKeyButtonUI", CDeviceKeyButtonUI::CreateControl);
    factory->RegistControl(L"CSelectPanelUI", CSelectPanelUI::CreateControl);
}

class MouseBuilder : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, kTavrinMouseDeviceElement) == 0) return CreateTavrinMouseDevice();
        return nullptr;
    }
};

// The page set-up of the main window, with the mouse row of the device tables.
inline void SetUpMousePage(CTavrinMouseDevice& mouse, HWND owner) {
    DeviceSlot slot;
    slot.vendorId = 0x248A;
    slot.productId = 0x5B50;
    slot.interfaceNumber = 1;
    slot.collectionNumber = 4;
    slot.deviceType = KindMouse;
    mouse.SetPageXml(kMousePageXml);
    mouse.SetOwnerWindow(owner);
    mouse.SetKeyCount(11);
    mouse.SetZoneCount(6);
    mouse.SetTableIndex(0);
    mouse.SetHasPowerReport(1);
    mouse.SetProfileName(L"");
    mouse.SetModelName(L"mouse");
    mouse.SetDeviceSlot(slot);
    mouse.SetDeviceIndex(1);
    mouse.SetLightConfigName(L"nimra_light");
    mouse.InitPage();
}

class MousePage : public testsupport::DetachedTree {
public:
    // layout: the page file (default) or layout text starting with '<'.
    explicit MousePage(const wchar_t* layout = kMousePageXml) {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        RegisterPageControls();
        Build(layout, 1100, 680, &builder);
        if (root && wcscmp(root->GetClass(), L"TavrinUSBDevice") == 0)
            mouse = static_cast<CTavrinMouseDevice*>(root);
    }
    CDeviceKeyButtonUI* Button(const wchar_t* name) const { return Find<CDeviceKeyButtonUI>(name); }

    DataRoots roots;  // before the tree: the page's files live in it
    MouseBuilder builder;
    CTavrinMouseDevice* mouse = nullptr;
};

// A top-level window showing the skin's mouse page alone, its controls made by the page's builder; the
// class name tells the window tests apart.
class MousePageWindow : public DuiLib::WindowImplBase {
public:
    explicit MousePageWindow(const wchar_t* className) : m_className(className) {}
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override { return builder.CreateControl(pstrClass); }
    CTavrinMouseDevice* Mouse() {
        DuiLib::CControlUI* page = m_pm.FindControl(L"mouse_device_page");
        return page ? static_cast<CTavrinMouseDevice*>(page) : nullptr;
    }
    MouseBuilder builder;

protected:
    LPCTSTR GetWndClassName() const override { return m_className; }
    DuiLib::CDuiString GetSkinLayoutName() override {
        return L"<Window size=\"1100,680\">"
               L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
               L"<Include source=\"XML\\DeviceXml\\mousedevice.xml\"/>"
               L"</Window>";
    }

private:
    const wchar_t* m_className;
};

}  // namespace mousetest
