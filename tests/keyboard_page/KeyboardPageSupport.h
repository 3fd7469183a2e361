#pragma once
// The keyboard page built from the skin's "XML\DeviceXml\keyboarddevice.xml" with the real panels
// registered and the page's real builder element, set up as the main window sets up the keyboard's page.
// The keyboard is seen through a test class that only opens the protected state the checks need.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "controls/RedioMacroButtonUI.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroControls.h"
#include "base/DeviceKind.h"
#include "base/ProgramFolder.h"
#include "common/DetachedTree.h"
#include "common/TempDir.h"
#include "controls/DeviceKeyButtonUI.h"
#include "controls/SelectPanelUI.h"
#include "devices/DevicePaths.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/PanelControls.h"
#include "ui/UILib.h"

namespace keyboardtest {

constexpr wchar_t kKeyboardPageXml[] = L"XML\\DeviceXml\\keyboarddevice.xml";

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

inline std::wstring Tr(const wchar_t* key) {
    const wchar_t* text = DuiLib::CResourceManager::GetInstance()->GetText(key);
    return text ? text : key;
}

inline KeyInfo Key(uint8_t type, uint8_t param1, uint8_t param2) {
    return KeyInfo{0, type, param1, param2, 0};
}

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots {
public:
    DataRoots() {
        SetLocalAppDataRoot(temp.File(L"LocalAppData").c_str());
        SetProgramDataRoot((temp.File(L"Program") + L"\\").c_str());
    }
    ~DataRoots() {
        SetLocalAppDataRoot(L"");
        SetProgramDataRoot(L"");
    }
    testsupport::TempDir temp;
};

class TestKeyboard : public CTavrinKeyboardDevice {
public:
    // The page's buttons and panels as the keyboard binds them; whatever its own binding left unbound is
    // bound here the same way, by name and user data.
    void BindForTest() {
        InitPage();
        auto* panel = static_cast<DuiLib::CContainerUI*>(FindKeyPanel());
        if (!panel) return;
        for (int i = 0; i < panel->GetCount(); ++i) {
            DuiLib::CControlUI* child = panel->GetItemAt(i);
            if (!child || wcscmp(child->GetClass(), kDeviceKeyButtonClass) != 0) continue;
            BindDeviceButton(child, child->GetName());
            BindDeviceButton(child, child->GetUserData());
        }
        if (!m_keyPanel) m_keyPanel = Find<CKeySetControlUI>(L"KeySetControlItem", L"KeySetControl");
        if (!GetLightPanel()) SetLightPanel(Find<CLightControlUI>(L"LightControlItem", L"LightControl"));
    }
    void SetMacroNames(const std::vector<DuiLib::CDuiString>& names) { m_nameLists.macroNames = names; }
    void SetLedMap(const std::map<int, int>& map) { m_ledIndexMap = map; }
    void KeyColorTable(uint8_t (&table)[kKeyColorTableSize], bool scaled) {
        BuildKeyColorTable(table, scaled);
    }
    CKeySetControlUI* KeyPanel() const { return m_keyPanel; }
    uint8_t DeviceProfileNumber() const { return m_deviceProfileNumber; }
    // A code as the base's listeners hand it on, without a device to read it from.
    using CTavrinUSBDevice::OnListenerEvent;

private:
    DuiLib::CControlUI* FindKeyPanel() {
        return GetManager() ? GetManager()->FindSubControlByName(this, kKeyboardKeyLightPanel) : nullptr;
    }
    template <class T>
    T* Find(const wchar_t* name, const wchar_t* iface) {
        DuiLib::CControlUI* c = GetManager() ? GetManager()->FindSubControlByName(this, name) : nullptr;
        return c ? static_cast<T*>(c->GetInterface(iface)) : nullptr;
    }
};

class KeyboardBuilder : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (_wcsicmp(pstrClass, kTavrinKeyboardDeviceElement) == 0) return new TestKeyboard;
        return nullptr;
    }
};

inline void RegisterPageControls() {
    RegisterPanelControls();
    DuiLib::CControlFactory* factory = DuiLib::CControlFactory::GetInstance();
    factory->RegistControl(L"CDeviceKeyButtonUI", CDeviceKeyButtonUI::CreateControl);
    factory->RegistControl(L"CSelectPanelUI", CSelectPanelUI::CreateControl);
    // The macro tab's panel, and its record button's element, which the main window's builder callback
    // makes in the program.
    factory->RegistControl(MacroPanelNames::FactoryClass, &CMacroControlUI::CreateControl);
    factory->RegistControl(kRedioMacroButtonClass, &CRedioMacroButtonUI::CreateControl);
}

// The keyboard row of the device tables: 126 keys, 126 light zones.
inline void SetUpKeyboardPage(TestKeyboard& keyboard, HWND owner) {
    DeviceSlot slot;
    slot.deviceType = KindKeyboard;
    keyboard.SetPageXml(kKeyboardPageXml);
    keyboard.SetOwnerWindow(owner);
    keyboard.SetKeyCount(kKeyboardKeyCount);
    keyboard.SetZoneCount(kKeyboardKeyCount);
    keyboard.SetTableIndex(1);
    keyboard.SetModelName(L"keyboard");
    keyboard.SetDeviceSlot(slot);
    keyboard.SetLightConfigName(L"nimra_light");
    keyboard.BindForTest();
}

class KeyboardPage : public testsupport::DetachedTree {
public:
    KeyboardPage() {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        RegisterPageControls();
        Build(kKeyboardPageXml, 1000, 520, &builder);
        if (root && wcscmp(root->GetClass(), kTavrinKeyboardDeviceElement) == 0)
            keyboard = static_cast<TestKeyboard*>(root);
        if (keyboard) SetUpKeyboardPage(*keyboard, nullptr);
    }
    CDeviceKeyButtonUI* Button(int key) const {
        return Find<CDeviceKeyButtonUI>((L"key_" + std::to_wstring(key)).c_str());
    }

    DataRoots roots;  // before the tree: the page's files live in it
    KeyboardBuilder builder;
    TestKeyboard* keyboard = nullptr;
};

}  // namespace keyboardtest
