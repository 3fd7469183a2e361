#pragma once
// The headset on the simulated headset, and its page built from the skin's layout: data folders in a fresh
// temporary folder (the headset's default profile and the light names copied from the program's own data),
// the simulated HID class with the headset plugged, and a headset object set up as the main window sets it
// up.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "common/DeviceDataRoots.h"
#include "base/DeviceKind.h"
#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/TempDir.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/DevicePaths.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "panels/PanelControls.h"
#include "sim/SimHeadset.h"
#include "ui/UILib.h"

namespace headsettest {

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"HD.Json", L"default_light.json"}) {}
};

// The headset's rows of the device tables, as the main window passes them before InitPage.
inline void SetUpHeadset(CTavrinHS9170Device& headset, const wchar_t* pageXml) {
    headset.SetPageXml(pageXml ? pageXml : L"");
    headset.SetKeyCount(0);
    headset.SetZoneCount(HeadsetPageNames::ZoneCount);
    headset.SetHasPowerReport(0);
    headset.SetProfileName(L"");
    headset.SetModelName(L"HD");
    headset.SetDeviceIndex(3);
    headset.SetLightConfigName(L"nimra_light");
}

// The headset without a page, its channel opened on the simulated headset's one collection.
class HeadsetBench {
public:
    HeadsetBench() {
        SetUpHeadset(headset, nullptr);
        headset.SetProfileName(L"profile_a");
        headset.GetCommandChannel().SetReplyTimeouts(300, 500);
    }
    bool Open() { return rig.headset.OpenChannel(headset.GetCommandChannel()); }
    sim::SimCollection& Collection() { return *rig.headset.VendorOf(sim::SimPort::Wired); }

    DataRoots roots;
    sim::SimHeadsetRig rig;
    CTavrinHS9170Device headset;  // after the rig: it lets go of its handles first
};

inline void RegisterPageControls() {
    RegisterPanelControls();
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(L"CDeviceKeyButtonUI", CDeviceKeyButtonUI::CreateControl);
    factory->RegistControl(L"CSelectPanelUI", CSelectPanelUI::CreateControl);
}

class HeadsetBuilder : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, kTavrinHS9170DeviceElement) == 0) return CreateTavrinHS9170Device();
        return nullptr;
    }
};

inline CTavrinHS9170Device* AsHeadset(DuiLib::CControlUI* root) {
    return root ? static_cast<CTavrinHS9170Device*>(root->GetInterface(kTavrinHS9170DeviceElement)) : nullptr;
}

}  // namespace headsettest
